#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace game::data {
class BossHunterModel;
struct BossHunterDBModel;
struct BossHunterDetailModel;
}  // namespace game::data

namespace game::live {

/// The lobby's info panel: the chosen boss level's name, hit points, damage and armour, its rewards,
/// the player's record at that level, the boss's skill slots, and the play button with what stands
/// in its way (a boss still to come, a player level too low, a level not unlocked yet).
class BossInfoUI : public engine::ComponentOf<BossInfoUI> {
 public:
  /// The highest boss level.
  static constexpr int kMaxLevel = 9;
  /// Shown for a boss that is listed but not open yet.
  static constexpr const char* kComingSoon = "Coming soon...";

  /// Shows `model` at its `curLevel` (kept below the number of its levels).
  void SetBossHunterData(const std::shared_ptr<data::BossHunterModel>& model);
  /// Shows the kept record again, its `curLevel` first clamped into 1 to 9.
  void ReloadData();

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblHp;
  engine::ObjectRef<engine::ui::Text> lblDMG;
  engine::ObjectRef<engine::ui::Text> lblArmor;
  engine::ObjectRef<engine::ui::Text> lblWinLose;
  engine::ObjectRef<engine::ui::Text> lblCoinsBonus;
  engine::ObjectRef<engine::ui::Text> lblGemBonus;
  std::vector<engine::ObjectRef<engine::GameObject>> listSkill;
  engine::ObjectRef<engine::ui::Button> btnPlay;
  /// Its child "Text" states the requirement.
  engine::ObjectRef<engine::GameObject> requestLevel;

  std::shared_ptr<data::BossHunterModel> curBoss;
  std::shared_ptr<data::BossHunterDetailModel> _bossDetailModel;
  std::shared_ptr<data::BossHunterDBModel> _bossDBModel;

 private:
  void Show(bool keepBelowLevelCount);
  void SetRequest(const std::string& text);
};

}  // namespace game::live
