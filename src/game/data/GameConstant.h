#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/services/PlayerPreferDefined.h"

namespace game::data {

/// App-wide constant tables and names. The four-entry tables are indexed by rarity
/// (`GameItemsType`: common 0 to legendary 3).
class GameConstant {
 public:
  /// Item cell fill colours by rarity, as HTML colour text.
  static const std::array<std::string, 4> colorItemCenter;
  /// Item frame colours by rarity.
  static const std::array<std::string, 4> colorItemBoder;
  /// Rarity names.
  static const std::array<std::string, 4> RarityText;
  /// Localization keys of the loading tips.
  static const std::array<std::string, 5> tipText;
  /// Zone names, zone 1 first.
  static const std::array<std::string, 10> zoneName;
  /// Boss names.
  static const std::array<std::string, 4> BossName;

  /// The entry of a rarity table; throws `std::out_of_range` naming the table for a rarity outside 0..3.
  static const std::string& ByRarity(const std::array<std::string, 4>& table, const char* tableName,
                                     int32_t rarity);
  /// The name of zone `zone` (1 to 10); throws `std::out_of_range` for any other zone.
  static const std::string& GetZoneName(int32_t zone);

  static constexpr int32_t startMoney = 100;
  static constexpr int32_t startDiamond = 100;
  static constexpr int32_t startLevel = 1;
  static constexpr int32_t startVipLevel = 1;

  /// The preference that marks the app as opened once (named with the other keys).
  static constexpr const char* firstOpenApp = services::PlayerPreferDefined::firstOpenApp;
  static constexpr const char* playerMoney = "PlayerMoney";
  static constexpr const char* playerDiamond = "PlayerDiamond";
  static constexpr const char* playerLevel = "PlayerLevel";
  static constexpr const char* playerVipLevel = "PlayerVipLevel";
  static constexpr const char* playerMainHeroID = "playerMainHeroID";

  static constexpr int32_t epicArcherPack = 40;
  static constexpr int32_t epicKnightPack = 41;
  static constexpr int32_t epicPriestPack = 42;
  static constexpr int32_t legendaryArcherPack = 43;
  static constexpr int32_t legendaryKnightPack = 44;
  static constexpr int32_t legendaryPriestPack = 45;
  static constexpr int32_t millionCoins1 = 46;
  static constexpr int32_t millionCoins2 = 47;
  static constexpr int32_t millionCoins3 = 48;
  static constexpr int32_t millionCoins4 = 49;
  static constexpr int32_t mageHero = 50;
};

}  // namespace game::data
