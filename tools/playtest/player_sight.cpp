// What a child can see: the interface as the canvases paint it, and the world as the cameras draw it. Nothing here
// depends on whether a frame is drawn.

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "tools/playtest/player.h"

namespace {

/// Fainter than this, a child does not notice it.
constexpr float kLeastSeenAlpha = 0.2f;
/// What stands this much in front of a thing's middle hides it.
constexpr float kCoverDepth = 0.05f;

float GroupAlpha(const GameObject& object) {
  const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
  return group && group->IsActiveAndEnabled() ? group->Alpha() : 1.f;
}

/// The alpha that the groups and controls from the object up give what is painted on it.
float AlphaAbove(const GameObject& object) {
  float alpha = 1.f;
  for (const Transform* node = &object.transform; node; node = node->Parent()) {
    alpha *= GroupAlpha(node->gameObject);
    const Ref<Selectable> control = node->gameObject.Get<Selectable>();
    if (control && control->IsActiveAndEnabled()) alpha *= control->PaintedTint().a;
  }
  return alpha;
}

bool PaintsSomething(const Graphic& graphic) {
  if (!graphic.IsActiveAndEnabled()) return false;
  const Vec2 size = graphic.rectTransform.Size();
  if (size.x <= 0.f || size.y <= 0.f) return false;
  const auto* text = dynamic_cast<const Text*>(&graphic);
  return !text || !text->GetText().empty();
}

/// The largest alpha of what is painted on the object and below it, given the alpha it takes over.
float SeenAlphaBelow(const GameObject& object, float inherited) {
  float alpha = inherited * GroupAlpha(object);
  if (const Ref<Selectable> control = object.Get<Selectable>(); control && control->IsActiveAndEnabled()) {
    alpha *= control->PaintedTint().a;
  }
  if (alpha <= 0.f) return 0.f;
  float seen = 0.f;
  if (const Ref<Graphic> graphic = object.Get<Graphic>(); graphic && PaintsSomething(*graphic)) {
    seen = alpha * graphic->GetColor().a;
  }
  for (const Transform* child : object.transform.Children()) {
    if (Canvas::ContinuesInto(child->gameObject)) seen = std::max(seen, SeenAlphaBelow(child->gameObject, alpha));
  }
  return seen;
}

/// Why the canvases paint nothing of the widget that a child would notice; none when they do.
std::optional<std::string> WhyNotPainted(const GameObject& object) {
  const GameObject* faintest = nullptr;
  for (const Transform* node = &object.transform; node; node = node->Parent()) {
    const GameObject& above = node->gameObject;
    if (const Ref<Canvas> canvas = above.Get<Canvas>(); canvas && !canvas->Enabled()) {
      return fmt::format("the canvas \"{}\" is off", above.Name());
    }
    if (GroupAlpha(above) < kLeastSeenAlpha) faintest = &above;
  }
  if (faintest && faintest != &object) return fmt::format("the group \"{}\" above it is see-through", faintest->Name());
  // The object's own alpha is part of what is seen below it.
  const float parentAlpha = object.transform.Parent() ? AlphaAbove(object.transform.Parent()->gameObject) : 1.f;
  const float seen = SeenAlphaBelow(object, parentAlpha);
  if (seen < kLeastSeenAlpha) {
    return seen > 0.f || object.GetInChildren<Graphic>() ? fmt::format("it is see-through (alpha {:.2f})", seen)
                                                         : std::string("nothing of it is painted");
  }
  return std::nullopt;
}

/// Whether a mask above the widget cuts away its middle.
std::optional<std::string> WhyMasked(const GameObject& object, Vec2 middle) {
  for (const Transform* node = object.transform.Parent(); node; node = node->Parent()) {
    const Ref<Mask> mask = node->gameObject.Get<Mask>();
    if (mask && mask->IsActiveAndEnabled() && !mask->rectTransform.Contains(middle)) {
      return fmt::format("the mask of \"{}\" cuts it off", node->gameObject.Name());
    }
  }
  return std::nullopt;
}

bool IsOnScreen(Vec3 point) {
  const Vec2 screen = Screen::Size();
  return point.z > 0.f && point.x >= 0.f && point.y >= 0.f && point.x <= screen.x && point.y <= screen.y;
}

/// The camera draws it: seen by the view, neither lost in the fog nor sunk behind the horizon, and not left out.
bool IsDrawn(const Renderer& renderer, const View& view, const Lighting& lighting) {
  if (!renderer.IsActiveAndEnabled() || !view.Sees(renderer)) return false;
  const Bounds bounds = renderer.WorldBounds();
  if (renderer.IsInWorld()) {
    if (lighting.FogAt(view.DepthRange(view.bend.Apply(bounds)).first) >= 1.f) return false;
    if (renderer.CanBeCovered() && view.bend.Hides(bounds, view.eye)) return false;
  }
  const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer);
  if (!mesh) return true;
  if (!mesh->mesh || mesh->mesh->TriangleCount() == 0) return false;
  const Color color = (mesh->material ? mesh->material->color : Colors::kWhite) * mesh->tint;
  if (color.a <= 0.f) return false;
  if (mesh->drawDistance > 0.f) {
    const Vec3 nearest = glm::clamp(view.eye, bounds.min, bounds.max);
    if (Distance(view.eye, nearest) > mesh->drawDistance * Quality::Current().detailReach) return false;
  }
  return true;
}

