#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::management::preview_testing {

/// Heroes with priced skills. Hero 1: skill 1 (500 coins a level, cap 5), skill 2 (300 coins and 4
/// gems a level, needs hero level 10), skill 3 (needs evolution 3). Hero 2 has one skill, heroes 3
/// and 4 none.
inline const char* const kSkillHeroes = R"({"listCharacters": [
  {"charID": 1, "name": "Ranger", "level": 1, "evolutionLevel": 1, "characterTypes": 1,
   "skillList": [
     {"skillID": 1, "level": 1, "maxLevel": 5, "goldUpgrade": 500, "gemUpgrade": 0, "characterLevel": 1,
      "characterEvolution": 1, "damagePercentIncrease": 100, "lvUpDamage": 10, "spritePath": "Skills+ranger_skill_1"},
     {"skillID": 2, "level": 1, "maxLevel": 5, "goldUpgrade": 300, "gemUpgrade": 4, "characterLevel": 10,
      "characterEvolution": 1, "spritePath": "Skills+ranger_skill_2"},
     {"skillID": 3, "level": 1, "maxLevel": 3, "goldUpgrade": 100, "characterLevel": 1, "characterEvolution": 3,
      "spritePath": "Skills+ranger_skill_3"}],
   "evolutionList": [{"evolutionID": 1, "maxLevel": 20}, {"evolutionID": 2, "maxLevel": 40},
                     {"evolutionID": 3, "maxLevel": 60}]},
  {"charID": 2, "name": "Paladin", "level": 1, "evolutionLevel": 1, "characterTypes": 0,
   "skillList": [{"skillID": 1, "level": 1, "maxLevel": 5, "goldUpgrade": 200, "characterEvolution": 1}],
   "evolutionList": [{"evolutionID": 1}, {"evolutionID": 2}, {"evolutionID": 3}]},
  {"charID": 3, "name": "Ice Priest", "level": 1, "evolutionLevel": 1, "characterTypes": 2,
   "evolutionList": [{"evolutionID": 1}]},
  {"charID": 4, "name": "Crimson Knight", "level": 1, "evolutionLevel": 1, "characterTypes": 0,
   "evolutionList": [{"evolutionID": 1}]}
]})";

/// Allies with priced skills. Ally 1: 200 coins and 2 gems a level, cap 4, needs evolution 2, with a
/// passive picture. Ally 2: 100 coins a level, cap 3, open from evolution 1.
inline const char* const kSkillAllies = R"({"listCharacters": [
  {"charID": 1, "name": "Elf Archer", "description": "Quick arrows.", "level": 1, "evolutionLevel": 1,
   "isSupport": true, "Passive": {"spritePath": "Passives+ranger_volley"},
   "skillList": [{"skillID": 1, "level": 1, "maxLevel": 4, "goldUpgrade": 200, "gemUpgrade": 2,
                  "characterLevel": 1, "characterEvolution": 2, "spritePath": "Skills+elf_skill"}],
   "evolutionList": [{"evolutionID": 1}, {"evolutionID": 2}, {"evolutionID": 3}]},
  {"charID": 2, "name": "Monk", "level": 1, "evolutionLevel": 1, "isSupport": true,
   "skillList": [{"skillID": 1, "level": 1, "maxLevel": 3, "goldUpgrade": 100, "characterEvolution": 1,
                  "spritePath": "Skills+monk_skill"}],
   "evolutionList": [{"evolutionID": 1}, {"evolutionID": 2}]}
]})";

/// The hub fixture's content with the priced heroes and allies above.
inline std::map<std::string, std::string> SkillContent() {
  auto content = data::testing::FixtureContent();
  content["gameCharacters"] = kSkillHeroes;
  content["gameAllies"] = kSkillAllies;
  return content;
}

/// A headless run with the player's data over its own database file, the app-wide popup host (for the
/// shortage alerts), the placeholder pictures, recorded analytics and counted currency-bar refreshes.
class SkillBed {
 public:
  /// The tutorial step of a player past the tutorial.
  static constexpr int kReturningPlayerStep = 9;

