#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace game::data {
struct InAppModel;
}

namespace game::shop {

/// The gem packs of the catalogue and the remove-ads pack among them, as the grant router pays them.
struct GemPackKinds {
  /// The kind of the gem packs 1 to 9.
  static constexpr const char* kGemKind = "gem";
  static constexpr int32_t kFirstGemPackID = 1;
  static constexpr int32_t kLastGemPackID = 9;
  /// The kind of the remove-ads pack, which lies inside the gem packs' range.
  static constexpr const char* kRemoveAdsKind = "removeAds";
  static constexpr int32_t kRemoveAdsPackID = 7;
  /// The remove-ads pack's store product id.
  static constexpr const char* kRemoveAdsProduct = "tavrel.linesorve.pack7";
  /// The factor of the base goods of the player's first purchase of either kind.
  static constexpr int kFirstPurchaseFactor = 2;
};

/// Registers the "gem" and "removeAds" kinds with the grant router (`IapGrantRouter`). Both pay the
/// pack's coins, gems and stamina (doubled on the player's first purchase of either kind) plus the
/// pack's coin and gem bonus, with currency destination `IAP`, and mark the player as having removed
/// adverts. Registering again replaces them.
void RegisterGemPackKinds();

/// True while the player's next gem-pack or remove-ads purchase pays double: the grant router has
/// recorded no purchase of a kind that doubles the first one.
bool FirstPurchaseDoublesNext();

/// The first catalogue pack whose store product id is `productID`, or null.
std::shared_ptr<data::InAppModel> PackOfProduct(const std::string& productID);

}  // namespace game::shop
