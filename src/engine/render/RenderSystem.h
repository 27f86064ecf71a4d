#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class App;
class Camera;
class Renderer;

/// The app-wide render phase: keeps `Screen` at the renderer's size, advances the camera shake, and
/// draws each frame: the world's drawables through the main camera (by sorting layer, order and
/// depth), then the UI canvases on top.
class RenderSystem : public System {
 public:
  /// Draws `app` with `renderer` (a window, software or null back end).
  RenderSystem(App& app, std::unique_ptr<Renderer> renderer);
  ~RenderSystem() override;

  void OnInput() override;
  void OnRender() override;

  /// The back end in use.
  Renderer& renderer() { return *renderer_; }
  /// Number of frames drawn so far.
  int framesDrawn() const { return frames_; }
  /// Writes the current frame as a PNG drawn by the software renderer at the screen size (the last
  /// frame itself when the back end is the software renderer). False on failure.
  bool Screenshot(const std::string& path);
  /// The sprites the last screenshot drew as labelled placeholders (pictures the art lacks), by name.
  const std::vector<std::string>& screenshotPlaceholders() const { return screenshotPlaceholders_; }

  /// Draws the world and the UI into `renderer` as they stand now (a whole frame, begin to end).
  static void DrawFrame(Renderer& renderer);
  /// Draws what `camera` sees of the world (its drawables by sorting layer, order and depth), then the
  /// screen-space vector lines over it; no frame begin or end, no UI.
  static void DrawWorld(Renderer& renderer, const Camera& camera);

 private:
  std::unique_ptr<Renderer> renderer_;
  int frames_ = 0;
  std::vector<std::string> screenshotPlaceholders_;
};

}  // namespace engine
