#pragma once

#include <string>

struct SDL_Window;

namespace engine {

class App;

/// How an app shows itself.
struct PresentationOptions {
  enum class Backend { Window, Software, Null };
  Backend backend = Backend::Null;
  int width = 540;
  int height = 960;
  std::string title = "Stonewatch";
};

/// Adds the input, UI, world-press (`ColliderPressSystem`) and render systems to `app` in that order. The
/// window back end opens a window and throws std::runtime_error with the reason when it can't (no display);
/// the software back end draws offscreen (screenshots); the null back end draws nothing (tests).
void InstallPresentation(App& app, const PresentationOptions& options);

}  // namespace engine
