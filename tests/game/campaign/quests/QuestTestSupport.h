// The quest window as its tests meet it: the shipped content with quest tables of the test's own, the
// placeholder pictures, English texts and recorded analytics, on a fresh home scene (a player past
// the tutorial at zone 2, stage 3), with short-hands for the cells and what they show.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/quests/QuestCell.h"
#include "game/campaign/quests/QuestPanel.h"
#include "game/campaign/quests/QuestProgressionDot.h"
#include "game/campaign/quests/QuestProgressionGroup.h"
#include "game/campaign/quests/QuestScreens.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "support/FreshHome.h"

namespace game::campaign::quest_testing {

/// One task of a test quest; a reward list of coins and gems by default.
struct Task {
  int id = 1;
  int type = 0;
  int required = 1;
  int target = 0;
  int value2 = 0;
  int coins = 100;
  int gems = 0;
};

/// One quest of a test table.
struct Quest {
  int id = 1;
  std::string name;
  std::vector<Task> tasks;
  std::string description = "Do it.";
};

inline std::string TaskJson(const Task& t) {
  std::string rewards;
  auto add = [&rewards](int amount, int kind) {
    if (!rewards.empty()) rewards += ", ";
    rewards += R"({"numb": )" + std::to_string(amount) + R"(, "items": {"itemID": 0, "numbItems": )" +
               std::to_string(amount) + R"(, "bonusItemTypes": )" + std::to_string(kind) + "}}";
  };
  if (t.coins > 0) add(t.coins, 11);
  if (t.gems > 0) add(t.gems, 12);
  return R"({"Id": )" + std::to_string(t.id) + R"(, "questType": )" + std::to_string(t.type) +
         R"(, "RequestValue1": )" + std::to_string(t.required) + R"(, "RequestValue2": )" +
         std::to_string(t.value2) + R"(, "TargetID": )" + std::to_string(t.target) + R"(, "RewardItems": [)" +
         rewards + "]}";
}

/// The JSON of a quest table: story quests (`daily` false) or daily ones.
inline std::string TableJson(const std::vector<Quest>& quests, bool daily) {
  std::string out = R"({"Version": 1, "listQuestModel": [)";
  for (size_t q = 0; q < quests.size(); ++q) {
    const Quest& quest = quests[q];
    if (q) out += ", ";
    out += R"({"id": )" + std::to_string(quest.id) + R"(, "name": ")" + quest.name +
           R"(", "description": ")" + quest.description + R"(", "SequenceType": )" + (daily ? "1" : "0") +
           R"(, "listQuestType": [)";
    for (size_t t = 0; t < quest.tasks.size(); ++t) out += (t ? ", " : "") + TaskJson(quest.tasks[t]);
    out += "]}";
  }
  return out + "]}";
}

inline constexpr const char* kWindow = "/Canvas/QuestWindow";
inline constexpr const char* kStoryList = "/Canvas/QuestWindow/ScrollStory/Viewport/Content";
inline constexpr const char* kDailyList = "/Canvas/QuestWindow/ScrollDaily/Viewport/Content";
inline constexpr const char* kQuestButton = "/Canvas/Panels/FightTab/ButtonQuest";

/// The home scene with the quest tables given, the window built with it.
class QuestHome {
 public:
  QuestHome(const std::vector<Quest>& story, const std::vector<Quest>& daily)
      : bed_(std::map<std::string, std::string>{{"ListCompleteQuest", TableJson(story, false)},
                                                {"ListDailyQuest", TableJson(daily, true)}}) {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    // The Upgrade tab's castle screen (which the castle lesson may open there) draws the heroes' own
    // skeletons.
    data::SkeletonContent::Register(heroes::MainHeroTemplates::kSkeletonsResource);
    data::SkeletonContent::Register(heroes::AllyTemplates::kSkeletonsResource);
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    stonewatch::test::PrepareHome(host());
    data::GameDataManager::GetInstance();
  }
  ~QuestHome() { platform::Analytics::Set(nullptr); }

