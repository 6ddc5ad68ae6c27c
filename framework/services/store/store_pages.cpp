/*
 * Builds store addresses, fetches them and hands what was read to a callback. Both loading methods
 * go through `Fetch`, which starts a routine that waits for the request and then passes it on;
 * `Read` turns the finished request into a result, or into an empty one on failure. The callbacks
 * hold copies of the object that made them, so the original may be gone by then. The addresses
 * begin with the shared `StoreHosts`, and a change there counts for addresses built afterwards.
 */
#include "framework/services/store/store_pages.h"

#include <charconv>

#include "framework/core/deferred/coroutine_handler.h"
#include "framework/services/store/page_reader.h"
#include "platform/http.h"

namespace Lumo {
namespace {

using Languages::Language;
using Platform::HttpRequest;
using Platform::PercentEncode;
using Platform::RuntimePlatform;

/// The stores send their full pages only to a desktop browser.
constexpr const char* kUserAgent =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
// 16 MiB, that is 16,777,216 bytes.
constexpr std::uint64_t kLargestPageBytes = 16u << 20;

struct StoreCodes {
  Language language;
  std::string_view android;
  std::string_view ios;
};
// English is not in the table below, so it gets these codes like any language without a row.
constexpr StoreCodes kOtherLanguageCodes{Language::English, "en", "us"};
constexpr StoreCodes kStoreCodes[] = {
    {Language::Arabic, "ar", "bh"},    {Language::Chinese, "zh", "hk"},  {Language::Czech, "cs", "cz"},
    {Language::Danish, "da", "dk"},    {Language::Dutch, "nl", "nl"},    {Language::Finnish, "fi", "fi"},
    {Language::French, "fr", "fr"},    {Language::German, "de", "de"},   {Language::Greek, "el", "gr"},
    {Language::Italian, "it", "it"},   {Language::Japanese, "ja", "jp"}, {Language::Korean, "ko", "kr"},
    {Language::Norwegian, "no", "no"}, {Language::Polish, "pl", "pl"},   {Language::Portuguese, "pt", "pt"},
    {Language::Romanian, "ro", "ro"},  {Language::Russian, "ru", "ru"},  {Language::Spanish, "es", "es"},
    {Language::Swedish, "sv", "se"},   {Language::Thai, "th", "th"},     {Language::Turkish, "tr", "tr"},
};

// Takes its parameters by value, as the coroutine lives on after the call and references could
// dangle. It waits a frame before the first look, so even a request that is done at once is
// answered after `Fetch` has returned.
Routine AwaitAnswer(std::shared_ptr<HttpRequest> request, Action<const HttpRequest&> onDone) {
  do {
    co_await NextFrame();
  } while (!request->IsDone());
  onDone(*request);
}

std::shared_ptr<HttpRequest> Fetch(std::string url, Action<const HttpRequest&> onDone) {
  const auto request = std::make_shared<HttpRequest>(HttpRequest::Setup{
      .url = std::move(url), .headers = {{"User-Agent", kUserAgent}}, .maxBytes = kLargestPageBytes});
  CoroutineHandler::Start(AwaitAnswer(request, std::move(onDone)), false);
  return request;
}

// The country is part of the path: for key `id`, id 123 and German the address ends in
// `/de/lookup?id=123`.
std::string LookupURL(std::string_view key, std::string_view id, Language language) {
  const std::string_view country = ApplicationInfoLoader::GetLanguageISO2(language, RuntimePlatform::IPhonePlayer);
  return fmt::format("{}/{}/lookup?{}={}", StoreHosts::Get().iosLookup, country, key, PercentEncode(id));
}

std::string DecodeQueryValue(std::string_view value) {
  std::string decoded;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char* digits = value.data() + i + 1;
    unsigned char byte = 0;
    // An escape needs two characters behind the sign, and both must be hex digits: `%41` becomes
    // `A`, while `%4` at the end or `%4g` stays as it is.
    if (value[i] == '%' && i + 2 < value.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += value[i] == '+' ? ' ' : value[i];
    }
  }
  return decoded;
}

/// An Android account id is a link taken from a page. Only its known path is kept as it stands.
std::string AndroidAccountPath(std::string_view accountID) {
  for (const std::string_view path : {"store/apps/dev?id=", "store/apps/developer?id="}) {
    if (!accountID.starts_with(path)) continue;
    // Decoding first keeps an escape from being encoded twice, where `%20` would become `%2520`.
    return std::string(path) + PercentEncode(DecodeQueryValue(accountID.substr(path.size())));
  }
  return PercentEncode(accountID);
}

/// The part of a developer's page that lists applications; a marker at its very start does not count.
std::string_view Listing(std::string_view page, std::size_t headBytes, std::size_t tailBytes) {
  // Without this test the unsigned subtraction below would wrap for a short page. For 250,000
  // bytes with 190,000 and 20,000 cut off, the part runs from byte 190,001 to byte 229,999,
  // counted from zero.
  if (page.size() <= headBytes + tailBytes) return {};
  return page.substr(headBytes + 1, page.size() - headBytes - tailBytes - 1);
}

}  // namespace

