#pragma once

#include <array>

#include "framework/engagement/ads/ads_manager.h"
#include "framework/engagement/hidden_menu/menu_page.h"

namespace Lumo::ADS {

/// The hidden menu's block for trying out adverts. While it is open, interstitials may follow each other at once.
class HiddenMenuAdsExtension final : public Utility::MenuPage {
 public:
  // Its entries.
  static void AddAdsInfo(std::string& text);
  static void AddDebugModeToggle(RectTransform& row);
  static float OnCreateMenu(RectTransform& content, float height);
  static void OnClosedMenu();

  /// For the menu's scroll content.
  explicit HiddenMenuAdsExtension(Platform::AdManager& manager) : MenuPage("Ads"), _adManager(manager) {}

 private:
  using Format = Platform::AdFormat;

  /// What the page shows of one format.
  struct AdFormat {
    void ShowReadiness(std::string readiness) const { adReadyInfo->SetText(std::move(readiness)); }
    void ShowStatus(std::string status) const { adStatus->SetText(std::move(status)); }
    void ShowLastNetwork() const;

    Format type = Format::Banner;
    bool completeCalled = false;
    Ref<Text> adStatus;
    Ref<InputField> lastAdNetwork;
    Ref<Text> adReadyInfo;
  };

  static inline Ref<HiddenMenuAdsExtension> instance;

  AdFormat& RowOf(Format format) { return _adFormats[static_cast<std::size_t>(format)]; }

  // These build at `_height`, and move it on.
  void Build();
  RectTransform& AddRow();
  void AddFormat(Format format);
  void AddBannerPositions();
  void AddTools();

  void Listen();
  /// The handler goes quiet with the page.
  void Listen(SafeEvent<>& event, std::function<void()> handler);
  void OnAdEvent(const Platform::AdEvent& event);
  void Close();

  void ShowInterstitial();
  void OnOwnInterstitialClosed();
  void ToggleBannerSide(ChangeToggle& toggle, bool atBottom);
  void RefreshParentViewForBannerPosition();

  Platform::AdManager& _adManager;
  RectTransform& _contentRect = RectTransform::Of(gameObject);
  float _height = 0.f;
  Ref<Toggle> _bannerDownToggle;
  std::array<AdFormat, 3> _adFormats;
  int _interstiitalInterval = 0;
  int _managerListener = 0;
};

}  // namespace Lumo::ADS
