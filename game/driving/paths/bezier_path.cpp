/*
 * Moves a transform along a chain of cubic curves between waypoints. PlayPath starts the Follow
 * routine, which runs one segment after another, by time or by arc length, until AdvanceWaypoint
 * says there is no next one. Both ways set the position through Place and hand the rotation to
 * TurnTo, which blends it in while a look transition is running. Pausing leaves the routine alive
 * but idle; stopping ends it.
 */
#include "game/driving/paths/bezier_path.h"

namespace {

constexpr float kShortestPathSeconds = 0.001f;

float Progress(Zel_ECurveType type, const Curve<float>& custom, float time) {
  switch (type) {
    case Zel_ECurveType::EaseInAndOut: return SmoothStep(0.f, 1.f, time);
    case Zel_ECurveType::Linear: return Clamp01(time);
    // The clamp keeps a custom curve that overshoots from leaving the segment.
    default: return Clamp01(Sample(custom, time));
  }
}

}  // namespace

Zel_Point& Zel_Point::Init(Vec3 pos, Quat rot) {
  transform.SetPosition(pos).SetRotation(rot);
  // The handles are set along the fixed forward axis, whatever the rotation is.
  handleprev = gameObject.CreateChild("handleprev").transform.SetPosition(pos - kForward);
  handlenext = gameObject.CreateChild("handlenext").transform.SetPosition(pos + kForward);
  curveTypeRotation = Zel_ECurveType::EaseInAndOut;
  curveTypePosition = Zel_ECurveType::Linear;
  chained = true;
  return *this;
}

float Zel_Point::PositionProgress(float time) const { return Progress(curveTypePosition, positionCurve, time); }
float Zel_Point::RotationProgress(float time) const { return Progress(curveTypeRotation, rotationCurve, time); }

void Zel_BezierPath::Awake() {
  // Place reads the target whenever looking is on, so without one it has to be off.
  if (!_setup.target) _setup.lookAtTarget = false;
  if (_setup.playOnAwake) PlayPath(_setup.playOnAwakeTime);
}

Zel_BezierPath& Zel_BezierPath::Init(Ref<Transform> mainTransform, Zel_MovementType movementType) {
  _setup.mainTransform = mainTransform;
  _setup.movementType = movementType;
  return *this;
}

Zel_BezierPath& Zel_BezierPath::SetLookAtTarget(Ref<Transform> targ) {
  _setup.lookAtTarget = static_cast<bool>(targ);
  _setup.target = targ;
  return *this;
}

void Zel_BezierPath::PlayPath(float time) {
  // An earlier run is ended first, or two routines would move the same transform.
  StopPath();
  _totalPathTime = time > 0.f ? time : kShortestPathSeconds;
  _playing = true;
  StartRoutine(Follow());
}

void Zel_BezierPath::StopPath() {
  _playing = _paused = false;
  StopAllRoutines();
}

void Zel_BezierPath::PausePath() {
  _paused = true;
  _playing = false;
}

void Zel_BezierPath::ResumePath() {
  // Does nothing unless paused, so a stopped path is not marked as playing.
  if (std::exchange(_paused, false)) _playing = true;
}

void Zel_BezierPath::RefreshTransform() {
  const Vec3 position = GetBezierPosition(_currentWaypointIndex, _currentTimeInWaypoint);
  _setup.mainTransform->SetRotation(Place(position, _currentTimeInWaypoint));
}

BezierSegment Zel_BezierPath::GetSegment(int pointIndex) const {
  const Zel_Point& from = PointAt(pointIndex);
  const Zel_Point& to = PointAt(GetNextIndex(pointIndex));
  return {from.transform.Position(), from.handlenext->Position(), to.handleprev->Position(), to.transform.Position()};
}

Vec3 Zel_BezierPath::GetBezierPosition(int pointIndex, float time) const {
  return GetSegment(pointIndex).DeCasteljausAlgorithm(PointAt(pointIndex).PositionProgress(time));
}

Quat Zel_BezierPath::GetLerpRotation(int pointIndex, float time) const {
  const Zel_Point& from = PointAt(pointIndex);
  const Zel_Point& to = PointAt(GetNextIndex(pointIndex));
  return Lerp(from.transform.Rotation(), to.transform.Rotation(), from.RotationProgress(time));
}

float Zel_BezierPath::GetLenghtOfAllCurvesCastlejaus() const {
  float total = 0.f;
  for (int index = 0; index + 1 < Count(); ++index) {
    const float length = GetSegment(index).GetLengthSimpsons(0.f, 1.f);
    Log::Info(" totalLength{}", length);
    total += length;
  }
  return total;
}

void Zel_BezierPath::StartSmoothLookAt(Ref<Transform> target, float transitionDuration, Curve<float> transitionCurve) {
  StartSmoothLookByPath(transitionDuration, std::move(transitionCurve));
  // This must come second, because StartSmoothLookByPath switches looking at the target off.
  SetLookAtTarget(target);
}

