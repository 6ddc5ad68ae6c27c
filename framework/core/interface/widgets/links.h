#pragma once

#include <string>

#include "framework/core/interface/views/ordered_views_manager.h"
#include "framework/core/interface/widgets/click_handlers.h"

namespace Lumo {

class OpenURL final : public PointerClickBase {
 public:
  struct Setup {
    std::string URL = "https://lumo.example/";
    std::string overrideForIOS;
  };
  explicit OpenURL(Setup setup) : _setup(std::move(setup)) {}

 private:
  void Click(const PointerEvent&) override;

  Setup _setup;
};

/// Opens the settings' privacy policy or terms of use. It hides its object when the settings name no such page.
class OpenPolicyURL final : public PointerClickBase {
 public:
  struct Setup {
    bool openTermsOfUse = false;
  };
  explicit OpenPolicyURL(Setup setup) : _setup(setup) {}

  const std::string& GetURL() const;

 private:
  void Start() override;
  void Click(const PointerEvent&) override;

  Setup _setup;
};

class IExternalLinkView {
 public:
  virtual ~IExternalLinkView() = default;
  virtual bool IsStatic() const = 0;
  virtual void Show(bool visible) = 0;
};

/// Superseded by the ordered views: links need no list of their own.
namespace ExternalLinksManager {
inline void AddLink(IExternalLinkView&) {}
inline void DeleteLink(IExternalLinkView&) {}
}  // namespace ExternalLinksManager

/// Tells a link that leads out of the game when other overlays cover it.
class ExternalLinkComponent final : public Component, public IOrderedView, public IExternalLinkView {
 public:
  struct Setup {
    /// A static link gives way to every other view.
    bool is_static = false;
  };
  explicit ExternalLinkComponent(Setup setup) : _setup(setup) {}

  bool IsStatic() const override { return _setup.is_static; }
  void Show(bool visible) override { OnVisibilityChanged(visible); }
  void OnVisibilityChanged(bool visible) override;

  Event<> OnExternalLinkHide;
  Event<> OnExternalLinkShow;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Setup _setup;
};

}  // namespace Lumo
