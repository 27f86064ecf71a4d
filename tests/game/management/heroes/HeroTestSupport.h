// The hero screens as their tests meet them: the hub over small hero content (four main heroes with
// three tiers each, an ally, a weapon for each class, armour, an artifact), a pack catalogue of the
// three hero packs, the placeholder pictures, the app-wide controller with its alerts, English texts,
// and stand-ins for the preview and skill-row widgets that are built beside the panel.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/InAppModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/heroes/HeroScreenViews.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shop/ListIAPManager.h"

namespace game::management::hero_testing {

// Heroes of the content below.
inline constexpr int kRanger = 1;     // archer
inline constexpr int kPaladin = 2;    // knight
inline constexpr int kPriest = 3;     // mage, with a preview of its own
inline constexpr int kCrimson = 4;    // knight
inline constexpr int kElfArcher = 1;  // the ally
// Items of the content below.
inline constexpr int kBow = 1;      // archers
inline constexpr int kSword = 2;    // knights
inline constexpr int kStaff = 3;    // mages
inline constexpr int kRobe = 201;   // any class
inline constexpr int kPlate = 204;  // knights
inline constexpr int kOrb = 401;    // mages

/// Three tiers per hero: tier 1 caps at 30 (100 coins and 2 gems a level), tier 2 at 40 (200
/// coins a level, no gems; evolving into it costs 5000 coins and 50 gems), tier 3 at 50 (300 coins
/// and 1 gem a level; 20000 coins and 200 gems). Stats at level 1 of each tier and gains per level.
inline const char* const kTiers = R"([
  {"evolutionID": 1, "maxLevel": 30, "goldLvUp": 100, "gemLvUp": 2, "damage": 50, "atkRate": 1.0,
   "crit": 150, "critRate": 10, "armor": 20, "blood": 500,
   "_levelUpModel": {"damage": 5, "atkRate": 0.02, "crit": 1, "armor": 2, "blood": 50}},
  {"evolutionID": 2, "maxLevel": 40, "goldLvUp": 200, "gemLvUp": 0, "goldEvolution": 5000, "gemEvolution": 50,
   "damage": 80, "atkRate": 1.2, "crit": 160, "critRate": 12, "armor": 30, "blood": 800,
   "_levelUpModel": {"damage": 8, "atkRate": 0.03, "crit": 2, "armor": 3, "blood": 80}},
  {"evolutionID": 3, "maxLevel": 50, "goldLvUp": 300, "gemLvUp": 1, "goldEvolution": 20000, "gemEvolution": 200,
   "damage": 130, "atkRate": 1.5, "crit": 180, "critRate": 15, "armor": 45, "blood": 1200,
   "_levelUpModel": {"damage": 12, "atkRate": 0.04, "crit": 3, "armor": 4, "blood": 120}}
])";

inline std::string HeroJson(int id, const char* name, int kind, const char* description) {
  return std::string(R"({"charID": )") + std::to_string(id) + R"(, "name": ")" + name +
         R"(", "description": ")" + description +
         R"(", "level": 1, "evolutionLevel": 1, "characterTypes": )" + std::to_string(kind) +
         R"(, "evolutionList": )" + kTiers + "}";
}

