#pragma once

#include "engine/scene/component.h"

namespace Lumo {

/// Follows the progress of scene loads while it is enabled.
class LoadingWidget : public Component {
 protected:
  virtual void Show(float progress) = 0;
  /// How it looks before the first report.
  virtual void Reset() { Show(0.f); }

 private:
  void OnEnable() final;
  void OnDisable() final;
};

/// Fills the image on its object.
class LoadingIndicator final : public LoadingWidget {
  void Show(float progress) override;
};

/// Writes a percentage into the text on its object.
class LoadingPercent final : public LoadingWidget {
  void Show(float progress) override;
  void Reset() override;
};

/// Stretches its rectangle from its parent's left edge.
class LoadingProgressRect final : public LoadingWidget {
  void Show(float progress) override;
};

}  // namespace Lumo
