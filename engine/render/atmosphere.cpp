/*
 * Keeps one Atmosphere for each scene, made with the defaults when that scene is first active
 * during a call.
 */
#include "engine/render/atmosphere.h"

#include <list>

#include "engine/scene/scene.h"

Atmosphere& Atmosphere::Current() {
  struct Entry {
    Ref<Scene> scene;
    Atmosphere atmosphere;
  };
  static std::list<Entry> entries;

  const Ref<Scene> active = SceneManager::Active();
  for (Entry& entry : entries) {
    if (entry.scene == active) return entry.atmosphere;
  }
  // Scenes that are gone lose their entries only here, before another is added.
  entries.remove_if([](const Entry& entry) { return !entry.scene; });
  return entries.emplace_back(Entry{active}).atmosphere;
}
