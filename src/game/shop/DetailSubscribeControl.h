#pragma once

#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::shop {

class IAPMoneyController;

/// The VIP detail panel ("PopupDetailSubscribe"): the subscription's monthly price and the VIP
/// player's daily gift of gems, with a countdown to the next local midnight once today's gift is
/// claimed. A day is a whole calendar date: the gift comes back on a later date than the last play's
/// and the last claim's, never on the same day number of another month.
class DetailSubscribeControl : public engine::ComponentOf<DetailSubscribeControl> {
 public:
  /// Name of the panel's popup template (entry 12 of the app-wide popup table).
  static constexpr const char* kTemplateName = "PopupDetailSubscribe";
  /// The setting that holds the game service's web host (scheme and host) of the terms-of-use page.
  static constexpr const char* kWebHostSetting = "STONEWATCH_WEB_HOST";
  /// The terms-of-use page's path on that host.
  static constexpr const char* kTermOfUsePath = "/term-of-use.jsp";
  /// Preference: the date ("MM/dd/yyyy") of the last claimed gift, so a gift claimed after midnight
  /// in a run started the day before is not due again the same day.
  static constexpr const char* kLastClaimDateKey = "VipGiftClaimDate";
  /// Gems of the daily gift.
  static constexpr int kDailyGems = 100;
  /// The pack of the subscription.
  static constexpr int kVipPackID = 100;
  /// The floating icon rises this far and back, this many seconds each way.
  static constexpr float kIconRise = 30.0f;
  static constexpr float kIconSeconds = 1.0f;

  /// Starts the icon's float and shows the price.
  void Start() override;
  /// When the panel is shown: the gift claimable, claimed with the countdown, or not for this player.
  void OnEnable() override;

  /// The claim button: 100 gems, once, while `canClaim`; the gems and the claim are saved at once.
  void ClaimGem();
  /// The terms-of-use button: opens the page in the browser, or tells the player it can't.
  void TermOfUseAction();
  /// The countdown routine: one second per step down to 0, then the gift is claimable.
  engine::Routine CounterTimeReset();

  /// Opens the terms-of-use page in the browser; without a host set or a browser, the player is told
  /// the page is not available.
  static void OpenTermOfUse();
  /// "https://host/term-of-use.jsp" from the setting; empty when it is unset or not an http(s) host.
  static std::string TermOfUseAddress();
  /// The monthly price: the store's price of pack 100 when known, else "$" and the catalogue price,
  /// followed by "/month"; empty when the catalogue has no pack 100.
  static std::string MonthlyPrice(const IAPMoneyController* layer);
  /// Seconds from `now` to the next local midnight.
  static double SecondsToMidnight(engine::Clock::TimePoint now);

  engine::ObjectRef<engine::GameObject> iconVip;
  engine::ObjectRef<IAPMoneyController> purchaseService;
  engine::ObjectRef<engine::ui::Text> lblDetail;
  engine::ObjectRef<engine::ui::Text> lblBuyInfo;
  engine::ObjectRef<engine::GameObject> checkBoxClaim;
  engine::ObjectRef<engine::ui::Button> btnClaim;
  engine::ObjectRef<engine::ui::Text> lblTime;
  /// Seconds left in the countdown.
  double totalTime = 0.0;
  /// Today's gift may be claimed now.
  bool canClaim = false;

 private:
  /// Mark hidden, button on.
  void ShowClaimable();
  /// Mark shown, button off.
  void ShowClaimed();
  /// The gift is due again: claimable, and "VipUserDailyGift" 1, saved.
  void GiftDue();
  /// True when today is a later date than both the last play's and the last claim's.
  static bool LaterDayThanLastGift(engine::Clock::TimePoint now, const std::string& lastTimePlay);

  engine::RoutineHandle counter_;
};

}  // namespace game::shop
