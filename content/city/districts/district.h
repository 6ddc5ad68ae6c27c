#pragma once

#include "content/city/buildings.h"
#include "content/city/city_map.h"
#include "content/city/motion.h"
#include "content/city/props.h"
#include "content/city/scenery_layers.h"

namespace Content::Districts {

/// What stands on one cell of land. It reaches 6 to every side, and its street, if any, is at +z.
struct Plot {
  Plot(const Model& model = {}, void (*addMotion)(GameObject& plot) = nullptr)  // NOLINT: most plots are just a model.
      : layers(model), addMotion(addMotion) {}

  SceneryLayers layers;
  /// Adds the parts that move; may be null.
  void (*addMotion)(GameObject& plot);
};

/// How a kind of land looks.
struct District {
  Color ground;
  /// Strewn flat on every cell beside a street, under whatever stands there.
  Model groundCover;
  /// Taken in turn along the streets.
  std::vector<Plot> frontages{Plot()};
  /// For the other cells. They are seen from afar, so they are simpler.
  std::vector<Plot> backyards{Plot()};
  /// By their number on the map.
  std::vector<Plot> landmarks;
  /// Nothing in them is taller than a car.
  std::vector<Plot> clearings;
};

/// Tufts of that grass on the plots that may stand beside a street, wherever they leave the ground bare.
void GrowTufts(District& district, Color grass);

District Beach();
District BuildingSite();
District BusinessCentre();
District Cottages();
District Farm();
District Industry();
District OldTown();
District Park();
District Port();

/// A cell of the bank's plaza: nothing but a pattern in the paving.
Plot PlazaFloor();

District Sea();
District Woods();
/// Wider than a cell, for the skyline.
std::vector<Plot> Hills();
/// Woods that go on for miles: thickets of every kind, for cells that may face any way.
std::vector<Plot> WildWoods();
/// Gaps in such woods, none taller than its trees.
std::vector<Plot> Glades();

}  // namespace Content::Districts