/// Whether it fills the depth where it is drawn, as opaque meshes do.
bool WritesDepth(const MeshRenderer& renderer) {
  return !renderer.material || renderer.material->blend == Blend::Opaque;
}

/// Where a point of the world is drawn, bent if the renderer is.
Vec4 ToClip(const View& view, Vec3 point, bool bent) {
  if (bent) point.y -= view.bend.Drop(point);
  return view.viewProjection * Vec4(point, 1.f);
}

Vec2 ToScreen(const Vec4& clip) { return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size(); }

/// An opaque mesh that the camera draws, and where its box is drawn.
struct Occluder {
  const MeshRenderer* renderer;
  float nearest;
  Vec2 low;
  Vec2 high;
};

Occluder OccluderFor(const View& view, const MeshRenderer& renderer) {
  const Bounds world = renderer.WorldBounds();
  const Bounds bent = renderer.IsInWorld() ? view.bend.Apply(world) : world;
  Occluder occluder{&renderer, view.DepthRange(bent).first, Vec2(std::numeric_limits<float>::max()),
                    Vec2(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? bent.max.x : bent.min.x, corner & 2 ? bent.max.y : bent.min.y,
                     corner & 4 ? bent.max.z : bent.min.z};
    const Vec4 clip = view.viewProjection * Vec4(point, 1.f);
    // A box that reaches behind the eye may be anywhere on the screen.
    if (clip.w <= 0.f) {
      occluder.low = Vec2(std::numeric_limits<float>::lowest());
      occluder.high = Vec2(std::numeric_limits<float>::max());
      break;
    }
    const Vec2 screen = ToScreen(clip);
    occluder.low = glm::min(occluder.low, screen);
    occluder.high = glm::max(occluder.high, screen);
  }
  return occluder;
}

/// What may hide something, as the main camera has it now. They are gathered once a frame, or again when renderers
/// come or go, since a look at many things in one frame is common.
const std::vector<Occluder>& Occluders(const View& view, const Lighting& lighting) {
  static std::vector<Occluder> occluders;
  static std::optional<std::pair<std::int64_t, std::size_t>> gathered;
  const std::pair now(Time::FrameCount(), Renderer::All().size());
  if (gathered == now) return occluders;
  gathered = now;
  occluders.clear();
  for (const Renderer* renderer : Renderer::All()) {
    const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
    if (mesh && WritesDepth(*mesh) && IsDrawn(*mesh, view, lighting)) occluders.push_back(OccluderFor(view, *mesh));
  }
  return occluders;
}

/// The nearest depth at which a triangle of the mesh is drawn on the pixel, if it is nearer than `depth`.
std::optional<float> DepthOn(const View& view, const MeshRenderer& renderer, Vec2 pixel, float depth) {
  const Mesh& mesh = *renderer.mesh;
  const Mat4& toWorld = renderer.transform.LocalToWorld();
  const bool bent = renderer.IsInWorld();
  std::optional<float> nearest;
  const auto& vertices = mesh.Vertices();
  for (std::size_t corner = 0; corner < mesh.IndexCount(); corner += 3) {
    std::array<Vec3, 3> world;
    std::array<Vec4, 3> clip;
    bool isBehind = false;
    for (std::size_t index = 0; index < 3; ++index) {
      world[index] = toWorld * Vec4(vertices[mesh.Index(corner + index)].position, 1.f);
      clip[index] = ToClip(view, world[index], bent);
      isBehind |= clip[index].w <= 0.f;
    }
    if (isBehind) continue;
    const Vec2 a = ToScreen(clip[0]);
    const Vec2 b = ToScreen(clip[1]);
    const Vec2 c = ToScreen(clip[2]);
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0.f) continue;
    const float u = ((b.x - pixel.x) * (c.y - pixel.y) - (b.y - pixel.y) * (c.x - pixel.x)) / area;
    const float v = ((c.x - pixel.x) * (a.y - pixel.y) - (c.y - pixel.y) * (a.x - pixel.x)) / area;
    const float w = 1.f - u - v;
    if (u < 0.f || v < 0.f || w < 0.f) continue;
    // Across the screen, the share of each corner goes as the inverse of its depth.
    const Vec3 share = Vec3(u / clip[0].w, v / clip[1].w, w / clip[2].w);
    const Vec3 point = (world[0] * share.x + world[1] * share.y + world[2] * share.z) / (share.x + share.y + share.z);
    const float at = view.Depth(bent ? point - kUp * view.bend.Drop(point) : point);
    if (at < depth && (!nearest || at < *nearest)) nearest = at;
  }
  return nearest;
}