void Zel_BezierPath::StartSmoothLookByPath(float transitionDuration, Curve<float> transitionCurve) {
  _startLerpTransition = _setup.mainTransform->Rotation();
  _transitionCurve = std::move(transitionCurve);
  _transitionDuration = transitionDuration;
  _timeCounter = 0.f;
  // A duration of zero starts no transition, which keeps TurnTo from dividing by it.
  _inTransition = transitionDuration > 0.f;
  _setup.lookAtTarget = false;
}

void Zel_BezierPath::UpdateTimeInSeconds(float seconds) {
  // Six seconds over four points give 2 per segment, or 1.5 when looped, plus the length of one
  // frame.
  _timePerSegment = Time::Delta() + seconds / static_cast<float>(_setup.looped ? Count() : Count() - 1);
}

void Zel_BezierPath::UpdateTimePerSegment() {
  const auto chord = [this](int index) {
    return Distance(PointAt(index).transform.Position(), PointAt(GetNextIndex(index)).transform.Position());
  };
  float total = 0.f;
  for (int index = 0; index + 1 < Count(); ++index) total += chord(index);
  // Time is shared out by straight distance, not curve length: chords of 10 and 30 in 8 seconds
  // get 2 and 6.
  _timePerSegment = total > 0.f ? _totalPathTime * chord(_currentWaypointIndex) / total : 0.f;
}

Routine Zel_BezierPath::Follow() {
  _currentWaypointIndex = 0;
  OnStarted();
  OnsStarted(*this);
  UpdateTimeInSeconds(_totalPathTime);
  do {
    OnWaypointReached(PointAt(_currentWaypointIndex), _currentWaypointIndex);
    if (_setup.movementType == Zel_MovementType::Casteljaus) {
      co_await FollowSegmentByLength();
    } else {
      co_await FollowSegmentByTime();
    }
  } while (AdvanceWaypoint());
  // Stopping comes before the events, so a listener that calls PlayPath does not have its new run
  // stopped here.
  StopPath();
  OnCompleted();
  OnsCompleted(*this);
}

Routine Zel_BezierPath::FollowSegmentByTime() {
  _currentTimeInWaypoint = 0.f;
  while (_currentTimeInWaypoint < 1.f) {
    if (!_paused) {
      // Worked out anew each frame, so that waypoints that move are taken into account.
      if (_setup.movementType == Zel_MovementType::LerpWithCalcDist) UpdateTimePerSegment();
      const float progress = _currentTimeInWaypoint;
      // A frame of 0.02 seconds in a 2 second segment adds 0.01. A segment without time adds 1 and
      // ends after one placement.
      _currentTimeInWaypoint += _timePerSegment > 0.f ? Time::Delta() / _timePerSegment : 1.f;
      _prevPos = GetBezierPosition(_currentWaypointIndex, progress);
      TurnTo(Place(_prevPos, progress));
    }
    // The wait also happens while paused; otherwise the loop would spin without giving control
    // back.
    co_await EndOfFrame();
  }
}

Routine Zel_BezierPath::FollowSegmentByLength() {
  const float total = GetLenghtOfAllCurvesCastlejaus();
  const float length = GetSegment(_currentWaypointIndex).GetLengthSimpsons(0.f, 1.f);
  const float duration = total > 0.f ? length / total * _totalPathTime : 0.f;
  float timer = 0.f;
  // The body runs before the test, so a segment with no duration still places the transform once,
  // unless paused.
  do {
    if (!_paused) {
      const BezierSegment segment = GetSegment(_currentWaypointIndex);
      // Half the duration means half the length, whatever t that is, so the speed along the curve
      // stays even.
      const float t = segment.FindTValue(InverseLerp(0.f, duration, timer) * length, length);
      TurnTo(Place(segment.DeCasteljausAlgorithm(t), t));
      timer += Time::Delta();
    }
    co_await NextFrame();
  } while (timer < duration);
}

bool Zel_BezierPath::AdvanceWaypoint() {
  ++_currentWaypointIndex;
  // No segment starts at the last point of an open path: with four points, indices 0 to 2 are run.
  if (!_setup.looped) return _currentWaypointIndex < Count() - 1;
  // A loop also runs the segment that starts at the last point, then wraps to 0 or ends.
  if (_currentWaypointIndex == Count() && _setup.afterLoop == Zel_EAfterLoop::Continue) _currentWaypointIndex = 0;
  return _currentWaypointIndex < Count();
}

// Returns the rotation without applying it, so callers choose whether to blend.
Quat Zel_BezierPath::Place(Vec3 position, float progress) {
  _setup.mainTransform->SetPosition(position);
  return _setup.lookAtTarget ? LookRotation(_setup.target->Position() - position)
                             : GetLerpRotation(_currentWaypointIndex, Clamp01(progress));
}

void Zel_BezierPath::TurnTo(Quat rotation) {
  if (_inTransition) {
    _timeCounter += Time::Delta() / _transitionDuration;
    _inTransition = _timeCounter <= 1.f;
    // The start is fixed but the goal is this frame's rotation, so the blend follows a goal that
    // keeps moving.
    rotation = Lerp(_startLerpTransition, rotation, Sample(_transitionCurve, _timeCounter));
  }
  _setup.mainTransform->SetRotation(rotation);
}
