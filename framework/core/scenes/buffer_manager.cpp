/*
 * One map holds the values for the whole program, and storing under a used key replaces the old
 * value.
 */
#include "framework/core/scenes/buffer_manager.h"

#include <map>

namespace Lumo::BufferManager {
namespace {

std::map<Key, std::any> buffer;

}  // namespace

void SetVar(const Key& key, std::any value) { buffer.insert_or_assign(key, std::move(value)); }

void RemoveVar(const Key& key) { buffer.erase(key); }

// The pointer stays valid until its key is removed; adding other keys does not move it.
const std::any* FindVar(const Key& key) {
  const auto found = buffer.find(key);
  return found == buffer.end() ? nullptr : &found->second;
}

}  // namespace Lumo::BufferManager