inline std::map<std::string, std::string> HeroContent() {
  auto content = data::testing::FixtureContent();
  content["gameCharacters"] = R"({"listCharacters": [)" + HeroJson(kRanger, "Ranger", 1, "Keeps the walls.") +
                              "," + HeroJson(kPaladin, "Paladin", 0, "Holds the gate.") + "," +
                              HeroJson(kPriest, "Ice Priest", 2, "Freezes the field.") + "," +
                              HeroJson(kCrimson, "Crimson Knight", 0, "Burns the line.") + "]}";
  content["gameAllies"] =
      R"({"listCharacters": [)" + HeroJson(kElfArcher, "Elf Archer", 1, "Shoots far.") + "]}";
  content["GameItemsWeapon"] = R"({"listItemModel": [
    {"itemID": 1, "name": "Bow", "itemType": 1, "characterType": 1, "gameItemType": 2, "maxLevelUpgrade": 50,
     "damage": 10, "lvUpDamage": 2},
    {"itemID": 2, "name": "Sword", "itemType": 1, "characterType": 0, "gameItemType": 3, "maxLevelUpgrade": 50,
     "damage": 20, "lvUpDamage": 4},
    {"itemID": 3, "name": "Staff", "itemType": 1, "characterType": 2, "gameItemType": 1, "maxLevelUpgrade": 50,
     "damage": 15, "lvUpDamage": 3}
  ]})";
  content["GameItemsArmor"] = R"({"listItemModel": [
    {"itemID": 201, "name": "Robe", "itemType": 2, "characterType": 3, "gameItemType": 1, "maxLevelUpgrade": 50,
     "armorBulf": 10, "lvUpArmorBulf": 1},
    {"itemID": 204, "name": "Plate", "itemType": 2, "characterType": 0, "gameItemType": 2, "maxLevelUpgrade": 50,
     "bloodBulf": 100, "lvUpBloodBulf": 25}
  ]})";
  content["GameItemsArtifact"] = R"({"listItemModel": [
    {"itemID": 401, "name": "Orb", "itemType": 3, "characterType": 2, "gameItemType": 0, "maxLevelUpgrade": 50,
     "armorBulf": 4, "lvUpArmorBulf": 1}
  ]})";
  return content;
}

/// Allies of every rarity for the ally tab, each with four named steps: the elf archer (Common, an
/// archer), the monk and the frost mage (Rare), the ent (Epic) and the seraph (Legendary, a mage).
inline constexpr int kMonk = 2;
inline constexpr int kFrostMage = 3;
inline constexpr int kEnt = 6;
inline constexpr int kSeraph = 9;

inline std::string AllyJson(int id, const char* name, int kind, int rarity) {
  std::string tiers = "[";
  for (int step = 1; step <= 4; ++step) {
    if (step > 1) tiers += ",";
    tiers += R"({"name": ")" + std::to_string(step) + R"( Stars", "maxLevel": )" +
             std::to_string(10 * step + 10) + R"(, "goldLvUp": 40, "gemLvUp": 0, "damage": )" +
             std::to_string(20 * step) + R"(, "atkRate": 1.0, "crit": 150, "armor": 10, "blood": )" +
             std::to_string(300 * step) +
             R"(, "_levelUpModel": {"damage": 2, "atkRate": 0.01, "crit": 1, "armor": 1, "blood": 30}})";
  }
  tiers += "]";
  return std::string(R"({"charID": )") + std::to_string(id) + R"(, "name": ")" + name +
         R"(", "level": 1, "evolutionLevel": 1, "isSupport": true, "characterTypes": )" +
         std::to_string(kind) + R"(, "gameItemType": )" + std::to_string(rarity) + R"(, "evolutionList": )" +
         tiers + "}";
}

/// The hero content with the allies above.
inline std::map<std::string, std::string> AllyTabContent() {
  auto content = HeroContent();
  content["gameAllies"] = R"({"listCharacters": [)" + AllyJson(kElfArcher, "Elf Archer", 1, 0) + "," +
                          AllyJson(kMonk, "Monk", 0, 1) + "," + AllyJson(kFrostMage, "Frost Mage", 2, 1) +
                          "," + AllyJson(kEnt, "Ent", 0, 2) + "," + AllyJson(kSeraph, "Seraph", 2, 3) + "]}";
  return content;
}

/// A pack entry.
inline data::BonusItems Entry(data::BonusItems::BonusItemType kind, int itemID, int level) {
  data::BonusItems entry;
  entry.bonusItemTypes = kind;
  entry.itemID = itemID;
  entry.levelBonus = level;
  entry.numbItems = 1;
  return entry;
}

