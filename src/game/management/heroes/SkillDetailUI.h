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

/// The skill detail panel: the skill's picture, its non-zero stats at its level with their units,
/// its name and text, level, learned or locked look and upgrade prices. Opened from a skill icon of
/// the hero screens and, in battle, from a skill button's info.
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
  /// The float's shortest text that reads back as the same value (12.5, 10).
  static std::string FormatGeneral(float value);

  /// Fills the panel for `skill` of `hero`: `picture` when given, else the skill's own picture; the
  /// stat rows, name, text, level, the learned or locked look and the prices. `skillID` > 0 moves the
  /// arrow to that skill position (the battle passes 0). The hero screens' icon is not built yet, so
  /// no icon is passed.
  void SetSkillDetail(const std::shared_ptr<data::SkillModel>& skill,
                      const std::shared_ptr<data::CharacterModel>& hero, int skillID,
                      const std::optional<engine::Sprite>& picture);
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
};

}  // namespace game::management
