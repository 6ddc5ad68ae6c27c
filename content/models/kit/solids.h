#pragma once

#include "content/models/kit/model.h"
#include "content/models/kit/outlines.h"
#include "content/palette.h"

// Unless it says otherwise, a solid stands on y = 0 and is centred in x and z. Curves are shaded smoothly, and corners
// sharper than 50 degrees stay crisp.
namespace Content {

/// 12 triangles.
Model Box(Vec3 size, Color color);
/// A box without an underside, for what stands on something: 10 triangles.
Model Block(Vec3 size, Color color);
/// Soft edges for 44 triangles.
Model BevelledBox(Vec3 size, float bevel, Color color);
/// 108 triangles with two steps, 204 with three.
Model RoundedBox(Vec3 size, float radius, Color color, int steps = 2);

/// Spins a profile of (radius, height) points about y. List them from the foot up the outside; radius 0 closes an end.
Model Lathe(const std::vector<Vec2>& profile, Color color, int sides = 12);
/// The same in stripes: each stretch between two points takes the next colour, round and round.
Model BandedLathe(const std::vector<Vec2>& profile, const std::vector<Color>& bands, int sides = 12);
/// The same in wedges, like a parasol or a beach ball.
Model WedgedLathe(const std::vector<Vec2>& profile, const std::vector<Color>& wedges, int sides = 12);

Model Cylinder(float radius, float height, Color color, int sides = 12);
/// A cylinder without ends, for trunks and poles.
Model Post(float radius, float height, Color color, int sides = 5);
Model Cone(float radius, float height, Color color, int sides = 12);
/// Centred on the origin. Scale it for an egg or a bun.
Model Sphere(float radius, Color color, int sides = 12);
/// The upper half of a sphere, open below.
Model Dome(float radius, Color color, int sides = 12);
/// `height` includes the round ends.
Model Capsule(float radius, float height, Color color, int sides = 10);
/// Lying flat, centred on the origin. `radius` reaches the middle of the tube.
Model Torus(float radius, float tubeRadius, Color color, int sides = 14, int tubeSides = 6);

/// An outline in x and y, pulled along z to both sides of the origin. A bevel softens the two rims.
Model Extrusion(const Outline& outline, float depth, Color color, float bevel = 0.f);
/// The same for a side view in (z, y), pulled along x: the body of a car.
Model Silhouette(const Outline& sideView, float width, Color color, float bevel = 0.f);
/// The same for a plan in (x, z), pulled up from the ground, without an underside.
Model Slab(const Outline& plan, float height, Color color, float bevel = 0.f);

/// A pipe along the points, with closed ends.
Model Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6);
/// A square bar between two points, open at its ends: 8 triangles.
Model Beam(Vec3 from, Vec3 to, float thickness, Color color);

// A roof's size is that of the walls below it and its own height; the eaves reach further.

/// The ridge runs along z, so a gable in the `wall` colour faces the front.
Model GableRoof(Vec3 size, Color tiles, Color wall, float eaves = 0.4f);
/// Slopes on all four sides; a pyramid over a square.
Model HipRoof(Vec3 size, Color tiles, float eaves = 0.4f);

/// A fat toy wheel centred on the origin. Its axle is x, with a hub on both sides.
Model Wheel(float radius, float width, Color hub = Palette::kChrome, int sides = 12);

}  // namespace Content
