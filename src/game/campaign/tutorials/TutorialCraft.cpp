#include "game/campaign/tutorials/TutorialCraft.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/management/crafting/ItemRecipeUI.h"

namespace game::campaign {

void TutorialCraft::OnEnable() {
  transform()->SetAsLastSibling();
  if (btnListRecipe) btnListRecipe->Press();
  SetText(langCraft, "craft");
  StopPulse(handObj.Get());
  Show(handObj, false);
  if (itemRecipe) itemRecipe->gameObject()->SetActive(false);
  if (btnCraftGuide) btnCraftGuide->gameObject()->SetActive(false);
  Show(btnSkip, false);
  OpenGuide();
}

void TutorialCraft::ChatArrived() {
  management::ItemRecipeUI* listed = itemRecipeInListItem.Get();
  // A list with nothing to craft has no lesson to give; the step stays for the next visit.
  if (!listed || !listed->GetCurRecipe() || !listed->gameObject()->activeInHierarchy()) {
    gameObject()->SetActive(false);
    return;
  }
  if (itemRecipe) {
    itemRecipe->SetRecipeData(listed->GetCurRecipe());
    itemRecipe->gameObject()->SetActive(true);
    PutOn(itemRecipe->gameObject(), listed->gameObject());
  }
  PutOn(handObj.Get(), listed->gameObject());
  Pulse(handObj.Get());
  Show(btnSkip, true);
}

void TutorialCraft::SelectRecipe() {
  if (!btnCraft || !btnCraftGuide) return;
  btnCraftGuide->gameObject()->SetActive(true);
  PutOn(btnCraftGuide->gameObject(), btnCraft->gameObject());
  if (engine::GameObject* hand = handObj.Get()) {
    const engine::ObjectRef<engine::GameObject> ref(hand);
    Glide(hand, PlaceOf(*hand, *btnCraft->gameObject()), kHandGlide, 0.0f, [ref] { Pulse(ref.Get()); });
  }
}

void TutorialCraft::CraftAction() {
  HomeLesson::AdvanceStep();
  HomeLesson::SetReadyTutorial(1);
  HomeLesson::SavePreferences();
  gameObject()->SetActive(false);
  // A tween of its own, not a routine or timed call of the guide: those stop or die with the hidden
  // guide, and the panel must come whatever became of it.
  engine::Tween::DelayedCall(kShowTabHeroDelay, [] { HomeLesson::ShowEquipItems(); });
}

void TutorialCraft::ShowTabHero() { HomeLesson::ShowEquipItems(); }

void TutorialCraft::SkipAllTutorial() { HomeLesson::SkipAll(gameObject()); }

}  // namespace game::campaign
