/*
 * Passes a walker's pace to its animator each frame, and keeps a flat figure's camera component
 * updated.
 */
#include "game/world/traffic/pedestrain.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/driving/scenery/look_at_camera.h"
#include "game/world/traffic/lane_follower.h"

void Pedestrain::Awake() { navMeshAgent = gameObject.Get<Wexo::LaneFollower>(); }

// The velocity is a direction times the follower's current speed, so its length falls to 0 once a
// halt takes effect.
void Pedestrain::Update() { anim->SetFloat("Speed", Length(navMeshAgent->Velocity())); }

void MovableAgent::Awake() { _lookAtCameraComponent->SetCameraToLook(Camera::Main()); }

void MovableAgent::Update() { _lookAtCameraComponent->UpdateComponent(); }
