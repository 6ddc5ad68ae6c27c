#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/driving/utility/bags.h"

class Button;
class Graphic;
class Image;

struct FaderSkin {
  bool operator==(const FaderSkin&) const = default;

  Sprite FaderSprite;
  Sprite LabelSprite;
  Color EndlessIndicatorColor = Colors::kWhite;
};

/// Gives a fade overlay another look each time it is shown.
class FaderImageChanger final : public Component {
 public:
  struct Setup {
    Ref<Image> faderImage;
    Ref<Image> labelImage;
    std::vector<Ref<Graphic>> endlessIndicators;
    std::vector<FaderSkin> skins;
  };
  explicit FaderImageChanger(Setup setup) : _setup(std::move(setup)) {}

 private:
  void Awake() override { _bag = RandomList(_setup.skins); }
  void OnEnable() override;

  Setup _setup;
  RandomList<FaderSkin> _bag;
};

namespace QuickTools {

/// Holds a button back for some real seconds each time it is enabled. Not for the garage, which stops all tweens.
class EnableAfterDelay final : public Component {
 public:
  struct Setup {
    float time = 0.f;
    Ref<Button> button;
  };
  explicit EnableAfterDelay(Setup setup) : _setup(setup) {}

 private:
  void OnEnable() override;

  Setup _setup;
};

}  // namespace QuickTools

/// Has a checkmark enabled afresh whenever it is enabled itself.
class RefreshCheckmark final : public Component {
 public:
  explicit RefreshCheckmark(Ref<GameObject> checkmark) : _checkmark(checkmark) {}

 private:
  void OnEnable() override;

  Ref<GameObject> _checkmark;
};
