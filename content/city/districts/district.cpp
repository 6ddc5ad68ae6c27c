/*
 * Adds grass tufts to the details of frontages, landmarks and clearings, given what each plot
 * already holds; backyards get none.
 */
#include "content/city/districts/district.h"

namespace Content::Districts {

void GrowTufts(District& district, Color grass) {
  for (std::vector<Plot>* plots : {&district.frontages, &district.landmarks, &district.clearings}) {
    for (Plot& plot : *plots) {
      plot.layers.details += Props::Tufts(plot.layers.masses + plot.layers.details, grass);
    }
  }
}

}  // namespace Content::Districts
