#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The part shared by the window and software back ends: both draw through an SDL_Renderer
/// (triangles with SDL_RenderGeometry, text as cached SDL_ttf textures tinted per draw).
class SdlRenderer : public Renderer {
 public:
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  void FillTriangles(const Vertex* vertices, int count) override;
  void DrawTextRun(const PlacedRun& run, Color tint) override;
  void DrawImage(const PixelImage& image, const RectF& dst, Color tint) override;
  void DrawImageRegion(const PixelImage& image, const RectF& src, const RectF& dst, Color tint, float degrees,
                       bool flipX) override;
  void SetClip(std::optional<RectF> clip) override;
  bool HoldsTexture(const PixelImage& image) const override;
  void SetViewport(std::optional<RectF> area) override;

 protected:
  SdlRenderer() = default;
  /// Hands over the SDL renderer to draw with (owned by this object from then on).
  void Attach(SDL_Renderer* renderer);
  /// Destroys the SDL renderer and every cached texture.
  void Detach();
  /// Shows the frame (windows); nothing for offscreen surfaces.
  virtual void Present() {}
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    // How far the texture's top sits above the run's top: a text that borrows a taller face keeps
    // DejaVu Sans' baseline, so its taller letters reach above the line.
    int rise = 0;
    long lastUsed = 0;
  };
  struct CachedImage {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    long lastUsed = 0;
  };
  /// The texture of `image`, made (or made again after a change) on first use; null when it can't be.
  SDL_Texture* TextureOf(const PixelImage& image);
  void DropTextCache();
  /// Drops the text textures the last frame did not draw (the asset caches' release call).
  int DropUndrawnTexts();

  SDL_Renderer* renderer_ = nullptr;
  std::map<std::tuple<std::string, int, bool>, CachedText> texts_;
  // The fonts' generation the cached texts were drawn with.
  long fontGeneration_ = 0;
  long frame_ = 0;
  EventToken releaseToken_;
  std::vector<int> indices_;
  // Pictures by id: a texture is made again only when the picture's version changes.
  std::map<uint64_t, CachedImage> images_;
};

}  // namespace engine
