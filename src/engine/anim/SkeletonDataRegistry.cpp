/*
 * Keeps one process-wide map from name to shared skeleton data.
 */
#include "engine/anim/SkeletonDataRegistry.h"

#include <map>

namespace engine {
namespace {

// Built on first call, so registration works even during static initialisation.
std::map<std::string, std::shared_ptr<const SkeletonData>>& Registry() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> registry;
  return registry;
}

}  // namespace

void SkeletonDataRegistry::Register(std::shared_ptr<const SkeletonData> data) {
  if (!data) return;
  // Holders of a replaced entry keep the old data alive through their own pointer.
  Registry()[data->name()] = std::move(data);
}

std::shared_ptr<const SkeletonData> SkeletonDataRegistry::Find(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

void SkeletonDataRegistry::Clear() { Registry().clear(); }

}  // namespace engine
