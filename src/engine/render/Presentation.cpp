/*
 * Builds the renderer that the options ask for, then adds the systems that use it. The renderer
 * comes first, so a window that fails to open throws while `app` is still untouched. Ownership of
 * the renderer passes to the render system at the end, and the input system gets only the window
 * pointer, null without a window.
 */
#include "engine/render/Presentation.h"

#include <memory>

#include "engine/core/App.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/ColliderPressSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/UISystem.h"

namespace engine {

void InstallPresentation(App& app, const PresentationOptions& options) {
  std::unique_ptr<Renderer> renderer;
  SDL_Window* window = nullptr;
  switch (options.backend) {
    case PresentationOptions::Backend::Window: {
      auto w = std::make_unique<WindowRenderer>(options.title, options.width, options.height);
      // Read before the move below, which leaves `w` empty.
      window = w->window();
      renderer = std::move(w);
      break;
    }
    case PresentationOptions::Backend::Software:
      renderer = std::make_unique<SoftwareRenderer>(options.width, options.height);
      break;
    case PresentationOptions::Backend::Null:
      renderer = std::make_unique<NullRenderer>(options.width, options.height);
      break;
  }
  app.GetOrAddSystem<InputSystem>(window);
  app.GetOrAddSystem<ui::UISystem>();
  app.GetOrAddSystem<ColliderPressSystem>();
  app.GetOrAddSystem<RenderSystem>(std::move(renderer));
}

}  // namespace engine
