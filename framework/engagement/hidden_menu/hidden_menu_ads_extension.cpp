/*
 * Builds a block of advert controls into the menu's scroll content and keeps its texts in step
 * with what the adverts do. OnCreateMenu creates the page and runs Build, which stacks the rows by
 * moving `_height` down, and then subscribes to two sources: the events of the AdsManager facade
 * and those of the ad manager below it. Both write into the same entries of `_adFormats`, one for
 * each format. Build changes a shared setting, the interstitial interval, so OnClosedMenu has to
 * follow to put it back.
 */
#include "framework/engagement/hidden_menu/hidden_menu_ads_extension.h"

#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "framework/core/deferred/delayed_call_handler.h"
#include "framework/core/diagnostics/lumo_debug.h"

namespace Lumo::ADS {
namespace {

using Platform::Adverts;

constexpr float kRowHeight = 75.f;
constexpr float kTextHeight = 32.f;
constexpr float kFormatGap = 10.f;
constexpr float kFontSize = 26.f;
constexpr Color kNetworkFieldColor = Color::Hex(0xBEC8C8);
/// The share of the screen's height that is kept free for the banner.
constexpr float kBannerShare = 0.17f;
constexpr float kBannerRefreshDelaySeconds = 1.f;
/// The positions at the bottom are numbered like those at the top, this much higher.
constexpr int kPositionsInSide = 3;

// Positions 0 to 2 lie at the top and 3 to 5 at the bottom.
bool IsBannerAtBottom() { return static_cast<int>(AdsManager::GetAdPos()) >= kPositionsInSide; }

/// `like` gives left, centre or right.
void MoveBanner(AdPosition like, bool atBottom) {
  // The remainder drops the side and keeps the column: 4 and 1 both give 1, which becomes 4 at the
  // bottom and 1 at the top.
  const int across = static_cast<int>(like) % kPositionsInSide;
  AdsManager::SetBannerPosition(static_cast<AdPosition>(atBottom ? across + kPositionsInSide : across));
}

void ToggleBanner(CanvasConstructor::ChangeToggle&, bool visible) {
  // Nothing is sent to the facade when the banner is already in the wanted state.
  if (visible == AdsManager::GetBannerVisible()) return;
  visible ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

void ToggleDebugMode(CanvasConstructor::ChangeToggle&, bool on) {
  LumoDebugExtensions::SetEnabled(LumoDebug::ADS, on);
  Adverts::Get().Settings().debugMode = on;
}

Text& AddLightText(std::string words, RectTransform& parent, float top) {
  Text& text = CanvasConstructor::AddText(std::move(words), parent, kTextHeight, top).SetBestFit(10.f, kFontSize);
  text.SetColor(Colors::kWhite);
  // In a row it takes the same share as the buttons, whatever it says.
  text.gameObject.Add<LayoutElement>(LayoutElement::Setup{.preferredWidth = 0.f, .preferredHeight = 0.f});
  return text;
}

}  // namespace

void HiddenMenuAdsExtension::AddAdsInfo(std::string& text) {
  const Platform::AdSettings& settings = Adverts::Get().Settings();
  text += fmt::format(
      "mediation: <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
      Adverts::Get().Version(), settings.taggedAudience, settings.interstitialIntervalSeconds,
      settings.bannerRefreshSeconds, NameOf(settings.consent));
}

void HiddenMenuAdsExtension::AddDebugModeToggle(RectTransform& row) {
  AddToggle(row, "Debug Ads", Adverts::Get().Settings().debugMode, &ToggleDebugMode);
}

// Takes the height at which the block starts and answers with the height at which it ends. The
// title, three formats, the row of banner positions and the tools take 32 + 117 + 117 + 192 + 75 =
// 533, so a block begun at 300 ends at 833.
float HiddenMenuAdsExtension::OnCreateMenu(RectTransform& content, float height) {
  // Whoever asks first decides the manager's formats, and that must be the facade.
  AdsManager::CreateManager();
  instance = content.gameObject.Add<HiddenMenuAdsExtension>(Adverts::Get().Initialize({}));
  instance->_height = height;
  instance->Build();
  return instance->_height;
}

void HiddenMenuAdsExtension::OnClosedMenu() {
  // Emptying `instance` first makes a second call harmless, and a menu closed before this block
  // was built has nothing to close.
  if (const Ref<HiddenMenuAdsExtension> page = std::exchange(instance, {})) page->Close();
}

void HiddenMenuAdsExtension::AdFormat::ShowLastNetwork() const {
  const std::string network = AdsManager::GetInfoLastActiveAd(type);
  lastAdNetwork->SetValue(
      fmt::format("Last {}{}", NameOf(type), network.empty() ? " information not found" : ": " + network));
}

void HiddenMenuAdsExtension::Build() {
  // The banner may already be at either side when the menu opens, so the view makes room for it
  // from the start.
  RefreshParentViewForBannerPosition();
  AddLightText("- - - ADS - - -", *baseTran, _height);
  _height += kTextHeight;
  for (const Format format : {Format::Interstitial, Format::Rewarded, Format::Banner}) AddFormat(format);
  AddTools();
  // Runs after the last control is added, because it reaches just those that exist by now.
  EvenOutLabels(*baseTran, kFontSize);
  // The old interval is kept for Close. Running Build twice on one page would store the 0 as the
  // old value.
  _interstiitalInterval = std::exchange(Adverts::Get().Settings().interstitialIntervalSeconds, 0);
  Listen();
}

RectTransform& HiddenMenuAdsExtension::AddRow() {
  // The row gets the height from before the exchange: at 132 it is placed at 132, and `_height`
  // moves on to 207.
  return AddHorizontal(*baseTran, kRowHeight, std::exchange(_height, _height + kRowHeight));
}

void HiddenMenuAdsExtension::AddFormat(Format format) {
  RectTransform& row = AddRow();
  switch (format) {
    case Format::Banner: AddToggle(row, "Banner", AdsManager::GetBannerVisible(), &ToggleBanner); break;
    case Format::Interstitial: AddButton(row, "Interstitial", {this, &HiddenMenuAdsExtension::ShowInterstitial}); break;
    case Format::Rewarded: AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); }); break;
  }
  // RowOf uses the format's number as an index, so the three formats must be numbered 0 to 2. The
  // type is set before ShowLastNetwork reads it.
  AdFormat& shown = RowOf(format);
  shown.type = format;
  shown.adReadyInfo = AddLightText(_adManager.IsReady(format) ? "Ready" : "", row, 0.f);
  shown.adStatus = AddLightText({}, row, 0.f);
  // Adds its own row and moves `_height`, so it has to come before the network field is placed,
  // which then lies below both banner rows.
  if (format == Format::Banner) AddBannerPositions();

  shown.lastAdNetwork = AddInputField(*baseTran);
  shown.lastAdNetwork->targetGraphic->SetColor(kNetworkFieldColor);
  // Hung by its top edge and stretched across the content. The negative width delta leaves 5 free
  // at either side: in a content 400 wide the field is 390.
  RectTransform& field = shown.lastAdNetwork->rectTransform.SetPivot({0.5f, 1.f}).SetAnchors({0.f, 1.f}, {1.f, 1.f});
  field.SetAnchoredPosition({0.f, -_height}).SetSizeDelta({-kFormatGap, kTextHeight});
  shown.ShowLastNetwork();
  _height += kTextHeight + kFormatGap;
}

