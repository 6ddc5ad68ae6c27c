#pragma once

#include <glm/mat3x2.hpp>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"

struct SkeletonPose;

/// The look of one figure: its skin, its tint and the way it faces.
class Skeleton {
 public:
  /// One picture of a posed figure.
  struct Piece {
    const SkeletonData::Attachment* attachment;
    glm::mat3x2 placement;  ///< From the sprite's pixels about its pivot to the figure's.
    Color color;
  };

  /// Wears the first skin.
  explicit Skeleton(const SkeletonData& data);

  const SkeletonData& Data() const { return _data; }
  /// Empty when the data has no skins.
  std::string_view SkinName() const { return _skin->name; }
  /// Shows at once, in every slot. An unknown name is logged and changes nothing.
  void SetSkin(std::string_view name);

  /// From back to front.
  std::vector<Piece> Pieces(const SkeletonPose& pose) const;

  /// At 1 the figure looks along its object's x axis, at -1 the other way.
  float scaleX = 1.f;
  /// Multiplies every picture: black makes a silhouette.
  Color color = Colors::kWhite;

 private:
  const SkeletonData& _data;
  const SkeletonData::Skin* _skin;
};
