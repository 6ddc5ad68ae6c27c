#pragma once

#include "engine/render/camera.h"

/// What an orthographic camera sees, in world units.
namespace Lumo::GetScreen {

/// The main camera, else the one named "Main Camera", else the first. The functions below that take no camera use it.
Ref<Camera> FindCamera();

Vec3 MinWorld(const Camera& camera);
Vec3 MaxWorld(const Camera& camera);

inline float Left() { return MinWorld(*FindCamera()).x; }
inline float Right() { return MaxWorld(*FindCamera()).x; }
inline float Bottom() { return MinWorld(*FindCamera()).y; }
inline float Top() { return MaxWorld(*FindCamera()).y; }
inline float Width() { return Right() - Left(); }
inline float Height() { return Top() - Bottom(); }

inline Vec3 ScreenToWorldPoint(Vec3 point) { return FindCamera()->ScreenToWorldPoint(point); }
inline Vec2 WorldToScreenPoint(Vec3 point) { return FindCamera()->WorldToScreenPoint(point); }

}  // namespace Lumo::GetScreen
