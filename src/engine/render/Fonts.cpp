#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

struct FontStore {
  bool triedInit = false;
  bool ttfReady = false;
  bool warned = false;
  struct OpenFont {
    std::unique_ptr<TTF_Font, FontDeleter> font;
    // Asked for since the last release of unused fonts.
    bool used = true;
  };
  std::map<std::pair<int, bool>, OpenFont> fonts;

  ~FontStore() {
    fonts.clear();
    if (ttfReady) TTF_Quit();
  }

  bool Ready() {
    if (!triedInit) {
      triedInit = true;
      ttfReady = TTF_Init() == 0;
      if (!ttfReady) Warn(std::string("SDL_ttf failed to start: ") + TTF_GetError());
    }
    return ttfReady;
  }

  void Warn(const std::string& what) {
    if (warned) return;
    warned = true;
    engine::Log::Error("Stonewatch: " + what + "; text is measured by estimate and not drawn.");
  }
};

FontStore& Store() {
  static FontStore store;
  return store;
}

std::mutex& Lock() {
  static std::mutex m;
  return m;
}

// The sizes a font is opened at are clamped so a runaway size can't exhaust memory.
constexpr int kMaxPixelSize = 512;

TTF_Font* GetLocked(int pixelSize, bool bold) {
  FontStore& s = Store();
  if (!s.Ready()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto key = std::make_pair(pixelSize, bold);
  auto it = s.fonts.find(key);
  if (it != s.fonts.end()) {
    it->second.used = true;
    return it->second.font.get();
  }
  TTF_Font* f = TTF_OpenFont(STONEWATCH_FONT_PATH, pixelSize);
  if (!f) {
    s.Warn(std::string("cannot open the font ") + STONEWATCH_FONT_PATH + ": " + TTF_GetError());
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  s.fonts.emplace(key, FontStore::OpenFont{std::unique_ptr<TTF_Font, FontDeleter>(f)});
  return f;
}

}  // namespace

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
  std::lock_guard<std::mutex> g(Lock());
  return GetLocked(pixelSize, bold);
}

TextSize Fonts::Measure(std::string_view text, int pixelSize, bool bold) {
  std::lock_guard<std::mutex> g(Lock());
  TTF_Font* f = GetLocked(pixelSize, bold);
  if (!f) {
    size_t glyphs = 0;
    for (unsigned char c : text) glyphs += (c & 0xC0) != 0x80;
    return {0.55f * pixelSize * static_cast<float>(glyphs), 1.17f * pixelSize};
  }
  int w = 0;
  int h = 0;
  if (!text.empty()) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(f))};
}

float Fonts::LineHeight(int pixelSize) {
  std::lock_guard<std::mutex> g(Lock());
  TTF_Font* f = GetLocked(pixelSize, false);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : 1.17f * pixelSize;
}

bool Fonts::Available() { return Get(12) != nullptr; }

void Fonts::CloseAll() {
  std::lock_guard<std::mutex> g(Lock());
  Store().fonts.clear();
}

int Fonts::CloseUnused() {
  std::lock_guard<std::mutex> g(Lock());
  FontStore& s = Store();
  int closed = 0;
  for (auto it = s.fonts.begin(); it != s.fonts.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      it = s.fonts.erase(it);
      ++closed;
    }
  }
  return closed;
}

}  // namespace engine
