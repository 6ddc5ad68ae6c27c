#pragma once

#include "content/interface/icons.h"
#include "content/interface/widget.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

/// The words that screens are written in. Each makes a named last child of `parent`; a sprite is given by its path.
namespace Content::Ui {

/// Green goes on, red refuses or closes, blue is neutral; the rest are for variety.
enum class Hue { Green, Red, Blue, Yellow, Orange, Purple, White };

/// The least size of a button that a child must find: a sixth of the screen's height.
inline constexpr float kButtonSize = 120.f;
inline constexpr float kSmallButtonSize = 92.f;

// Frames.

/// A new root that covers the screen. It is at least 1280 by 720 units: wider on a phone and taller on a tablet, so pin
/// to its edges what belongs there. It gives its scene an event system if that has none.
Widget ScreenCanvas(std::string name, int sortingOrder = 0);
/// The same on an object that exists, such as a template's root.
Widget ScreenCanvas(GameObject& object, int sortingOrder = 0);
/// The part of a screen that notches and rounded corners leave free: the parent for what is pinned to an edge.
Widget SafeArea(Widget screen);
/// An empty rectangle; without a size it fills its parent.
Widget Group(Widget parent, std::string name);
Widget Group(Widget parent, std::string name, Vec2 size);
/// Both centre their active children, at the children's own sizes, and are as large as those need.
Widget Row(Widget parent, std::string name, float spacing = 24.f);
Widget Column(Widget parent, std::string name, float spacing = 24.f);

// Things to look at.

/// Undistorted within `size`, or stretched to it if the sprite has borders. An empty path leaves it for the game to
/// set.
Widget Picture(Widget parent, std::string name, std::string_view sprite, Vec2 size);
Widget Picture(Widget parent, std::string name, std::string_view sprite, float side);
/// A plain colour over the whole parent, which catches touches.
Widget Plate(Widget parent, std::string name, Color color);
/// The dusk behind a dialogue.
Widget Backdrop(Widget parent, std::string name);
/// White and outlined, to be read against anything. Long words shrink to fit `size`.
Widget Label(Widget parent, std::string name, std::string text, float fontSize, Vec2 size);
/// Ink, for a panel.
Widget Paragraph(Widget parent, std::string name, std::string text, float fontSize, Vec2 size);

/// A cream board in a blue frame. Touches and clicks stop at it.
Widget Panel(Widget parent, std::string name, Vec2 size);
/// A sunken field on a panel.
Widget Well(Widget parent, std::string name, Vec2 size);
/// A white tile with an outline, for a picture; tint it at will.
Widget Card(Widget parent, std::string name, Vec2 size);
/// A dark capsule, for a counter or a toast.
Widget Pill(Widget parent, std::string name, Vec2 size);
/// A banner across the top edge of its parent, with the label "Text".
Widget Ribbon(Widget parent, std::string name, std::string text, float width = 520.f);
/// A soft light, and slowly turning sunbeams, to put behind a prize. Both are white until tinted.
Widget Glow(Widget parent, std::string name, float diameter);
Widget Rays(Widget parent, std::string name, float diameter);
/// A ring that fills clockwise: a filled `Image`.
Widget Ring(Widget parent, std::string name, float diameter);
/// Dots that chase each other round.
Widget Spinner(Widget parent, std::string name, float diameter);
/// A `Slider` from 0 to 1 that only shows. Its "Track/Fill" may instead be driven by its upper anchor.
Widget ProgressBar(Widget parent, std::string name, Vec2 size, Hue hue = Hue::Green);

// Things to press. A button's picture is its child "Icon", and its words are its child "Text".

Widget RoundButton(Widget parent, std::string name, std::string_view icon, Hue hue, float diameter = kButtonSize);
/// A rounded slab with an icon in the middle, or with nothing when `icon` is empty.
Widget WideButton(Widget parent, std::string name, std::string_view icon, Hue hue, Vec2 size = {220.f, kButtonSize});
Widget TextButton(Widget parent, std::string name, std::string text, Hue hue, Vec2 size = {300.f, kSmallButtonSize});
/// Any picture as a button.
Widget PictureButton(Widget parent, std::string name, std::string_view sprite, Vec2 size);
/// The red cross on a panel's upper right corner.
Widget CloseButton(Widget panel, std::string name = "Close");

// Each of these is a `Toggle` that starts off.
Widget Switch(Widget parent, std::string name);
Widget CheckBox(Widget parent, std::string name, float side = 64.f);
/// A round button that is green with one icon while on, and white with the other while off.
Widget IconToggle(Widget parent, std::string name, std::string_view onIcon, std::string_view offIcon,
                  float diameter = kButtonSize);

/// A `Slider` from 0 to 1 with a knob.
Widget SliderBar(Widget parent, std::string name, float width, Hue hue = Hue::Green);

}  // namespace Content::Ui
