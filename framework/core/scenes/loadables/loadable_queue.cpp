#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/interface/views/service_message.h"
#include "framework/core/scenes/loader_log.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/localization/languages.h"

namespace Lumo::inline SceneManagement {
namespace {

using Loadable = std::shared_ptr<ILoadable>;

std::vector<Loadable> loadableList;

auto FirstPending() { return std::ranges::find(loadableList, false, &ILoadable::IsDone); }

void Drop(const Loadable& loadable) {
  std::erase(loadableList, loadable);
  LoaderLog::Try("Loadable", [&loadable] { loadable->Dispose(); });
}

void DropFailed(const Loadable& loadable, const std::exception& e) {
  LoaderLog::Exception("Loadable", e);
  Drop(loadable);
}

Routine Work(Loadable loadable) {
  try {
    co_await loadable->GetEnumerator();
  } catch (const std::exception& e) {
    DropFailed(loadable, e);
  }
}

/// The toast that the queue has put up, if any. A transition that is broken off takes it down too.
Ref<ServiceMessage> serviceMessage;

}  // namespace

/// One run of the queue: its combined progress and its toast.
class SceneLoaderBase::LoadResources {
 public:
  Routine Run() {
    LoaderLog::Info("Load resources for scene count: {}", loadableList.size());
    // The last look is a frame after the queue ran dry, and whatever has joined it by then is run as well.
    while (FirstPending() != loadableList.end()) {
      _donePercent = ShareOfQueue(static_cast<float>(FirstPending() - loadableList.begin()));
      co_await HandleLoadable(*FirstPending());
      if (FirstPending() == loadableList.end()) co_await NextFrame();
    }
    HideLoadingMessage();
    loadableList.clear();
    LoaderLog::Info("Load resources for scene done!");
  }

 private:
  static float ShareOfQueue(float loadables) {
    return loadables / static_cast<float>(std::max<std::size_t>(loadableList.size(), 1));
  }

  /// The work runs beside this routine, which watches it. It is left to finish should the transition be stopped.
  Routine HandleLoadable(Loadable loadable) {
    LoaderLog::Info("Load resources for scene: {}", loadable->Identifier());
    const RoutineHandle work = CoroutineHandler::Start(Work(loadable), false);
    try {
      while (work.IsRunning()) {
        UpdateLoadPercent(loadable->Progress());
        co_await NextFrame();
        HandleMessage(loadable->GetProgressBytesString());
      }
    } catch (const std::exception& e) {
      work.Stop();
      DropFailed(loadable, e);
    }
    co_await EndOfFrame();
  }

  void UpdateLoadPercent(float progress) {
    const float target = _donePercent + ShareOfQueue(std::isfinite(progress) ? progress : 0.f);
    _loadPercent = MoveTowards(_loadPercent, Clamp01(target), Time::Delta());
    ChangeLoadProgress(_loadPercent);
  }

  void HandleMessage(const std::string& progressBytes) const {
    if (progressBytes.empty()) return HideLoadingMessage();
    if (!serviceMessage) {
      serviceMessage =
          ServiceMessage::Show(_loadingMessage, 0.f).SetPosition(Anchor::LowerCenter).SetAlligment(Anchor::UpperRight);
    }
    serviceMessage->SetMessage(progressBytes + _loadingMessage);
  }

  float _loadPercent = 0.f;
  /// The share of the queue that lies before the running loadable.
  float _donePercent = 0.f;
  std::string _loadingMessage = Languages::GetLanguage() == Languages::Language::Russian
                                    ? " Пожалуйста, подождите, скачивается обновление."
                                    : " Please wait, the update is downloading.";
};

std::vector<Loadable>& SceneLoaderBase::Loadables() { return loadableList; }

void SceneLoaderBase::AddLoadable(Loadable loadable) {
  if (loadable && !loadable->IsDone()) loadableList.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
  if (loadable && !loadable->IsDone()) RemoveLoadable(loadable->Identifier());
}

void SceneLoaderBase::RemoveLoadable(std::string identifier) {
  if (identifier.empty()) return;
  for (const Loadable& loadable : std::vector(loadableList)) {
    if (loadable->Identifier() == identifier) Drop(loadable);
  }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  if (FirstPending() != loadableList.end()) return true;
  loadableList.clear();
  return false;
}

Routine SceneLoaderBase::LoadResourcesAction() {
  if (IsResourcesAreWaiting()) {
    LoadResources loader;
    co_await loader.Run();
  } else {
    LoaderLog::Info("Not found waiting respurces for target scene");
    co_await NextFrame();
  }
}

void SceneLoaderBase::HideLoadingMessage() {
  if (std::exchange(serviceMessage, {})) ServiceMessage::Hide(0.f);
}

}  // namespace Lumo::inline SceneManagement
