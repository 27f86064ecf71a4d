#include "game/online/TopUserManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/LevelModel.h"
#include "game/enemies/Enemy.h"
#include "game/online/TopUserLocalServerManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"

namespace game::online {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using Holder = services::SingletonHolder<TopUserManager>;

constexpr const char* kHighlight = "<color=\"#00FFD4\">";
constexpr const char* kRed = "<color=\"red\">";
constexpr const char* kClose = "</color>";

// A win scoring this much or more is shown as the top mark, never as 100 % or more.
constexpr float kTopScore = 100.0f;
constexpr float kTopPercent = 99.99f;
// Between these two scores a win is worded the best or the second best way by a coin toss of odd
// and even draws from 1 to 9.
constexpr float kTossFrom = 80.0f;
constexpr float kTossBelow = 90.0f;
constexpr int kTossMin = 1;
constexpr int kTossMax = 9;

// The boss-hunter bosses with ids 21 to 29 and what beating each is worth before its level counts.
constexpr int kFirstHunterBoss = 21;
constexpr std::array<int, 9> kHunterBossBase = {5, 10, 20, 40, 0, 0, 0, 0, 30};
// From this boss level on a level counts 8, below it 5.
constexpr int kHighBossLevel = 7;
constexpr int kHighBossLevelWorth = 8;
constexpr int kBossLevelWorth = 5;

// The place term of a stage: zone 1 counts its stage number, later zones their zone first.
constexpr float kStageStep = 0.5f;
constexpr float kZoneWeight = 10.0f;
constexpr float kPlaceCap = 90.0f;

// A loss past the spawn time counts this much less every enemy still standing.
constexpr float kLateLossBonus = 15.0f;

std::string Text(const char* key) { return services::Lang::getInstance()->getString(key); }

int64_t ParseStoredWhole(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    // A damaged value must not stop the game: the best starts again from nothing and is rebuilt by
    // the next recount of the line-up.
    engine::Log::Error(std::string("top users: the stored ") + PlayerPreferDefined::topCombatPower +
                       " is not a whole number; it starts again from 0");
    return 0;
  }
  return value;
}

int AliveEnemies() {
  const battle::EnemyWaveManager* waves = battle::EnemyWaveManager::Instance();
  if (waves == nullptr) return 0;
  int alive = 0;
  for (const auto& enemy : waves->GetListEnemy()) {
    if (enemy) ++alive;
  }
  return alive;
}

}  // namespace

TopUserManager* TopUserManager::GetInstance() {
  std::unique_ptr<TopUserManager>& holder = Holder::Held();
  if (!holder) {
    holder = std::make_unique<TopUserManager>();
    holder->LoadBests();
  }
  return holder.get();
}

void TopUserManager::ResetInstance() { Holder::Reset(); }

void TopUserManager::LoadBests() {
  topLevel = PlayerPrefs::GetInt(PlayerPreferDefined::topLevel, 0);
  topStar = PlayerPrefs::GetInt(PlayerPreferDefined::topStar, 0);
  topCombatPower = ParseStoredWhole(PlayerPrefs::GetString(PlayerPreferDefined::topCombatPower, "0"));
}

bool TopUserManager::CheckLoggedIn() {
  if (TopUserLocalServerManager::IsLoggedIn()) return true;
  topLevel = 0;
  topStar = 0;
  topCombatPower = 0;
  postingLevel_ = 0;
  postingCombatPower_ = 0;
  return false;
}

// A best is kept, in memory and in the preferences, only once the service has it on its board: a post
// that failed leaves the best where it was, so the next check posts the value again.

void TopUserManager::CheckTopLevel(int stageID, int zoneID) {
  if (!CheckLoggedIn()) return;
  const int level = data::LevelNumber(zoneID, stageID);
  if (level <= std::max(topLevel, postingLevel_)) return;
  postingLevel_ = level;
  TopUserLocalServerManager::GetInStance()->SendTopUserLevel(level, [level](bool accepted) {
    TopUserManager* bests = Holder::Get();
    if (bests == nullptr) return;
    if (bests->postingLevel_ == level) bests->postingLevel_ = 0;
    if (!accepted || level <= bests->topLevel) return;
    bests->topLevel = level;
    PlayerPrefs::SetInt(PlayerPreferDefined::topLevel, level);
    PlayerPrefs::Save();
  });
}

void TopUserManager::CheckTopStar() {
  if (!CheckLoggedIn()) return;
  const int total = data::GameStageManager::GetInstance()->GetTotalStar();
  // An equal total is posted again.
  if (total < topStar) return;
  TopUserLocalServerManager::GetInStance()->SendTopUserStar(total, [total](bool accepted) {
    TopUserManager* bests = Holder::Get();
    if (bests == nullptr || !accepted || total < bests->topStar) return;
    bests->topStar = total;
    PlayerPrefs::SetInt(PlayerPreferDefined::topStar, total);
    PlayerPrefs::Save();
  });
}

void TopUserManager::CheckTopCP(int64_t combatpower) {
  if (!CheckLoggedIn()) return;
  if (combatpower <= std::max(topCombatPower, postingCombatPower_)) return;
  postingCombatPower_ = combatpower;
  TopUserLocalServerManager::GetInStance()->SendTopUserCombatPower(combatpower, [combatpower](bool accepted) {
    TopUserManager* bests = Holder::Get();
    if (bests == nullptr) return;
    if (bests->postingCombatPower_ == combatpower) bests->postingCombatPower_ = 0;
    if (!accepted || combatpower <= bests->topCombatPower) return;
    bests->topCombatPower = combatpower;
    PlayerPrefs::SetString(PlayerPreferDefined::topCombatPower, std::to_string(combatpower));
    PlayerPrefs::Save();
  });
}

