/*
 * A counter held in preferences: read, add, store, then save, so an absent key's first call
 * returns 1.
 */
#include "game/services/PreferenceCounter.h"

#include "engine/io/PlayerPrefs.h"

namespace game::services {

int IncrementPreference(const char* key) {
  const int count = engine::PlayerPrefs::GetInt(key, 0) + 1;
  engine::PlayerPrefs::SetInt(key, count);
  engine::PlayerPrefs::Save();
  return count;
}

}  // namespace game::services
