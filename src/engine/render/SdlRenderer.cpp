#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/AssetCaches.h"
#include "engine/render/Fonts.h"

namespace engine {

namespace {

// Texts not drawn for this many frames are dropped from the cache (counters change every frame).
constexpr long kTextKeepFrames = 120;
constexpr size_t kTextCacheLimit = 4096;

SDL_Color ToSdl(Color c) {
  return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// `text` drawn in white by `font`, as 32-bit ARGB whatever SDL_ttf chose.
SurfacePtr RenderWhite(TTF_Font* font, const std::string& text) {
  SurfacePtr s(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
    s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  return s;
}

// Lays the white ARGB `piece` into `out` at (x, y), keeping the stronger coverage where the two
// overlap (a letter's overhang into its neighbour's box).
void Compose(const SDL_Surface& piece, SDL_Surface& out, int x, int y) {
  for (int row = 0; row < piece.h; ++row) {
    const int oy = y + row;
    if (oy < 0 || oy >= out.h) continue;
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(piece.pixels) +
                                                         static_cast<size_t>(row) * piece.pitch);
    auto* to =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out.pixels) + static_cast<size_t>(oy) * out.pitch);
    for (int col = 0; col < piece.w; ++col) {
      const int ox = x + col;
      if (ox < 0 || ox >= out.w) continue;
      const uint32_t alpha = std::max(from[col] >> 24, to[ox] >> 24);
      to[ox] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
}

// `text` drawn in white, each stretch by the face the fonts give it, all on one baseline; `rise` is
// how far the surface's top must sit above the run's top for that baseline to fall where DejaVu Sans
// puts its own. Text of one DejaVu Sans stretch is drawn exactly as SDL_ttf draws it.
SurfacePtr RenderText(const std::string& text, int pixelSize, bool bold, int& rise) {
  rise = 0;
  TTF_Font* primary = Fonts::Get(pixelSize, bold);
  if (!primary) return nullptr;
  const std::vector<FaceSegment> segments = Fonts::Segments(text);
  if (segments.size() == 1 && segments.front().face == FontFace::DejaVuSans)
    return RenderWhite(primary, text);

  struct Piece {
    SurfacePtr surface;
    int ascent = 0;
  };
  std::vector<Piece> pieces;
  int baseline = TTF_FontAscent(primary);
  int below = TTF_FontHeight(primary) - baseline;
  int width = 0;
  for (const FaceSegment& segment : segments) {
    TTF_Font* font = Fonts::Get(segment.face, pixelSize, bold);
    if (!font) font = primary;
    // A stretch that draws nothing (a zero-width space alone) gives no surface and takes no room.
    SurfacePtr s = RenderWhite(font, text.substr(segment.begin, segment.end - segment.begin));
    if (!s) continue;
    const int ascent = TTF_FontAscent(font);
    baseline = std::max(baseline, ascent);
    below = std::max(below, s->h - ascent);
    width += s->w;
    pieces.push_back(Piece{std::move(s), ascent});
  }
  if (width == 0) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, baseline + below, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  SDL_FillRect(out.get(), nullptr, 0x00FFFFFFu);
  int x = 0;
  for (const Piece& piece : pieces) {
    Compose(*piece.surface, *out, x, baseline - piece.ascent);
    x += piece.surface->w;
  }
  rise = baseline - TTF_FontAscent(primary);
  return out;
}

}  // namespace

SdlRenderer::~SdlRenderer() { Detach(); }

void SdlRenderer::Attach(SDL_Renderer* renderer) {
  Detach();
  renderer_ = renderer;
  if (!renderer_) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  releaseToken_ = AssetCaches::Add([this] { return DropUndrawnTexts(); });
}

void SdlRenderer::Detach() {
  AssetCaches::Remove(releaseToken_);
  releaseToken_ = {};
  DropTextCache();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void SdlRenderer::DropTextCache() {
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
  texts_.clear();
  for (auto& [key, t] : images_) SDL_DestroyTexture(t.texture);
  images_.clear();
}

int SdlRenderer::DropUndrawnTexts() {
  int dropped = 0;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.lastUsed < frame_) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

void SdlRenderer::BeginFrame(Color clear) {
  if (!renderer_) return;
  ++frame_;
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  Present();
  // A picture not drawn for a while (a closed preview) gives its texture back.
  for (auto it = images_.begin(); it != images_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
  if (texts_.size() > 64) {
    for (auto it = texts_.begin(); it != texts_.end();) {
      if (frame_ - it->second.lastUsed > kTextKeepFrames || texts_.size() > kTextCacheLimit) {
        SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void SdlRenderer::FillTriangles(const Vertex* vertices, int count) {
  if (!renderer_ || count < 3) return;
  std::vector<SDL_Vertex> v(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    v[i].position = {vertices[i].x, vertices[i].y};
    v[i].color = ToSdl(vertices[i].color);
    v[i].tex_coord = {0, 0};
  }
  // Indices are passed even though they are sequential: without them SDL's software renderer
  // takes some pairs of triangles for rectangles and fills the wrong area.
  int n = count - count % 3;
  if (static_cast<int>(indices_.size()) < n) {
    for (int i = static_cast<int>(indices_.size()); i < n; ++i) indices_.push_back(i);
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), count, indices_.data(), n);
}

void SdlRenderer::DrawTextRun(const PlacedRun& run, Color tint) {
  if (!renderer_ || run.text.empty()) return;
  Color c = run.color * tint;
  if (c.a <= 0.0f) return;
  if (fontGeneration_ != Fonts::Generation()) {
    // Another face took over some letters: every text is drawn again with it.
    DropTextCache();
    fontGeneration_ = Fonts::Generation();
  }
  auto key = std::make_tuple(run.text, run.pixelSize, run.bold);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    // Rendered once in white and tinted per draw, so a colour change needs no new texture.
    CachedText t;
    SurfacePtr s = RenderText(run.text, run.pixelSize, run.bold, t.rise);
    if (!s) return;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s.get());
    t.w = s->w;
    t.h = s->h;
    if (!t.texture) return;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    it = texts_.emplace(key, t).first;
  }
  it->second.lastUsed = frame_;
  SDL_Color sc = ToSdl(c);
  SDL_SetTextureColorMod(it->second.texture, sc.r, sc.g, sc.b);
  SDL_SetTextureAlphaMod(it->second.texture, sc.a);
  SDL_FRect dst{std::round(run.x), std::round(run.y) - static_cast<float>(it->second.rise),
                static_cast<float>(it->second.w), static_cast<float>(it->second.h)};
  SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &dst);
}

bool SdlRenderer::HoldsTexture(const PixelImage& image) const {
  const auto it = images_.find(image.id);
  return it != images_.end() && it->second.texture && it->second.version == image.version;
}

SDL_Texture* SdlRenderer::TextureOf(const PixelImage& image) {
  if (!renderer_ || image.width < 1 || image.height < 1) return nullptr;
  if (const auto it = images_.find(image.id);
      it != images_.end() && it->second.texture && it->second.version == image.version) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  // Only a picture with its pixels can make a texture.
  if (image.argb.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
    return nullptr;
  CachedImage& cached = images_[image.id];
  if (cached.texture && cached.version != image.version) {
    SDL_DestroyTexture(cached.texture);
    cached.texture = nullptr;
  }
  if (!cached.texture) {
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!cached.texture) {
      images_.erase(image.id);
      return nullptr;
    }
    SDL_UpdateTexture(cached.texture, nullptr, image.argb.data(), image.width * 4);
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    // Pictures are drawn at many sizes: filtered, they stay smooth instead of blocky.
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    cached.version = image.version;
  }
  cached.lastUsed = frame_;
  return cached.texture;
}

void SdlRenderer::DrawImage(const PixelImage& image, const RectF& dst, Color tint) {
  if (dst.w <= 0 || dst.h <= 0) return;
  SDL_Texture* texture = TextureOf(image);
  if (!texture) return;
  SDL_Color sc = ToSdl(tint);
  SDL_SetTextureColorMod(texture, sc.r, sc.g, sc.b);
  SDL_SetTextureAlphaMod(texture, sc.a);
  SDL_FRect to{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyF(renderer_, texture, nullptr, &to);
}

void SdlRenderer::DrawImageRegion(const PixelImage& image, const RectF& src, const RectF& dst, Color tint,
                                  float degrees, bool flipX) {
  if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  SDL_Texture* texture = TextureOf(image);
  if (!texture) return;
  SDL_Color sc = ToSdl(tint);
  SDL_SetTextureColorMod(texture, sc.r, sc.g, sc.b);
  SDL_SetTextureAlphaMod(texture, sc.a);
  const SDL_Rect from{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                      static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
  const SDL_FRect to{dst.x, dst.y, dst.w, dst.h};
  if (degrees == 0.0f && !flipX) {
    SDL_RenderCopyF(renderer_, texture, &from, &to);
    return;
  }
  // SDL turns clockwise; our angles turn counter-clockwise on the screen.
  SDL_RenderCopyExF(renderer_, texture, &from, &to, -static_cast<double>(degrees), nullptr,
                    flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::SetClip(std::optional<RectF> clip) {
  if (!renderer_) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int x0 = static_cast<int>(std::floor(clip->x));
  int y0 = static_cast<int>(std::floor(clip->y));
  int x1 = static_cast<int>(std::ceil(clip->x + clip->w));
  int y1 = static_cast<int>(std::ceil(clip->y + clip->h));
  // SDL treats an empty clip rectangle as "no clip"; a one-pixel rectangle off-screen clips all.
  SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-10, -10, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::SetViewport(std::optional<RectF> area) {
  if (!renderer_) return;
  // A new viewport drops the clip, which SDL keeps relative to the viewport it was set in.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!area) {
    SDL_RenderSetViewport(renderer_, nullptr);
    return;
  }
  SDL_Rect r{static_cast<int>(std::lround(area->x)), static_cast<int>(std::lround(area->y)),
             std::max(1, static_cast<int>(std::lround(area->w))),
             std::max(1, static_cast<int>(std::lround(area->h)))};
  SDL_RenderSetViewport(renderer_, &r);
}

}  // namespace engine
