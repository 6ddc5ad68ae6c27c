#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events.h"
#include "platform/services/service.h"

namespace Platform {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };
enum class AdSize { None = 0, Banner = 1, Leaderboard = 2, MediumRectangle = 3 };
enum class AdPosition {
  TopCenter = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomCenter = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Undefined = 7,
};
enum class AdConsent { Undefined, Accepted, Denied };

/// The members' names.
std::string_view NameOf(AdFormat format);
std::string_view NameOf(AdPosition position);
std::string_view NameOf(AdConsent consent);

/// A set of formats: bit `1 << format` for each.
using AdFormats = unsigned;
constexpr AdFormats FormatBit(AdFormat format) { return 1u << static_cast<unsigned>(format); }
constexpr AdFormats allAdFormats = 0b111;

struct AdImpression {
  AdFormat format = AdFormat::Banner;
  std::string network;
  std::string creativeId;
  /// How many impressions this player has had, and what they earned, this one included.
  int depth = 0;
  double lifetimeRevenue = 0.0;
};

/// Something that happened to an advert. A full-screen one that is shown gives `Impression` as it opens, `Completed`
/// if it is a rewarded one watched to its end, then `Closed`; or `FailedToShow` alone.
struct AdEvent {
  enum class Kind { Loaded, FailedToLoad, Impression, FailedToShow, Clicked, Completed, Closed };

  Kind kind = Kind::Loaded;
  AdFormat format = AdFormat::Banner;
  /// Of an `Impression`.
  AdImpression impression;
  /// Of a failure.
  std::string error;
};

/// The card for another application that follows an advert.
struct LastPageAdContent {
  std::string headline;
  std::string adText;
  std::string destinationURL;
  std::string imageURL;
  std::string iconURL;
};

/// A manager's banner. Its events are the manager's, with the format `Banner`.
class AdBannerView {
 public:
  virtual ~AdBannerView() = default;

  virtual AdSize Size() const = 0;
  virtual PixelSize SizeInPixels() const = 0;
  virtual AdPosition Position() const = 0;
  virtual void SetPosition(AdPosition position) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetActive(bool active) = 0;
};

/// Loads and shows the adverts of one placement. Events come on the main thread, never inside the call that caused
/// them.
class AdManager {
 public:
  using Listener = std::function<void(const AdEvent& event)>;

  virtual ~AdManager() = default;

  /// Returns the number that `RemoveListener` takes.
  virtual int AddListener(Listener listener) = 0;
  virtual void RemoveListener(int number) = 0;

  virtual bool IsEnabled(AdFormat format) const = 0;
  virtual void SetEnabled(AdFormat format, bool enabled) = 0;
  /// False for a format that is switched off, and for an interstitial until the interval has passed.
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;
  /// It lives as long as the manager.
  virtual AdBannerView& BannerView(AdSize size) = 0;

  virtual bool IsTestAdMode() const = 0;
  virtual void SetReturnToAppAds(bool enabled) = 0;
  virtual void SetLastPageContent(LastPageAdContent content) = 0;
  virtual void OpenDebugger() = 0;
};

/// What a manager is built from.
struct AdManagerSetup {
  /// An index into `AdSettings::managerIds`.
  int managerIndex = 0;
  AdFormats formats = allAdFormats;
  std::map<std::string, std::string> extras;
};

/// The names of the extras that the social-network partner reads.
constexpr std::string_view partnerDataProcessingExtra = "partner_data_processing";
constexpr std::string_view partnerAdvertiserTrackingExtra = "partner_advertiser_tracking";

struct AdSettings {
  // What the application was built with.
  std::vector<std::string> managerIds = {"drivo"};
  AdFormats allowedFormats = allAdFormats;
  AdSize bannerSize = AdSize::None;
  bool testAdMode = false;
  std::string taggedAudience = "Children";

  // What may change at any time.
  bool debugMode = false;
  int interstitialIntervalSeconds = 90;
  int bannerRefreshSeconds = 30;
  AdConsent consent = AdConsent::Undefined;
  bool mutedSounds = false;
  bool eventsOnMainThread = false;
  bool analyticsCollection = false;
  bool interstitialsWhenVideoCostsLess = false;
};

class AdsNotSupported : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Advert mediation.
class Adverts : public Service<Adverts, class LocalAdverts> {
 public:
  virtual std::string Version() const = 0;
  virtual AdSettings& Settings() = 0;
  /// The manager of that index, built by the first call, which alone heeds the rest of `setup`. It lives as long as the
  /// service. Throws `AdsNotSupported` on a device that is not mobile, and `std::out_of_range` for an unknown index.
  virtual AdManager& Initialize(const AdManagerSetup& setup) = 0;
  /// The next interstitial waits a full interval from now.
  virtual void RestartInterstitialInterval() = 0;
  virtual void ValidateIntegration() = 0;
};

/// Draws nothing, but goes through the motions: it has an advert for every enabled format while the device is online,
/// and a full-screen one closes by itself.
class LocalAdverts : public Adverts {
 public:
  LocalAdverts();
  ~LocalAdverts() override;

  std::string Version() const override { return "local 1.0"; }
  AdSettings& Settings() override { return _settings; }
  AdManager& Initialize(const AdManagerSetup& setup) override;
  void RestartInterstitialInterval() override;
  void ValidateIntegration() override;

  /// How a full-screen advert goes.
  enum class Showing { WatchedToEnd, ClosedEarly, Fails };
  Showing showing = Showing::WatchedToEnd;
  float showSeconds = 1.f;
  std::string network = "Local";
  std::string creativeId;
  double revenuePerImpression = 0.01;

  /// What it has been told.
  std::map<int, AdManagerSetup> setups;
  std::optional<LastPageAdContent> lastPageContent;
  bool returnToAppAds = false;
  int impressions = 0;

 private:
  class Manager;

  bool HasIntervalPassed() const;

  AdSettings _settings;
  std::map<int, std::unique_ptr<Manager>> _managers;
  std::optional<double> _intervalStartSeconds;
};

}  // namespace Platform