StoreHosts& StoreHosts::Get() {
  static StoreHosts hosts;
  return hosts;
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, Language language) {
  return fmt::format("{}/store/apps/details?id={}&hl={}", StoreHosts::Get().androidPages, PercentEncode(appId),
                     GetLanguageISO2(language, RuntimePlatform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view appId, Language language) {
  return LookupURL("bundleId", appId, language);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, Language language) {
  return LookupURL("id", iTunesId, language);
}

std::string_view ApplicationInfoLoader::GetLanguageISO2(Language language, RuntimePlatform platform) {
  const auto found = std::ranges::find(kStoreCodes, language, &StoreCodes::language);
  const StoreCodes& codes = found == std::end(kStoreCodes) ? kOtherLanguageCodes : *found;
  return platform == RuntimePlatform::Android ? codes.android : codes.ios;
}

std::shared_ptr<HttpRequest> ApplicationInfoLoader::LoadAppInfo(std::string url) const {
  // The copy includes `info` as it is now; later changes to the loader's own do not reach this
  // request.
  return Fetch(std::move(url),
               [loader = *this](const HttpRequest& request) { loader._onLoaded(loader.Read(request)); });
}

std::optional<ApplicationInfo> ApplicationInfoLoader::Read(const HttpRequest& request) const {
  if (!request.Succeeded()) {
    Log::Warning("Load Application Page error:{}", request.Error());
    return std::nullopt;
  }
  if (request.Body().empty()) {
    Log::Error("Application info loaded empty data");
    return std::nullopt;
  }
  // Only the Android page adds to `info`; the iOS record is returned without it.
  return _platform == RuntimePlatform::Android ? ParseAndroidPage(request.Body(), info) : ParseiOSPage(request.Body());
}

std::shared_ptr<HttpRequest> AccountInfo::LoadMostImportantApp(std::string_view accountID) const {
  const StoreHosts& hosts = StoreHosts::Get();
  // English and the United States are fixed here, and the iOS marker `/us/app/` in `Read` depends
  // on that country.
  std::string url = _platform == RuntimePlatform::Android
                        ? fmt::format("{}/{}&hl=en", hosts.androidPages, AndroidAccountPath(accountID))
                        : fmt::format("{}/us/developer/id{}", hosts.iosPages, PercentEncode(accountID));
  return Fetch(std::move(url),
               [account = *this](const HttpRequest& request) { account._result(account.Read(request)); });
}

std::string AccountInfo::Read(const HttpRequest& request) const {
  if (!request.Succeeded()) {
    Log::Warning("Load Account page error:{}", request.Error());
    return {};
  }
  // On iOS the first marker finds an application's link and the second the next `targetId` behind
  // it, whose quotes stand in the page as HTML entities.
  const auto id =
      _platform == RuntimePlatform::Android
          ? PageReader(Listing(request.Body(), 190'000, 20'000)).Take({"<a href=\"/store/apps/details?id="}, "\"")
          : PageReader(Listing(request.Body(), 15'000, 85'000))
                .Take({"/us/app/", "&quot;targetId&quot;:&quot;"}, "&quot;");
  return std::string(id.value_or(""));
}

}  // namespace Lumo
