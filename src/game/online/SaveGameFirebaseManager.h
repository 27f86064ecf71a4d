#pragma once

#include "engine/core/Component.h"
#include "game/services/Singleton.h"

namespace game::online {

/// The keeper of the hosted-database mirror of the player's tables. The mirror itself (sign-in, the
/// first download into the local tables, the uploads) is not built yet; until it is, the manager holds
/// only the flag the start-up hooks wait on. Reached through `services::Singleton`, which makes it
/// when none exists.
class SaveGameFirebaseManager
    : public engine::ComponentOf<SaveGameFirebaseManager, services::Singleton<SaveGameFirebaseManager>> {
 public:
  /// True once the mirror has nothing left to download: it is switched off, already in step, its
  /// first download has been written into the local tables, or its sign-in failed. False only while
  /// a first download runs. With the mirror off (always, so far) it is true from the start.
  bool SaveToserver = true;
};

}  // namespace game::online
