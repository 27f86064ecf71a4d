#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/services/JsonMapping.h"

namespace game::data {

/// A store pack of the configuration file. Carried with the configuration; the game does not read it.
struct IapItem {
  /// Which coin picture a pack showed; kept as its number.
  enum class CoinIcon : int32_t {};

  std::string storeId;
  int32_t numCoins = 0;
  int32_t discount = 0;
  bool mostPopular = false;
  bool bestValue = false;
  CoinIcon coinIcon{};
  int32_t numbDiamond = 0;
  int32_t numbEnergy = 0;

  static constexpr auto JsonFields() {
    using I = IapItem;
    return std::tuple{
        services::Field("storeId", &I::storeId),         services::Field("numCoins", &I::numCoins),
        services::Field("discount", &I::discount),       services::Field("mostPopular", &I::mostPopular),
        services::Field("bestValue", &I::bestValue),     services::Field("coinIcon", &I::coinIcon),
        services::Field("numbDiamond", &I::numbDiamond), services::Field("numbEnergy", &I::numbEnergy)};
  }
};

/// The configuration file ("game_configuration"): the starting values of a new player. The other
/// fields are carried with the file and not read by the game.
class GameConfiguration {
 public:
  int32_t maxLives = 0;
  int32_t timeToNextLife = 0;
  int32_t livesRefillCost = 0;
  /// Coins of a new player.
  int32_t initialCoins = 0;
  /// Gems of a new player.
  int32_t initialDiamond = 0;
  /// Stamina of a new player.
  int32_t initialEnergy = 0;
  /// Player level of a new player.
  int32_t initialLevel = 0;
  /// VIP level of a new player.
  int32_t initialViplevel = 0;
  int32_t numExtraMoves = 0;
  int32_t extraMovesCost = 0;
  int32_t numExtraTime = 0;
  int32_t extraTimeCost = 0;
  int32_t defaultTileScore = 0;
  std::vector<IapItem> iapItems;
  int32_t rewardedAdCoins = 0;

  static constexpr auto JsonFields() {
    using G = GameConfiguration;
    return std::tuple{services::Field("maxLives", &G::maxLives),
                      services::Field("timeToNextLife", &G::timeToNextLife),
                      services::Field("livesRefillCost", &G::livesRefillCost),
                      services::Field("initialCoins", &G::initialCoins),
                      services::Field("initialDiamond", &G::initialDiamond),
                      services::Field("initialEnergy", &G::initialEnergy),
                      services::Field("initialLevel", &G::initialLevel),
                      services::Field("initialViplevel", &G::initialViplevel),
                      services::Field("numExtraMoves", &G::numExtraMoves),
                      services::Field("extraMovesCost", &G::extraMovesCost),
                      services::Field("numExtraTime", &G::numExtraTime),
                      services::Field("extraTimeCost", &G::extraTimeCost),
                      services::Field("defaultTileScore", &G::defaultTileScore),
                      services::Field("iapItems", &G::iapItems),
                      services::Field("rewardedAdCoins", &G::rewardedAdCoins)};
  }
};

}  // namespace game::data
