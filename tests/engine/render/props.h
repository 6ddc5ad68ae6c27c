#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

/// A square of side 2 in the xy plane that faces south.
inline MeshData Square(Vertex look = {}) {
  MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
  look.normal = -kForward;
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    look.position = {corner, 0.f};
    look.uv = corner * 0.5f + 0.5f;
    square.vertices.push_back(look);
  }
  return square;
}

inline GameObject& ObjectAt(Vec3 position) {
  return GameObject::Create("Prop").transform.SetPosition(position).gameObject;
}

/// An unlit square. All of them share a mesh.
inline MeshRenderer& AddSquare(Vec3 position, Color color = Colors::kWhite) {
  static const MeshPtr mesh = Mesh::Create(Square());
  MeshRenderer& square = ObjectAt(position).Add<MeshRenderer>(mesh, MakeMaterial({.shading = Shading::Unlit}));
  square.tint = color;
  return square;
}

/// At the origin, looking north at a black background.
inline Camera& AddCamera() {
  Camera& camera = ObjectAt(kZero).Add<Camera>();
  camera.background = Camera::Background::Solid;
  camera.backgroundColor = Colors::kBlack;
  return camera;
}
