#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/shop/ExchangeItemUI.h"

namespace game::shop {

/// The exchange popup ("PopupExchangeGem"): gems turned into stamina, raid tickets or coins at fixed
/// rates, stamina and coins growing with the player's zone. Each exchange is asked in the app-wide
/// confirm popup; on yes the gem balance is checked again (the player may have spent the gems
/// meanwhile) and the charge and the goods are saved together, in one write of the player row.
class ExchangeGame : public engine::ComponentOf<ExchangeGame> {
 public:
  /// What `ExchangeCoins(kDeveloperGift)` gives, in developer builds only.
  static constexpr int kDeveloperGift = -1;
  static constexpr int kDeveloperGems = 1000;
  static constexpr int kDeveloperCoins = 100000;
  static constexpr int kDeveloperStamina = 20000;
  /// Stamina per exchange for each zone reached.
  static constexpr int kStaminaPerZone = 100;

  /// When the popup is shown: the stamina offer follows the zone, and so do the coin labels.
  void OnEnable() override;
  /// After the first show: fills the offer rows, then the zone's labels again.
  void Start() override;

  /// The stamina offer's button.
  void ExchangeStamina();
  /// The raid-ticket offer's button.
  void ExchangeRaidTicket();
  /// The coin offers' buttons (`index` 0 to 2). `kDeveloperGift` gives the developer's gift without
  /// price or question, only while the developer tools are on; any other index is refused with a log
  /// line.
  void ExchangeCoins(int index);

  /// Coins of offer `index` for a player whose zone is `zone`: the base amount up to zone 1, the base
  /// times (zone + 1) above it.
  int64_t CoinAmount(int index, int zone) const;

  int32_t stamina = 100;
  int32_t staminaGem = 50;
  int32_t raidTicket = 10;
  int32_t raidTicketGem = 30;
  std::vector<int64_t> coins = {2000, 20000, 200000};
  std::vector<int64_t> coinsGems = {10, 100, 1000};

  engine::ObjectRef<ExchangeItemUI> staminaUI;
  engine::ObjectRef<ExchangeItemUI> raidTicketUI;
  std::vector<engine::ObjectRef<ExchangeItemUI>> coinsUI;
  engine::ObjectRef<engine::ui::Text> lblStamina;
  std::vector<engine::ObjectRef<engine::ui::Text>> lblCoins;
  engine::ObjectRef<engine::ui::Text> langRaidTicket;
  engine::ObjectRef<engine::ui::Text> langSmallCoins;
  engine::ObjectRef<engine::ui::Text> langMediumCoins;
  engine::ObjectRef<engine::ui::Text> langBigCoins;

 private:
  /// The goods of one exchange, as the question showed them.
  struct Offer {
    int64_t gems = 0;
    int64_t coins = 0;
    int32_t stamina = 0;
    int32_t raidTickets = 0;
  };
  /// The zone-dependent labels (the shown-steps 1 and 2).
  void ShowZoneLabels();
  /// Asks the confirm question for `offer` when the balance covers it, else shows the no-gem alert.
  void Ask(const Offer& offer, const std::string& question, const std::string& yesLabel);
  /// The yes of the question: checks the balance again, then charges and grants in one save.
  static void Pay(const Offer& offer);
  /// The developer's gift.
  static void GiveDeveloperGift();
};

}  // namespace game::shop
