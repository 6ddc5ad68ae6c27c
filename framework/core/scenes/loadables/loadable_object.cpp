/*
 * Runs loading work that can be started now, queued for the next scene change or offered to the
 * scenes that need it. These ways meet in Load, which sets loadPrepared when work begins and
 * isDone when it ends. The two flags let a queued loadable wait for a run under way instead of
 * starting a second one. As an offer it only adds itself to the queue.
 */
#include "framework/core/scenes/loadables/loadable_object.h"

#include <array>

#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/scenes/loader_log.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/utility/enum_names.h"

namespace Lumo {
namespace {

/// An empty set stands for every scene.
bool Covers(const SceneNames& scenes, const std::string& scene) { return scenes.empty() || scenes.contains(scene); }

// The comparison with a space also rejects tabs, line breaks and other control characters.
bool IsAllowedInAddress(char letter) {
  return letter > ' ' && letter != '\x7F' && std::string_view(R"("<>\^`{|})").find(letter) == std::string_view::npos;
}

}  // namespace

// The total picks the unit for both numbers: 1572864 of 3407872 passes the steps at 1024 and
// 1048576 and gives "1.5/3.25 Mb". Larger totals stay in Gb, the last unit.
std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
  constexpr std::array kUnits{"b", "Kb", "Mb", "Gb"};
  constexpr double kStep = 1024.;
  std::size_t exponent = 0;
  double unit = 1.;
  for (; exponent + 1 < kUnits.size() && static_cast<double>(total) >= unit * kStep; ++exponent) unit *= kStep;
  const auto inUnits = [unit](std::int64_t bytes) {
    return std::nearbyint(static_cast<double>(bytes) / unit * 100.) / 100.;
  };
  return fmt::format("{}/{} {}", inUnits(current), inUnits(total), kUnits[exponent]);
}

Routine LoadableObject::WaitUntilDone(std::shared_ptr<const ILoadable> loadable) {
  while (!loadable->IsDone()) co_await NextFrame();
}

LoadableObject& LoadableObject::LoadAsync() {
  if (!isDone && !loadPrepared) {
    loadMode = LoadMode::LoadAsync;
    CoroutineHandler::Start(GetDefaultLoader(), false);
  }
  return *this;
}

LoadableObject& LoadableObject::LoadForNextScene() {
  // Only logged, since AddLoadable ignores a loadable that is done.
  if (isDone) LoaderLog::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (isDone) LoaderLog::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
  // In the start-up scene the work waits for the queue. Elsewhere it starts now, and the queue
  // later waits for that run.
  if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
  if (isDone) return *this;
  // During a load to a covered scene it joins the queue at once rather than waiting for a later
  // transition. Given "Shop", a load to "Shop" queues it, while a load to "Menu" leaves it among
  // the offers.
  if (SceneLoaderBase::IsLoadingLevel() && Covers(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName())) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    if (dependent_scenes) SceneLoaderBase::RemoveOffer(this);
  } else if (!dependent_scenes) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  // Assigned last, because the branches above ask whether scenes were set before this call.
  dependent_scenes = std::move(necessary_for_scenes);
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (isDone) return *this;
  const auto self = shared_from_this();  // The loader may be its last owner.
  SceneLoaderBase::RemoveOffer(this);
  // Removal goes by identifier and disposes of what it finds, so a queued loadable counts as done
  // afterwards, while one that was only offered stays pending.
  SceneLoaderBase::RemoveLoadable(this);
  dependent_scenes.reset();
  return *this;
}

Routine LoadableObject::GetDefaultLoader() { return Load(shared_from_this()); }

Routine LoadableObject::Load(std::shared_ptr<LoadableObject> self) {
  self->isDone = false;
  self->loadPrepared = true;
  try {
    co_await self->GetInstruction();
    // If the work itself cleared loadPrepared, it wants to start over: the loadable stays pending
    // and the queue runs it again.
    if (self->loadPrepared) self->isDone = true;
  } catch (const std::exception& e) {
    LoaderLog::Exception("Loadable", e);
    self->Dispose();
  }
}

// The scheme matches in upper or lower case, something must follow it, and a host that would begin
// with a slash, question mark, hash or colon counts as missing.
bool LoadableObject::IsValidURL() const {
  constexpr std::string_view kScheme = "https://";
  const std::string_view address = identifier;
  return address.size() > kScheme.size() && Utils::EqualsIgnoreCase(address.substr(0, kScheme.size()), kScheme) &&
         address.find_first_of("/?#:", kScheme.size()) != kScheme.size() &&
         std::ranges::all_of(address, IsAllowedInAddress);
}

std::string LoadableObject::GetProgressBytesString() const {
  if (content_length == 0) return {};
  // Half of 2560 bytes gives 1280, shown as "1.25/2.5 Kb".
  const double loaded = static_cast<double>(Progress()) * static_cast<double>(content_length);
  return BytesToString(static_cast<std::int64_t>(loaded), content_length);
}

Routine LoadableObject::GetEnumerator() {
  loadMode = LoadMode::LoadForNextScene;
  return loadPrepared ? WaitUntilDone(shared_from_this()) : GetDefaultLoader();
}

// Replies Skipped even after queueing itself, so the remaining offers are still asked. Reloading
// the same scene doesn't queue it.
OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (current_scene != target_scene && Covers(ScenesList(), target_scene)) {
    SceneLoaderBase::AddLoadable(shared_from_this());
  }
  return OfferReply::Skipped;
}

float LoadableObject::LoadableEnumerator::Progress() const {
  constexpr float kRampsPerSecond = 0.3f;
  // One ramp takes about 3.3 seconds; at time 5 the product is 1.5, which wraps to 0.5.
  return Repeat(Time::Now() * kRampsPerSecond, 1.f);
}

}  // namespace Lumo
