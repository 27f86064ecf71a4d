#include "game/management/heroes/UpgradeHeroController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/AllyHeroesDBModel.h"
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
#include "platform/Analytics.h"

namespace game::management {
namespace {

using data::EvolutionLevel;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

std::string Money(double amount) { return services::MPHelper::FormatGameMoney(amount); }

data::PlayerDataModel& Player() { return *data::GameDataManager::GetInstance()->playerData->_playerdata; }

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Shows a price group with `amount` in its label, or hides it.
void ShowPrice(const engine::ObjectRef<engine::GameObject>& group, bool shown, int64_t amount) {
  if (!group) return;
  group->SetActive(shown);
  if (auto* label = group->GetComponentInChildren<engine::ui::Text>(true))
    label->text = Money(static_cast<double>(amount));
}

campaign::UpgradeQuestTarget QuestTarget(const data::CharacterModel& hero) {
  return hero.isSupport ? campaign::UpgradeQuestTarget::Allies : campaign::UpgradeQuestTarget::Heroes;
}

}  // namespace

void UpgradeHeroController::SetHeroData(const std::shared_ptr<data::CharacterModel>& hero,
                                        HeroUIController* heroUI) {
  if (!hero) {
    engine::Log::Error("UpgradeHeroController: no hero given; the panel stays as it was");
    return;
  }
  curHero = hero;
  _heroUI = heroUI;
  // The view inside this panel is a panel of its own; it never stands for the panel that drives this
  // one, which would show itself again without end.
  if (heroUIController && heroUIController.Get() != heroUI) heroUIController->SetHeroData(hero);

  const EvolutionLevel* tier = hero_tiers::CurrentTier(*hero);
  if (!tier) {
    engine::Log::Error("UpgradeHeroController: hero " + std::to_string(hero->charID) +
                       " has no evolution tier " + std::to_string(hero->evolutionLevel) +
                       "; its level-up is not offered");
    if (btnUpgrade) btnUpgrade->interactable = false;
    SetShown(goldUpgrade, false);
    SetShown(gemUpgrade, false);
    SetShown(btnUpgradeMax, false);
    return;
  }
  const data::LevelUpCharacter& gain = tier->_levelUpModel;
  SetText(lblIncreaseDamage, "+" + Money(gain.damage));
  SetText(lblIncreaseArmor, "+" + Money(gain.armor));
  SetText(lblIncreaseBlood, "+" + Money(gain.blood));
  SetText(lblIncreaseCrit, "+" + Money(gain.crit));
  SetText(lblIncreaseRate, "+" + Money(gain.atkRate * 100.0f));

  CaculatorUpgradeLevel();

  const int32_t level = hero->level;
  const bool belowCap = level < tier->maxLevel;
  if (btnUpgrade) {
    btnUpgrade->interactable = belowCap;
    if (auto* caption = btnUpgrade->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
      caption->text = Localized(belowCap ? "upgrade" : "max_level");
    if (!belowCap) SetShown(btnUpgradeMax, false);
  }
  if (goldUpgrade) {
    const int64_t gems = hero_tiers::LevelUpGems(*tier, level);
    const int64_t coins = hero_tiers::LevelUpCoins(*tier, level);
    ShowPrice(gemUpgrade, tier->gemLvUp > 0, gems);
    // A tier without a coin rate still charges the ten-level step, so that price is shown too.
    ShowPrice(goldUpgrade, coins > 0, coins);
  }
}

void UpgradeHeroController::CaculatorUpgradeLevel() {
  if (!btnUpgradeMax) return;
  coinsLvUpMax = 0;
  numbMaxLevelCanUpgrade = 0;
  const EvolutionLevel* tier = curHero ? hero_tiers::CurrentTier(*curHero) : nullptr;
  if (!tier || curHero->level + 1 >= tier->maxLevel) {
    SetShown(btnUpgradeMax, false);
    return;
  }
  const int64_t coins = Player().money;
  for (int32_t level = curHero->level; level < tier->maxLevel; ++level) {
    const int64_t step = hero_tiers::LevelUpCoins(*tier, level);
    if (coinsLvUpMax + step >= coins) break;
    coinsLvUpMax += step;
    ++numbMaxLevelCanUpgrade;
  }
  const bool offered = coinsLvUpMax >= 1 && numbMaxLevelCanUpgrade >= 2;
  SetShown(btnUpgradeMax, offered);
  if (offered) SetText(lblUpgradeMaxPrice, Money(static_cast<double>(coinsLvUpMax)));
}

void UpgradeHeroController::UpgradeHero() {
  if (!curHero) return;
  const EvolutionLevel* tier = hero_tiers::CurrentTier(*curHero);
  if (!tier || curHero->level >= tier->maxLevel) return;
  if (!HasOwnedRow()) return;
  const int32_t level = curHero->level;
  const int64_t coins = hero_tiers::LevelUpCoins(*tier, level);
  const int64_t gems = hero_tiers::LevelUpGems(*tier, level);
  data::PlayerDataModel& player = Player();
  shell::MainController* app = shell::MainController::GetInstance();
  if (gems > 0 && player.diamond < gems) return app->ShowAlertNoGem("", "");
  // Tested whenever the level costs coins, also on a tier without a coin rate, whose ten-level step
  // is still charged: a player never pays more than they hold.
  if (coins > 0 && player.money < coins) return app->ShowAlertNoCoins("", "");

  {
    // The charge and the hero's new level reach the database together or not at all.
    data::PlayerManager::SaveBatch batch(*data::PlayerManager::GetInstance());
    // Both are afforded, so each fits the row's 32 bits. Allies are charged as heroes.
    player.DecreaseMoney(static_cast<int>(coins), data::CurrencyDestination::UpgradingHero);
    player.DecreaseDiamond(static_cast<int>(gems), data::CurrencyDestination::UpgradingHero);
    curHero->level += 1;
    SaveLevel();
  }
  FinishUpgrade();
}

void UpgradeHeroController::UpgradeMaxLevel() {
  if (!curHero) return;
  data::PlayerDataModel& player = Player();
  if (player.money < coinsLvUpMax) CaculatorUpgradeLevel();
  const EvolutionLevel* tier = hero_tiers::CurrentTier(*curHero);
  // A count that no longer holds (the coins went elsewhere, the hero moved on) spends nothing.
  if (!tier || numbMaxLevelCanUpgrade < 2 || coinsLvUpMax < 1 || player.money < coinsLvUpMax ||
      curHero->level + numbMaxLevelCanUpgrade > tier->maxLevel)
    return;
  if (!HasOwnedRow()) return;

  {
    data::PlayerManager::SaveBatch batch(*data::PlayerManager::GetInstance());
    platform::Analytics::Get().LogEvent(curHero->isSupport ? "upgrade_allies" : "upgrade_hero",
                                        {{"id", std::to_string(curHero->charID)},
                                         {"numb", std::to_string(numbMaxLevelCanUpgrade)},
                                         {"success", "1"}});
    // Coins only, whatever the tier's gem rate.
    player.DecreaseMoney(static_cast<int>(coinsLvUpMax), data::CurrencyDestination::UpgradingHero);
    curHero->level += numbMaxLevelCanUpgrade;
    SaveLevel();
  }
  FinishUpgrade();
}

bool UpgradeHeroController::HasOwnedRow() const {
  if (hero_tiers::IsOwned(*curHero)) return true;
  engine::Log::Error("UpgradeHeroController: " + std::string(curHero->isSupport ? "ally copy " : "hero ") +
                     std::to_string(curHero->isSupport ? curHero->index : curHero->charID) +
                     " is not owned; nothing levelled");
  return false;
}

void UpgradeHeroController::SaveLevel() {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  // However many levels it added, a level-up counts once.
  manager->SaveCurrentUpgradeQuest(QuestTarget(*curHero), 1);
  manager->SavePlayerData();
  if (curHero->isSupport) {
    std::shared_ptr<data::AllyHeroesDBModel> row = hero_tiers::AllyRow(*curHero);
    row->level = curHero->level;
    manager->SaveAllyHeroes(row);
  } else {
    std::shared_ptr<data::MainHeroesDBModel> row = hero_tiers::MainHeroRow(*curHero);
    row->level = curHero->level;
    manager->SaveMainHeroes(row);
  }
}

void UpgradeHeroController::FinishUpgrade() {
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  // The castle's line-up counts this hero's new power when the scene shows it.
  if (CastleLineUpView* lineUp = FindSceneView<CastleLineUpView>()) lineUp->ReloadCP();
  // The hero panel's refresh shows this panel again; a panel on its own shows itself.
  if (_heroUI) {
    _heroUI->ReloadData();
  } else {
    SetHeroData(curHero, nullptr);
  }
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::LevelUpItem, kSoundVolume);
  PlayUpgradeEffect();
}

void UpgradeHeroController::PlayUpgradeEffect() {
  if (!upgradeParticle) return;
  engine::Transform* original = upgradeParticle->transform();
  engine::GameObject* copy = engine::Instantiate(upgradeParticle.Get(), original->parent());
  copy->transform()->SetLocalPosition(original->localPosition());
  copy->SetActive(true);
  engine::Destroy(copy, kEffectSeconds);
}

}  // namespace game::management
