#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

/// A component that knows how large it would like its rectangle to be.
class IPreferredSize {
 public:
  /// Axis 0 is the width; axis 1 is the height at the present width.
  virtual float PreferredSize(int axis) const = 0;

 protected:
  ~IPreferredSize() = default;
};

/// Overrules what the object's other components tell its parent's layout group.
class LayoutElement final : public Component {
 public:
  struct Setup {
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// Its share of the space left over.
    std::optional<float> flexibleWidth;
    std::optional<float> flexibleHeight;
    bool ignoreLayout = false;
  };
  explicit LayoutElement(Setup setup) : _setup(setup) {}

  const Setup& Wishes() const { return _setup; }

 private:
  Setup _setup;
};

/// A component that arranges rectangles. It does so before the picture is drawn, and only when something has changed.
class LayoutController : public Component {
 public:
  /// For the frame, and for whoever needs the result sooner: brings every layout up to date.
  static void ArrangeAll();
  /// Says that the object's preferred size may have changed.
  static void Invalidate(const GameObject& object);

  RectTransform& rectTransform = RectTransform::Of(gameObject);

 protected:
  virtual void Arrange(int axis) = 0;

 private:
  void OnEnable() final;
  void OnDisable() final;
  /// Stands for the rectangle's size and its active children with theirs.
  std::size_t Fingerprint() const;

  std::optional<std::size_t> _arrangedFor;
};

struct Padding {
  static constexpr Padding All(float each) { return {each, each, each, each}; }

  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;
};

/// Lines its active children up in a row, left to right, or in a column, top to bottom.
class LayoutGroup final : public LayoutController, public IPreferredSize {
 public:
  enum class Direction { Row, Column };
  struct Setup {
    Direction direction = Direction::Row;
    float spacing = 0.f;
    Padding padding;
    Anchor alignment = Anchor::UpperLeft;
    /// When false, children keep the width or height that they have.
    bool controlWidth = true;
    bool controlHeight = true;
    /// Whether children share out the space left over.
    bool expandWidth = true;
    bool expandHeight = true;
  };
  explicit LayoutGroup(Setup setup) : _setup(setup) {}

  float PreferredSize(int axis) const override;

 private:
  struct Cell;

  void Arrange(int axis) override;
  std::vector<Cell> Cells(int axis) const;
  bool RunsAlong(int axis) const { return axis == (_setup.direction == Direction::Row ? 0 : 1); }
  float PaddingAlong(int axis) const;

  Setup _setup;
};

/// Gives the object the size that its text or layout group prefers.
class ContentSizeFitter final : public LayoutController {
 public:
  struct Setup {
    bool width = false;
    bool height = false;
  };
  explicit ContentSizeFitter(Setup setup) : _setup(setup) {}

 private:
  void Arrange(int axis) override;

  Setup _setup;
};
