#include "game/services/SingletonHolder.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace game::services {
namespace {

struct Entry {
  void* piece;
  ResetScope scope;
  ResetRegistry::ResetFunction reset;
};

struct Registry {
  std::mutex lock;
  std::vector<Entry> entries;  // in the order listed
};

// Never destroyed: a static that goes away at exit after it would still take itself off the list.
Registry& List() {
  static Registry* const registry = new Registry();
  return *registry;
}

std::vector<Entry> Listed() {
  Registry& registry = List();
  std::lock_guard<std::mutex> guard(registry.lock);
  return registry.entries;
}

void ResetScopeNewestFirst(ResetScope scope) {
  // The resets run outside the lock: one may use a singleton for the first time, which lists it.
  const std::vector<Entry> listed = Listed();
  for (auto entry = listed.rbegin(); entry != listed.rend(); ++entry) {
    if (entry->scope != scope) continue;
    // A reset before this one may have taken this piece away with what it dropped.
    if (!ResetRegistry::Contains(entry->piece)) continue;
    entry->reset(entry->piece);
  }
}

}  // namespace

void ResetRegistry::Add(void* piece, ResetScope scope, ResetFunction reset) {
  Registry& registry = List();
  std::lock_guard<std::mutex> guard(registry.lock);
  const bool listed = std::any_of(registry.entries.begin(), registry.entries.end(),
                                  [piece](const Entry& entry) { return entry.piece == piece; });
  if (!listed) registry.entries.push_back({piece, scope, reset});
}

void ResetRegistry::Remove(const void* piece) {
  Registry& registry = List();
  std::lock_guard<std::mutex> guard(registry.lock);
  std::erase_if(registry.entries, [piece](const Entry& entry) { return entry.piece == piece; });
}

void ResetRegistry::ResetLaunch() { ResetScopeNewestFirst(ResetScope::Launch); }

void ResetRegistry::ResetAll() {
  ResetScopeNewestFirst(ResetScope::Launch);
  ResetScopeNewestFirst(ResetScope::Run);
}

std::size_t ResetRegistry::Count(ResetScope scope) {
  Registry& registry = List();
  std::lock_guard<std::mutex> guard(registry.lock);
  return static_cast<std::size_t>(
      std::count_if(registry.entries.begin(), registry.entries.end(),
                    [scope](const Entry& entry) { return entry.scope == scope; }));
}

bool ResetRegistry::Contains(const void* piece) {
  Registry& registry = List();
  std::lock_guard<std::mutex> guard(registry.lock);
  return std::any_of(registry.entries.begin(), registry.entries.end(),
                     [piece](const Entry& entry) { return entry.piece == piece; });
}

}  // namespace game::services
