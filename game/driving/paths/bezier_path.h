#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/driving/paths/bezier.h"

enum class Zel_ECurveType { EaseInAndOut, Linear, Custom };
enum class Zel_EAfterLoop { Continue, Stop };

enum class Zel_MovementType {
  /// The same time for each segment.
  LerpWithFixedDistances,
  /// Time in proportion to the straight distance between a segment's points.
  LerpWithCalcDist,
  /// The same speed all along the curve.
  Casteljaus,
};

/// A point of a path. Its curves, from 0 to 1, pace the segment that starts at it.
class Zel_Point final : public Component {
 public:
  /// Places the point and gives it a handle one unit to either side along z.
  Zel_Point& Init(Vec3 pos, Quat rot);

  float PositionProgress(float time) const;
  float RotationProgress(float time) const;

  Ref<Transform> handleprev;
  Ref<Transform> handlenext;
  Zel_ECurveType curveTypeRotation = Zel_ECurveType::EaseInAndOut;
  /// Read for `Custom` only, as is `positionCurve`.
  Curve<float> rotationCurve;
  Zel_ECurveType curveTypePosition = Zel_ECurveType::EaseInAndOut;
  Curve<float> positionCurve;
  bool chained = false;
};

/// The colours in which a tool would draw a path.
struct Zel_Visual {
  Color pathColor = Colors::kGreen;
  Color inactivePathColor = Colors::kGrey;
  Color frustrumColor = Colors::kWhite;
  Color handleColor = Colors::kYellow;
};

/// Moves an object along the curves between two or more points, turning it with them or toward a target.
class Zel_BezierPath final : public Component {
 public:
  struct Setup {
    std::vector<Ref<Zel_Point>> points;
    Zel_MovementType movementType = Zel_MovementType::LerpWithFixedDistances;
    Ref<Transform> mainTransform;
    bool lookAtTarget = false;
    Ref<Transform> target;
    bool playOnAwake = false;
    float playOnAwakeTime = 10.f;
    /// In the modes that go by length, the closing segment comes on top of the path's time, at the same speed.
    bool looped = false;
    Zel_EAfterLoop afterLoop = Zel_EAfterLoop::Continue;
    Zel_Visual visual;
    bool alwaysShow = true;
  };
  explicit Zel_BezierPath(Setup setup) : _setup(std::move(setup)) {}

  Zel_BezierPath& Init(Ref<Transform> mainTransform, Zel_MovementType movementType);
  Zel_BezierPath& SetLookAtTarget(Ref<Transform> targ);

  /// From the first point, whatever it was doing.
  void PlayPath(float time);
  void StopPath();
  void PausePath();
  void ResumePath();
  bool IsPaused() const { return _paused; }
  bool IsPlaying() const { return _playing; }

  int GetCurrentWayPoint() const { return _currentWaypointIndex; }
  void SetCurrentWayPoint(int value) { _currentWaypointIndex = value; }
  float GetCurrentTimeInWaypoint() const { return _currentTimeInWaypoint; }
  void SetCurrentTimeInWaypoint(float value) { _currentTimeInWaypoint = value; }
  /// Puts the object at that waypoint and progress.
  void RefreshTransform();

  Zel_Point& GetFirstPoint() const { return PointAt(0); }
  Zel_Point& GetLastPoint() const { return PointAt(Count() - 1); }
  int GetNextIndex(int index) const { return index + 1 == Count() ? 0 : index + 1; }
  BezierSegment GetSegment(int pointIndex) const;
  Vec3 GetBezierPosition(int pointIndex, float time) const;
  Quat GetLerpRotation(int pointIndex, float time) const;
  /// Without the closing segment.
  float GetLenghtOfAllCurvesCastlejaus() const;

  // Both blend from the present rotation over so many seconds.
  void StartSmoothLookAt(Ref<Transform> target, float transitionDuration, Curve<float> transitionCurve);
  void StartSmoothLookByPath(float transitionDuration, Curve<float> transitionCurve);

  void UpdateTimeInSeconds(float seconds);
  void UpdateTimePerSegment();

  Event<> OnStarted;
  Event<> OnCompleted;
  /// As a segment begins, so not for the last point of an open path.
  Event<Zel_Point&, int> OnWaypointReached;
  // For every path.
  static inline Event<Zel_BezierPath&> OnsStarted;
  static inline Event<Zel_BezierPath&> OnsCompleted;

 private:
  void Awake() override;

  int Count() const { return static_cast<int>(_setup.points.size()); }
  Zel_Point& PointAt(int index) const { return *_setup.points.at(static_cast<std::size_t>(index)); }
  Routine Follow();
  Routine FollowSegmentByTime();
  Routine FollowSegmentByLength();
  bool AdvanceWaypoint();
  /// Places the object and answers with the rotation that it should have there.
  Quat Place(Vec3 position, float progress);
  void TurnTo(Quat rotation);

  Setup _setup;
  int _currentWaypointIndex = 0;
  float _currentTimeInWaypoint = 0.f;
  float _timePerSegment = 0.f;
  float _totalPathTime = 0.f;
  /// Where the modes that go by time last placed the object.
  Vec3 _prevPos = kZero;
  bool _paused = false;
  bool _playing = false;

  Quat _startLerpTransition = kNoRotation;
  Curve<float> _transitionCurve;
  float _transitionDuration = 0.f;
  float _timeCounter = 0.f;
  bool _inTransition = false;
};
