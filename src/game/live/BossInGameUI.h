#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class SkeletonGraphic;
}
namespace engine::ui {
class Text;
}
namespace game::data {
class BossHunterModel;
}

namespace game::live {

class BossHunterAsset;
class BossSkillCellUI;

/// The boss-hunter battle's header: the hunted boss's name, its animated portrait, its level as stars
/// and the skills it uses in this battle. The header is where those skills are chosen: when it starts
/// it draws them from the boss-skill list into the boss record, and the battle's boss then uses exactly
/// these, in slot order. It starts with the battle scene, before the boss enters.
class BossInGameUI : public engine::ComponentOf<BossInGameUI> {
 public:
  /// How many draws a slot makes at most to find a skill not drawn yet in this battle.
  static constexpr int kMaxDraws = 4;

  /// Names the boss, sets its portrait (a boss without one keeps the portrait as it was), lights its
  /// stars and draws its skills. Nothing without a chosen boss.
  void Start() override;

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::SkeletonGraphic> bossSkeleton;
  /// Where the portraits come from.
  std::shared_ptr<const BossHunterAsset> bossHunterSkeleton;
  /// Its children are the level stars, in order.
  engine::ObjectRef<engine::GameObject> starsObj;
  std::optional<engine::Sprite> starOn;
  std::optional<engine::Sprite> starOff;
  /// The skill slots, in order.
  std::vector<engine::ObjectRef<BossSkillCellUI>> listSkill;
  /// The boss record of this battle, taken when the header starts.
  std::shared_ptr<data::BossHunterModel> curBossHunter;

 private:
  void SetPortrait();
  void ShowStars();
  void DrawSkills();
};

}  // namespace game::live
