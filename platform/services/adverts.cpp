/*
 * Adverts are simulated locally: nothing is drawn, but impressions are counted and listeners are
 * told of loading, showing and closing. `LocalAdverts` builds a `Manager` for an index when first
 * asked, and its managers share its settings, impression count and interstitial interval. Events
 * mostly go through `Tell`, which leaves `Dispatch` to `AnswerLater`. An interstitial or rewarded
 * advert runs from `Show` to a delayed `Close`, which then loads the next one.
 */
#include "platform/services/adverts.h"

#include <utility>

#include "platform/device.h"
#include "platform/log.h"

namespace Platform {

std::string_view NameOf(AdFormat format) {
  constexpr std::string_view names[] = {"Banner", "Interstitial", "Rewarded"};
  // The enumerator's number is the index, so the names must stay in the order of the enum.
  return names[static_cast<int>(format)];
}

std::string_view NameOf(AdPosition position) {
  switch (position) {
    case AdPosition::TopCenter: return "TopCenter";
    case AdPosition::TopLeft: return "TopLeft";
    case AdPosition::TopRight: return "TopRight";
    case AdPosition::BottomCenter: return "BottomCenter";
    case AdPosition::BottomLeft: return "BottomLeft";
    case AdPosition::BottomRight: return "BottomRight";
    case AdPosition::Undefined: break;
  }
  return "Undefined";
}

std::string_view NameOf(AdConsent consent) {
  constexpr std::string_view names[] = {"Undefined", "Accepted", "Denied"};
  return names[static_cast<int>(consent)];
}

class LocalAdverts::Manager final : public AdManager {
 public:
  Manager(LocalAdverts& adverts, AdFormats formats) : _adverts(adverts) {
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
      // `_enabled` starts at 0, so a format in the mask is turned on and loaded, while one outside
      // it returns early.
      SetEnabled(format, (formats & FormatBit(format)) != 0);
    }
  }

  int AddListener(Listener listener) override {
    // Numbers start at 1 and are not reused, so an old number cannot remove a newer listener.
    _listeners[++_lastListener] = std::move(listener);
    return _lastListener;
  }
  void RemoveListener(int number) override { _listeners.erase(number); }

  bool IsEnabled(AdFormat format) const override { return (_enabled & FormatBit(format)) != 0; }

  void SetEnabled(AdFormat format, bool enabled) override {
    if (enabled == IsEnabled(format)) return;
    // Flipping the bit is right only because the check above has shown that it differs from
    // `enabled`.
    _enabled ^= FormatBit(format);
    if (enabled) Load(format);
  }

  bool IsReady(AdFormat format) const override {
    if (!IsEnabled(format) || !Device().IsOnline()) return false;
    // A banner needs only to be enabled and online. The other two formats also wait until no
    // advert is showing, and an interstitial until its interval has passed.
    return format == AdFormat::Banner || (!_showing && (format == AdFormat::Rewarded || _adverts.HasIntervalPassed()));
  }

  void Show(AdFormat format) override {
    if (!IsReady(format)) return Tell({.kind = Kind::FailedToShow, .format = format, .error = "Not ready"});
    // The impression is counted by `SetActive`, so showing a banner that is already active adds
    // none.
    if (format == AdFormat::Banner) return BannerView(AdSize::Banner).SetActive(true);
    if (_adverts.showing == Showing::Fails) {
      return Tell({.kind = Kind::FailedToShow, .format = format, .error = "Internal error"});
    }

    // Keeps interstitial and rewarded adverts from being ready until `Close` clears it, so two
    // cannot overlap.
    _showing = true;
    CountImpression(format);
    if (format == AdFormat::Rewarded && _adverts.showing == Showing::WatchedToEnd) {
      Tell({.kind = Kind::Completed, .format = format}, _adverts.showSeconds);
    }
    AnswerLater([this, format] { Close(format); }, _adverts.showSeconds);
  }

  // A view is built on the first request for its size and returned again afterwards. Map nodes do
  // not move, so earlier references stay valid when another size is added.
  AdBannerView& BannerView(AdSize size) override { return _banners.try_emplace(size, *this, size).first->second; }

  bool IsTestAdMode() const override { return _adverts._settings.testAdMode; }
  void SetReturnToAppAds(bool enabled) override { _adverts.returnToAppAds = enabled; }
  void SetLastPageContent(LastPageAdContent content) override { _adverts.lastPageContent = std::move(content); }
  void OpenDebugger() override {
    Log::Info("Local adverts: formats {:03b}, {} impressions", _enabled, _adverts.impressions);
  }

