#pragma once

#include "content/models/kit/kit.h"

// The small things that stand about in every district. Each brings its own shadow.
namespace Content::Props {

/// About 4.5 high.
Model RoundTree(Color leaves = Palette::kLeaf);
/// A third of the triangles, for the middle of a block.
Model DistantTree(Color leaves = Palette::kLeaf);
Model FruitTree(Color fruit);
Model Fir();
Model Poplar();
Model Palm();
Model Bush(Color leaves = Palette::kLeaf);
Model Rock();
Model Flower(Color petals);
/// Along x.
Model FlowerBed(float length, Color petals);
Model Hedge(float length);
Model PicketFence(float length, Color paint = Palette::kWhite);
Model RailFence(float length, Color paint = Palette::kWood);

Model Bench();
Model StreetLamp();
Model Hydrant();
Model TrafficCone();
Model Crate(Color paint = Palette::kWood);
Model Drum(Color paint);
Model Parasol(Color stripes);
Model Pennant(float height, Color cloth);
/// A string of little flags along x that hangs from the origin's height.
Model Bunting(float length);
Model Fountain();
/// Raised and edged, for most of a paved cell.
Model Lawn();

/// Copies of a decal strewn over a cell, mostly toward its front, lower than any patch.
Model Strewn(const Model& decal, int count);
/// A few leaning blades in two greens, darker where they meet the ground.
Model Tuft(Color grass);
/// A few tufts over a cell, mostly toward its front, wherever `standing` leaves the ground bare.
Model Tufts(const Model& standing, Color grass);
/// Strewn, for grass.
Model Daisies();
/// The joints between the slabs of a paved cell.
Model Joints(Color paving);

/// A flat patch of ground. Patches that overlap lie on different layers, from 0 to 2.
Model Patch(const Outline& plan, Color color, int layer = 0);
Model Patch(Vec2 size, Color color, int layer = 0);

}  // namespace Content::Props
