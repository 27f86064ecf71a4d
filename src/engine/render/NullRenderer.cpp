/*
 * Refuses to save a picture: it logs an error and returns false.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace engine {

bool NullRenderer::SavePng(const std::string& path) {
  engine::Log::Error("Stonewatch: the null renderer has no pixels to write to " + path);
  return false;
}

}  // namespace engine
