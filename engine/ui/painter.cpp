/*
 * Walks a canvas's objects depth first and turns their graphics into quads, a parent before its
 * children so that they land on top of it. Matrix, tint and pixel scale travel down by value, so a
 * change reaches an object's descendants but not its siblings. The clip lives in the quad list
 * instead, so it has to be put back after the children.
 */
#include "engine/ui/painter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/overlay.h"
#include "engine/ui/selectable.h"

namespace {

/// The screen pixels that a world unit covers in a close view.
constexpr float kPixelsPerWorldUnit = 64.f;

/// What an object takes over from those above it.
struct Inheritance {
  Mat4 worldToTarget{1.f};
  Color tint = Colors::kWhite;
  float pixelsPerTargetUnit = 1.f;
};

template <class T>
const T* EnabledOn(const GameObject& object) {
  const T* component = object.Get<T>().Get();
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

float AlphaOf(const GameObject& object) {
  const auto* group = EnabledOn<CanvasGroup>(object);
  return group ? group->Alpha() : 1.f;
}

// The shift cancels the scaling at the centre: with centre 100 and scale 0.9, 100 goes to 10 + 90
// = 100 and 200 goes to 190.
Mat4 ScalingAbout(Vec3 centre, float scale) { return Compose(centre * (1.f - scale), kNoRotation, Vec3(scale)); }

// The clip is an upright box, so a turned mask clips to the bounds around it. Without overlap with
// the outer clip the size becomes zero, not negative.
Rect ClipOf(const Mask& mask, const Mat4& toTarget, const std::optional<Rect>& outer) {
  const Rect& rect = mask.rectTransform.LocalRect();
  const Bounds bounds = Bounds{Vec3(rect.position, 0.f), Vec3(rect.Max(), 0.f)}.Transformed(toTarget);
  const Vec2 min = outer ? glm::max(Vec2(bounds.min), outer->position) : Vec2(bounds.min);
  const Vec2 max = outer ? glm::min(Vec2(bounds.max), outer->Max()) : Vec2(bounds.max);
  return {min, glm::max(max - min, 0.f)};
}

void PaintTree(const GameObject& object, Inheritance inherited, QuadList& quads) {
  inherited.tint.a *= AlphaOf(object);
  // Alpha multiplies down the tree, so nothing below could show either and the whole branch is
  // skipped.
  if (inherited.tint.a <= 0.f) return;
  if (const auto* control = EnabledOn<Selectable>(object)) {
    inherited.tint = inherited.tint * control->PaintedTint();
    // Must precede `toTarget`, so that the squash reaches the control's own graphic as well as its
    // children.
    inherited.worldToTarget *= ScalingAbout(control->rectTransform.WorldCentre(), control->PaintedScale());
  }

  const Mat4 toTarget = inherited.worldToTarget * object.transform.LocalToWorld();
  if (const auto* graphic = EnabledOn<Graphic>(object); graphic && graphic->GetColor().a > 0.f) {
    Painter painter(quads, toTarget, inherited.tint, graphic->GetColor(), inherited.pixelsPerTargetUnit);
    Guarded(typeid(*graphic), [&] { graphic->Paint(painter); });
  }

  const std::optional<Rect> outerClip = quads.Clip();
  // Set after the object's own graphic is painted, so a mask clips only what is below it.
  if (const auto* mask = EnabledOn<Mask>(object)) quads.SetClip(ClipOf(*mask, toTarget, outerClip));
  for (const Transform* child : object.transform.Children()) {
    if (Canvas::ContinuesInto(child->gameObject)) PaintTree(child->gameObject, inherited, quads);
  }
  quads.SetClip(outerClip);
}

}  // namespace

Painter::Painter(QuadList& target, const Mat4& toTarget, Color groupTint, Color color, float pixelsPerTargetUnit)
    : _target(target),
      _toTarget(toTarget),
      _groupTint(groupTint),
      _tint(groupTint * color),
      _pixelsPerTargetUnit(pixelsPerTargetUnit) {}

void Painter::Add(const Texture* texture, Quad quad) {
  for (QuadVertex& vertex : quad) {
    vertex.position = _toTarget * Vec4(vertex.position, 1.f);
    vertex.color = vertex.color * _tint;
  }
  _target.Add(texture, quad);
}

void Painter::Add(const Sprite& sprite, Rect rect, Rect part, Color color) {
  if (rect.size.x <= 0.f || rect.size.y <= 0.f) return;
  const auto corner = [&](float x, float y) {
    const Vec2 at{x, y};
    return QuadVertex{Vec3(rect.position + rect.size * at, 0.f), sprite.Texel(part.position + part.size * at), color};
  };
  Add(sprite.texture.get(), {corner(0.f, 0.f), corner(0.f, 1.f), corner(1.f, 1.f), corner(1.f, 0.f)});
}

void Painter::Add(const QuadList& quads) {
  // Runs share one sequence of quads: with counts 3 and 2, the first takes quads 0 to 2 and the
  // second 3 and 4.
  auto next = quads.Quads().begin();
  for (const QuadList::Run& run : quads.Runs()) {
    _target.SetBlend(run.blend);
    for (int index = 0; index < run.quadCount; ++index) Add(run.texture, *next++);
  }
  _target.SetBlend(Blend::Alpha);
}

// The matrix's second column is where a unit along y ends up; a length of 2 at 64 pixels per
// target unit gives 128.
float Painter::PixelsPerUnit() const { return Length(Vec3(_toTarget[1])) * _pixelsPerTargetUnit; }

void PaintCanvas(const Canvas& canvas, QuadList& quads) {
  Inheritance inherited;
  // The walk starts at the canvas itself, so fading from groups above it is gathered here.
  for (const Transform* node = canvas.transform.Parent(); node; node = node->Parent()) {
    inherited.tint.a *= AlphaOf(node->gameObject);
  }
  if (canvas.Mode() == RenderMode::WorldSpace) {
    const Mat4& toWorld = canvas.transform.LocalToWorld();
    // A canvas flattened to nothing has no inverse to paint through.
    if (glm::determinant(toWorld) == 0.f) return;
    inherited.worldToTarget = glm::inverse(toWorld);
    inherited.pixelsPerTargetUnit = kPixelsPerWorldUnit * std::abs(canvas.transform.WorldScale().y);
  }
  PaintTree(canvas.gameObject, inherited, quads);
}

void PaintInterface(QuadList& quads) {
  for (const Canvas* canvas : Canvas::Sorted()) {
    if (canvas->Mode() == RenderMode::ScreenSpaceOverlay) PaintCanvas(*canvas, quads);
  }
  Overlay::Paint(quads);
}