void HiddenMenuAdsExtension::AddBannerPositions() {
  RectTransform& row = AddRow();
  _bannerDownToggle =
      AddToggle(row, "Ad Bot|Top", IsBannerAtBottom(), {this, &HiddenMenuAdsExtension::ToggleBannerSide});
  // The position passed in counts for its column alone. The side is read from the toggle at the
  // moment of the click, so the toggle has to be created first.
  const auto addButton = [&](std::string label, AdPosition like) {
    AddButton(row, std::move(label), {this, [this, like] { MoveBanner(like, _bannerDownToggle->IsOn()); }});
  };
  addButton("Ad Left", AdPosition::TopLeft);
  addButton("Ad Center", AdPosition::TopCenter);
  addButton("Ad Right", AdPosition::TopRight);
}

void HiddenMenuAdsExtension::AddTools() {
  RectTransform& row = AddRow();
  for (int index = 0; index < std::ssize(Adverts::Get().Settings().managerIds); ++index) {
    // The index is captured by value, since the button is pressed long after the loop has ended.
    AddButton(row, fmt::format("Open Debugger {}", index),
              [index] { Adverts::Get().Initialize({.managerIndex = index}).OpenDebugger(); });
  }
  AddButton(row, "ValidateAd", [] { Adverts::Get().ValidateIntegration(); });
}