/// The three hero packs: 34 sells the priest with a staff at level 5, 36 the crimson knight with a
/// sword at level 3 and the orb at level 2, 37 every other hero with plate at level 4, an item that
/// does not exist and the hero itself.
inline std::shared_ptr<data::ListInAppIAPSave> HeroPacks() {
  using Kind = data::BonusItems::BonusItemType;
  auto packs = std::make_shared<data::ListInAppIAPSave>();
  auto pack = [&](int id, float price, std::vector<data::BonusItems> entries) {
    auto made = std::make_shared<data::InAppModel>();
    made->packID = id;
    made->storePackName = "pack" + std::to_string(id);
    made->priceUSD = price;
    made->listBonusItems = std::move(entries);
    packs->listInAppModel.push_back(made);
  };
  pack(34, 9.99f, {Entry(Kind::ItemWeapon, kStaff, 5), Entry(Kind::MainHero, kPriest, 1)});
  pack(36, 14.99f, {Entry(Kind::ItemWeapon, kSword, 3), Entry(Kind::ItemArtifact, kOrb, 2)});
  pack(37, 4.5f,
       {Entry(Kind::ItemArmor, kPlate, 4), Entry(Kind::ItemWeapon, 99, 1),
        Entry(Kind::MainHero, kPaladin, 1)});
  return packs;
}

/// A preview widget that records what it was asked.
class FakePreview : public engine::ComponentOf<FakePreview>, public HeroPreviewWidget {
 public:
  void setHeroData(const std::shared_ptr<data::CharacterModel>& hero) override { heroes.push_back(hero); }
  void UpdateAnimationWithItem(const std::shared_ptr<data::ItemModel>& item, bool forceUpdateUI) override {
    weapons.push_back(item);
    forced.push_back(forceUpdateUI);
  }
  void UpdateToDefaultWeapon() override { ++defaults; }
  std::vector<std::shared_ptr<data::CharacterModel>> heroes;
  std::vector<std::shared_ptr<data::ItemModel>> weapons;
  std::vector<bool> forced;
  int defaults = 0;
};

/// A skill row that records the heroes it was given.
class FakeSkillRow : public engine::ComponentOf<FakeSkillRow>, public SkillListWidget {
 public:
  void SetListSkillData(const std::shared_ptr<data::CharacterModel>& hero) override {
    heroes.push_back(hero);
  }
  std::vector<std::shared_ptr<data::CharacterModel>> heroes;
};

class HeroTestBed {
 public:
  explicit HeroTestBed(const engine::TestHost::Options& window = {}) : HeroTestBed(HeroContent(), window) {}
  /// Over other content (`AllyTabContent`, say).
  HeroTestBed(const std::map<std::string, std::string>& content, const engine::TestHost::Options& window)
      : bed_(content, window) {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    services::Lang::getInstance()->setLanguage("English");
    shell::ShellTemplates::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
    hub_ = data::GameDataManager::GetInstance();
    shop::ListIAPManager::GetInstance()->listInApp = HeroPacks();
    host().Step();
    engine::audio::AudioManager::Null()->ClearRecords();
  }

  engine::TestHost& host() { return bed_.host(); }
  data::testing::HubTestBed& bed() { return bed_; }
  data::GameDataManager& hub() { return *hub_; }
  data::PlayerModel& model() { return *hub_->playerData; }
  data::PlayerDataModel& player() { return *model()._playerdata; }
  shell::MainController& main() { return *shell::MainController::GetInstance(); }

  /// A canvas for the screens of a test.
  engine::Transform* Canvas() {
    if (!canvas_) canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
    return canvas_->transform();
  }

  void Wallet(int coins, int gems) {
    player().money = coins;
    player().diamond = gems;
  }

  /// Owns main hero `charID` at `level` of tier `tier` (its row saved) and returns the owned record.
  std::shared_ptr<data::CharacterModel> OwnHero(int charID, int level = 1, int tier = 1) {
    data::GameItemManager::GetInstance()->UnlockMainHero(charID);
    std::shared_ptr<data::CharacterModel> hero = OwnedHero(charID);
    hero->level = level;
    hero->evolutionLevel = tier;
    auto row = model().listMainHeroesDB.at(charID);
    row->level = level;
    row->evolutionLevel = tier;
    data::PlayerManager::GetInstance()->SaveMainHeroes(row);
    host().Step();
    return hero;
  }
  /// The owned record of main hero `charID`, or null.
  std::shared_ptr<data::CharacterModel> OwnedHero(int charID) {
    for (const auto& hero : model().listMainCharacter.listCharacters)
      if (hero && hero->charID == charID) return hero;
    return nullptr;
  }
  /// A copy of the content record of main hero `charID` (one the player does not own).
  std::shared_ptr<data::CharacterModel> ContentHero(int charID) {
    auto copy = std::make_shared<data::CharacterModel>();
    copy->CopyDataFromOtherChar(*hub_->GetMainHeroWithId(charID));
    return copy;
  }

