/*
 * Opens an SDL window, makes a renderer on it and hands that to the base class; the other methods
 * reach it through `sdl()`. A constructor that throws never gets its destructor run, so each
 * failure after the video subsystem has started undoes the earlier steps itself before throwing.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

WindowRenderer::WindowRenderer(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no display available (") + SDL_GetError() + ")");
  }
  // SDL falls back to drivers that draw nowhere when there is no display; a window there would be
  // invisible, so it counts as no display unless someone asked for that driver by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  // SDL returns null when no driver is set, and a std::string can't be built from null.
  std::string name = driver ? driver : "";
  if ((name == "offscreen" || name == "dummy") && !(wanted && name == wanted)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display found");
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    // The message is copied before the cleanup, since later SDL calls may replace it.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window (" + why + ")");
  }
  SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  accelerated_ = r != nullptr;
  // The fallback doesn't ask for vsync, so presenting may not pace the frames here.
  if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot create a renderer for the window (" + why + ")");
  }
  Attach(r);
}

WindowRenderer::~WindowRenderer() {
  // The renderer was made on this window, so the base lets go of it while the window still exists.
  // The video subsystem goes last, matching the one init in the constructor.
  Detach();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int WindowRenderer::Width() const {
  int w = 0, h = 0;
  // Asks the renderer, not the window: with high DPI allowed, an 800 x 600 window on a 2x display
  // can have 1600 x 1200 pixels of output.
  SDL_GetRendererOutputSize(sdl(), &w, &h);
  return w;
}

int WindowRenderer::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl(), &w, &h);
  return h;
}

void WindowRenderer::Present() { SDL_RenderPresent(sdl()); }

bool WindowRenderer::SavePng(const std::string& path) {
  int w = Width();
  int h = Height();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  // No file is written when reading the pixels back fails. SDL_image reports through SDL's error
  // string, so the log line below covers both failures.
  bool ok = SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) engine::Log::Error("Stonewatch: cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
