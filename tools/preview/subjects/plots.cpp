/*
 * Lays the plots of one kind of land out as a grid, with a subject for each kind. Plots turns a
 * function that makes a district into a builder, which walks the district's lists and hands each
 * plot to Lay with its row and column. Lay joins the ground and the plot's layers into one model.
 */
#include "content/city/districts/district.h"
#include "content/models/kit/model_meshes.h"
#include "tools/preview/subject.h"

namespace {

namespace Districts = Content::Districts;
using Content::Model;

constexpr float kSpacing = 14.f;

void Lay(GameObject& root, const Districts::District& district, const Districts::Plot& plot, int row, int column) {
  // Rows go away from the camera: row 2, column 3 lies at (42, 0, -28).
  GameObject& cell = root.CreateChild("Plot", {kSpacing * column, 0.f, -kSpacing * row});
  const Model ground = Content::Props::Patch(Vec2(kTileSize), district.ground) + district.groundCover;
  Content::AddModel(cell, ground + plot.layers.masses + plot.layers.details);
  // Motion is optional, and it is added after the model is on the cell.
  if (plot.addMotion) plot.addMotion(cell);
}

/// Every plot of a kind of land side by side, its street toward the camera: frontages in front, then the landmarks,
/// then what stands far from the streets.
Subject::Builder Plots(Districts::District (*make)()) {
  return [make](GameObject& root) {
    // The district must outlive the loops, which hold pointers to its lists.
    const Districts::District district = make();
    int row = 0;
    for (const std::vector<Districts::Plot>* plots :
         {&district.frontages, &district.landmarks, &district.clearings, &district.backyards}) {
      // An empty list uses up no row, so the lists after it move forward and leave no gap.
      if (plots->empty()) continue;
      for (std::size_t column = 0; column < plots->size(); ++column) {
        Lay(root, district, (*plots)[column], row, static_cast<int>(column));
      }
      ++row;
    }
  };
}

const std::array kPlots{
    Subject("plots-beach", Plots(Districts::Beach)),
    Subject("plots-building-site", Plots(Districts::BuildingSite)),
    Subject("plots-business-centre", Plots(Districts::BusinessCentre)),
    Subject("plots-cottages", Plots(Districts::Cottages)),
    Subject("plots-farm", Plots(Districts::Farm)),
    Subject("plots-industry", Plots(Districts::Industry)),
    Subject("plots-old-town", Plots(Districts::OldTown)),
    Subject("plots-park", Plots(Districts::Park)),
    Subject("plots-port", Plots(Districts::Port)),
};

}  // namespace
