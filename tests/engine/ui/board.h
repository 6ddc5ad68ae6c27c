#pragma once

#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "tests/support/fingers.h"
#include "tests/support/frames.h"

/// An overlay canvas on which a unit is a pixel, with an event system.
inline GameObject& Board(int sortingOrder = 0) {
  if (!EventSystem::Current()) GameObject::Create("EventSystem").Add<EventSystem>();
  return GameObject::Create("Board").Add<Canvas>(RenderMode::ScreenSpaceOverlay, sortingOrder).gameObject;
}

/// A rectangle whose middle lies so far from its parent's lower left corner.
inline RectTransform& Area(GameObject& parent, Vec2 centre, Vec2 size = Vec2(100.f)) {
  return RectTransform::Of(parent.CreateChild("Area")).SetAnchors({}, {}).SetSize(size).SetAnchoredPosition(centre);
}

inline GameObject& Tile(GameObject& parent, Vec2 centre, Vec2 size = Vec2(100.f)) {
  return Area(parent, centre, size).gameObject.Add<Image>().gameObject;
}

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  return Distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}
