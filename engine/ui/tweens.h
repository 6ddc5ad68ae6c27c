#pragma once

#include "engine/tween/tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// Each has its first argument as its target, except that a rectangle's have its transform.
namespace Tweens {

Tween Fade(Graphic& target, float alpha, float duration);
Tween Fade(CanvasGroup& target, float alpha, float duration);
Tween Tint(Graphic& target, Color end, float duration);
Tween Fill(Image& target, float amount, float duration);
Tween Slide(Slider& target, float value, float duration);
Tween AnchoredMove(RectTransform& target, Vec2 end, float duration);
Tween AnchoredMoveX(RectTransform& target, float end, float duration);
Tween AnchoredMoveY(RectTransform& target, float end, float duration);
Tween Resize(RectTransform& target, Vec2 sizeDelta, float duration);

}  // namespace Tweens
