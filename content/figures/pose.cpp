/*
 * Turns an animator's Pose into bones and slots. Through finds the two moments around a time and
 * has Mix blend them; Arrange then hands the pose, with an earlier one, to a Puppeteer. That
 * starts from the animal's data, adds the pose's offsets to the bones, adds the lag behind the
 * earlier pose and finally names the pictures.
 */
#include "content/figures/pose.h"

#include "content/figures/rig.h"

namespace Content::Figures {
namespace {

Pose Mix(const Pose& from, const Pose& to, float share) {
  // Whatever cannot be blended, such as faces, paws, props and soot, comes from the nearer pose;
  // at exactly 0.5 that is `to`. The numbers are overwritten below. A new number in Pose, Arm or
  // Leg has to join these lists, or it will jump half way.
  Pose mixed = share < 0.5f ? from : to;
  // `part` picks the pose itself or one limb of it. It must return a reference, or the result
  // would land in a copy.
  const auto mix = [&](auto part, auto... fields) {
    ((part(mixed).*fields = SmoothStep(part(from).*fields, part(to).*fields, share)), ...);
  };
  mix(
      [](auto& pose) -> auto& { return pose; }, &Pose::lift, &Pose::shift, &Pose::roll, &Pose::squash, &Pose::lean,
      &Pose::tilt, &Pose::turn, &Pose::nod, &Pose::ears, &Pose::tail, &Pose::effectScale);
  for (const auto arm : {&Pose::nearArm, &Pose::farArm}) {
    mix(
        [arm](auto& pose) -> auto& { return pose.*arm; }, &Arm::shoulder, &Arm::elbow, &Arm::size);
  }
  for (const auto leg : {&Pose::nearLeg, &Pose::farLeg}) {
    mix(
        [leg](auto& pose) -> auto& { return pose.*leg; }, &Leg::swing, &Leg::raise, &Leg::toe, &Leg::inward);
  }
  return mixed;
}

float BodyPitch(const Pose& pose) { return pose.roll + pose.lean; }
float HeadPitch(const Pose& pose) { return BodyPitch(pose) + pose.tilt; }
// How far squashing and lifting move the top of the head: a squash of 0.1 without lift gives -48.
float HeadHeight(const Pose& pose) { return pose.lift - pose.squash * kAnimalHeightPixels; }

// Keeps references to both poses, so it must not outlive them. Moves and turns add up and scales
// multiply, so several steps can act on one bone, whereas Show replaces what a slot had.
class Puppeteer {
 public:
  Puppeteer(const SkeletonData& animal, const Pose& pose, const Pose& earlier)
      : _result(animal), _pose(pose), _earlier(earlier) {
    PlaceBody();
    PlaceHead();
    PlaceArms();
    TrailBehind();
    ChoosePictures();
  }

  SkeletonPose Finish() && { return std::move(_result); }

 private:
  void Move(int bone, float x, float y) { _result.bones[bone].position += Vec3(x, y, 0.f); }
  // Bone angles grow anticlockwise. The animal looks to the right, so leaning forward is
  // clockwise.
  void TurnClockwise(int bone, float angle) { _result.bones[bone].angles.z -= angle; }
  void Scale(int bone, float x, float y) { _result.bones[bone].scale *= Vec3(x, y, 1.f); }
  void Show(std::initializer_list<int> slots, std::string_view attachment) {
    for (const int slot : slots) _result.slots[slot].attachment = attachment;
  }

  void PlaceBody() {
    Move(Bone::Root, _pose.shift, _pose.lift);
    // The root lies at the soles, so the feet stay on the ground. A squash of 0.1 makes the body
    // 1.07 wide and 0.9 high.
    Scale(Bone::Root, 1.f + 0.7f * _pose.squash, 1.f - _pose.squash);
    TurnClockwise(Bone::Hips, _pose.roll);
    TurnClockwise(Bone::Torso, _pose.lean);
    TurnClockwise(Bone::Tail, _pose.tail);
    PlaceLeg(_pose.nearLeg, Bone::NearLeg, Bone::NearFoot);
    PlaceLeg(_pose.farLeg, Bone::FarLeg, Bone::FarFoot);
  }

  void PlaceLeg(const Leg& leg, int hip, int foot) {
    Move(hip, hip == Bone::NearLeg ? leg.inward : -leg.inward, leg.raise);
    TurnClockwise(hip, -leg.swing);
    // Undoes the leg's swing, so the shoe stays flat but for the toe. With a swing of 20 and a toe
    // of 5 the foot turns back by 15, leaving 5 degrees of toe up.
    TurnClockwise(foot, leg.swing - leg.toe);
  }

