#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/anim/VectorLine.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Drawable2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// The bands beside (or above and below) the game's area when the window has another shape.
const Color kBandColor = Color::FromBytes(0, 0, 0);
}  // namespace

RenderSystem::RenderSystem(App&, std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {
  renderer_->SetReleaseArtPixels(true);
  Screen::SetSize(renderer_->Width(), renderer_->Height());
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::OnInput() { Screen::SetSize(renderer_->Width(), renderer_->Height()); }

void RenderSystem::OnRender() {
  CameraShake::Advance(Time::deltaTime());
  Screen::SetSize(renderer_->Width(), renderer_->Height());
  // What is in view is known with or without pixels: enemies switch their colliders on by it.
  Drawable2D::UpdateVisibility(Camera::main());
  // Headless runs skip the drawing walk: nothing would be seen, and long simulated battles stay fast.
  if (renderer_->ProducesPixels()) DrawFrame(*renderer_);
  ++frames_;
}

void RenderSystem::DrawFrame(Renderer& renderer) {
  Camera* cam = Camera::main();
  const Color clear = cam ? cam->backgroundColor : Color::FromBytes(34, 40, 49);
  const RectF area = Screen::area();
  const bool banded =
      area.w < static_cast<float>(renderer.Width()) || area.h < static_cast<float>(renderer.Height());
  if (banded) {
    // The window is another shape than the game: plain bands around the game's area, which is
    // cleared and drawn into as if it were the whole window.
    renderer.BeginFrame(kBandColor);
    renderer.SetViewport(area);
    renderer.FillRect({0.0f, 0.0f, area.w, area.h}, clear);
  } else {
    renderer.BeginFrame(clear);
  }
  if (cam) {
    DrawWorld(renderer, *cam);
  } else {
    VectorLine::DrawAll(renderer);
  }
  ui::UISystem::DrawCanvases(renderer);
  if (banded) renderer.SetViewport(std::nullopt);
  renderer.EndFrame();
}

void RenderSystem::DrawWorld(Renderer& renderer, const Camera& camera) {
  std::vector<Drawable2D*> items;
  for (Drawable2D* d : Drawable2D::All()) {
    if (!d->gameObject() || !d->isActiveAndEnabled() || d->gameObject()->destroyRequested()) continue;
    items.push_back(d);
  }
  std::vector<std::pair<float, Drawable2D*>> keyed;
  keyed.reserve(items.size());
  for (Drawable2D* d : items) keyed.emplace_back(d->DepthY(), d);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.second->sortingLayer != b.second->sortingLayer)
      return a.second->sortingLayer < b.second->sortingLayer;
    if (a.second->sortingOrder != b.second->sortingOrder)
      return a.second->sortingOrder < b.second->sortingOrder;
    return a.first > b.first;  // farther up the field is drawn first
  });
  for (const auto& [y, d] : keyed) d->Draw(renderer, camera);
  // Screen-space lines lie over the world and under the UI.
  VectorLine::DrawAll(renderer);
}

bool RenderSystem::Screenshot(const std::string& path) {
  // Screenshots always come from the software renderer, so they look the same with or without a window.
  if (dynamic_cast<SoftwareRenderer*>(renderer_.get()) && frames_ > 0) return renderer_->SavePng(path);
  try {
    SoftwareRenderer sw(Screen::windowWidth(), Screen::windowHeight());
    sw.CollectPlaceholderNames(true);
    DrawFrame(sw);
    screenshotPlaceholders_ = sw.placeholderNames();
    return sw.SavePng(path);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Stonewatch: cannot take a screenshot: ") + e.what());
    return false;
  }
}

}  // namespace engine
