#include "game/management/heroes/HeroSupportDetailUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/castle/CastleScreenViews.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/services/JsonMapping.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupViews.h"

namespace game::management {
namespace {

using data::EvolutionLevel;

std::string Localized(const std::string& key) { return services::Lang::getInstance()->getString(key); }

void SetText(engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetShown(engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string Money(double amount) { return services::MPHelper::FormatGameMoney(amount); }

/// "+" and the float as plain decimal text, as the next-level gains read.
std::string Gain(float value) { return "+" + SkillDetailUI::FormatGeneral(value); }

/// The text key of an ally's name or description.
std::string AllyKey(const data::CharacterModel& ally, const char* what) {
  return "allies_" + std::to_string(ally.charID) + "_" + what;
}

/// The tier a request for tier `tier` (from 1) shows: the ally's last tier past its end, its first
/// below 1. A save or a star tab may name a tier the content no longer has; the panel still shows
/// the ally. A tier row the content left empty is a fault of the content file.
int ShownTier(const data::CharacterModel& hero, int tier) {
  const auto count = static_cast<int>(hero.evolutionList->size());
  return std::clamp(tier, 1, std::max(count, 1));
}

const EvolutionLevel& TierRow(const data::CharacterModel& hero, int tier) {
  const auto& tiers = *hero.evolutionList;
  const int shown = ShownTier(hero, tier);
  if (tiers.empty() || !tiers[static_cast<size_t>(shown - 1)]) {
    throw services::ContentError(hero.isSupport ? "gameAllies" : "gameCharacters", "evolutionList",
                                 "hero " + std::to_string(hero.charID) + " (\"" + hero.name +
                                     "\") has no evolution tier " + std::to_string(shown));
  }
  return *tiers[static_cast<size_t>(shown - 1)];
}

template <class View>
View* ViewOf(const engine::ObjectRef<engine::Component>& component) {
  return component ? dynamic_cast<View*>(component.Get()) : nullptr;
}

}  // namespace

void HeroSupportDetailUI::SetHeroData(const std::shared_ptr<data::CharacterModel>& hero, int evolutionLevel) {
  SetText(langEquip, Localized("equip"));
  curHero = hero;
  if (!heroDebugInfo) {
    if (auto* debug = gameObject()->GetComponentInChildren<HeroDebugView>(true)) {
      heroDebugInfo = dynamic_cast<engine::Component*>(debug);
      debug->SetHeroData(hero);
    }
  }
  if (!hero) return;
  data::CharacterModel& ally = *hero;

  SetText(lblDes, ally.isSupport ? Localized(AllyKey(ally, "des")) : ally.description);
  const bool hasTiers = !ally.evolutionList->empty();
  // A record still at tier 0 is read as tier 1, so the stars and the stats agree on the tier shown.
  if (hasTiers && ally.evolutionLevel < 1) ally.evolutionLevel = 1;
  const int asked = evolutionLevel >= 1 ? evolutionLevel : ally.evolutionLevel;
  const int tier = hasTiers ? ShownTier(ally, asked) : asked;
  for (size_t i = 0; i < _evolutionStars.size(); ++i)
    SetShown(_evolutionStars[i], static_cast<int>(i) < tier);

  SetText(lblHeroName, ally.isSupport ? Localized(AllyKey(ally, "name")) : ally.name);
  if (hasTiers) {
    ShowStats(tier);
  } else {
    SetText(lblDamage, Money(ally.damage));
    SetText(lblAttachSpeed, Money(ally.atkRate * 100.0f));
    SetText(lblCrit, Money(ally.crit));
    SetShown(lvUpObj, false);
  }
  SetText(lvlLevel, std::to_string(ally.level));
  if (hasTiers) ShowPrice();

  if (auto* skill = ViewOf<AllySkillView>(allieSkillUI)) skill->SetSkillDetail(hero);
  if (auto* preview = ViewOf<shell::HeroPreviewView>(_heroUI)) preview->setHeroData(hero);
  if (btnEquip) {
    btnEquip->gameObject()->SetActive(true);
    SetText(langEquip, Localized(ally.equip ? "un_equip" : "equip"));
  }
  ShowSlots();
}

void HeroSupportDetailUI::ShowStats(int tier) {
  const EvolutionLevel& row = TierRow(*curHero, tier);
  const data::LevelUpCharacter& gain = row._levelUpModel;
  const auto steps = static_cast<float>(curHero->level - 1);
  SetText(lblDamage, Money(row.damage + gain.damage * steps));
  SetText(lblAttachSpeed, Money((row.atkRate + gain.atkRate * steps) * 100.0f));
  SetText(lblCrit, Money(row.crit + gain.crit * steps));
  SetText(lblBlood, Money(row.blood + gain.blood * steps));
}

void HeroSupportDetailUI::ShowPrice() {
  // The price and the gains are those of the ally's own tier, whichever tier the stats show.
  const EvolutionLevel& own = TierRow(*curHero, curHero->evolutionLevel);
  const int32_t level = curHero->level;
  SetText(lblUpgrade, Money(own.gemLvUp * level));
  if (level >= own.maxLevel) {
    SetShown(lvUpObj, false);
    SetText(lblUpgrade, kMaxText);
  } else {
    SetShown(lvUpObj, true);
    const data::LevelUpCharacter& gain = own._levelUpModel;
    SetText(lblLvUpDamage, Gain(gain.damage));
    SetText(lblLvUpRate, Gain(gain.atkRate * 100.0f));
    SetText(lblLvUpCrit, Gain(gain.crit));
    SetText(lblLvUpBlood, Gain(gain.blood));
  }
  if (!gemUpgrade) return;
  const bool coins = !own.LevelUpInGems();
  SetShown(coinUpgrade, coins);
  SetShown(gemUpgrade, !coins);
  if (coins) {
    SetText(lblCoinUpgrade, Money(own.LevelUpCoins(level)));
  } else {
    SetText(lblGemUpgrade, Money(own.LevelUpGems(level)));
  }
}

void HeroSupportDetailUI::ShowSlots() {
  if (!_itemEquipWeapon) return;
  _heroData.SetHeroModel(curHero);
  auto* weapon = ViewOf<EquipSlotView>(_itemEquipWeapon);
  auto* armor = ViewOf<EquipSlotView>(_itemEquipArmor);
  auto* artifact = ViewOf<EquipSlotView>(_itemEquipArtifact);
  for (EquipSlotView* slot : {weapon, armor, artifact})
    if (slot) slot->EquipItem2(nullptr, curHero);
  for (const std::shared_ptr<data::ItemModel>& item : _heroData.listItems) {
    if (!item) continue;
    EquipSlotView* slot = nullptr;
    switch (item->itemType) {
      case data::ItemType::Weapon:
        slot = weapon;
        break;
      case data::ItemType::Armor:
        slot = armor;
        break;
      case data::ItemType::Artifact:
        slot = artifact;
        break;
      default:
        break;
    }
    if (slot) slot->EquipItem2(item, curHero);
  }
}

void HeroSupportDetailUI::UpgradeHero() {
  if (!curHero || curHero->evolutionList->empty()) return;
  // Refused before anything is spent: a preview of an ally the player does not own, or a copy of an
  // owned one (levelling it would leave the owned ally behind), and an ally at its tier's cap.
  std::shared_ptr<data::AllyHeroesDBModel> row = OwnedRow();
  if (!row) return;
  const EvolutionLevel& own = TierRow(*curHero, curHero->evolutionLevel);
  const int32_t level = curHero->level;
  if (level >= own.maxLevel) return;
  data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
  data::PlayerDataModel& player = *model._playerdata;
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  {
    // The charge and the ally's new level reach the database together or not at all.
    data::PlayerManager::SaveBatch batch(*manager);
    if (!own.LevelUpInGems()) {
      const int32_t price = own.LevelUpCoins(level);
      if (player.money < price) {
        shell::MainController::GetInstance()->ShowAlertNoCoins("", "");
        return;
      }
      player.DecreaseMoney(price, data::CurrencyDestination::UpgradingHero);
    } else {
      const int32_t price = own.LevelUpGems(level);
      if (player.diamond < price) {
        shell::MainController::GetInstance()->ShowAlertNoGem("", "");
        return;
      }
      player.DecreaseDiamond(price, data::CurrencyDestination::UpgradingHero);
    }
    curHero->level += 1;
    manager->SaveCurrentUpgradeQuest(campaign::UpgradeQuestTarget::Allies, 1);
    manager->SavePlayerData();
    row->level = curHero->level;
    manager->SaveAllyHeroes(row);
  }
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  SetHeroData(curHero, 0);
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::LevelUpItem, kUpgradeSoundVolume);
  PlayUpgradeEffect();
  // The castle's line-up counts this ally's new power when the scene shows it.
  if (CastleLineUpView* lineUp = FindSceneView<CastleLineUpView>()) lineUp->ReloadCP();
}

std::shared_ptr<data::AllyHeroesDBModel> HeroSupportDetailUI::OwnedRow() const {
  const data::PlayerModel& model = *data::GameDataManager::GetInstance()->playerData;
  const auto found = model.listAllyHeroesDB.find(curHero->index);
  if (found == model.listAllyHeroesDB.end() || !found->second) return nullptr;
  return model.GetAlliesHeroWithID(curHero->index) == curHero ? found->second : nullptr;
}

void HeroSupportDetailUI::PlayUpgradeEffect() {
  if (!upgradeParticle) return;
  engine::Transform* original = upgradeParticle->transform();
  engine::GameObject* copy = engine::Instantiate(upgradeParticle.Get(), original->parent());
  copy->transform()->SetLocalPosition(original->localPosition());
  copy->SetActive(true);
  engine::Destroy(copy, kUpgradeEffectSeconds);
}

}  // namespace game::management
