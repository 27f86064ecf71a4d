/*
 * Places the three skill buttons against one side of the battle screen and passes cool-down
 * requests on to the button with the given number. The side is read from the player preferences at
 * each placement and not kept here, so a changed setting shows only once UpdateSideArea runs
 * again.
 */
#include "game/battle/SkillGroupUI.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::battle {
namespace {

// "SKILL_AREA" 0 keeps the buttons under the right thumb; the settings switch it to 1 for the left.
constexpr int kRightEdge = 0;

}  // namespace

void SkillGroupUI::Awake() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::ui::RectTransform>();
}

void SkillGroupUI::Start() { UpdateSideArea(); }

void SkillGroupUI::UpdateSideArea() {
  // Looked up here too, so that placing the group also works before Awake has run.
  if (!_rectTransform) _rectTransform = GetComponent<engine::ui::RectTransform>();
  engine::ui::RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::SKILL_AREA, kRightEdge) == kRightEdge) {
    rect->SetAnchors({1.0f, 0.5f});
    // The offset is negative because the anchor is the right edge: -72 lies 72 units inside it,
    // mirroring +72 on the left.
    rect->SetAnchoredPosition({-kEdgeX, kEdgeY});
  } else {
    rect->SetAnchors({0.0f, 0.5f});
    rect->SetAnchoredPosition({kEdgeX, kEdgeY});
  }
}

void SkillGroupUI::ResetSkill(int skillID) {
  switch (skillID) {
    case 1:
      heroSkill1->CoundownSkill();
      break;
    case 2:
      heroSkill2->CoundownSkill();
      break;
    case 3:
      heroSkill3->CoundownSkill();
      break;
    default:
      break;
  }
}

}  // namespace game::battle
