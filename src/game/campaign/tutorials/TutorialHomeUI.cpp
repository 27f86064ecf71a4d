#include "game/campaign/tutorials/TutorialHomeUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/campaign/tutorials/HomeLesson.h"
#include "game/services/Lang.h"

namespace game::campaign {
namespace {

/// The panel that sends the player to the lesson of `step`; -1 for the steps taught elsewhere (the
/// quest lesson is found on the fight tab itself, the castle lesson through `ShowPopupEquipAllies`).
int PanelOfStep(int step) {
  switch (step) {
    case TutorialStep::EquipHero:
      return TutorialHomeUI::kPanelCastle;
    case TutorialStep::UpgradeHero:
      return TutorialHomeUI::kPanelHeroes;
    case TutorialStep::Craft:
      return TutorialHomeUI::kPanelCraft;
    case TutorialStep::EquipItems:
    case TutorialStep::UpgradeItems:
      return TutorialHomeUI::kPanelEquipItems;
    case TutorialStep::Treasure:
      return TutorialHomeUI::kPanelShop;
    default:
      return -1;
  }
}

}  // namespace

void TutorialHomeUI::ShowOnly(int panel) {
  for (size_t i = 0; i < listTutorialObj.size(); ++i) {
    if (listTutorialObj[i]) listTutorialObj[i]->SetActive(static_cast<int>(i) == panel);
  }
}

void TutorialHomeUI::ShowPopupTutorial() {
  if (langSkip) langSkip->text = services::Lang::getInstance()->getString("skip");
  const int step = HomeLesson::Step();
  ShowOnly(PanelOfStep(step));
  // The first two lessons cannot be skipped; from the quests on, the whole tutorial can.
  if (btnSkip) btnSkip->SetActive(step > TutorialStep::UpgradeHero);
}

void TutorialHomeUI::ShowPopupFight() {
  ShowOnly(kPanelFight);
  HomeLesson::SetShowMapTutorial(1);
}

void TutorialHomeUI::ShowPopupEquipAllies() { ShowOnly(kPanelCastle); }

void TutorialHomeUI::ShowPopupEquipItems() { ShowOnly(kPanelEquipItems); }

void TutorialHomeUI::SkipAllTutorial() { HomeLesson::SkipAll(gameObject()); }

}  // namespace game::campaign
