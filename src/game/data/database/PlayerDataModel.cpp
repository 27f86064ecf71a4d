/*
 * Applies currency changes to the player row in memory and works out the zone-based coin rates.
 * Each currency operation reduces its argument to a non-negative amount, clamps the new balance to
 * the int range and then adds to a lifetime total kept in PlayerPrefs, outside the database row.
 * Spending also reports to the quest counters, when they are available. The mapping at the end
 * ties the fields to the columns of the player table.
 */
#include "game/data/database/PlayerDataModel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/io/PlayerPrefs.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/GameStageManager.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::data {
namespace {

// Held as 64 bits so that the comparisons below are made wide, before the result is narrowed to
// int.
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// Currency sums are worked out wide and clamped, so a huge reward or a long life of spending
// saturates at the 32-bit limit instead of wrapping round into a zeroed or negative balance.
int Amount(int value) {
  // The value is widened before abs because the lowest int has no positive counterpart:
  // -2147483648 becomes 2147483648 and is then capped at 2147483647. A negative argument counts by
  // its size, so -50 acts as 50.
  return static_cast<int>(std::min<std::int64_t>(std::abs(static_cast<std::int64_t>(value)), kIntMax));
}

// Narrows a wide sum to 0..kIntMax; a balance of 30 less 50 arrives as -20 and leaves as 0.
int ClampBalance(std::int64_t balance) {
  return static_cast<int>(std::clamp<std::int64_t>(balance, 0, kIntMax));
}

// A missing key counts as 0. The total is saved at once, while the player row waits for its caller
// to save it.
void AddToTotal(const char* key, int amount) {
  std::int64_t total = static_cast<std::int64_t>(engine::PlayerPrefs::GetInt(key, 0)) + amount;
  engine::PlayerPrefs::SetInt(key, ClampBalance(total));
  engine::PlayerPrefs::Save();
}

void CountSpend(campaign::UsingQuestTarget usingTarget, campaign::ShopQuestTarget shopTarget, int value,
                int amount, CurrencyDestination destination) {
  // The hook may be unset or may return null; the spend then goes uncounted for quests, but the
  // balance and the lifetime total still change.
  campaign::QuestProgressCounters* quests =
      DatabaseSeams::questCounters ? DatabaseSeams::questCounters() : nullptr;
  if (!quests) return;
  quests->SaveCurrentUsingQuest(usingTarget, destination, value);
  // Spending at these three destinations also counts as a shop purchase; any other destination
  // feeds the using quest alone.
  if (destination == CurrencyDestination::Shop || destination == CurrencyDestination::BlackMarket ||
      destination == CurrencyDestination::Lootbox) {
    quests->SaveCurrentShopQuest(shopTarget, campaign::ShopQuestAction::Buy, amount);
  }
}

}  // namespace

void PlayerDataModel::IncreaseMoney(int value, CurrencyDestination) {
  int amount = Amount(value);
  money = ClampBalance(static_cast<std::int64_t>(money) + amount);
  AddToTotal(services::PlayerPreferDefined::totalCoins, amount);
}

void PlayerDataModel::IncreaseDiamond(int value, CurrencyDestination) {
  int amount = Amount(value);
  diamond = ClampBalance(static_cast<std::int64_t>(diamond) + amount);
  AddToTotal(services::PlayerPreferDefined::totalDiamond, amount);
}

// A spend larger than the balance is not refused: with 30 coins and a value of 50, money ends at 0
// while the quests and the total both count 50. A caller that needs the price covered has to
// compare the balance first.
void PlayerDataModel::DecreaseMoney(int value, CurrencyDestination destination) {
  int amount = Amount(value);
  money = ClampBalance(static_cast<std::int64_t>(money) - amount);
  CountSpend(campaign::UsingQuestTarget::Coin, campaign::ShopQuestTarget::Coin, value, amount, destination);
  AddToTotal(services::PlayerPreferDefined::totalCoinsUsed, amount);
}

