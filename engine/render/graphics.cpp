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

struct Graphics::State {
  void ChooseTarget();
  void PaintCameras();
  void Paint(const Camera& camera);
  void Paint(const std::vector<Batch>& batches);
  void PaintScreen();

  Gl::Device device;
  Gl::SceneUniforms uniforms;
  Gl::MeshPainter meshPainter{device};
  Gl::QuadPainter quadPainter{device};
  Gl::SkyPainter skyPainter{device};
  std::optional<Gl::MultisampleTarget> multisampled;
  DrawQueue queue;
  QuadList screenQuads;
  std::optional<Gl::Fence> lastFrame;
};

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
  const std::vector<Camera*> cameras = Camera::All();
  const auto coversAll = [](const Camera* camera) { return camera->background != Camera::Background::Keep; };
  // Whatever comes before the last camera with a background of its own would only be painted over.
  auto first = std::find_if(cameras.rbegin(), cameras.rend(), coversAll).base();

  if (multisampled) multisampled->Bind();
  if (first == cameras.begin()) {
    Clear(Colors::kBlack);
  } else {
    --first;
  }
  std::for_each(first, cameras.end(), [this](const Camera* camera) { Paint(*camera); });
  if (multisampled) multisampled->Resolve();
}

void Graphics::State::Paint(const Camera& camera) {
  queue.Gather(camera);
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
  screenQuads.Clear();
  try {
    OnDrawScreen(screenQuads);
  } catch (const std::exception& error) {
    Log::Error("Cannot draw the interface: {}", error.what());
  }

  Mat4 toClip = glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y);
  toClip[2] = Vec4(0.f);  // The screen has no depth: a picture that is turned out of its plane stays whole.
  // Quads that overlap nothing between them are painted in one call, as the interface is made of many small pieces.
  const QuadList gathered = screenQuads.Gathered();
  quadPainter.Begin(gathered.Quads(), toClip);
  int first = 0;
  for (const QuadList::Run& run : gathered.Runs()) {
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
  _state->device.BeginFrame();
  _state->ChooseTarget();
  glViewport(0, 0, Screen::Width(), Screen::Height());
  _state->PaintCameras();
  _state->PaintScreen();
  _state->lastFrame.emplace();
}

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
