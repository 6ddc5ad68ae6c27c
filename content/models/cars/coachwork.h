#pragma once

#include "content/models/cars/cars.h"
#include "content/models/kit/kit.h"

// The pieces that all vehicles are put together from.
namespace Content::Cars {

/// A vehicle in the making: a rounded tub with a face, on wheels. Parts are added with `+=`.
struct Coachwork {
  struct Tub {
    Color paint;
    float length = 3.4f;
    float width = 1.84f;
    float floor = 0.34f;
    float height = 0.82f;
    float roundness = 0.3f;
    Color bumpers = Palette::kChrome;
  };
  struct Wheels {
    float radius = 0.5f;
    float width = 0.44f;
    /// Where the axles are, as shares of half the length.
    std::vector<float> axles{0.6f, -0.6f};
    Color hub = Palette::kChrome;
    /// The tub's paint unless given.
    std::optional<Color> mudguards;
  };
  struct Cabin {
    float rear = -1.05f;
    float front = 0.8f;
    float height = 0.72f;
    /// How much shorter than its foot the roof is at either end.
    float frontRake = 0.38f;
    float rearRake = 0.26f;
    int sideWindows = 2;
    std::optional<Color> roof;
  };

  Coachwork(Tub tubShape, Wheels wheelShape);

  Coachwork& operator+=(const Model& part);
  float Belt() const { return tub.floor + tub.height; }
  float Nose() const { return tub.length / 2.f; }

  // Each of these leaves `roof` at its own top.
  Coachwork& AddCabin(Cabin cabin);
  /// A round glass top over the middle.
  Coachwork& AddBubble(float length, float height, std::optional<Color> cap = {});
  /// A closed box on the tub, from the tail to `front`.
  Coachwork& AddBox(float front, float height, Color color);

  /// A decal on both doors.
  Coachwork& OnDoors(const Model& decal);
  /// A decal on the bonnet, `inset` behind the nose.
  Coachwork& OnBonnet(const Model& decal, float inset = 0.55f);
  Coachwork& OnRoof(const Model& part) { return *this += part.At(roof); }
  Coachwork& AddLightBar(Color left, Color right);

  /// With wheels that can turn.
  CarDesign Finish(std::string name) const;
  /// All in one mesh, with plainer wheels.
  CarDesign FinishAsTraffic(std::string name) const;

  Tub tub;
  Wheels wheels;
  Model model;
  Vec3 roof;
  std::optional<Vec3> lightBar;
  std::optional<Vec3> deck;

 private:
  Model Axle(int sides) const;
  std::vector<Vec3> AxlePlaces() const;
  Model WholeWith(const Model& axle) const;
};

Coachwork Saloon(Color paint, std::optional<Color> roof = {});
Coachwork Beetle(Color paint, std::optional<Color> cap = {});
Coachwork Minibus(Color paint, Color roof);
Coachwork Racer(Color paint, Color wing);
Coachwork Jeep(Color paint, Color roof);
Coachwork Pickup(Color paint, float wheelRadius);
Coachwork Veteran(Color paint, Color mudguards, Color roof);
/// A cab in front and nothing yet behind it.
Coachwork Lorry(Color paint, Color roof = Palette::kWhite);

Model Suitcase(Vec3 size, Color color);
/// A lying drum with two hoops, along z.
Model Tank(float radius, float length, Color color, Color hoops);

std::vector<CarDesign> Taxis();
std::vector<CarDesign> PoliceCars();
std::vector<CarDesign> FireTrucks();

}  // namespace Content::Cars
