/*
 * Draws one quest as a cell and handles its button. UpdateData picks the first unclaimed task, or
 * the last one when all are claimed, and hands it to UpdateCurrentProgressionContent. That method
 * asks the player manager for the matching count, sets the claimable flag and the progress
 * fraction, and then draws text, rewards and button from them. The button leads to ClaimReward or
 * NavigateTo, depending on the same flag. The quest panel reads the cell's flags without a
 * refresh, so they describe the state at the last UpdateData.
 */
#include "game/campaign/quests/QuestCell.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/quests/QuestPanel.h"
#include "game/campaign/quests/QuestProgressionGroup.h"
#include "game/campaign/quests/RewardGroup.h"
#include "game/data/GameConstant.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/QuestModel.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/HomeController.h"
#include "platform/Analytics.h"

namespace game::campaign {
namespace {

using data::QuestTypeModel;
using Tab = data::HomeTab;

constexpr const char* kOpen = "<color=orange>";
constexpr const char* kClose = "</color>";
// The multi-clear stage task has no text of its own in the language files.
constexpr const char* kStageTimesFormat =
    "Complete stage <color=orange>{0}</color> - <color=orange>{1}/{2}</color> times";
// Kill targets 22 to 24 are bosses, named by their place in the boss names counted from 21.
constexpr int kFirstBossTarget = 22;
constexpr int kLastBossTarget = 24;
constexpr int kBossNameBase = 21;
// A lucky-spin task's coins grow with the zone reached.
constexpr int kLuckySpinCoinsPerZone = 10000;
// "Go" leads somewhere only once the home lessons have reached the castle lesson.
constexpr int kLastLessonThatOnlyCloses = 7;

std::string Text(const char* key) { return services::Lang::getInstance()->getString(key); }
std::string Number(int value) { return std::to_string(value); }
std::string Format(const std::string& format, std::vector<std::string> args) {
  return services::MPHelper::FormatArgs(format, args);
}

data::PlayerManager& Players() { return *data::PlayerManager::GetInstance(); }

// Heroes 0 and allies 1, as the development and evolution tasks name them.
std::string HeroWord(int target) {
  switch (target) {
    case 0:
      return Text("heroes");
    case 1:
      return Text("allies");
    default:
      return "???";
  }
}

std::string GatherWord(int target) { return target == 2 ? "Stars" : HeroWord(target); }

std::string CurrencyWord(int target) {
  switch (target) {
    case 0:
      return "Coins";
    case 1:
      return "Gems";
    default:
      return "???";
  }
}

// The place in kKeys is the task's target, so the order must stay: 0 gives heroes and 4 gives
// skills.
std::string UpgradeWord(int target) {
  static constexpr const char* kKeys[] = {"heroes", "allies", "items", "castle", "skills"};
  return target >= 0 && target < static_cast<int>(std::size(kKeys)) ? Text(kKeys[target]) : "???";
}

// Target 22 reads BossName[1] and target 24 reads BossName[3]; targets outside 22 to 24 are shown
// as plain numbers.
std::string KillTargetName(int target) {
  if (target >= kFirstBossTarget && target <= kLastBossTarget)
    return data::GameConstant::BossName[static_cast<size_t>(target - kBossNameBase)];
  return Number(target);
}

// Both sides are converted before dividing, since integer division would turn 1 of 4 into 0
// instead of 0.25. Overshoot is kept: 6 of 4 gives 1.5.
float Fraction(int progress, int required) {
  return static_cast<float>(progress) / static_cast<float>(required);
}

// The kills counted for a story task on every kind are the lifetime kill statistic too.
void KeepKillStatistic(int kills) {
  data::PlayerManager& players = Players();
  if (!players.ds) return;
  auto stats = data::GameStatsDBModel::TodayStatsRow(*players.ds, players._gameStatsDBModel);
  // This runs again with each refresh of such a task, so an unchanged count leaves without saving.
  if (!stats || stats->enemyKill == kills) return;
  stats->enemyKill = kills;
  players.SaveGameStats();
}

void Report(const std::string& event, std::vector<platform::AnalyticsParameter> parameters) {
  platform::Analytics::Get().LogEvent(event, parameters);
}

}  // namespace

bool QuestCell::IsDaily() const { return _quest && _quest->SequenceType == QuestSequenceType::Daily; }

void QuestCell::Init(std::shared_ptr<data::QuestModel> quest) {
  _quest = std::move(quest);
  // ShowButton enables the button again once a task is drawn. Without a quest, or with an empty
  // task list, it stays disabled.
  if (engine::ui::Button* button = _btnClaim.Get()) button->interactable = false;
  UpdateData();
}

void QuestCell::UpdateData() {
  _updatedData = false;
  if (!_quest) return;
  if (engine::ui::Text* title = _txtTitle.Get())
    title->text = services::Lang::getInstance()->getString("quest_name" + Number(_quest->id));
  // A placeholder: as soon as a task is drawn, its progress text replaces the description.
  if (engine::ui::Text* content = _txtContent.Get()) content->text = _quest->description;

  const data::PlayerManager& players = Players();
  const bool daily = IsDaily();
  const auto& tasks = _quest->listQuestType;
  const int total = static_cast<int>(tasks.size());
  // The count p starts at 1 because the dots take it as the task's place. With three tasks and
  // only the first claimed, p = 1 passes on and p = 2 is drawn as 2 of 3.
  for (int p = 1; p <= total; ++p) {
    const auto& task = tasks[static_cast<size_t>(p - 1)];
    if (!task) continue;
    const bool claimed = players.CheckQuestClaimState(daily, _quest->id, task->Id);
    if (!claimed) {
      // Must come before the dots are updated, because it computes the _currentProgression they
      // are given.
      UpdateCurrentProgressionContent(task, false);
      if (QuestProgressionGroup* dots = _progressionGroup.Get())
        dots->UpdateProgression(p, total, false, _currentProgression);
      _questIsDone = false;
      break;
    }
    // Reached only with a claimed task, and the loop stops at the first unclaimed one, so at the
    // last place the whole quest is done.
    if (p == total) {
      if (QuestProgressionGroup* dots = _progressionGroup.Get())
        dots->UpdateProgression(p, total, true, 0.0f);
      UpdateCurrentProgressionContent(task, true);
      _questIsDone = true;
      // Comes after the content update, which moves the cell to the top when the target is met. A
      // claimed task can still meet its target, so in the other order a finished quest could end
      // up on top.
      transform()->SetAsLastSibling();
      break;
    }
    _questIsDone = false;
  }
  _updatedData = true;
}

void QuestCell::UpdateCurrentProgressionContent(const std::shared_ptr<QuestTypeModel>& quest, bool claimed) {
  _currentQuest = quest;
  if (!quest || !_quest) return;
  data::PlayerManager& players = Players();
  const QuestSequenceType kind = _quest->SequenceType;
  const int required = quest->RequestValue1;
  const int target = quest->TargetID;
  // The usual rule: the count against what is asked.
  auto measure = [&](int progress) {
    _canClaim = progress >= required;
    _currentProgression = Fraction(progress, required);
    return Number(progress);
  };

  std::string text;
  switch (quest->questType) {
    case QuestType::Kill: {
      const int kills = players.GetCurrentKillQuest(kind, target);
      // Limited to Complete quests on target 0; counts for other sequences or for a single target
      // must not overwrite the statistic.
      if (kind == QuestSequenceType::Complete && target == 0) KeepKillStatistic(kills);
      std::string format = Text("quest_des_kill");
      if (target >= 1) format += std::string(" ") + kOpen + KillTargetName(target) + kClose;
      text = Format(format, {kOpen, measure(kills), Number(required), kClose});
      break;
    }
    case QuestType::CompleteStage: {
      const int stage = players.GetCurrentStageId();
      // Two readings of one task type. From 2 upwards the value is a number of clears: 2 clears of
      // 3 give 2/3, and the stage must be reached as well. Below 2 only the stage counts, and
      // progress is measured towards its number: stage 15 with target 30 gives 0.5.
      if (required >= 2) {
        const int clears = players.GetCurrentCompleteStage(target, true);
        text = Format(kStageTimesFormat, {Number(target), Number(clears), Number(required)});
        _canClaim = stage >= target && clears >= required;
        _currentProgression = Fraction(clears, required);
      } else {
        text = Format(Text("quest_des_complete_stage"), {kOpen, Number(target), kClose});
        _canClaim = stage >= target;
        _currentProgression = Fraction(stage, target);
      }
      break;
    }
    case QuestType::Gather: {
      const int owned = players.GetCurrentGatherQuest(static_cast<GatherQuestTarget>(target));
      text = Format(Text("quest_des_gather"),
                    {kOpen, measure(owned), Number(required), kClose, GatherWord(target)});
      break;
    }
    case QuestType::Using: {
      const int spent = players.GetCurrentUsingQuest(kind, static_cast<UsingQuestTarget>(target));
      text = Format(Text("quest_des_using"),
                    {kOpen, measure(spent), Number(required), kClose, CurrencyWord(target)});
      break;
    }
    case QuestType::Developement: {
      // The second value is a rank here, used both for counting and in the text; shop tasks read
      // the same field as buy or sell.
      const int rank = quest->RequestValue2;
      const int heroes = players.GetCurrentDevelopmentQuest(static_cast<DevEvolveQuestTarget>(target), rank);
      text = Format(Text("quest_des_development"),
                    {kOpen, measure(heroes), Number(required), kClose, HeroWord(target), Number(rank)});
      break;
    }
    case QuestType::Upgrade: {
      const int upgrades = players.GetCurrentUpgradeQuest(kind, static_cast<UpgradeQuestTarget>(target));
      text = Format(Text("quest_des_upgrade"),
                    {kOpen, UpgradeWord(target) + " ", measure(upgrades), Number(required), kClose});
      break;
    }
    case QuestType::Evovle: {
      const int evolutions = players.GetCurrentEvovleQuest(kind, static_cast<DevEvolveQuestTarget>(target));
      // The same text as the development tasks, with its arguments in another order.
      text = Format(Text("quest_des_development"),
                    {kOpen, HeroWord(target), measure(evolutions), Number(required), kClose});
      break;
    }
    case QuestType::Chest: {
      const int opened = players.GetCurrentChestQuest(kind, target);
      text = Format(Text("quest_des_chest"),
                    {kOpen, measure(opened), Number(required), kClose, _quest->description});
      break;
    }
    case QuestType::Shop: {
      const auto action = static_cast<ShopQuestAction>(quest->RequestValue2);
      const int count = players.GetCurrentShopQuest(kind, static_cast<ShopQuestTarget>(target), action);
      std::string format = Text("quest_des_shop");
      // Target 0 adds no currency to the text, 1 adds coins and any other value adds gems.
      if (target != 0) format += target == 1 ? " Coins" : " Gems";
      const std::string verb = quest->RequestValue2 != 0 ? Text("sell") : Text("buy");
      text = Format(format, {verb, kOpen, measure(count), Number(required), kClose});
      break;
    }
    case QuestType::CompleteAllDaily: {
      text = Text("quest_des_complete_quest");
      QuestPanel* window = QuestPanel::Instance();
      // Depends on the done flags of the panel's other daily cells, so those have to be refreshed
      // before this one. Without a panel the task cannot be claimed.
      _canClaim = window && window->CheckAllDailyIsCompleted();
      break;
    }
    case QuestType::LuckySpin: {
      const int spins = players.GetCurrentLuckySpinQuest(kind, target);
      text = Format(Text("quest_des_lucky_spin"),
                    {kOpen, measure(spins), Number(required), kClose, _quest->description});
      // The coin reward grows with the player; the table's own record carries it, so the amount
      // drawn and the amount granted are the same.
      const int zone = players._playerdata ? players._playerdata->zoneID : 0;
      // The amount is assigned rather than multiplied, so repeated refreshes do not add up: zone 3
      // gives 30000 each time. It has to happen before UpdateRewardInfo draws the list.
      for (data::QuestBonusItem& reward : quest->RewardItems)
        if (reward.items.bonusItemTypes == data::BonusItems::BonusItemType::Coins)
          reward.numb = zone * kLuckySpinCoinsPerZone;
      break;
    }
    default:
      // Content newer than the game: shown, never claimable, and its "Go" only closes the window.
      engine::Log::Error("QuestCell: quest " + Number(_quest->id) + " task " + Number(quest->Id) +
                         " has task type " + Number(static_cast<int>(quest->questType)) +
                         ", which the game does not know");
      text = "???";
      _canClaim = false;
      _currentProgression = 0.0f;
      break;
  }

  if (_canClaim) transform()->SetAsFirstSibling();
  if (engine::ui::Text* content = _txtContent.Get()) content->text = text;
  UpdateRewardInfo(*quest);
  // Runs last because the button's look and listener follow from the claimable flag settled above.
  ShowButton(claimed);
}

void QuestCell::ShowButton(bool claimed) {
  engine::ui::Button* button = _btnClaim.Get();
  if (!button) return;
  // The cell is refreshed many times; without this, listeners would pile up and one press would
  // claim or navigate repeatedly.
  button->onClick.RemoveAllListeners();
  auto* picture = button->GetComponent<engine::ui::Image>();
  std::string label;
  const std::optional<engine::Sprite>* sprite = nullptr;
  // Tested before the claimable flag, which can still be true for a claimed task and would offer
  // the reward again.
  if (claimed) {
    sprite = &_spriteDone;
    button->interactable = false;
    label = "Done";
  } else if (_canClaim) {
    label = Text("claim");
    sprite = &_spriteClaimable;
    button->interactable = true;
    button->onClick.AddListener(engine::Bind(this, &QuestCell::ClaimReward));
  } else {
    label = "Go";
    sprite = &_spriteNavigation;
    button->interactable = true;
    button->onClick.AddListener(engine::Bind(this, &QuestCell::NavigateTo));
  }
  // A state without a sprite of its own keeps the picture already on the button.
  if (picture && sprite && *sprite) picture->sprite = **sprite;
  if (engine::ui::Text* caption = _txtClaimButton.Get()) caption->text = label;
}

bool QuestCell::CheckClaimable(bool updateData) {
  // Without the refresh, the answer is the one left by the last UpdateData.
  if (updateData) UpdateData();
  return _canClaim;
}

bool QuestCell::IsTheLastDailyQuest() const {
  // IsDaily is false for a cell without a quest, which makes reading _quest after it valid.
  if (!IsDaily() || _quest->listQuestType.empty()) return false;
  const auto& last = _quest->listQuestType.back();
  return last && last->questType == QuestType::CompleteAllDaily;
}

void QuestCell::UpdateRewardInfo(const QuestTypeModel& quest) {
  if (RewardGroup* rewards = _rewardGroup.Get()) rewards->UpdateData(quest.RewardItems);
}

void QuestCell::ClaimReward() {
  if (!_quest || !_currentQuest || !_canClaim) return;
  const bool daily = IsDaily();
  const int questId = _quest->id;
  // The callback captures plain values and not the cell, so it does not depend on the cell still
  // existing when it runs.
  data::GameItemManager::GetInstance()->ClaimQuestReward(daily, *_currentQuest, questId, [daily, questId] {
    // Looked up inside the callback, since the window may have closed for good in the meantime.
    QuestPanel* window = QuestPanel::Instance();
    // Lowers the total and one of the two list counts: a daily claim removes 1, 1, 0 and a story
    // claim 1, 0, 1.
    if (window) window->RemoveNotification(1, daily ? 1 : 0, daily ? 0 : 1);
    Report(daily ? "finish_daily_quest" : "finish_progress_quest", {{"quest_id", Number(questId)}});
    if (window) window->UpdateData();
  });
}

void QuestCell::NavigateTo() {
  QuestPanel* window = QuestPanel::Instance();
  const data::PlayerManager& players = Players();
  // Without a player row the step counts as 0, so the button just closes the window.
  const int step = players._playerdata ? players._playerdata->Tutorial : 0;
  // Step 7 still only closes; step 8 is the first that leads to a tab.
  if (step > kLastLessonThatOnlyCloses && _currentQuest) {
    shell::HomeController* home = shell::HomeController::GetInstance();
    auto showTab = [home](Tab tab) {
      if (home) home->ShowTab(tab, true);
    };
    const int target = _currentQuest->TargetID;
    switch (_currentQuest->questType) {
      case QuestType::Kill:
      case QuestType::CompleteStage:
        showTab(Tab::Fight);
        break;
      case QuestType::Using:
      case QuestType::Chest:
      case QuestType::Shop:
        showTab(Tab::Shop);
        break;
      case QuestType::Developement:
      case QuestType::Evovle:
        if (target == 0 || target == 1) showTab(Tab::Heroes);
        break;
      case QuestType::Upgrade:
        if (target >= 0 && target <= 4) showTab(Tab::Heroes);
        break;
      case QuestType::LuckySpin:
        if (shell::MainController* app = shell::MainController::GetInstance()) app->ShowPopupLuckySpin();
        break;
      // These tasks have no single place where they are done, so the window simply closes.
      case QuestType::Gather:
      case QuestType::CompleteAllDaily:
        break;
      default:
        engine::Log::Error("QuestCell: no place to go for task type " +
                           Number(static_cast<int>(_currentQuest->questType)));
        break;
    }
  }
  if (window) window->Hide();
}

}  // namespace game::campaign
