#pragma once

#include <string_view>

#include "framework/services/bundles/asset_bundle.h"

/// Downloaded bundles on the device, by version. A bundle is known by the file name of its address, whichever server
/// it came from. Only archives that arrived whole and intact are ever stored.
namespace Lumo::AssetBundles::BundleCache {

bool IsVersionCached(std::string_view url, Hash128 version);
/// Null when it is not there. A copy that has been damaged is deleted.
BundlePtr Load(std::string_view url, Hash128 version);
/// Whichever version is there.
BundlePtr LoadAnyVersion(std::string_view url);
/// False, with an error line, when the disk refuses it.
bool Store(std::string_view url, Hash128 version, std::string_view archive);

void ClearOtherCachedVersions(std::string_view url, Hash128 version);
void ClearAllCachedVersions(std::string_view url);

}  // namespace Lumo::AssetBundles::BundleCache
