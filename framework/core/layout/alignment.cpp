/*
 * Computes where an object belongs in a camera's view, each axis on its own, leaving z as it was.
 * Both components turn their alignments into a Frame of two Axis values, which maps offsets to
 * positions and back. SetAlignment runs from either Awake or Start, as the setup says, and uses
 * the view as it is at that moment.
 */
#include "framework/core/layout/alignment.h"

#include "framework/core/layout/get_screen.h"
#include "framework/core/layout/safe_area_container.h"

namespace Lumo {
namespace {

/// An alignment of either axis, by its number. The first edge is the left or the top one.
enum class Place { None, FirstEdge, Centre, LastEdge, CentreRelative };

/// One axis of a view, and the place on it from which an offset counts.
struct Axis {
  // Both centre places fall through to the midpoint. Place::None never gets here, because Position
  // and Offset return before asking for an origin.
  float Origin() const {
    return place == Place::FirstEdge ? firstEdge : place == Place::LastEdge ? lastEdge : (firstEdge + lastEdge) / 2.f;
  }
  // A relative offset counts in half views: on an axis from -8 to 8 the unit is 8, so 0.5 lands at
  // 4. The absolute value matters on the vertical axis, whose first edge is the larger; without it
  // a positive offset would move the object down.
  float Unit() const { return place == Place::CentreRelative ? std::abs(lastEdge - firstEdge) / 2.f : 1.f; }

  float Position(float current, float offset) const {
    return place == Place::None ? current : Origin() + Unit() * offset;
  }
  // Undoes Position, except that an unaligned axis gives 0. A view with no extent also gives 0,
  // which avoids dividing by zero.
  float Offset(float position) const {
    return place == Place::None || Unit() == 0.f ? 0.f : (position - Origin()) / Unit();
  }

  float firstEdge;
  float lastEdge;
  Place place;
};

class Frame {
 public:
  // The casts rely on both components numbering their alignments like Place, so a value added or
  // moved in one enum must match in the others. The vertical axis takes max.y first because its
  // first edge is the top.
  Frame(Vec3 min, Vec3 max, auto horizontal, auto vertical)
      : _x{min.x, max.x, static_cast<Place>(horizontal)}, _y{max.y, min.y, static_cast<Place>(vertical)} {}
  Frame(const Camera& camera, auto horizontal, auto vertical)
      : Frame(GetScreen::MinWorld(camera), GetScreen::MaxWorld(camera), horizontal, vertical) {}

  Vec3 Position(Vec3 current, Vec2 offset) const {
    return {_x.Position(current.x, offset.x), _y.Position(current.y, offset.y), current.z};
  }
  Vec2 Offset(Vec3 position) const { return {_x.Offset(position.x), _y.Offset(position.y)}; }

 private:
  Axis _x;
  Axis _y;
};

}  // namespace

Vec3 Alignment::CalculatePosition(Vec3 current, const Camera& camera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset) {
  return Frame(camera, horizontal, vertical).Position(current, {xOffset, yOffset});
}

Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, const Camera& camera, hAlignment horizontal,
                                           vAlignment vertical) {
  return Frame(camera, horizontal, vertical).Offset(position);
}

void Alignment::SetAlignment() {
  // `relative` overrides the alignments for this call only; the stored ones stay as they are.
  const hAlignment horizontal = _setup.relative ? hAlignment::centerRelative : _setup.hAlign;
  const vAlignment vertical = _setup.relative ? vAlignment::centerRelative : _setup.vAlign;
  transform.SetPosition(CalculatePosition(transform.Position(), *GetScreen::FindCamera(), horizontal, vertical,
                                          _setup.xOffset, _setup.yOffset));
}

// Unlike SetAlignment, this changes the setup and not the object. Applying the result in a view of
// another shape keeps the object at the same fraction of the half view.
void Alignment::GetRelativePosition() {
  _setup.hAlign = hAlignment::centerRelative;
  _setup.vAlign = vAlignment::centerRelative;
  const Vec2 offset =
      CalculateOffsetForPosition(transform.Position(), *GetScreen::FindCamera(), _setup.hAlign, _setup.vAlign);
  _setup.xOffset = offset.x;
  _setup.yOffset = offset.y;
}

void Alignment::Awake() {
  if (_setup.awakeApply) SetAlignment();
}

void Alignment::Start() {
  if (!_setup.awakeApply) SetAlignment();
}

Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, const Camera& camera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea) {
  const Rect area = SafeAreaContainer::SafeArea();
  // The safe area is in pixels, so its corners are converted to world points first. Their z is
  // dropped, since Position keeps the current one.
  const Frame frame = relativeSafeArea ? Frame(camera.ScreenToWorldPoint(Vec3(area.position, 0.f)),
                                               camera.ScreenToWorldPoint(Vec3(area.Max(), 0.f)), horizontal, vertical)
                                       : Frame(camera, horizontal, vertical);
  return frame.Position(current, {xOffset, yOffset});
}

Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, const Camera& camera, hAlignment horizontal,
                                                   vAlignment vertical) {
  return Frame(camera, horizontal, vertical).Offset(position);
}

void SafeAreaAlignment::SetAlignment() {
  transform.SetPosition(CalculatePosition(transform.Position(), *GetScreen::FindCamera(), _setup.hAlign, _setup.vAlign,
                                          _setup.xOffset, _setup.yOffset, _setup.relativeSafeArea));
}

void SafeAreaAlignment::Awake() {
  if (_setup.awakeApply) SetAlignment();
}

void SafeAreaAlignment::Start() {
  if (!_setup.awakeApply) SetAlignment();
}

}  // namespace Lumo