  SkillBed() : bed(SkillContent()) {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    shell::ShellTemplates::Register();
    main = engine::Instantiate(shell::MainController::kTemplateName)->GetComponent<shell::MainController>();
    hub = data::GameDataManager::GetInstance();
    model = hub->playerData.get();
    data::ScreenRefresh::updatePlayerData = [this] { ++currencyBar; };
    // A returning player, so a restart reads the rows back rather than starting anew.
    model->_playerdata->Tutorial = kReturningPlayerStep;
    data::PlayerManager::GetInstance()->SavePlayerData();
    canvas = engine::ui::UIFactory::CreateCanvas()->transform();
    Settle();
  }
  ~SkillBed() {
    data::ScreenRefresh::Clear();
    platform::Analytics::Set(nullptr);
  }
  SkillBed(const SkillBed&) = delete;
  SkillBed& operator=(const SkillBed&) = delete;

  engine::TestHost& host() { return bed.host(); }
  data::PlayerDataModel& player() { return *model->_playerdata; }

  /// Lets the queued saves run and forgets what was recorded so far.
  void Settle() {
    host().Step();
    currencyBar = 0;
    analytics_->events.clear();
    engine::audio::AudioManager::Null()->ClearRecords();
  }

  /// Owns main hero `charID` and returns its copy, the one the hero screens show.
  std::shared_ptr<data::CharacterModel> OwnHero(int charID) {
    data::GameItemManager::GetInstance()->UnlockMainHero(charID);
    for (const auto& hero : model->listMainCharacter.listCharacters)
      if (hero->charID == charID) return hero;
    ADD_FAILURE() << "main hero " << charID << " not owned";
    return nullptr;
  }

  /// Owns a copy of ally `charID` at `evolution` under index `index` and returns the copy.
  std::shared_ptr<data::CharacterModel> OwnAlly(int index, int charID, int evolution) {
    auto row = std::make_shared<data::AllyHeroesDBModel>();
    row->indexHero = index;
    row->charID = charID;
    row->level = 1;
    row->evolutionLevel = evolution;
    row->skillLevel = "1";
    model->listAllyHeroesDB[index] = row;
    model->AddNewAllies(*row);
    auto copy = model->GetAlliesHeroWithID(index);
    copy->evolutionLevel = evolution;
    data::PlayerManager::GetInstance()->SaveAllyHeroes(row);
    return copy;
  }

  /// Owns one `itemID` weapon and puts it on main hero `charID` (owned); returns the weapon's copy.
  std::shared_ptr<data::ItemModel> WearWeapon(int charID, int itemID) {
    std::shared_ptr<data::ItemsDBModel> item = model->AddNewItems(*hub->GetItemWithId(itemID), 1, 1);
    model->listMainHeroesDB.at(charID)->itemWeapon = item->counterID;
    return item->_itemModel;
  }

  /// The skill-upgrade quest's count so far.
  int SkillQuestCount() const {
    return data::PlayerManager::GetInstance()->GetCurrentUpgradeQuest(campaign::QuestSequenceType::Complete,
                                                                      campaign::UpgradeQuestTarget::Skill);
  }

  /// The events called `name` reported so far.
  std::vector<platform::AnalyticsDouble::Event> Events(const std::string& name) const {
    std::vector<platform::AnalyticsDouble::Event> named;
    for (const auto& event : analytics_->events)
      if (event.name == name) named.push_back(event);
    return named;
  }
  /// How often the level-up sound has played so far (button clicks and popup openings have their own).
  int LevelUpSounds() const {
    int played = 0;
    for (const std::string& clip : engine::audio::AudioManager::Null()->PlayedClips())
      played += clip == "Level up item" ? 1 : 0;
    return played;
  }

  data::testing::HubTestBed bed;
  shell::MainController* main = nullptr;
  data::GameDataManager* hub = nullptr;
  data::PlayerModel* model = nullptr;
  engine::Transform* canvas = nullptr;
  int currencyBar = 0;

 private:
  platform::AnalyticsDouble* analytics_ = nullptr;
};

}  // namespace game::management::preview_testing
