#pragma once

#include "content/city/districts/district.h"

namespace Content {

/// How a kind of land looks. Not for streets.
const Districts::District& DistrictOf(Land land);

/// The height of a cell's ground or water.
float LevelOf(Land land);

/// What kind of land each cell of a map is.
using LandMap = Land (*)(RoadCoordinates cell);

/// The ground or water of a cell without a street, with its edges, centred on the cell.
Model Terrain(RoadCoordinates cell, LandMap landAt = CityMap::LandAt);

/// The banks, quays and shores on the sides where a cell lies above its neighbour.
Model Edges(RoadCoordinates cell, LandMap landAt = CityMap::LandAt);

/// The same number for a cell in every run, from 0 to 1, with no pattern among neighbours.
float Noise(RoadCoordinates cell);

}  // namespace Content