  /// Owns a copy of ally `charID` under owned index `index` at `level` (its row saved) and returns it.
  std::shared_ptr<data::CharacterModel> OwnAlly(int index, int level = 1, int charID = kElfArcher) {
    auto row = std::make_shared<data::AllyHeroesDBModel>();
    row->indexHero = index;
    row->charID = charID;
    row->level = level;
    row->evolutionLevel = 1;
    row->skillLevel = "1";
    model().listAllyHeroesDB[index] = row;
    model().AddNewAllies(*row);
    auto ally = model().GetAlliesHeroWithID(index);
    ally->level = level;
    ally->evolutionLevel = 1;
    data::PlayerManager::GetInstance()->SaveAllyHeroes(row);
    host().Step();
    return ally;
  }

  /// A new owned copy of item `itemID` at `level` (row saved).
  std::shared_ptr<data::ItemModel> OwnItem(int itemID, int level = 1) {
    return model().AddNewItems(*hub_->GetItemWithId(itemID), 1, level)->_itemModel;
  }
  /// Owns the item and puts it on the main hero's row (weapon, armour or artifact column), as an
  /// equip flow leaves it.
  std::shared_ptr<data::ItemModel> Wear(int charID, int itemID, int level = 1) {
    auto item = OwnItem(itemID, level);
    auto row = model().listMainHeroesDB.at(charID);
    row->EquipItem(item.get(), nullptr);
    auto itemRow = model().listAllItemsDB.at(item->counterID);
    itemRow->equip = 1;
    item->equip = 1;
    data::PlayerManager::GetInstance()->SaveItems(itemRow);
    host().Step();
    return item;
  }

  /// A component of type `Fake` on a new object under the canvas.
  template <class Fake>
  Fake* Add(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, Canvas());
    return object->AddComponent<Fake>();
  }

  bool NoCoinsAlertShown() { return main().popupNoMoney->activeSelf(); }
  bool NoGemAlertShown() { return main().popupNoGem->activeSelf(); }
  void CloseAlerts() {
    for (engine::Transform* popup : main().transform()->children()) popup->gameObject()->SetActive(false);
  }

  int UpgradesCounted(campaign::UpgradeQuestTarget target) {
    return data::PlayerManager::GetInstance()->GetCurrentUpgradeQuest(campaign::QuestSequenceType::Complete,
                                                                      target);
  }
  int EvolutionsCounted() {
    return data::PlayerManager::GetInstance()->GetCurrentEvovleQuest(campaign::QuestSequenceType::Complete,
                                                                     campaign::DevEvolveQuestTarget::Heroes);
  }
  int SoundsPlayed(const std::string& name) {
    const auto played = engine::audio::AudioManager::Null()->PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), name));
  }

  /// What the database file holds, once the queued saves have run.
  data::MainHeroesDBModel StoredHero(int charID) {
    host().Step();
    return bed_.OpenDatabase()
        ->Table<data::MainHeroesDBModel>()
        .Where(&data::MainHeroesDBModel::charID, charID)
        .First();
  }
  data::AllyHeroesDBModel StoredAlly(int index) {
    host().Step();
    return bed_.OpenDatabase()
        ->Table<data::AllyHeroesDBModel>()
        .Where(&data::AllyHeroesDBModel::indexHero, index)
        .First();
  }
  data::ItemsDBModel StoredItem(int counterID) {
    host().Step();
    return bed_.OpenDatabase()
        ->Table<data::ItemsDBModel>()
        .Where(&data::ItemsDBModel::counterID, counterID)
        .First();
  }
  data::PlayerDataModel StoredPlayer() {
    host().Step();
    return bed_.OpenDatabase()->Table<data::PlayerDataModel>().First();
  }

  /// A new start over the same database file: every data singleton dropped and the hub rebuilt, so
  /// what follows reads the rows the game wrote. The screens of the old run are left alone.
  data::PlayerModel& Restart() {
    hub_ = bed_.Restart();
    return *hub_->playerData;
  }

 private:
  data::testing::HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace game::management::hero_testing
