#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::data {
struct SkillModel;
}

namespace game::live {

/// One boss skill as a cell: its localized name and description and its picture. The lobby's skill
/// window and the battle header's skill slots are made of these.
class BossSkillCellUI : public engine::ComponentOf<BossSkillCellUI> {
 public:
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblDes;
  engine::ObjectRef<engine::ui::Image> imgSkill;

  /// Shows `skill`: the name "boss_skill_" + id and the description "boss_skill_des_" + id (each when
  /// its label is there), and the picture of its `spritePath` when it has one (none when the picture
  /// cannot be loaded).
  void SetSkillData(const data::SkillModel& skill);
};

}  // namespace game::live
