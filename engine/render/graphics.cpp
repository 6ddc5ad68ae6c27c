#include "engine/render/graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/multisample_target.h"
#include "engine/render/gl/quad_painter.h"
#include "engine/render/gl/scene_uniforms.h"
#include "engine/render/gl/sky_painter.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace {

void Clear(std::optional<Color> color) {
  if (color) glClearColor(color->r, color->g, color->b, 1.f);
  glDepthMask(GL_TRUE);
  // With the stencil, which shares its memory, the depth is cleared without being read first.
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SetClip(const std::optional<Rect>& clip) {
  Gl::Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const glm::ivec2 low = glm::round(glm::clamp(clip->position, Vec2(0.f), Screen::Size()));
  const glm::ivec2 high = glm::round(glm::clamp(clip->Max(), Vec2(low), Screen::Size()));
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

namespace {

/// Tells one picture from another by everything that goes into it.
class PictureDigest {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Add(const T& value) {
    // Whole values, never the padding between members, which may differ between equal ones.
    static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t index = 0; index < sizeof(T); ++index) _value = (_value ^ bytes[index]) * 0x100000001B3u;
  }
  void Add(Vec2 value) { AddFloats(&value.x, 2); }
  void Add(Vec3 value) { AddFloats(&value.x, 3); }
  void Add(Vec4 value) { AddFloats(&value.x, 4); }
  void Add(Color value) { AddFloats(&value.r, 4); }
  void Add(const Mat4& value) {
    for (int column = 0; column < 4; ++column) Add(value[column]);
  }
  void Add(const QuadVertex& vertex) {
    Add(vertex.position);
    Add(vertex.texel);
    Add(vertex.color);
  }

  std::uint64_t Value() const { return _value; }

 private:
  void AddFloats(const float* values, int count) {
    for (int index = 0; index < count; ++index) Add(values[index]);
  }

  std::uint64_t _value = 0xCBF29CE484222325u;
};

}  // namespace

/// What one camera paints.
struct CameraPicture {
  const Camera* camera = nullptr;
  DrawQueue queue;
};

struct Graphics::State {
  /// Everything that the frame will paint, without touching the device.
  void Gather();
  std::uint64_t DigestOfGathered();
  void ChooseTarget();
  void PaintCameras();
  void Paint(const CameraPicture& picture);
  void Paint(const std::vector<Batch>& batches);
  void PaintScreen();

  Gl::Device device;
  Gl::SceneUniforms uniforms;
  Gl::MeshPainter meshPainter{device};
  Gl::QuadPainter quadPainter{device};
  Gl::SkyPainter skyPainter{device};
  std::optional<Gl::MultisampleTarget> multisampled;
  /// The cameras that are painted, in order, and whether a black screen comes first.
  std::vector<CameraPicture> pictures;
  std::size_t pictureCount = 0;
  bool clearsToBlack = false;
  QuadList screenQuads;
  QuadList gatheredScreenQuads;
  std::optional<Gl::Fence> lastFrame;
  /// Of the last picture painted; none until one is, or once it must be painted again.
  std::optional<std::uint64_t> paintedDigest;
  /// What the last gathered picture drew. It lives until the next is gathered, so that nothing new can take the
  /// address of something in it and be mistaken for it.
  std::vector<std::shared_ptr<const void>> drawn;
  bool painted = false;
};

void Graphics::State::Gather() {
  const std::vector<Camera*> cameras = Camera::All();
  const auto coversAll = [](const Camera* camera) { return camera->background != Camera::Background::Keep; };
  // Whatever comes before the last camera with a background of its own would only be painted over.
  auto first = std::find_if(cameras.rbegin(), cameras.rend(), coversAll).base();
  clearsToBlack = first == cameras.begin();
  if (!clearsToBlack) --first;

  pictureCount = 0;
  for (auto camera = first; camera != cameras.end(); ++camera) {
    if (pictures.size() <= pictureCount) pictures.emplace_back();
    CameraPicture& picture = pictures[pictureCount++];
    picture.camera = *camera;
    picture.queue.Gather(**camera);
  }

  screenQuads.Clear();
  try {
    OnDrawScreen(screenQuads);
  } catch (const std::exception& error) {
    Log::Error("Cannot draw the interface: {}", error.what());
  }
  // Quads that overlap nothing between them are painted in one call, as the interface is made of many small pieces.
  gatheredScreenQuads = screenQuads.Gathered();
}

std::uint64_t Graphics::State::DigestOfGathered() {
  std::vector<std::shared_ptr<const void>> nowDrawn;
  PictureDigest digest;
  const auto addTexture = [&](const Texture* texture) {
    digest.Add(reinterpret_cast<std::uintptr_t>(texture));
    if (!texture) return;
    digest.Add(texture->Revision());
    nowDrawn.push_back(texture->weak_from_this().lock());
  };
  const auto addBatches = [&](const std::vector<Batch>& batches) {
    digest.Add(batches.size());
    for (const Batch& batch : batches) {
      const MeshState& state = batch.state;
      digest.Add(reinterpret_cast<std::uintptr_t>(state.mesh));
      if (state.mesh) nowDrawn.push_back(state.mesh->weak_from_this().lock());
      addTexture(state.texture);
      digest.Add(state.textureMapping);
      digest.Add(static_cast<int>(state.shading));
      digest.Add(static_cast<int>(state.blend));
      for (const bool flag :
           {state.writesDepth, state.twoSided, state.mirrored, state.bent, state.fogged, batch.depthTest})
        digest.Add(flag);
      digest.Add(batch.first);
      digest.Add(batch.count);
    }
  };
  const auto addQuads = [&](std::span<const Quad> quads) {
    digest.Add(quads.size());
    for (const Quad& quad : quads) {
      for (const QuadVertex& corner : quad) digest.Add(corner);
    }
  };

  digest.Add(Screen::Width());
  digest.Add(Screen::Height());
  digest.Add(Quality::Level());
  digest.Add(clearsToBlack);
  digest.Add(pictureCount);
  for (std::size_t index = 0; index < pictureCount; ++index) {
    const CameraPicture& picture = pictures[index];
    digest.Add(static_cast<int>(picture.camera->background));
    digest.Add(picture.camera->backgroundColor);
    const View& view = picture.queue.GetView();
    digest.Add(view.viewProjection);
    digest.Add(view.eye);
    digest.Add(view.forward);
    digest.Add(view.bend.pivot);
    digest.Add(view.bend.curvature);
    digest.Add(view.bend.flatRadius);
    const Lighting& light = picture.queue.GetLighting();
    for (const Vec3& part : {light.toSun, light.sun, light.fromAbove, light.fromBelow}) digest.Add(part);
    for (const Color& part : {light.nightLights, light.horizon, light.zenith}) digest.Add(part);
    digest.Add(light.fogSlope);
    digest.Add(light.fogOffset);
    addBatches(picture.queue.Opaque());
    addBatches(picture.queue.Blended());
    digest.Add(picture.queue.Instances().size());
    for (const MeshInstance& instance : picture.queue.Instances()) {
      for (const Vec4& row : instance.rows) digest.Add(row);
      digest.Add(instance.color);
      digest.Add(instance.emission);
    }
    addQuads(picture.queue.Quads());
  }
  digest.Add(gatheredScreenQuads.Runs().size());
  for (const QuadList::Run& run : gatheredScreenQuads.Runs()) {
    addTexture(run.texture);
    digest.Add(static_cast<int>(run.blend));
    digest.Add(run.clip.has_value());
    if (run.clip) {
      digest.Add(run.clip->position);
      digest.Add(run.clip->size);
    }
    digest.Add(run.quadCount);
  }
  addQuads(gatheredScreenQuads.Quads());

  drawn = std::move(nowDrawn);
  return digest.Value();
}

void Graphics::State::ChooseTarget() {
  // A software rasteriser shades every sample, which would cost more than all the rest of the frame.
  const int samples = device.IsSoftware() ? 1 : Quality::Current().samples;
  const Gl::MultisampleTarget::Setup wanted{Screen::Width(), Screen::Height(), samples};
  if (wanted.samples == 1) {
    multisampled.reset();
  } else if (!multisampled || multisampled->GetSetup() != wanted) {
    multisampled.emplace(wanted);
  }
}

void Graphics::State::PaintCameras() {
  if (multisampled) multisampled->Bind();
  if (clearsToBlack) Clear(Colors::kBlack);
  for (std::size_t index = 0; index < pictureCount; ++index) Paint(pictures[index]);
  if (multisampled) multisampled->Resolve();
}

void Graphics::State::Paint(const CameraPicture& picture) {
  const DrawQueue& queue = picture.queue;
  const Camera& camera = *picture.camera;
  uniforms.Set(queue.GetView(), queue.GetLighting());
  meshPainter.Begin(queue.Instances());
  quadPainter.Begin(queue.Quads(), queue.GetView().viewProjection);

  switch (camera.background) {
    // The sky is painted over whatever the meshes leave.
    case Camera::Background::Sky: Clear(std::nullopt); break;
    case Camera::Background::Solid: Clear(camera.backgroundColor); break;
    case Camera::Background::Keep: Clear(std::nullopt); break;
  }
  Paint(queue.Opaque());
  if (camera.background == Camera::Background::Sky) skyPainter.Paint();
  Paint(queue.Blended());
}

void Graphics::State::Paint(const std::vector<Batch>& batches) {
  for (const Batch& batch : batches) {
    if (batch.state.mesh) {
      meshPainter.Paint(batch);
    } else {
      quadPainter.Paint(batch.state.texture, batch.state.blend, batch.depthTest, batch.first, batch.count);
    }
  }
}

void Graphics::State::PaintScreen() {
  Mat4 toClip = glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y);
  toClip[2] = Vec4(0.f);  // The screen has no depth: a picture that is turned out of its plane stays whole.
  quadPainter.Begin(gatheredScreenQuads.Quads(), toClip);
  int first = 0;
  for (const QuadList::Run& run : gatheredScreenQuads.Runs()) {
    SetClip(run.clip);
    quadPainter.Paint(run.texture, run.blend, false, first, run.quadCount);
    first += run.quadCount;
  }
  SetClip(std::nullopt);
}

