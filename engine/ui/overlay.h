#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

class QuadList;

/// Developers' controls that exist only for the frame in which `Component::OnOverlay` calls for them, on top of all
/// else. Unlike everywhere else, a rectangle here is given by its top left corner, in pixels from the top of the
/// screen.
namespace Overlay {

struct Style {
  float fontSize = 14.f;
  Color color = Colors::kWhite;
  Anchor alignment = Anchor::UpperLeft;
  /// A fraction of the font size. It makes light words readable over anything.
  float outline = 0.f;
};

float LineHeight(const Style& style);

/// Rich text, wrapped.
void Label(Rect area, std::string_view text, const Style& style = {});
/// True in the frame in which it is clicked.
bool Button(Rect area, std::string_view text, const Style& style = {});
bool InvisibleButton(Rect area);
/// Both answer with the new value.
bool Toggle(Rect area, bool value, std::string_view text, const Style& style = {});
float HorizontalSlider(Rect area, float value, float min, float max);

/// Until `EndScrollView`, rectangles count from the top left of a content of that size. Answers with the new offset.
Vec2 BeginScrollView(Rect area, Vec2 offset, Vec2 contentSize);
void EndScrollView();

/// For the frame: forgets the previous frame's controls.
void Clear();
void Paint(QuadList& quads);

}  // namespace Overlay
