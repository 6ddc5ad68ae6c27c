#pragma once

#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/bundles/bundles_manager.h"
#include "platform/digest.h"
#include "tests/framework/services/services_fixture.h"
#include "tests/support/local_server.h"

/// The framework with its bundle storage on a local server.
class BundlesTest : public ServicesTest {
 protected:
  using BundlePtr = Lumo::AssetBundles::BundlePtr;

  BundlesTest() {
    Settings().asset_bundle_storage_enabled = true;
    Settings().global_bundle_storage_path = server.Url();
    Lumo::AnalyticsManager::OnLogEvent.Add([this](std::string_view event, const Lumo::AnalyticsFields& fields) {
      if (event == "DownloadFromServer") reports.push_back(Lumo::ToText(fields.at(0).value));
    });
  }

  static std::string PathOf(const std::string& bundle) { return "/AndroidBundles/" + bundle; }

  /// Returns the bundle's hash.
  std::string Publish(const std::string& bundle, const Platform::Zip::Entries& files) {
    const std::string archive = Platform::Zip::Pack(files);
    server.Serve(PathOf(bundle), archive);
    return Platform::Md5(archive);
  }

  int RequestsFor(const std::string& bundle) const {
    return static_cast<int>(std::ranges::count(server.Requests(), PathOf(bundle), &LocalServer::Request::target));
  }

  /// Takes the error lines that contain `text`, and counts them.
  int TakeErrors(std::string_view text) {
    return static_cast<int>(
        std::erase_if(log.errors, [text](const std::string& line) { return line.find(text) != line.npos; }));
  }

  LocalServer server;
  /// The stages that were reported to analytics.
  std::vector<std::string> reports;
};
