#pragma once

#include <map>
#include <string>

#include "platform/zip.h"
#include "tools/bake/files.h"

namespace Bake {

/// The files of each bundle, by the bundle's name.
using BundleContents = std::map<std::string, Platform::Zip::Entries>;

/// From baked assets: "nonlanguage.locale", and a bundle such as "english.locale" for each language's voices.
BundleContents CollectSoundBundles(const Path& assets);

/// What a bundle server holds, by path from its root: the archives, and beside them the manifest, in which an archive's
/// digest is its version.
std::map<std::string, std::string> PackBundles(const BundleContents& contents);

/// Here the source is a folder of baked assets, and the result is a folder to put on a server.
void BakeBundles(const Folders& folders);

}  // namespace Bake
