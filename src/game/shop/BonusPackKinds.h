#pragma once

#include <string>

namespace game::shop {

/// The pack kinds of the pack-offer popup and the preferences their purchases keep.
struct BonusPackKinds {
  static constexpr const char* kStarterKind = "starter";
  static constexpr int kFirstStarterPackID = 20;
  static constexpr int kLastStarterPackID = 29;
  static constexpr const char* kBonusKind = "bonus";
  static constexpr int kFirstBonusPackID = 30;
  static constexpr int kLastBonusPackID = 39;
  static constexpr const char* kSpecialKind = "special";
  static constexpr int kFirstSpecialPackID = 40;
  static constexpr int kLastSpecialPackID = 99;
  static constexpr const char* kSaleOffKind = "saleoff";
  static constexpr int kFirstSaleOffPackID = 300;
  static constexpr int kLastSaleOffPackID = 399;
  /// The sale-off packs up to this one log their success.
  static constexpr int kLastLoggedSaleOffPackID = 349;

  /// Preference: the bonus packs bought (ids joined by "#", a pack bought twice is there twice).
  static constexpr const char* kBuyBonusPack = "BuyBonusPack";
  /// Preference: the pack a post-battle offer opened the pack popup on and that is not bought yet; 0
  /// when none. Kept in the preferences so a purchase delivered at the next start is still booked.
  static constexpr const char* kOfferedPack = "BonusPackOffered";
};

/// Registers the pack kinds of the pack-offer popup with the grant router: "starter" (20 to 29),
/// "bonus" (30 to 39, the hero screen's hero packs among them), "special" (40 to 99) and "saleoff"
/// (300 to 399). Each pays the tariff's coins, gems and stamina and the pack's items without popups,
/// books the pack's purchase in the preferences (and today's sale-off row), removes adverts and logs
/// its success event. Registering again replaces them.
void RegisterBonusPackKinds();

/// Remembers `packID` as the pack a post-battle offer shows; its purchase adds it to the bought list
/// "BonusPackHasBuy" (once: the offer is then forgotten).
void NoteOfferedPack(int packID);

/// True when `list` (ids joined by "#") holds `packID` as a whole id: "146" does not hold 46.
bool ListHoldsId(const std::string& list, int packID);
/// `list` with `packID` added: the id alone for an empty list, else the list, "#" and the id.
std::string AppendId(const std::string& list, int packID);

}  // namespace game::shop
