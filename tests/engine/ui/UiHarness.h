#pragma once

#include <memory>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace engine::ui::testing {

// A headless app with the presentation systems on a null renderer of the given size.
struct UiHarness {
  explicit UiHarness(int width = 1080, int height = 1920) {
    app = std::make_unique<App>();
    PresentationOptions o;
    o.width = width;
    o.height = height;
    o.backend = PresentationOptions::Backend::Null;
    InstallPresentation(*app, o);
    Input::Reset();
    CameraShake::Reset();
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      app->Frame(1.0 / 60.0);
      if (auto e = app->TakeFirstError()) std::rethrow_exception(e);
    }
  }

  // Where an element is drawn: the middle of its screen rectangle (after a layout).
  static Vector2 CenterOf(GameObject* o) {
    Canvas::ForceUpdateCanvases();
    RectF r = o->GetComponent<RectTransform>()->ScreenRect();
    return {r.CenterX(), r.CenterY()};
  }

  // A press and release at the element's middle, through the raycast, in one frame.
  void Tap(GameObject* o) {
    Vector2 c = CenterOf(o);
    Input::Queue(InputEvent::Down(c.x, c.y));
    Input::Queue(InputEvent::Up(c.x, c.y));
    Frame();
  }

  std::unique_ptr<App> app;
};

}  // namespace engine::ui::testing
