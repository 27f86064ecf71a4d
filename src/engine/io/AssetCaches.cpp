/*
 * Keeps one process-wide list of release calls, edited by token id and run in the order added,
 * after the fonts, to sum what was dropped.
 */
#include "engine/io/AssetCaches.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Fonts.h"

namespace engine {
namespace {

struct Release {
  uint64_t id;
  std::function<int()> call;
};

struct Registry {
  std::vector<Release> releases;
  uint64_t nextId = 0;
};

// Built on first call, so a cache registering during static initialisation finds it ready.
Registry& Caches() {
  static Registry registry;
  return registry;
}

}  // namespace

int AssetCaches::UnloadUnusedAssets() {
  // A copy, so a release call that adds or removes a cache does not disturb the walk.
  const std::vector<Release> releases = Caches().releases;
  int dropped = Fonts::CloseUnused();
  // A call removed mid-walk still runs from the copy, so what it captured must outlive the walk.
  for (const Release& release : releases) dropped += release.call();
  return dropped;
}

EventToken AssetCaches::Add(std::function<int()> release) {
  Registry& registry = Caches();
  // Ids count up from 1 without reuse, so a stale token matches nothing in `Remove`.
  const EventToken token{++registry.nextId};
  registry.releases.push_back({token.id, std::move(release)});
  return token;
}

void AssetCaches::Remove(EventToken token) {
  auto& releases = Caches().releases;
  releases.erase(std::remove_if(releases.begin(), releases.end(),
                                [token](const Release& release) { return release.id == token.id; }),
                 releases.end());
}

}  // namespace engine
