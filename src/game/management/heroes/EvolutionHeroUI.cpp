/*
 * Compares a hero with its next tier in a popup and, on the button press, buys that tier.
 * SetHeroData has to run first, because it stores the hero and the opening panel that
 * EvolutionHero works on. Both take the next tier from hero_tiers, so the price shown and the
 * price charged have the same source. EvolutionHero makes all its checks before it changes
 * anything, then alters balances, hero and database row inside one save batch, and only after that
 * refreshes the views.
 */
#include "game/management/heroes/EvolutionHeroUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/castle/CastleScreenViews.h"
#include "game/management/heroes/HeroTiers.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::management {
namespace {

using data::EvolutionLevel;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

std::string Money(double amount) { return services::MPHelper::FormatGameMoney(amount); }

// The labels are optional: an unbound one is skipped, so a popup layout may leave some out.
void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

/// Shows a price group with `amount` in its label while the amount is above 0.
void ShowPrice(const engine::ObjectRef<engine::GameObject>& group, int32_t amount) {
  // The label is written even when the amount is 0 and the group has just been hidden, so it holds
  // no old price when the group shows again.
  if (!group) return;
  group->SetActive(amount > 0);
  if (auto* label = group->GetComponentInChildren<engine::ui::Text>(true)) label->text = Money(amount);
}

/// "+" and next − current.
std::string Increase(float current, float next) { return "+" + Money(next - current); }

}  // namespace

void EvolutionHeroUI::SetHeroData(const std::shared_ptr<data::CharacterModel>& hero,
                                  HeroUIController* heroUI) {
  // These captions do not depend on the hero, so they are set before the null check and follow the
  // language even when the rest stays as it was.
  SetText(langNotes, Localized("evo_notes"));
  SetText(langWarning, Localized("evo_warning"));
  if (!hero) {
    engine::Log::Error("EvolutionHeroUI: no hero given; the popup stays as it was");
    return;
  }
  curHero = hero;
  _heroUI = heroUI;

  // Copies share the hero's tier and skill lists and keep its id, so each view shows the hero with
  // what it wears, at level 1 of its tier.
  auto current = std::make_shared<data::CharacterModel>();
  // The level is lowered on a copy because `hero` is the player's own record; setting it there
  // would lose the hero's real level just by opening the popup.
  current->CopyDataFromOtherChar(*hero);
  current->level = 1;
  if (curEvolutionHero) curEvolutionHero->SetHeroData(current);

  // Both pointers may be null, and each use below allows for it: a null `next` means the hero is
  // at its last tier.
  const EvolutionLevel* tier = hero_tiers::CurrentTier(*hero);
  const EvolutionLevel* next = hero_tiers::NextTier(*hero);
  if (nextEvolutionHero) {
    if (next) {
      auto evolved = std::make_shared<data::CharacterModel>();
      // Copying from `current` rather than from `hero` carries level 1 over, so the two views
      // differ by the tier alone.
      evolved->CopyDataFromOtherChar(*current);
      evolved->evolutionLevel = current->evolutionLevel + 1;
      nextEvolutionHero->SetHeroData(evolved);
    } else {
      // At the last tier there is nothing beyond: the second view shows the tier the hero holds.
      nextEvolutionHero->SetHeroData(current);
    }
  }

  // A difference needs both ends; with either tier missing the labels are emptied, so gains from a
  // hero shown earlier do not linger.
  if (tier && next) {
    SetText(lblIncreaseDamage, Increase(tier->damage, next->damage));
    SetText(lblIncreaseArmor, Increase(tier->armor, next->armor));
    SetText(lblIncreaseBlood, Increase(tier->blood, next->blood));
    SetText(lblIncreaseCrit, Increase(tier->crit, next->crit));
    // The attack rate is scaled by 100 before the subtraction: going from 1.25 to 1.5 gives a gain
    // of 25, not 0.25.
    SetText(lblIncreaseRate, Increase(tier->atkRate * 100.0f, next->atkRate * 100.0f));
  } else {
    for (auto* label :
         {&lblIncreaseDamage, &lblIncreaseArmor, &lblIncreaseBlood, &lblIncreaseCrit, &lblIncreaseRate})
      SetText(*label, "");
  }

  if (btnEvolution) {
    btnEvolution->interactable = next != nullptr;
    if (auto* caption = btnEvolution->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
      caption->text = next ? kEvolutionText : kMaxEvolutionText;
  }
  // Without a next tier both amounts are 0, which hides both price groups.
  ShowPrice(goldUpgrade, next ? next->goldEvolution : 0);
  ShowPrice(gemUpgrade, next ? next->gemEvolution : 0);
}

void EvolutionHeroUI::EvolutionHero() {
  if (!curHero) return;
  // The tier is looked up again at the press instead of being kept from SetHeroData, so the price
  // follows the tier the hero holds now.
  const EvolutionLevel* next = hero_tiers::NextTier(*curHero);
  if (!next) return;
  // The row is what the new tier is saved in, so it is fetched before any money is taken.
  std::shared_ptr<data::MainHeroesDBModel> row = hero_tiers::MainHeroRow(*curHero);
  if (!row) {
    engine::Log::Error("EvolutionHeroUI: hero " + std::to_string(curHero->charID) +
                       " has no main-hero row; nothing evolved");
    return;
  }
  data::PlayerDataModel& player = *data::GameDataManager::GetInstance()->playerData->_playerdata;
  shell::MainController* app = shell::MainController::GetInstance();
  // Both balances are tested before either is charged, so a shortage of gems costs no coins. A
  // balance equal to the price is enough.
  if (player.money < next->goldEvolution) return app->ShowAlertNoCoins("", "");
  if (player.diamond < next->gemEvolution) return app->ShowAlertNoGem("", "");

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  {
    // The charge and the new tier reach the database together or not at all.
    data::PlayerManager::SaveBatch batch(*manager);
    // `next` was taken before the tier is raised, so it still points at the tier being bought;
    // looking it up after the raise would give the one beyond.
    player.DecreaseMoney(next->goldEvolution, data::CurrencyDestination::Raid);
    player.DecreaseDiamond(next->gemEvolution, data::CurrencyDestination::Raid);
    manager->SaveCurrentEvovleQuest(campaign::DevEvolveQuestTarget::Heroes, 1);
    curHero->evolutionLevel += 1;
    curHero->level = 1;
    manager->SavePlayerData();
    // The row copies its values from the hero after the raise, which keeps the saved record and
    // the one in memory equal.
    row->level = curHero->level;
    row->evolutionLevel = curHero->evolutionLevel;
    manager->SaveMainHeroes(row);
  }
  // The refreshes start after the block has ended the batch, so the views read the new balances
  // and tier. The hook may be unset, hence the test.
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  if (_heroUI) {
    _heroUI->ReloadData();
    _heroUI->EvolutionSuccess();
    _heroUI->ReloadListSkill();
  }
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) host->ClosePopup();
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::EvolutionSound, kSoundVolume);
  // The castle's line-up counts the hero's new tier when the scene shows it.
  if (CastleLineUpView* lineUp = FindSceneView<CastleLineUpView>()) lineUp->ReloadCP();
  // The development quests read the tiers the heroes reached.
  if (campaign::QuestProgressCounters::updateNewClaimable)
    campaign::QuestProgressCounters::updateNewClaimable(static_cast<int>(campaign::QuestType::Developement));
}

}  // namespace game::management
