/*
 * Fills the boss skill window with one cell per skill, growing the row of cells by cloning the
 * first one, and sets the window's labels. Start does both once; later loads reuse the cells in
 * cells_.
 */
#include "game/live/ListBossSkillUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossSkillCellUI.h"
#include "game/services/Lang.h"
#include "game/services/TextCase.h"
#include "game/shell/popups/PopupController.h"

namespace game::live {

void ListBossSkillUI::Start() {
  LoadListSkillDetail();
  const services::Lang& lang = *services::Lang::getInstance();
  if (langTitle) langTitle->text = services::UpperCase(lang.getString("boss_skill"));
  if (langBossSkillInfo) langBossSkillInfo->text = lang.getString("boss_select_skill");
  if (langClose) langClose->text = lang.getString("close");
}

void ListBossSkillUI::LoadListSkillDetail() {
  skillList = BossHunterManager::GetInstance()->skillList;
  BossSkillCellUI* first = skillCell.Get();
  if (!first) return;
  // The template takes slot 0, so cells_[i] belongs to skillList[i] and copying starts at the
  // second skill.
  if (cells_.empty()) cells_.emplace_back(first);
  for (size_t i = 0; i < skillList.size(); ++i) {
    if (i >= cells_.size()) {
      BossSkillCellUI* copy =
          engine::Instantiate(first, contentList ? contentList->transform() : first->transform()->parent());
      copy->transform()->SetLocalScale(engine::Vector2::one());
      copy->gameObject()->name = "Skill" + std::to_string(i);
      cells_.emplace_back(copy);
    }
    if (BossSkillCellUI* cell = cells_[i].Get()) {
      // Set both ways because a copy takes over the template's active state. A null skill hides
      // its cell but keeps its slot.
      cell->gameObject()->SetActive(skillList[i] != nullptr);
      if (skillList[i]) cell->SetSkillData(*skillList[i]);
    }
  }
}

void ListBossSkillUI::CloseAction() {
  if (auto* popup = GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    // Without a PopupController on this object, the window is just switched off.
    gameObject()->SetActive(false);
  }
}

}  // namespace game::live
