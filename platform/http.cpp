/*
 * Runs each GET on a thread of its own, which drives a libcurl multi handle until the transfer
 * ends, times out or is told to stop. The options are all set on the caller's thread before that
 * one starts. Afterwards the caller polls atomics for status and size, while the body and the
 * error text are handed out only once the result, which is stored after them, has left
 * `InProgress`.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/files.h"

namespace Platform {
namespace {

constexpr long maxRedirects = 8;
constexpr int pollMilliseconds = 50;
constexpr int firstErrorStatus = 400;
/// A body of unknown length counts as half done at this size.
constexpr double typicalBodyBytes = 1 << 20;
// The last byte can be counted before the result is stored, and a failed request keeps its bytes,
// so neither may show as 1.
constexpr float almostDone = 0.999f;

std::atomic<int> activeCount = 0;

std::string& ExtraCertificates() {
  static std::string pem;
  return pem;
}

}  // namespace

/// Only the transfer's thread writes to it. `body` and `error` are the reader's once `result` is no longer
/// `InProgress`.
struct HttpRequest::Transfer {
  explicit Transfer(Setup requestSetup) : setup(std::move(requestSetup)) {
    Configure();
    ++activeCount;
    // The count goes up before the thread starts and down after the result is stored, so a
    // finished request may still be counted for a moment.
    thread = std::jthread([this](std::stop_token stop) {
      result = Run(stop);
      --activeCount;
    });
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy.get(), option, value);
  }

  void Configure() {
    Set(CURLOPT_URL, setup.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, setup.url.starts_with("http://") ? "http,https" : "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, maxRedirects);
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    Set(CURLOPT_NOSIGNAL, 1L);
    // An abort must not wait for a name server.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(setup.maxBytes));
    Set(CURLOPT_WRITEDATA, this);
    // A variadic call cannot take a lambda, so the plus makes it a plain function pointer. Any
    // return other than `count` ends the transfer with `CURLE_WRITE_ERROR`.
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* self) -> std::size_t {
          return static_cast<Transfer*>(self)->Receive({bytes, count}) ? count : 0;
        });
    for (const auto& [name, value] : setup.headers) {
      // Appending returns the head of the same list, so the old pointer must be released first, or
      // `reset` would free nodes still in use.
      headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());

    if (!ExtraCertificates().empty()) {
      char* ownBundle = nullptr;
      curl_easy_getinfo(easy.get(), CURLINFO_CAINFO, &ownBundle);
      // The blob takes the place of curl's own bundle, so that file's text has to be joined to it.
      // Curl copies the blob because `trusted` ends with this block.
      std::string trusted = ExtraCertificates() + Files::Read(ownBundle ? ownBundle : "").value_or("");
      curl_blob blob = {trusted.data(), trusted.size(), CURL_BLOB_COPY};
      Set(CURLOPT_CAINFO_BLOB, &blob);
    }
  }

  bool Receive(std::string_view bytes) {
    // Guards bodies that come without a stated length. With a limit of 10 and 8 bytes held, 2 more
    // fit, but 3 are refused whole.
    if (body.size() + bytes.size() > setup.maxBytes) return false;
    body += bytes;
    downloaded = body.size();
    return true;
  }

  void ReadResponseHead() {
    long code = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
    status = static_cast<int>(code);
    curl_off_t length = -1;
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    contentLength = length;
  }

  /// `CURLE_OK` also for an error status.
  CURLcode Perform(const std::stop_token& stop) {
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::duration<double>(setup.timeoutSeconds);
    const auto wholeDeadline = start + std::chrono::duration<double>(setup.wholeSeconds);
    // Cuts short the poll below, so that an abort need not wait for it to run out.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
    while (!stop.stop_requested()) {
      int count = 0;
      if (curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
      // Comes before the check for the end, since `Run` judges by the status even when the
      // transfer finishes in this very step.
      ReadResponseHead();
      if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return done->data.result;
      const auto now = std::chrono::steady_clock::now();
      // By default, no status after 30 seconds ends the request; once there is one, only the 60
      // seconds for the whole still count.
      if ((status == 0 && now > deadline) || (setup.wholeSeconds > 0.f && now > wholeDeadline)) {
        return CURLE_OPERATION_TIMEDOUT;
      }
      curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  Result Run(const std::stop_token& stop) {
    curl_multi_add_handle(multi.get(), easy.get());
    const CURLcode code = Perform(stop);
    curl_multi_remove_handle(multi.get(), easy.get());

    // An error status outranks the transfer's own outcome: a 404 whose body is cut off is an
    // `HttpError`, not `Incomplete`.
    if (status >= firstErrorStatus) return Failure(Result::HttpError, fmt::format("HTTP status {}", status.load()));
    switch (code) {
      case CURLE_OK: return Result::Success;
      case CURLE_PARTIAL_FILE: return Failure(Result::Incomplete, curl_easy_strerror(code));
      case CURLE_ABORTED_BY_CALLBACK: return Failure(Result::NetworkError, "Request aborted");
      case CURLE_WRITE_ERROR: return Failure(Result::NetworkError, curl_easy_strerror(CURLE_FILESIZE_EXCEEDED));
      default: return Failure(Result::NetworkError, curl_easy_strerror(code));
    }
  }

  Result Failure(Result kind, std::string text) {
    error = std::move(text);
    return kind;
  }

  const Setup setup;
  // Curl keeps only a pointer to this list, so it is declared before `easy` and thus freed after
  // it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};

  std::atomic<Result> result = Result::InProgress;
  std::atomic<int> status = 0;
  std::atomic<std::int64_t> contentLength = -1;
  std::atomic<std::uint64_t> downloaded = 0;
  std::string body;
  std::string error;

  /// Last, so that it has ended before the rest goes.
  std::jthread thread;
};

HttpRequest::HttpRequest(Setup setup) : _transfer(std::make_unique<Transfer>(std::move(setup))) {}

HttpRequest::~HttpRequest() = default;

HttpRequest::Result HttpRequest::Outcome() const { return _transfer->result; }

// Assigning an empty `jthread` requests the stop and joins, so the result is final on return. A
// request that had already ended keeps its result.
void HttpRequest::Abort() { _transfer->thread = {}; }

const std::string& HttpRequest::Url() const { return _transfer->setup.url; }

float HttpRequest::Progress() const {
  if (Succeeded()) return 1.f;
  const auto bytes = static_cast<double>(DownloadedBytes());
  const auto length = static_cast<double>(ContentLength().value_or(0));
  // With no known length, 1 MiB gives 1 / (1 + 1) = 0.5 and 3 MiB give 0.75.
  return std::min(static_cast<float>(bytes / (length > 0 ? length : bytes + typicalBodyBytes)), almostDone);
}

std::uint64_t HttpRequest::DownloadedBytes() const { return _transfer->downloaded; }

std::optional<std::uint64_t> HttpRequest::ContentLength() const {
  const std::int64_t length = _transfer->contentLength;
  if (length < 0) return std::nullopt;
  return length;
}

int HttpRequest::Status() const { return _transfer->status; }

const std::string& HttpRequest::Body() const {
  // Stands in while the thread may still be appending. A reference taken now stays empty, so ask
  // again once the request is done.
  static const std::string notYet;
  return IsDone() ? _transfer->body : notYet;
}

const std::string& HttpRequest::Error() const {
  static const std::string notYet;
  return IsDone() ? _transfer->error : notYet;
}

int HttpRequest::ActiveCount() { return activeCount; }

// The line break keeps this certificate apart from whatever text follows. Requests made earlier do
// not see it.
void HttpRequest::TrustCertificate(std::string pem) { ExtraCertificates() += std::move(pem) + '\n'; }

std::string PercentEncode(std::string_view text) {
  // Curl takes a length of 0 as a call for `strlen`, which the data of an empty view may not
  // allow.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace Platform
