#pragma once

#include <string>

#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/TableMapping.h"

namespace game::data {

/// The player row: currencies, stamina, campaign position, tutorial step, claimed quests, daily
/// counters, loot-box timers and advert flags. Coins and gems change only through the four
/// currency operations; the row does not save itself, the caller saves it afterwards.
struct PlayerDataModel {
  int id = 0;
  int money = 0;
  int diamond = 0;
  int stamina = 0;
  int level = 0;
  int vipLevel = 0;
  int mainHero = 0;
  std::string name;
  int stageID = 0;
  int raidTicket = 0;
  int zoneID = 0;
  std::string lastTimePlay;
  int loginDay = 0;
  std::string Quest;
  std::string DailyQuest;
  int Tutorial = 0;
  int coinLootBox = 0;
  int gemLootBox = 0;
  std::string timeCoinLootBoxOpen;
  std::string timeGemLootBoxOpen;
  int starBonus = 0;
  int fixBug = 0;
  int gift7day = 0;
  int removeAds = 0;
  int bossHunterDaily = 0;
  int numbAdsBossHunter = 0;

  /// Adds |value| coins and counts them in "totalCoins".
  void IncreaseMoney(int value, CurrencyDestination destination);
  /// Adds |value| gems and counts them in "totalDiamond".
  void IncreaseDiamond(int value, CurrencyDestination destination);
  /// Takes |value| coins (never below 0), counts the spend for the quests and in "totalCoinsUsed".
  void DecreaseMoney(int value, CurrencyDestination destination);
  /// Takes |value| gems (never below 0), counts the spend for the quests and in "diamondUsed".
  void DecreaseDiamond(int value, CurrencyDestination destination);
  /// The coin multiplier of the player's zone: zoneID / 4 + 1.
  int GetCoinsMultiply() const;
  /// The offline earnings' base rate per minute, by the zones cleared and how the last cleared zone's
  /// final stage was won: 75 per zone cleared (75 before any, or outside zones 1 to 10), plus 50 for a
  /// hard win of it, else plus 25 for a normal one.
  int GetCoinOffline() const;

  /// The table "PlayerDataModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
