#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/event.h"

/// What ships with the application, by path: files of the assets folder, and values that the content registers.
/// A file's path is relative to that folder; its extension may be left out.
namespace Resources {

/// Replaces the assets folder that the platform found.
void SetFolder(std::string folder);
const std::string& Folder();

/// The full path of the file, or none. A path can never lead out of the folder.
std::optional<std::string> Locate(std::string_view path);
/// The whole file, or none when it is missing or unreadable. Whether that is an error is for the caller to say.
std::optional<std::string> Read(std::string_view path);
/// The paths of the files below `folder`, without extensions, sorted.
std::vector<std::string> List(std::string_view folder);

namespace Detail {
void Register(const std::type_info& type, std::string path, std::shared_ptr<const void> value);
const void* Find(const std::type_info& type, std::string_view path);
}  // namespace Detail

/// Makes a template or a record available under `path`, in place of an earlier one of its type.
template <class T>
void Register(std::string path, T value) {
  Detail::Register(typeid(T), std::move(path), std::make_shared<const T>(std::move(value)));
}

/// Null when no `T` is registered there.
template <class T>
const T* Find(std::string_view path) {
  return static_cast<const T*>(Detail::Find(typeid(T), path));
}

/// Raised by whoever was asked for a "clip", "text" or "pool" that does not exist and went on quietly without it.
inline Event<std::string_view /*kind*/, std::string_view /*name*/> ReportMissing;

}  // namespace Resources