void HiddenMenuAdsExtension::Listen() {
  // The handlers hold references into `_adFormats`, an array inside the page, so they are valid as
  // long as the page is. Binding each handler to the page keeps it from running later.
  AdFormat& banner = RowOf(Format::Banner);
  Listen(AdsManager::OnBannerShown, [&banner] { banner.ShowStatus("Visible"); });
  Listen(AdsManager::OnBannerHidden, [&banner] { banner.ShowStatus("Completed"); });

  AdFormat& interstitial = RowOf(Format::Interstitial);
  Listen(AdsManager::OnInterstitialShown, [&interstitial] { interstitial.ShowStatus("Visible"); });
  Listen(AdsManager::OnInterstitialClosed, [&interstitial] { interstitial.ShowStatus("Completed"); });

  AdFormat& rewarded = RowOf(Format::Rewarded);
  // The flag is cleared on showing, so that a reward from an earlier advert does not count for
  // this one. Shown, complete, closed ends in "Reward received"; shown, closed ends in "Reward
  // failed".
  Listen(AdsManager::OnRewardedShown, [&rewarded] {
    rewarded.ShowStatus("Visible");
    rewarded.completeCalled = false;
  });
  Listen(AdsManager::OnRewardedComplete, [&rewarded] {
    rewarded.ShowStatus("Completed");
    rewarded.completeCalled = true;
  });
  Listen(AdsManager::OnRewardedClosed,
         [&rewarded] { rewarded.ShowStatus(rewarded.completeCalled ? "Reward received" : "Reward failed"); });

  // The number is the only handle for taking this listener off again in Close.
  _managerListener = _adManager.AddListener(Action<const Platform::AdEvent&>(this, &HiddenMenuAdsExtension::OnAdEvent));
}

void HiddenMenuAdsExtension::Listen(SafeEvent<>& event, std::function<void()> handler) {
  event.Add({this, std::move(handler)});
}

// Loading results go to the readiness text for any format. After that the formats part: a banner
// reports its impressions, the others a failed show or a click.
void HiddenMenuAdsExtension::OnAdEvent(const Platform::AdEvent& event) {
  using enum Platform::AdEvent::Kind;
  const AdFormat& row = RowOf(event.format);
  if (event.kind == Loaded) row.ShowReadiness("Ready");
  if (event.kind == FailedToLoad) row.ShowReadiness("Failed: " + event.error);
  if (event.format != Format::Banner) {
    if (event.kind == FailedToShow) row.ShowStatus("Show failed: " + event.error);
    if (event.kind == Clicked) row.ShowStatus("Clicked");
  } else if (event.kind == Impression) {
    const std::string& creative = event.impression.creativeId;
    row.ShowStatus("Visible");
    // A network "N" with creative "7" reads "N(7)"; without a creative it is just "N".
    row.lastAdNetwork->SetValue(event.impression.network + (creative.empty() ? "" : "(" + creative + ")"));
  }
}

void HiddenMenuAdsExtension::Close() {
  Adverts::Get().Settings().interstitialIntervalSeconds = _interstiitalInterval;
  // Unlike the facade's handlers, this listener is taken off by hand, and before the page it
  // points to is destroyed.
  _adManager.RemoveListener(_managerListener);
  // The facade's events drop the handlers of what is destroyed.
  Destroy(Ref<Component>(this));
  AdsManager::ResetLastInterstitialTime();
  // The delayed call goes to a static function, so it does not need the page, which is gone by
  // then.
  DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, kBannerRefreshDelaySeconds,
                                        true);
}

void HiddenMenuAdsExtension::ShowInterstitial() {
  // Added for this one showing and removed by the handler itself, so the network field follows
  // interstitials started from this button.
  AdsManager::OnInterstitialClosed.Add({this, &HiddenMenuAdsExtension::OnOwnInterstitialClosed});
  AdsManager::ShowInterstitial();
}

void HiddenMenuAdsExtension::OnOwnInterstitialClosed() {
  AdsManager::OnInterstitialClosed.Remove({this, &HiddenMenuAdsExtension::OnOwnInterstitialClosed});
  RowOf(Format::Interstitial).ShowLastNetwork();
}

void HiddenMenuAdsExtension::ToggleBannerSide(ChangeToggle&, bool atBottom) {
  // Stops when the banner is already on that side; otherwise it changes side and keeps its column,
  // as from 2 to 5.
  if (atBottom == IsBannerAtBottom()) return;
  MoveBanner(AdsManager::GetAdPos(), atBottom);
  RefreshParentViewForBannerPosition();
}

void HiddenMenuAdsExtension::RefreshParentViewForBannerPosition() {
  // Resizes the parent of the content, so the whole menu gives way and not just this block. With
  // the banner at the bottom the view spans 0.17 to 1 of its parent's height, with the banner at
  // the top 0 to 0.83. The horizontal anchors are kept as they are.
  RectTransform& view = RectTransform::Of(_contentRect.transform.Parent()->gameObject);
  const float bottom = IsBannerAtBottom() ? kBannerShare : 0.f;
  view.SetAnchors({view.AnchorMin().x, bottom}, {view.AnchorMax().x, bottom + 1.f - kBannerShare});
}

}  // namespace Lumo::ADS
