#pragma once

#include "engine/render/particle_system.h"

// The particles of the police stories. None plays until it is told to.
namespace Content::Police::Effects {

ParticleSystem::Setup CoinFountain();
ParticleSystem::Setup Confetti();
ParticleSystem::Setup Hearts();
/// A ring of dust on the ground.
ParticleSystem::Setup Puff();
/// Behind a car, for as long as it is played.
ParticleSystem::Setup Exhaust();
/// It comes down about four units away.
ParticleSystem::Setup WaterJet(float seconds, float yaw);
ParticleSystem::Setup Splashes();
/// Along a row of photographers so long.
ParticleSystem::Setup CameraFlashes(float length);

}  // namespace Content::Police::Effects
