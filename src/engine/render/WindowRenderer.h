#pragma once

#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace engine {

/// Draws into a resizable SDL2 window, hardware-accelerated where a driver offers it, else with
/// SDL's software renderer. Owns the window and SDL's video subsystem for its lifetime.
class WindowRenderer : public SdlRenderer {
 public:
  /// Opens a window of `width` x `height` pixels; throws std::runtime_error naming SDL's reason
  /// (for example when there is no display).
  WindowRenderer(const std::string& title, int width, int height);
  ~WindowRenderer() override;

  int Width() const override;
  int Height() const override;
  bool SavePng(const std::string& path) override;
  /// The SDL window (input uses its id).
  SDL_Window* window() const { return window_; }
  /// True when the renderer is hardware-accelerated.
  bool accelerated() const { return accelerated_; }

 protected:
  void Present() override;

 private:
  SDL_Window* window_ = nullptr;
  bool accelerated_ = false;
};

}  // namespace engine