void PlayerDataModel::DecreaseDiamond(int value, CurrencyDestination destination) {
  int amount = Amount(value);
  diamond = ClampBalance(static_cast<std::int64_t>(diamond) - amount);
  CountSpend(campaign::UsingQuestTarget::Gem, campaign::ShopQuestTarget::Gem, value, amount, destination);
  AddToTotal(services::PlayerPreferDefined::diamondUsed, amount);
}

// Integer division raises the multiplier in steps: zones 1 to 3 give 1, zones 4 to 7 give 2 and
// zones 8 to 10 give 3.
int PlayerDataModel::GetCoinsMultiply() const { return zoneID / 4 + 1; }

int PlayerDataModel::GetCoinOffline() const {
  constexpr int kFirstZone = 1;
  constexpr int kLastZone = 10;
  constexpr int kLastStage = 10;
  constexpr int kCoinsPerZone = 75;
  constexpr int kHardBonus = 50;
  constexpr int kNormalBonus = 25;
  // The current zone counts as cleared once its last stage is reached: zone 3 at stage 10 gives 3,
  // zone 3 at stage 4 gives 2.
  const int cleared = stageID >= kLastStage ? zoneID : zoneID - 1;
  // Leaves before the stage lookup, since there is no cleared zone to ask about or the zone is out
  // of range.
  if (cleared == 0 || zoneID < kFirstZone || zoneID > kLastZone) return kCoinsPerZone;
  int rate = kCoinsPerZone * cleared;
  const auto finalStage = GameStageManager::GetInstance()->GetGameStage(cleared, kLastStage);
  // Hard is tested first, so the bonuses never add up. With 3 zones cleared the rate is 225, or
  // 275 after a hard win and 250 after a normal one. A missing stage record gives no bonus.
  if (finalStage && finalStage->hardMode == 1) {
    rate += kHardBonus;
  } else if (finalStage && finalStage->normalMode == 1) {
    rate += kNormalBonus;
  }
  return rate;
}

const TableMapping& PlayerDataModel::Mapping() {
  using P = PlayerDataModel;
  // A column added here reaches existing saves through SQLiteConnection::CreateTable, which adds
  // whatever the stored table lacks.
  static const TableMapping mapping = TableMapping::Of<P>("PlayerDataModel")
                                          .Column("id", &P::id, columns::PrimaryKey | columns::Unique)
                                          .Column("money", &P::money)
                                          .Column("diamond", &P::diamond)
                                          .Column("stamina", &P::stamina)
                                          .Column("level", &P::level)
                                          .Column("vipLevel", &P::vipLevel)
                                          .Column("mainHero", &P::mainHero)
                                          .Column("name", &P::name)
                                          .Column("stageID", &P::stageID)
                                          .Column("raidTicket", &P::raidTicket)
                                          .Column("zoneID", &P::zoneID)
                                          .Column("lastTimePlay", &P::lastTimePlay)
                                          .Column("loginDay", &P::loginDay)
                                          .Column("Quest", &P::Quest)
                                          .Column("DailyQuest", &P::DailyQuest)
                                          .Column("Tutorial", &P::Tutorial)
                                          .Column("coinLootBox", &P::coinLootBox)
                                          .Column("gemLootBox", &P::gemLootBox)
                                          .Column("timeCoinLootBoxOpen", &P::timeCoinLootBoxOpen)
                                          .Column("timeGemLootBoxOpen", &P::timeGemLootBoxOpen)
                                          .Column("starBonus", &P::starBonus)
                                          .Column("fixBug", &P::fixBug)
                                          .Column("gift7day", &P::gift7day)
                                          .Column("removeAds", &P::removeAds)
                                          .Column("bossHunterDaily", &P::bossHunterDaily)
                                          .Column("numbAdsBossHunter", &P::numbAdsBossHunter)
                                          .Build();
  return mapping;
}

}  // namespace game::data
