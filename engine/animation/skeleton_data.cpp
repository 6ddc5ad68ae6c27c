/*
 * Finds skins, animations and attachments by exact name, the first match winning, and samples bone
 * keys. The pointers returned lead into the data's own vectors and last only while those are
 * unchanged.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

namespace {

template <class Item>
const Item* FindByName(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

const SkeletonData::Attachment* SkeletonData::Skin::Find(int slot, std::string_view attachment) const {
  for (const Attachment& candidate : attachments) {
    if (candidate.slot == slot && candidate.name == attachment) return &candidate;
  }
  return nullptr;
}

// Needs at least one key. The search finds the first key later than `time`, so a time exactly on a
// key takes that key's value. With linear keys of 10 at 0 and 20 at 2, time 0.5 gives 12.5.
float SkeletonData::BoneTimeline::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end() || last.curve == Curve::Step) return last.value;
  const float progress = InverseLerp(last.time, next->time, time);
  return last.curve == Curve::Linear ? Lerp(last.value, next->value, progress)
                                     : SmoothStep(last.value, next->value, progress);
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const { return FindByName(skins, name); }

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  return FindByName(animations, name);
}
