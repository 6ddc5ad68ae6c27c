#pragma once

#include "content/interface/widget.h"

/// The flat picture of the town that fills the moments between scenes.
namespace Content::Ui {

/// A smiling taxi seen from the side, 260 by 190.
Widget ToyTaxi(Widget parent, bool isDriving);
/// The taxi driving through the town, 640 by 340, with clouds round about.
Widget ToyTown(Widget parent);

}  // namespace Content::Ui
