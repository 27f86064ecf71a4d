#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws nothing: tests and headless runs lay out and hit-test against its virtual size and can
/// read the draw counters.
class NullRenderer : public Renderer {
 public:
  /// A virtual surface of `width` x `height` pixels.
  NullRenderer(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void BeginFrame(Color) override {}
  void EndFrame() override {}
  void FillTriangles(const Vertex*, int) override {}
  void DrawTextRun(const PlacedRun&, Color) override {}
  void SetClip(std::optional<RectF>) override {}
  bool SavePng(const std::string& path) override;
  bool ProducesPixels() const override { return false; }
  /// Changes the virtual size (a simulated window resize).
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  int width_;
  int height_;
};

}  // namespace engine
