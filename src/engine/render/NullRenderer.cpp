#include "engine/render/NullRenderer.h"

#include <cstdio>

namespace engine {

bool NullRenderer::SavePng(const std::string& path) {
  std::fprintf(stderr, "Stonewatch: the null renderer has no pixels to write to %s\n", path.c_str());
  return false;
}

}  // namespace engine
