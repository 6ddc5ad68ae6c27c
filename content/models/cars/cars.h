#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/models/kit/model_meshes.h"
#include "game/driving/car/car_controller.h"

/// Every vehicle. The origin is on the road under its middle, and the front looks along +z.
namespace Content::Cars {

struct CarDesign {
  std::string name;
  /// Of the whole vehicle, wheels included.
  Vec3 size;
  ModelMeshes body;
  /// Both wheels of an axle, and where the axles are. Traffic has its wheels in its body.
  ModelMeshes axle;
  std::vector<Vec3> axles;
  /// The middle of the light bar, on police cars and fire trucks.
  std::optional<Vec3> lightBar;
  /// On fire trucks, the middle of the flat top that carries the crane. It is 1.6 wide and clear to the rear.
  std::optional<Vec3> deck;
};

struct GarageCar {
  CarController::CarType type;
  CarDesign design;
};

/// "Taxi1" to "Taxi7", "PoliceCar1" to "PoliceCar6", "FireTruck1" to "FireTruck5".
const std::vector<GarageCar>& Garage();
/// Seventeen vehicles for the streets and the highway, each one draw call. None is longer than 4.7 or wider than 2.3.
const std::vector<CarDesign>& Traffic();
const CarDesign& RedCriminalsCar();
const CarDesign& BlueCriminalsCar();

/// Makes `object` the vehicle: its body, wheels that roll as it moves, and a shadow.
void MakeCar(GameObject& object, const CarDesign& design);
/// A new child with the car's name, its `CarModel` and, where it has them, its `TopLights` and its crane.
GameObject& AddGarageCar(GameObject& parent, const GarageCar& car);

}  // namespace Content::Cars
