#pragma once

#include "content/models/kit/kit.h"

/// The garage's furniture.
namespace Content::Workshop {

// These hang on a wall at z = 0: a shelf by its board, the others by their middle.
Model TownWindow();
Model ToolBoard();
Model Clock();
Model SpareWheel(Color hub);
Model PaintShelf();
Model TrophyShelf();

/// The origin is at its bulb, and its cord runs up out of sight.
Model HangingLamp(Color shade);

// These stand on the floor, with their shadows.
Model Workbench();
Model ToolChest();
Model TyreStack(int count);
Model FuelPump(Color paint);

}  // namespace Content::Workshop
