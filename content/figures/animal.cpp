/*
 * Assembles the skeleton on the first call, bare animal, then skins, then animations, and shares
 * it with later ones.
 */
#include "content/figures/clips/clip.h"
#include "content/figures/figures.h"
#include "content/figures/rig.h"

namespace Content::Figures {

const SkeletonData& Animal() {
  static const SkeletonData animal = [] {
    SkeletonData data = BareAnimal();
    AddSkins(data);
    AddAnimations(data);
    return data;
  }();
  return animal;
}

}  // namespace Content::Figures
