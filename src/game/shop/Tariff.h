#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game::shop {

/// The store-facing record of one catalogue pack, built by the purchase layer from the catalogue and
/// shared read-only for the run, but for `realPrice`, which the store's answer fills in.
class Tariff {
 public:
  Tariff(int32_t id, std::string name, double money, int32_t gameMoney, int32_t diamond, int32_t stamima,
         int32_t type, std::string productID)
      : _id(id),
        _name(std::move(name)),
        _money(money),
        _gameMoney(gameMoney),
        _diamond(diamond),
        _stamina(stamima),
        _type(type),
        _productID(std::move(productID)) {}

  int32_t getId() const { return _id; }
  const std::string& getName() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  /// The catalogue price in dollars.
  double getMoney() const { return _money; }
  /// Coins.
  int32_t getGameMoney() const { return _gameMoney; }
  /// Gems.
  int32_t getDiamond() const { return _diamond; }
  int32_t getstamina() const { return _stamina; }
  int32_t getType() const { return _type; }
  /// The store product id.
  const std::string& getProducId() const { return _productID; }
  /// The store product id (the same value as `getProducId`).
  const std::string& getStorePackage() const { return _productID; }
  /// Keeps `productPrefix` followed by `package` (not read by the game).
  void setStorePackage(const std::string& package) { _storePackage = productPrefix + package; }
  void setPlusMoney(int32_t plusMoney) { _plusMoney = plusMoney; }
  int32_t getPlusMoney() const { return _plusMoney; }
  const std::string& GetSmsMag() const { return _smsMsg; }

  /// The store's localized price followed directly by its currency code ("0.99USD"); empty until the
  /// store has answered. Screens show it when set, else "$" and the catalogue price.
  std::string realPrice;
  std::string productPrefix;

 private:
  int32_t _id = 0;
  std::string _name;
  double _money = 0.0;
  int32_t _gameMoney = 0;
  int32_t _diamond = 0;
  int32_t _stamina = 0;
  int32_t _type = 1;
  std::string _productID;
  std::string _storePackage;
  int32_t _plusMoney = 0;
  std::string _smsMsg;
};

}  // namespace game::shop
