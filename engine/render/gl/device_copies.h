#pragma once

#include <memory>
#include <unordered_map>

namespace Gl {

/// The device's copies of meshes or textures. Each is made on first use and lives as long as its original.
template <class Original, class Copy>
class DeviceCopies {
 public:
  Copy& Of(const Original& original) {
    Entry& entry = _entries[&original];
    // Expired means new, or a new original at the address of one that has gone.
    if (entry.original.expired()) entry = {original.weak_from_this(), std::make_unique<Copy>(original)};
    return *entry.copy;
  }

  void DropUnused() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.original.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Original> original;
    std::unique_ptr<Copy> copy;
  };

  std::unordered_map<const Original*, Entry> _entries;
};

}  // namespace Gl
