#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/data/records/SkillModel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game::live {

class BossSkillCellUI;

/// The lobby's skill window: every boss skill, one cell each, with its name, description and picture.
class ListBossSkillUI : public engine::ComponentOf<ListBossSkillUI> {
 public:
  /// Fills the list and the labels.
  void Start() override;
  /// One cell per skill of the boss-hunter records: the first cell itself for the first skill, copies
  /// of it under `contentList` for the others (made once, refilled on later calls).
  void LoadListSkillDetail();
  /// Closes the window.
  void CloseAction();

  data::SkillList skillList;
  /// The first cell, also the template of the others.
  engine::ObjectRef<BossSkillCellUI> skillCell;
  engine::ObjectRef<engine::GameObject> contentList;
  engine::ObjectRef<engine::ui::Text> langTitle;
  engine::ObjectRef<engine::ui::Text> langBossSkillInfo;
  engine::ObjectRef<engine::ui::Text> langClose;

 private:
  std::vector<engine::ObjectRef<BossSkillCellUI>> cells_;
};

}  // namespace game::live