  void PlaceHead() {
    // Sliding the face over the skull, and the ears the other way, passes for a turn of the head.
    TurnClockwise(Bone::Neck, _pose.tilt);
    Move(Bone::Face, 15.f * _pose.turn, -8.f * _pose.nod);
    // The pupils hang on the face and move on top of its slide. The limits keep them within the
    // eyes: a turn of 1 would give 9 and stops at 7.
    Move(Bone::Pupils, Clamp(4.f + 5.f * _pose.turn, -7.f, 7.f), -7.f * _pose.nod);
    Move(Bone::Hat, 5.f * _pose.turn, -4.f * _pose.nod);
    for (const int ear : {Bone::NearEar, Bone::FarEar}) Move(ear, -3.f * _pose.turn, 3.f * _pose.nod);
    TurnClockwise(Bone::NearEar, -_pose.ears);
    TurnClockwise(Bone::FarEar, _pose.ears);
    Scale(Bone::Effect, _pose.effectScale, _pose.effectScale);
    Scale(Bone::Muzzle, _pose.effectScale, _pose.effectScale);
  }

  void PlaceArms() {
    const Arm &near = _pose.nearArm, &far = _pose.farArm;
    TurnClockwise(Bone::NearShoulder, near.shoulder);
    TurnClockwise(Bone::NearElbow, near.elbow);
    Scale(Bone::NearShoulder, near.size, near.size);
    // The far shoulder is mirrored for its children but not for its own turn, so the sign flips
    // here and not at the elbow.
    TurnClockwise(Bone::FarShoulder, -far.shoulder);
    TurnClockwise(Bone::FarElbow, far.elbow);
    Scale(Bone::FarShoulder, far.size, far.size);
    // A raised arm moves out, or the big head would hide the gesture.
    Move(Bone::NearShoulder, -14.f * InverseLerp(40.f, 90.f, near.shoulder), 0.f);
    Move(Bone::FarShoulder, 14.f * InverseLerp(40.f, 90.f, far.shoulder), 0.f);
    // What a paw holds stays level.
    TurnClockwise(Bone::NearGrip, -(BodyPitch(_pose) + near.shoulder + near.elbow));
    // The far grip turns inside the mirrored arm, hence the other signs. With a body pitch of 10,
    // a shoulder of 30 and an elbow of 20 the arm is 40 degrees anticlockwise, and the grip turns
    // 40 back.
    TurnClockwise(Bone::FarGrip, BodyPitch(_pose) - far.shoulder - far.elbow);
  }

  void TrailBehind() {
    // The limit keeps a sudden jump between the poses from flinging ears and tail about. A rise of
    // 50 droops the ears by 20 degrees and lowers the tail by 25.
    const float rise = Clamp(HeadHeight(_pose) - HeadHeight(_earlier), -60.f, 60.f);
    const float headSwing = HeadPitch(_pose) - HeadPitch(_earlier);
    TurnClockwise(Bone::NearEar, -0.4f * rise - headSwing);
    TurnClockwise(Bone::FarEar, 0.4f * rise - headSwing);
    TurnClockwise(Bone::Tail, -0.5f * rise);
    // The hat lifts off when the head drops, by 10 pixels for a fall of 50, but is never pushed
    // down into the head.
    Move(Bone::Hat, 0.f, std::max(0.f, -0.2f * rise));
    Move(Bone::Face, 0.f, -0.08f * rise);
    TurnClockwise(Bone::Back, -0.4f * rise);
    TurnClockwise(Bone::NearGrip, 0.7f * (_earlier.nearArm.shoulder - _pose.nearArm.shoulder));
  }

  void ChoosePictures() {
    Show({Slot::Eyes, Slot::Pupils}, _pose.face.eyes);
    Show({Slot::Brows}, _pose.face.brows);
    Show({Slot::Mouth}, _pose.face.mouth);
    Show({Slot::FaceSoot, Slot::BodySoot}, _pose.isSooty ? "soot" : "");
    // Each picture belongs to one of these slots, and the others find nothing to show.
    Show({Slot::NearProp, Slot::FarProp, Slot::BackProp, Slot::LapProp}, _pose.prop);
    Show({Slot::Effect, Slot::Squirt}, _pose.effect);

    const Arm& far = _pose.farArm;
    // A far arm raised or folded enough passes in front of the head. The default of 29 and -12
    // adds up to 17 and stays behind.
    const bool isInFront = far.shoulder + far.elbow > 75.f || far.elbow < -45.f;
    Show({Slot::NearPaw}, _pose.nearArm.paw);
    Show({Slot::FarPawInFront}, isInFront ? far.paw : "");
    Show({Slot::FarForearmInFront}, isInFront ? kShown : "");
    Show({Slot::FarPawBehind}, isInFront ? "" : far.paw);
    Show({Slot::FarForearmBehind}, isInFront ? "" : kShown);
  }

  SkeletonPose _result;
  const Pose& _pose;
  const Pose& _earlier;
};

}  // namespace

// Needs at least one moment, in rising order of time. After the last one its pose stays.
Pose Through(float time, std::initializer_list<Moment> moments) {
  const Moment* last = moments.begin();
  for (const Moment& next : moments) {
    // Between moments at 0.25 and 0.33, a time of 0.29 gives a share of 0.5.
    if (time < next.time) return Mix(last->pose, next.pose, InverseLerp(last->time, next.time, time));
    last = &next;
  }
  return last->pose;
}

SkeletonPose Arrange(const SkeletonData& animal, const Pose& pose, const Pose& earlier) {
  return Puppeteer(animal, pose, earlier).Finish();
}

}  // namespace Content::Figures
