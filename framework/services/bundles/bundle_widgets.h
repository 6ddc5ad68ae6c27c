#pragma once

#include <string>

#include "engine/ui/event_system.h"
#include "framework/services/localization/language.h"

class Image;
class Text;

namespace Lumo::Localization {
class LangButton;
}

namespace Lumo::AssetBundles {

/// Removes itself while the bundle storage is off, so that a scene built for bundles works without them.
class BundleBehaviour : public Component {
 protected:
  virtual void Init() = 0;

 private:
  void Awake() final;
};

class BundleLoadingProgress : public BundleBehaviour {
 public:
  struct Setup {
    /// An index of the configured bundles.
    int bundle = 0;
    /// Image and Text can be empty.
    Ref<Image> progress;
    Ref<Text> percent;
  };
  explicit BundleLoadingProgress(Setup setup) : _setup(setup) {}

 protected:
  void Init() override;
  /// In the frame after the progress has reached 1.
  virtual void OnDone() {}

  Setup _setup;
  float _lastValue = 0.f;

 private:
  void Update() override;

  Ref<class ManagedBundle> _managedBundle;
};

/// Greys the `LangButton` of its object while a language loads, and fills the new flag in over it.
class LanguageBundleProgress final : public BundleLoadingProgress {
 public:
  using BundleLoadingProgress::BundleLoadingProgress;

 private:
  void Init() override;
  void Start() override;
  void OnDone() override;
  void OnTargetChanged(Languages::Language target);

  Ref<Localization::LangButton> _langButton;
};

/// Shows a sprite of a bundle in its object's `Image`, which keeps its own picture while there is none.
class ImageFromBundle final : public BundleBehaviour {
 public:
  struct Setup {
    std::string sprite_name;
    int bundle = 0;
  };
  explicit ImageFromBundle(Setup setup) : _setup(std::move(setup)) {}

  void Refresh(Languages::Language lang);

 private:
  void Init() override {}
  void OnEnable() override;
  void OnDisable() override;

  Setup _setup;
};

/// Acts once: the reload that it asks for brings a fresh button.
class UpdateAssetBundlesButton final : public BundleBehaviour, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Init() override { _valid = true; }

  bool _valid = false;
};

}  // namespace Lumo::AssetBundles
