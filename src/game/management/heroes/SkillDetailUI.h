#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::management {

class SkillUIController;

/// The skill detail panel: the skill's picture, its non-zero stats at its level with their units,
/// its name and text, level, learned or locked look, upgrade prices and the upgrade itself. Opened from
/// a skill icon of the hero screens and, in battle, from a skill button's info.
class SkillDetailUI : public engine::ComponentOf<SkillDetailUI> {
 public:
  /// One stat row: its row object, its value label and its caption.
  struct StatRow {
    engine::ObjectRef<engine::GameObject> row;
    engine::ObjectRef<engine::ui::Text> label;
    engine::ObjectRef<engine::ui::Text> caption;
  };

  /// How a stat row is named in the panel and which text key captions it.
  struct StatRowInfo {
    StatRow SkillDetailUI::*row;
    const char* rowName;      ///< the row object ("damageObj")
    const char* labelName;    ///< its value label ("lblDamage")
    const char* captionName;  ///< its caption label ("langDamage")
    const char* captionKey;   ///< the caption's text key ("damage")
  };
  /// Every stat row in the panel's order.
  static const std::array<StatRowInfo, 17>& StatRows();

  /// Two decimals without a leading zero ("#.00"): 0.5 gives ".50", 12 gives "12.00".
  static std::string FormatTwoDecimals(float value);
  /// The float as plain decimal text of up to seven significant digits, no grouping (12.5, 10, 0.35).
  static std::string FormatGeneral(float value);

  /// Whether `hero` has learned `skill`: its evolution, then its level, reach what the skill needs.
  static bool IsLearned(const data::SkillModel& skill, const data::CharacterModel& hero);

  /// Fills the panel for `skill` of `hero`, opened from `cell` (null from a battle button): `picture`
  /// when given, else the skill's own picture; the stat rows, name, text, level, the learned or
  /// locked look and the prices. `skillID` > 0 moves the arrow to that skill position (the battle
  /// passes 0, an upgrade's refill -1).
  void SetSkillDetail(const std::shared_ptr<data::SkillModel>& skill,
                      const std::shared_ptr<data::CharacterModel>& hero, SkillUIController* cell, int skillID,
                      const std::optional<engine::Sprite>& picture);
  /// The upgrade button: one level of the shown skill for its coins and gems at the current level.
  /// Only a learned skill below its cap of a main hero the player owns is upgraded; a shortage opens
  /// its alert (the coin shortage is also reported) and changes nothing. Pays, raises the level, saves
  /// the player and the hero's row in the same frame, refills the panel and its icon, counts the
  /// upgrade quest and plays the level-up sound.
  void UpgradeSkill();
  /// Writes the captions in the current language (each one present).
  void LoadLanguage();

  /// Captions follow the language each time the panel opens.
  void OnEnable() override;

  StatRow damage, slow, slowDuration, stun, repel, range, coolDown, damageBulf, rateBulf, armorBulf,
      bloodBulf, regainBulf, regainBulfPercent, critBulf, duarationBulf, bonusKill, castleRegainPercent;
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblDes;
  engine::ObjectRef<engine::ui::Text> lblLevel;
  engine::ObjectRef<engine::ui::Image> imgSkill;
  engine::ObjectRef<engine::GameObject> upgradeObj;
  engine::ObjectRef<engine::GameObject> btnUpgrade;
  engine::ObjectRef<engine::ui::Text> lblUpgradeCaption;
  engine::ObjectRef<engine::ui::Text> lblRequest;
  engine::ObjectRef<engine::ui::Text> lblUpgradeDetail;
  /// The price groups and their labels.
  engine::ObjectRef<engine::GameObject> goldUpgrade;
  engine::ObjectRef<engine::ui::Text> lblGoldUpgrade;
  engine::ObjectRef<engine::GameObject> gemUpgrade;
  engine::ObjectRef<engine::ui::Text> lblGemUpgrade;
  /// Caption of the upgrade group.
  engine::ObjectRef<engine::ui::Text> langUpgrade;
  /// The arrow pointing at the skill's icon; its parent's parent is the holder that moves.
  engine::ObjectRef<engine::GameObject> iconArrow;
  /// Where the arrow's holder goes for skill positions 1, 2, 3 (element position − 1).
  std::vector<engine::ObjectRef<engine::GameObject>> arroPos;
  std::shared_ptr<data::SkillModel> curSkill;
  std::shared_ptr<data::CharacterModel> curHero;
  /// The icon the panel was opened from, or none.
  engine::ObjectRef<SkillUIController> skillUI;

  /// Volume of the level-up sound.
  static constexpr float kUpgradeSoundVolume = 1.0f;

 private:
  /// Opens a shortage alert; over a running battle the alert holds it as the panel does.
  static void ShowShortage(bool coins);
};

}  // namespace game::management
