#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace game::services {

/// The packaged picture sheets by resource path ("Skills", "BossSkills", ...): each a list of named
/// pictures. The art set registers its sheets at start-up; `MPHelper::LoadSkillImage` reads them.
/// Main thread only.
class SpriteSheets {
 public:
  /// Makes `sprites` the pictures of the sheet at `path`, replacing an earlier sheet of that path.
  static void Register(const std::string& path, std::vector<engine::Sprite> sprites);
  /// Every picture of the sheet at `path`, in registration order; empty for an unknown sheet.
  static std::vector<engine::Sprite> LoadAll(const std::string& path);
  /// Forgets every sheet.
  static void Clear();
};

}  // namespace game::services
