#pragma once

#include "engine/tween/tween.h"

class Graphic;
class Image;
class RectTransform;

/// Each has its first argument as its target, except that a rectangle's have its transform.
namespace Tweens {

Tween Fade(Graphic& target, float alpha, float duration);
Tween Tint(Graphic& target, Color end, float duration);
Tween Fill(Image& target, float amount, float duration);
Tween AnchoredMove(RectTransform& target, Vec2 end, float duration);

}  // namespace Tweens