  engine::TestHost& host() { return bed_.host(); }
  data::PlayerManager& players() { return *data::PlayerManager::GetInstance(); }
  data::PlayerDataModel& player() { return *players()._playerdata; }
  std::vector<platform::AnalyticsDouble::Event>& events() { return analytics_->events; }

  /// Opens the home scene (the window is built with it); false when it did not open.
  bool Open() { return stonewatch::test::OpenFreshHome(host()) != nullptr; }
  QuestPanel* window() { return QuestPanel::Instance(); }
  /// Opens the window as its button does.
  void Show() {
    window()->Show();
    host().Step();
  }

  /// The cell of a quest by its name, in either list.
  QuestCell* Cell(const std::string& name) {
    engine::GameObject* object = host().Find(std::string(kStoryList) + "/" + name);
    if (!object) object = host().Find(std::string(kDailyList) + "/" + name);
    return object ? object->GetComponent<QuestCell>() : nullptr;
  }
  std::string CellPath(const std::string& name) {
    const std::string story = std::string(kStoryList) + "/" + name;
    return host().Find(story) ? story : std::string(kDailyList) + "/" + name;
  }
  std::string Content(const std::string& name) { return host().TextOf(CellPath(name) + "/TextContent"); }
  std::string ButtonLabel(const std::string& name) {
    return host().TextOf(CellPath(name) + "/ButtonClaim/Text");
  }
  std::string ButtonPicture(const std::string& name) {
    auto* image = host().Get(CellPath(name) + "/ButtonClaim")->GetComponent<engine::ui::Image>();
    return image->sprite ? image->sprite->name : "";
  }
  bool ButtonPressable(const std::string& name) {
    return host().Get(CellPath(name) + "/ButtonClaim")->GetComponent<engine::ui::Button>()->interactable;
  }
  /// The names of the cells of a list in their order.
  std::vector<std::string> Order(const char* list) {
    std::vector<std::string> names;
    for (const engine::Transform* child : host().Get(list)->transform()->children())
      names.push_back(child->gameObject()->name);
    return names;
  }
  /// Whether the window shows: drawn, taking touches and at full size.
  bool Shown() {
    engine::GameObject* root = host().Get(kWindow);
    auto* group = root->GetComponent<engine::ui::CanvasGroup>();
    return group->alpha > 0.0f && group->blocksRaycasts && group->interactable &&
           root->transform()->localScale().x == 1.0f;
  }
  bool Hidden() {
    engine::GameObject* root = host().Get(kWindow);
    auto* group = root->GetComponent<engine::ui::CanvasGroup>();
    return group->alpha == 0.0f && !group->blocksRaycasts && !group->interactable &&
           root->transform()->localScale().x == 0.0f;
  }
  /// The dots of a cell: 'D' done, 'N' not yet, 'd' doing, '-' hidden; and the doing dot's fill.
  std::string Dots(const std::string& name, float* doingFill = nullptr) {
    std::string row;
    for (int i = 0; i < QuestScreens::kDotCount; ++i) {
      engine::GameObject* dot = host().Get(CellPath(name) + "/Progression/Dot" + std::to_string(i));
      auto* state = dot->GetComponent<QuestProgressionDot>();
      const float fill = host()
                             .Get(CellPath(name) + "/Progression/Dot" + std::to_string(i) + "/Fill")
                             ->GetComponent<engine::ui::Image>()
                             ->fillAmount;
      if (!dot->activeSelf()) {
        row += '-';
        continue;
      }
      switch (state->state()) {
        case QuestProgressionDot::DotState::Done:
          row += fill == 1.0f ? 'D' : '?';
          break;
        case QuestProgressionDot::DotState::Doing:
          row += 'd';
          if (doingFill) *doingFill = fill;
          break;
        default:
          row += fill == 0.0f ? 'N' : '?';
          break;
      }
    }
    return row;
  }

 private:
  data::testing::HubTestBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
};

}  // namespace game::campaign::quest_testing

namespace platform {
/// An event as a failed check prints it.
inline void PrintTo(const AnalyticsDouble::Event& event, std::ostream* out) {
  *out << event.name << " {";
  for (const auto& [key, value] : event.parameters) *out << " " << key << "=" << value;
  *out << " }";
}
}  // namespace platform