/// The opaque mesh, other than the thing's own, that is drawn on the pixel in front of that depth.
const MeshRenderer* CoverAt(const View& view, const Lighting& lighting, Vec2 pixel, float depth,
                            const Transform& thing) {
  const MeshRenderer* cover = nullptr;
  for (const Occluder& occluder : Occluders(view, lighting)) {
    if (occluder.nearest >= depth || glm::any(glm::lessThan(pixel, occluder.low)) ||
        glm::any(glm::greaterThan(pixel, occluder.high)) || occluder.renderer->transform.IsChildOf(thing)) {
      continue;
    }
    if (const std::optional<float> at = DepthOn(view, *occluder.renderer, pixel, depth)) {
      depth = *at;
      cover = occluder.renderer;
    }
  }
  return cover;
}

/// Why it is not seen, and what hides it when that is the reason.
std::optional<std::string> WhyUnseenInWorld(GameObject& object, Ref<GameObject>* hiddenBehind = nullptr) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return "no camera shows the world";
  // A shadow on the ground is not the thing itself.
  std::vector<Ref<Renderer>> renderers = object.GetAllInChildren<Renderer>();
  std::erase_if(renderers, [](Ref<Renderer> renderer) { return dynamic_cast<const BlobShadow*>(renderer.Get()); });
  if (std::ranges::none_of(renderers, [](Ref<Renderer> renderer) { return renderer->IsActiveAndEnabled(); })) {
    return "none of its renderers is on";
  }
  const View view(*camera);
  const Lighting lighting(*camera);
  std::optional<Bounds> drawn;
  for (const Ref<Renderer> renderer : renderers) {
    if (!IsDrawn(*renderer, view, lighting)) continue;
    const Bounds bounds = renderer->IsInWorld() ? view.bend.Apply(renderer->WorldBounds()) : renderer->WorldBounds();
    if (!drawn) drawn = bounds;
    drawn->Include(bounds.min);
    drawn->Include(bounds.max);
  }
  if (!drawn) return "it is outside the camera's view";
  const Vec3 middle = drawn->Centre();
  const Vec3 place = camera->WorldToScreenPoint(middle);
  if (!IsOnScreen(place)) return "its middle is off the screen";
  if (const MeshRenderer* cover =
          CoverAt(view, lighting, Vec2(place), view.Depth(middle) - kCoverDepth, object.transform)) {
    if (hiddenBehind) *hiddenBehind = &cover->gameObject;
    return fmt::format("it is hidden behind \"{}\"", cover->gameObject.Name());
  }
  return std::nullopt;
}

}  // namespace

bool Player::IsOnOverlay(const GameObject& object) {
  Ref<Canvas> outermost;
  for (const Transform* node = &object.transform; node; node = node->Parent()) {
    if (const Ref<Canvas> canvas = node->gameObject.Get<Canvas>()) outermost = canvas;
  }
  return outermost && outermost->Mode() == RenderMode::ScreenSpaceOverlay;
}

std::optional<std::string> Player::WhyUnseen(GameObject& object) {
  if (!object.ActiveInHierarchy()) return "it is switched off";
  if (!IsOnOverlay(object)) return WhyUnseenInWorld(object);
  const std::optional<Vec2> place = PlaceOf(object);
  if (!place) return "it is off the screen";
  if (auto why = WhyNotPainted(object)) return why;
  return WhyMasked(object, *place);
}

Ref<GameObject> Player::HiddenBehind(GameObject& object) {
  Ref<GameObject> cover;
  if (object.ActiveInHierarchy() && !IsOnOverlay(object)) WhyUnseenInWorld(object, &cover);
  return cover;
}

bool Player::IsDrawn(GameObject& object) {
  if (!object.ActiveInHierarchy() || !IsOnOverlay(object) || WhyNotPainted(object)) return false;
  const Ref<RectTransform> rectangle = object.Get<RectTransform>();
  return !WhyMasked(object, Vec2(rectangle ? rectangle->WorldCentre() : object.transform.Position()));
}
