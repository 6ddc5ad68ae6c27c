#pragma once

#include "content/models/kit/kit.h"

/// The garage's furniture.
namespace Content::Workshop {

// These hang on a wall at z = 0: a shelf by its board, the others by their middle.
Model TownWindow();
Model ToolBoard();
Model Clock();
Model PaintShelf();
Model TrophyShelf();

// These stand on the floor, with their shadows.
Model Workbench();
Model ToolChest();
Model TyreStack(int count);
Model FuelPump(Color paint);

}  // namespace Content::Workshop
