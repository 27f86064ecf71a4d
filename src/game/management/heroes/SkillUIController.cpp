/*
 * Derives an icon's picture, level and locked look from a skill and its hero, and on a tap passes
 * that same pair to the detail popup. Until SetSkillData has stored a skill, SelectSkill does
 * nothing. The popup also receives the icon itself, so an upgrade made there can refresh it.
 */
#include "game/management/heroes/SkillUIController.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"

namespace game::management {

void SkillUIController::SetSkillData(const std::shared_ptr<data::SkillModel>& skill,
                                     const std::shared_ptr<data::CharacterModel>& hero) {
  curSkill = skill;
  curHero = hero;
  if (!skill) return;

  if (imgSkill && !skill->spritePath.empty()) {
    // A picture that fails to load leaves the current one in place.
    if (std::optional<engine::Sprite> picture = services::MPHelper::LoadSkillImage(skill->spritePath)) {
      imgSkill->sprite = std::move(picture);
    }
  }
  const bool mainHero = hero && !hero->isSupport;
  if (lblLevel) {
    lblLevel->gameObject()->SetActive(mainHero);
    lblLevel->text = "lv " + std::to_string(skill->level);
  }

  // Without a hero there is nothing to test against, so the skill shows as learned.
  const bool learned = !hero || SkillDetailUI::IsLearned(*skill, *hero);
  if (imgSkill) imgSkill->color = learned ? engine::Color::White() : engine::Color::Gray();
  if (lockObj) lockObj->SetActive(!learned);
  // Has to come after the level text is written above, or a locked skill would still show its
  // number.
  if (!learned && lblLevel) lblLevel->text.clear();
}

void SkillUIController::SelectSkill() {
  if (!curSkill || !popupSkillDetail) return;
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) {
    host->SetCurPopup(popupSkillDetail.Get());
  }
  // The popup lies over the icon that opened it.
  popupSkillDetail->transform()->SetAsLastSibling();
  if (!popupSkillDetail->activeSelf()) {
    if (auto* popup = popupSkillDetail->GetComponent<shell::PopupController>()) {
      popup->ShowPopup();
    } else {
      popupSkillDetail->SetActive(true);
    }
  }
  auto* panel = popupSkillDetail->GetComponent<SkillDetailUI>();
  if (!panel) return;
  // Empty when the icon has no image; the panel then falls back to the skill's own picture.
  const std::optional<engine::Sprite> picture = imgSkill ? imgSkill->sprite : std::optional<engine::Sprite>{};
  panel->SetSkillDetail(curSkill, curHero, this, skillID, picture);
}

}  // namespace game::management
