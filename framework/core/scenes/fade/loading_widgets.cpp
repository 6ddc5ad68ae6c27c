/*
 * Feeds load progress to UI widgets. Enabling a widget resets it and subscribes its Show to the
 * loader's progress event, disabling unsubscribes it, and the subclasses write the reported value
 * to a component of their own object.
 */
#include "framework/core/scenes/fade/loading_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace Lumo {

void LoadingWidget::OnEnable() {
  Reset();
  SceneLoaderBase::OnLoadProgressChange.Add({this, &LoadingWidget::Show});
}

void LoadingWidget::OnDisable() { SceneLoaderBase::OnLoadProgressChange.Remove({this, &LoadingWidget::Show}); }

void LoadingIndicator::Show(float progress) { gameObject.Get<Image>()->SetFillAmount(progress); }

// A progress of 0.256 reads "25.6%".
void LoadingPercent::Show(float progress) { gameObject.Get<Text>()->SetText(fmt::format("{:.1f}%", progress * 100.f)); }

void LoadingPercent::Reset() { gameObject.Get<Text>()->SetText({}); }

void LoadingProgressRect::Show(float progress) { RectTransform::Of(gameObject).SetAnchorMax({progress, 1.f}); }

}  // namespace Lumo
