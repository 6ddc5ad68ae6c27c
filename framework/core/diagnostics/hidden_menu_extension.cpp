/*
 * Keeps one process-wide list of hidden-menu entries, ordered by falling priority at insertion, so
 * that a query only has to filter it. Marking checks the entry first, then drops its namesake,
 * then inserts, so a rejected entry leaves the list as it was.
 */
#include "framework/core/diagnostics/hidden_menu_extension.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Lumo::Utility {
namespace {

using Entry = HiddenMenuExtensionAttribute;

std::vector<Entry> entries;

bool OperationSuitsType(const Entry& entry) {
  switch (entry.type) {
    case HiddenMenuExtension::BuildInfo: return std::holds_alternative<Entry::AppendText>(entry.operation);
    case HiddenMenuExtension::GUIBlock: return std::holds_alternative<Entry::AddBlock>(entry.operation);
    case HiddenMenuExtension::OnClosed: return std::holds_alternative<Entry::Notice>(entry.operation);
    default: return std::holds_alternative<Entry::AddControl>(entry.operation);
  }
}

}  // namespace

void HiddenMenuExtensionAttribute::Mark(Entry entry) {
  if (!OperationSuitsType(entry)) throw std::invalid_argument(entry.name + " does not suit its hidden-menu type");
  std::erase_if(entries, [&entry](const Entry& other) { return other.name == entry.name; });
  // Finds the first entry of lower priority, so equals keep the order of marking: among 5, 0, 0 a
  // new 5 goes second and a new 0 last. The search must follow the erase, which would invalidate
  // its iterator.
  const auto place = std::ranges::upper_bound(entries, entry.priority, std::greater{}, &Entry::priority);
  entries.insert(place, std::move(entry));
}

std::vector<Entry> HiddenMenuExtensionAttribute::Entries(HiddenMenuExtension type) {
  std::vector<Entry> found;
  std::ranges::copy_if(entries, std::back_inserter(found), [type](const Entry& entry) { return entry.type == type; });
  return found;
}

}  // namespace Lumo::Utility
