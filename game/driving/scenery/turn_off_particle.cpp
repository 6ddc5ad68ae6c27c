/*
 * Reads the particle system's duration once on waking and starts a new countdown at every
 * enabling, so a reused object hides itself again.
 */
#include "game/driving/scenery/turn_off_particle.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"

void TurnOffParticle::Awake() { _particleDuration = gameObject.Get<ParticleSystem>()->setup.duration; }

void TurnOffParticle::OnEnable() {
  Tweens::DelayedCall(_particleDuration, {this, [this] { gameObject.SetActive(false); }});
}