Graphics::Graphics() : _state(std::make_unique<State>()) {
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Graphics::~Graphics() = default;

void Graphics::Draw() {
  // A software rasteriser queues what it is given and holds each queued frame's triangles, sorted into tiles, in
  // memory. Left to itself it would let frames pile up whenever nothing shows them, so none is begun before the last
  // is done. The game's logic for this frame has run meanwhile.
  if (_state->lastFrame) _state->lastFrame->Wait();
  _state->Gather();
  // A picture like the last one is not painted again: a screen where nothing moves costs next to nothing.
  const std::uint64_t digest = _state->DigestOfGathered();
  _state->painted = std::exchange(_state->paintedDigest, digest) != digest;
  if (!_state->painted) return;

  _state->device.BeginFrame();
  _state->ChooseTarget();
  glViewport(0, 0, Screen::Width(), Screen::Height());
  _state->PaintCameras();
  _state->PaintScreen();
  _state->lastFrame.emplace();
}

bool Graphics::Painted() const { return _state->painted; }

void Graphics::Invalidate() { _state->paintedDigest.reset(); }

void Graphics::Finish() { glFinish(); }

Pixmap Graphics::ReadPixels() {
  Pixmap image = Pixmap::Filled(Screen::Width(), Screen::Height(), Colors::kBlack);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

  // The device's rows run from the bottom.
  const std::ptrdiff_t rowBytes = image.width * Pixmap::kChannels;
  for (int row = 0; row < image.height / 2; ++row) {
    const auto upper = image.pixels.begin() + row * rowBytes;
    std::swap_ranges(upper, upper + rowBytes, image.pixels.end() - (row + 1) * rowBytes);
  }
  return image;
}

DrawStatistics Graphics::Statistics() const { return _state->device.Statistics(); }

bool Graphics::IsSoftware() const { return _state->device.IsSoftware(); }
