#pragma once

#include <memory>
#include <string>

namespace game::shop {

/// Decides, after each won or lost stage battle, whether the player is shown a pack offer and which:
/// the VIP subscription popup, a random sale-off pack, a hero pack matched to the player's main hero,
/// a fallback pack, or the ally-pack popup. Only battles played online count. Main thread only.
class PackBonusManager {
 public:
  /// What a check decided to show.
  struct Offer {
    enum class Kind { None, Pack, Subscribe, AlliesPack };
    Kind kind = Kind::None;
    /// The pack id, for `Kind::Pack`.
    int pack = 0;
    bool operator==(const Offer&) const = default;
  };

  /// The instance (made on first use), its win and loss counters reloaded from the preferences.
  static PackBonusManager* GetInstance();
  /// Forgets the instance (a test's new run).
  static void ResetInstance();

  /// After a stage win in `zoneID`, once the win is recorded: counts it and opens the offer it earns.
  void CheckShowBonusPackOnWin(int zoneID);
  /// After a stage loss in `zoneID`, as the loss popup's last step: counts it and opens the offer it
  /// earns.
  void CheckShowBonusPackOnlose(int zoneID);
  /// The win check without the opening: counts the win and returns the offer it earns.
  Offer ChooseOfferOnWin(int zoneID);
  /// The loss check without the opening: counts the loss and returns the offer it earns.
  Offer ChooseOfferOnlose(int zoneID);
  /// Opens the popup of `offer` on the app-wide popup host; the ally-pack popup is also reported to
  /// the analytics as "hero_pack_proactive". Nothing for `Kind::None`.
  void ShowOffer(const Offer& offer);

  /// The epic hero pack of the player's main hero (40, 41, 42), 46 when that one was bought, 47 for
  /// any other main hero.
  int GetBonusPackEpic();
  /// The legendary hero pack of the player's main hero (43, 44, 45), 47 when that one was bought or
  /// for any other main hero.
  int GetBonusPackLegend();
  /// True when `packID` is one of the ids in `bonusPackBuy`.
  bool IsBought(int packID) const;

  int numbWin = 0;
  int numbLose = 0;
  /// The bought packs ("BonusPackHasBuy": ids joined by "#") as last loaded by a check.
  std::string bonusPackBuy;
};

}  // namespace game::shop
