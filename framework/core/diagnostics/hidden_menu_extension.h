#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

class RectTransform;

namespace Lumo::Utility {

enum class HiddenMenuExtension { BuildInfo = 0, Utility = 1, GUILine = 2, GUIBlock = 3, OnClosed = 4 };

/// What a module contributes to the hidden debug menu:
///
///     HiddenMenuExtensionAttribute::Mark({.type = HiddenMenuExtension::Utility,
///                                         .name = "Lumo.Audio.AudioControllerBase.AddMuteMusicToHiddenMenu",
///                                         .operation = &AddMuteMusicToHiddenMenu});
struct HiddenMenuExtensionAttribute {
  /// For `BuildInfo`: appends lines to the information text.
  using AppendText = std::function<void(std::string& text)>;
  /// For `Utility` and `GUILine`: adds a control to a row, or a line to the column.
  using AddControl = std::function<void(RectTransform& parent)>;
  /// For `GUIBlock`: builds below `height` and answers the new height of the content.
  using AddBlock = std::function<float(RectTransform& content, float height)>;
  /// For `OnClosed`.
  using Notice = std::function<void()>;

  /// Takes the place of an earlier entry of the same name. Throws when the operation does not suit the type.
  static void Mark(HiddenMenuExtensionAttribute entry);
  /// The entries of one type, highest priority first.
  static std::vector<HiddenMenuExtensionAttribute> Entries(HiddenMenuExtension type);

  HiddenMenuExtension type = HiddenMenuExtension::BuildInfo;
  int priority = 0;
  /// Class and operation, for the error line of an entry that fails.
  std::string name;
  std::variant<AppendText, AddControl, AddBlock, Notice> operation;
};

}  // namespace Lumo::Utility