 private:
  using Kind = AdEvent::Kind;

  class Banner final : public AdBannerView {
   public:
    Banner(Manager& manager, AdSize size) : _manager(manager), _size(size) {}

    AdSize Size() const override { return _size; }
    PixelSize SizeInPixels() const override {
      constexpr PixelSize sizes[] = {{0, 0}, {320, 50}, {728, 90}, {300, 250}};
      return sizes[static_cast<int>(_size)];
    }
    AdPosition Position() const override { return _position; }
    void SetPosition(AdPosition position) override { _position = position; }
    bool IsActive() const override { return _active; }
    void SetActive(bool active) override {
      // True only for the change from inactive to active. A banner activated while not ready still
      // becomes active, but counts no impression.
      const bool appears = !std::exchange(_active, active) && active;
      if (appears && _manager.IsReady(AdFormat::Banner)) _manager.CountImpression(AdFormat::Banner);
    }

   private:
    Manager& _manager;
    AdSize _size;
    AdPosition _position = AdPosition::BottomCenter;
    bool _active = false;
  };

  void Load(AdFormat format) {
    if (Device().IsOnline()) return Tell({.kind = Kind::Loaded, .format = format});
    Tell({.kind = Kind::FailedToLoad, .format = format, .error = "No connection"});
  }

  void CountImpression(AdFormat format) {
    // The count runs across all formats and managers of this `LocalAdverts`, so the third
    // impression has depth 3 whichever manager shows it.
    const int depth = ++_adverts.impressions;
    Tell({.kind = Kind::Impression,
          .format = format,
          .impression = {format, _adverts.network, _adverts.creativeId, depth, depth * _adverts.revenuePerImpression}});
  }

  void Close(AdFormat format) {
    // Cleared, and the interval restarted, before listeners hear of the closing: one that then
    // asks for a rewarded advert is not refused because of the advert just closed.
    _showing = false;
    if (format == AdFormat::Interstitial) _adverts.RestartInterstitialInterval();
    Dispatch({.kind = Kind::Closed, .format = format});
    Load(format);
  }

  void Tell(AdEvent event, float afterSeconds = 0.f) {
    // The event is moved into the closure because it has to outlive this call.
    AnswerLater([this, event = std::move(event)] { Dispatch(event); }, afterSeconds);
  }

  void Dispatch(const AdEvent& event) {
    // Walks a copy, so that listeners may add or remove others while being called. The lookup
    // skips one removed by an earlier listener, and one added now first hears the next event.
    for (const auto& [number, listener] : std::map(_listeners)) {
      if (_listeners.contains(number)) listener(event);
    }
  }

  LocalAdverts& _adverts;
  AdFormats _enabled = 0;
  bool _showing = false;
  std::map<AdSize, Banner> _banners;
  std::map<int, Listener> _listeners;
  int _lastListener = 0;
};

LocalAdverts::LocalAdverts() = default;

// Defined where `Manager` is complete, as destroying a `unique_ptr` to it requires.
LocalAdverts::~LocalAdverts() = default;

AdManager& LocalAdverts::Initialize(const AdManagerSetup& setup) {
  if (!Device().IsMobile()) throw AdsNotSupported("Adverts are not supported on this platform");
  if (setup.managerIndex < 0 || setup.managerIndex >= std::ssize(_settings.managerIds)) {
    throw std::out_of_range(fmt::format("There is no advert manager {}", setup.managerIndex));
  }
  std::unique_ptr<Manager>& manager = _managers[setup.managerIndex];
  // A later call with the same index returns the existing manager, and its new setup is ignored.
  if (!manager) {
    setups[setup.managerIndex] = setup;
    manager = std::make_unique<Manager>(*this, setup.formats & _settings.allowedFormats);
  }
  return *manager;
}

void LocalAdverts::RestartInterstitialInterval() { _intervalStartSeconds = ServiceSeconds(); }

void LocalAdverts::ValidateIntegration() {
  Log::Info("Local adverts: {} of {} managers built", _managers.size(), _settings.managerIds.size());
}

bool LocalAdverts::HasIntervalPassed() const {
  // With no start recorded the interval counts as passed. With an interval of 30 seconds restarted
  // at 100, it has passed from 130 on.
  return !_intervalStartSeconds || ServiceSeconds() - *_intervalStartSeconds >= _settings.interstitialIntervalSeconds;
}

}  // namespace Platform