float TopUserManager::PlaceTerm(const data::LevelModel& level) {
  if (level.zoneId == 1) return static_cast<float>(level.id) + 1.0f;
  const float place =
      static_cast<float>(level.id - 1) * kStageStep + kZoneWeight * static_cast<float>(level.zoneId);
  if (place > kPlaceCap) return kPlaceCap + static_cast<float>(level.zoneId / 2);
  return place;
}

float TopUserManager::ModeTerm(const data::LevelModel& level) {
  switch (level.leveMode) {
    case data::LevelMode::Hard:
      return 10.0f;
    case data::LevelMode::Normal:
      return 5.0f;
    case data::LevelMode::Easy:
      break;
  }
  return 0.0f;
}

std::string TopUserManager::FormatPercent(float value) {
  if (!std::isfinite(value)) return value != value ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
  // The float's shortest decimal form is what a player reads as the value (99.99, not 99.9899979),
  // so the rounding to two decimals, halves away from zero, works on those digits.
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  if (error != std::errc()) return "?";
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  const size_t point = text.find('.');
  std::string whole(text.substr(0, point));
  std::string fraction =
      point == std::string_view::npos ? std::string() : std::string(text.substr(point + 1));
  const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
  fraction.resize(2, '0');
  if (roundUp) {
    std::string digits = whole + fraction;
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
    }
    whole = digits.substr(0, digits.size() - 2);
    fraction = digits.substr(digits.size() - 2);
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const services::NumberCulture& culture = services::MPHelper::CurrentCulture();
  const bool zero = whole.find_first_not_of('0') == std::string::npos && fraction.empty();
  std::string shown = value < 0 && !zero ? culture.negativeSign : std::string();
  shown += whole;
  if (!fraction.empty()) shown += culture.decimalSeparator + fraction;
  return shown;
}

std::string TopUserManager::WinRankText(float score) {
  if (score >= kTopScore) {
    return services::MPHelper::FormatArgs(Text("win_rank_6"),
                                          {kRed, kClose, kHighlight, kClose, FormatPercent(kTopPercent)});
  }
  const std::string percent = FormatPercent(score);
  const char* key = nullptr;
  if (score < 50.0f) {
    key = "win_rank_1";
  } else if (score < 60.0f) {
    key = "win_rank_2";
  } else if (score < 70.0f) {
    key = "win_rank_3";
  } else if (score < 80.0f) {
    key = "win_rank_4";
  } else if (score >= kTossFrom && score < kTossBelow) {
    const int toss = engine::Random::Range(kTossMin, kTossMax + 1);
    key = toss % 2 == 1 ? "win_rank_6" : "win_rank_5";
  } else {
    key = "win_rank_6";
  }
  if (std::string_view(key) == "win_rank_6")
    return services::MPHelper::FormatArgs(Text(key), {kRed, kClose, kHighlight, kClose, percent});
  return services::MPHelper::FormatArgs(Text(key), {kHighlight, kClose, percent});
}

std::string TopUserManager::CheckTopOnWin(const data::LevelModel& currentLevel, float timePlay,
                                          float bloodPecent) {
  const float spawnTime = currentLevel.GetAllTimeTakeToSpawn();
  const float score =
      bloodPecent / 20.0f + (spawnTime / timePlay) * 10.0f + PlaceTerm(currentLevel) + ModeTerm(currentLevel);
  return WinRankText(score);
}

std::string TopUserManager::CheckTopOnWinBoss(const data::BossHunterModel& curBossHunter) {
  const int index = curBossHunter.bossID - kFirstHunterBoss;
  const int base = index >= 0 && index < static_cast<int>(kHunterBossBase.size())
                       ? kHunterBossBase[static_cast<size_t>(index)]
                       : 0;
  const int level = curBossHunter.curLevel;
  const int score = base + (level >= kHighBossLevel ? kHighBossLevelWorth : kBossLevelWorth) * level;
  return WinRankText(static_cast<float>(score));
}

std::string TopUserManager::CheckTopOnLose(const data::LevelModel& currentLevel, float timePlay,
                                           float /*bloodPecent*/) {
  const float spawnTime = currentLevel.GetAllTimeTakeToSpawn();
  const float timeTerm = (timePlay / spawnTime) * 10.0f;
  const float score = timeTerm + PlaceTerm(currentLevel) + ModeTerm(currentLevel);
  float percent = 100.0f - score;
  if (percent < 0.0f) percent = 1.0f;
  // Past the spawn time every wave was out, so the enemies left standing say how close it was.
  float closeness = timeTerm;
  if (timePlay > spawnTime) closeness = timeTerm + kLateLossBonus - static_cast<float>(AliveEnemies());
  const char* key = "lose_rank_5";
  if (closeness < 5.0f) {
    key = "lose_rank_1";
  } else if (closeness < 7.0f) {
    key = "lose_rank_2";
  } else if (closeness < 9.0f) {
    key = "lose_rank_3";
  } else if (closeness < 12.0f) {
    key = "lose_rank_4";
  }
  return services::MPHelper::FormatArgs(Text(key), {kRed, kClose, FormatPercent(percent)});
}

}  // namespace game::online
