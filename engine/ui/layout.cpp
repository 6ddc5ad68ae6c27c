/*
 * Keeps rectangles arranged by remembering, for every enabled controller, a hash of the sizes it
 * last arranged. ArrangeAll runs the controllers whose hash no longer matches, parents before
 * children and width before height, and repeats because one controller's result can make another
 * stale. Invalidate clears the remembered hash when a preferred size changes, which the hash does
 * not hold. Groups place their children, whereas fitters resize their own object.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <bit>

namespace {

/// Text gets its height from its width, a fitter from the text, a group from the fitter: a few rounds settle them all.
constexpr int kMaxRounds = 4;

std::vector<LayoutController*> enabledControllers;

int DepthOf(const LayoutController* controller) {
  int depth = 0;
  for (const Transform* node = &controller->transform; node; node = node->Parent()) ++depth;
  return depth;
}

float PreferredSizeOf(const GameObject& object, int axis) {
  if (const auto element = object.Get<LayoutElement>()) {
    if (const auto wish = axis == 0 ? element->Wishes().preferredWidth : element->Wishes().preferredHeight)
      return *wish;
  }
  // Without a wish the largest answer counts, and an object with no source gets zero. A nested
  // group answers by asking its own children, so the request runs down the tree.
  float size = 0.f;
  for (const auto& component : object.Components()) {
    const auto* source = dynamic_cast<const IPreferredSize*>(component.get());
    if (source && component->Enabled()) size = std::max(size, source->PreferredSize(axis));
  }
  return size;
}

void Resize(RectTransform& rect, int axis, float length) {
  Vec2 size = rect.Size();
  size[axis] = length;
  rect.SetSize(size);
}

/// `start` counts from the parent's left or top edge.
void PlaceAlong(RectTransform& rect, int axis, float start, float length) {
  // Kept so that the size on the other axis survives the change of anchors.
  const Vec2 size = rect.Size();
  const Vec2 topLeft = FractionOf(Anchor::UpperLeft);
  Resize(rect.SetAnchors(topLeft, topLeft).SetSize(size), axis, length);
  Vec2 position = rect.AnchoredPosition();
  // Heights count upwards, so distance from the top is negative: start 10, length 40 and a centred
  // pivot give 30 across but -30 down.
  position[axis] = axis == 0 ? start + length * rect.Pivot().x : -start - length * (1.f - rect.Pivot().y);
  rect.SetAnchoredPosition(position);
}

}  // namespace

void LayoutController::ArrangeAll() {
  for (int round = 0; round < kMaxRounds; ++round) {
    std::vector<LayoutController*> stale;
    for (LayoutController* controller : enabledControllers) {
      if (controller->_arrangedFor != controller->Fingerprint()) stale.push_back(controller);
    }
    if (stale.empty()) return;
    // A parent sets its children's sizes, so a child arranged before it would work from an old
    // width.
    std::ranges::stable_sort(stale, {}, DepthOf);
    for (LayoutController* controller : stale) {
      controller->Arrange(0);
      controller->Arrange(1);
      // Taken after arranging, so that the sizes it has just given its children do not count as a
      // change.
      controller->_arrangedFor = controller->Fingerprint();
    }
  }
}

void LayoutController::Invalidate(const GameObject& object) {
  for (LayoutController* controller : enabledControllers) {
    if (object.transform.IsChildOf(controller->transform)) controller->_arrangedFor.reset();
  }
}

void LayoutController::OnEnable() {
  enabledControllers.push_back(this);
  Invalidate(gameObject);
}

void LayoutController::OnDisable() { std::erase(enabledControllers, this); }

std::size_t LayoutController::Fingerprint() const {
  std::size_t hash = 0;
  const auto mix = [&hash](float value) { hash = hash * 1000003 + std::bit_cast<std::uint32_t>(value); };
  const auto mixSize = [&mix](const RectTransform& rect) {
    mix(rect.Size().x);
    mix(rect.Size().y);
  };
  mixSize(rectTransform);
  for (const Transform* child : transform.Children()) {
    const auto rect = child->gameObject.ActiveSelf() ? child->gameObject.Get<RectTransform>() : nullptr;
    if (!rect) continue;
    mix(static_cast<float>(rect->InstanceId()));
    mixSize(*rect);
  }
  return hash;
}

/// What one child asks for along one axis.
struct LayoutGroup::Cell {
  RectTransform* rect;
  float preferred;
  float flexible;
};

float LayoutGroup::PreferredSize(int axis) const {
  const std::vector<Cell> cells = Cells(axis);
  float size = 0.f;
  // Children of 50 and 30 with spacing 10 and padding 5 on both sides make 100 along the run;
  // across it, the largest child plus padding counts.
  for (const Cell& cell : cells) size = RunsAlong(axis) ? size + cell.preferred : std::max(size, cell.preferred);
  if (RunsAlong(axis) && !cells.empty()) size += _setup.spacing * static_cast<float>(cells.size() - 1);
  return size + PaddingAlong(axis);
}

void LayoutGroup::Arrange(int axis) {
  const std::vector<Cell> cells = Cells(axis);
  if (cells.empty()) return;
  const bool controls = axis == 0 ? _setup.controlWidth : _setup.controlHeight;
  // Turned round for height, because fractions count from the bottom and `start` from the top.
  const float alignment = axis == 0 ? FractionOf(_setup.alignment).x : 1.f - FractionOf(_setup.alignment).y;
  float start = axis == 0 ? _setup.padding.left : _setup.padding.top;
  const auto place = [&](const Cell& cell, float room) {
    const float length = !controls ? cell.preferred : cell.flexible > 0.f ? room : std::min(cell.preferred, room);
    PlaceAlong(*cell.rect, axis, start + (room - length) * alignment, length);
  };

  if (!RunsAlong(axis)) {
    for (const Cell& cell : cells) place(cell, rectTransform.Size()[axis] - PaddingAlong(axis));
    return;
  }

  float preferred = 0.f;
  float flexible = 0.f;
  for (const Cell& cell : cells) {
    preferred += cell.preferred;
    flexible += cell.flexible;
  }
  const float surplus = rectTransform.Size()[axis] - PreferredSize(axis);
  const bool shrinks = surplus < 0.f && controls && preferred > 0.f;
  const bool grows = surplus > 0.f && flexible > 0.f;
  // With nothing to stretch or shrink, the whole run moves by the alignment.
  if (!shrinks && !grows) start += surplus * alignment;
  for (const Cell& cell : cells) {
    const float share = shrinks ? cell.preferred / preferred : grows ? cell.flexible / flexible : 0.f;
    // Shrinking follows preferred size: 100 and 50 with 30 too little become 80 and 40. Growing
    // follows flexibility: weights 1 and 3 share 40 as 10 and 30. Room stops at zero when padding
    // and spacing alone exceed the rectangle.
    const float room = std::max(cell.preferred + surplus * share, 0.f);
    place(cell, room);
    start += room + _setup.spacing;
  }
}

std::vector<LayoutGroup::Cell> LayoutGroup::Cells(int axis) const {
  const bool controls = axis == 0 ? _setup.controlWidth : _setup.controlHeight;
  const bool expands = axis == 0 ? _setup.expandWidth : _setup.expandHeight;
  std::vector<Cell> cells;
  for (const Transform* child : transform.Children()) {
    const GameObject& object = child->gameObject;
    const auto rect = object.Get<RectTransform>();
    const auto element = object.Get<LayoutElement>();
    const LayoutElement::Setup wishes = element ? element->Wishes() : LayoutElement::Setup{};
    if (!rect || !object.ActiveSelf() || object.IsDoomed() || wishes.ignoreLayout) continue;
    // An explicit weight wins over the group's expand setting, even a weight of zero.
    const float flexible = (axis == 0 ? wishes.flexibleWidth : wishes.flexibleHeight).value_or(expands ? 1.f : 0.f);
    cells.push_back({rect.Get(), controls ? PreferredSizeOf(object, axis) : rect->Size()[axis], flexible});
  }
  return cells;
}

float LayoutGroup::PaddingAlong(int axis) const {
  const Padding& padding = _setup.padding;
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

void ContentSizeFitter::Arrange(int axis) {
  // The new size changes the hash of a group on the parent, so the next round of ArrangeAll places
  // this object again.
  if (axis == 0 ? _setup.width : _setup.height) Resize(rectTransform, axis, PreferredSizeOf(gameObject, axis));
}
