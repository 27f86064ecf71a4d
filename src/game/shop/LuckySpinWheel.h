#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/shop/GoldenSpinKind.h"
#include "game/shop/LuckySpinRules.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace game::data {
class ItemModel;
}

namespace game::shop {

class PopupClaimIAPUI;

/// The prize wheel of both lucky-spin popups: twelve slots, the prize chosen first, then the wheel
/// turned so that it comes to rest on the chosen slot, and the prize paid when it stops (the normal
/// wheel) or shown (the golden wheel, whose prize the purchase already paid). The wheel slows
/// evenly from its start to rest on the slot over `kSpinSeconds`; the slot alone decides the prize.
/// The normal wheel registers itself as `ins`, the one the lucky spin's rewarded video turns.
/// Main thread only.
class LuckySpinWheel : public engine::ComponentOf<LuckySpinWheel> {
 public:
  /// The rewarded-video placement of the lucky spin.
  static constexpr int kVideoPlacement = 1;
  /// Preference: start of the current wait, local date-time text.
  static constexpr const char* kLuckyspinDate = "LuckyspinDate";
  /// Seconds from the start of a spin until the wheel rests.
  static constexpr float kSpinSeconds = 4.0f;
  /// Whole turns a spin makes before it reaches its slot.
  static constexpr int kSpinTurns = 5;

  /// The normal wheel while it exists; null otherwise.
  static LuckySpinWheel* ins();

  /// Registers the normal wheel as `ins`; reads the spin counts once.
  void Awake() override;
  void OnDestroy() override;
  /// Each time the popup is shown: the normal wheel's prizes drawn, the wait taken up, the buttons set;
  /// a loot box still owed to a bought golden spin is opened.
  void OnEnable() override;
  /// Turns the wheel while it spins and finishes the spin once it rests.
  void Update() override;

  // ---- Buttons ----

  /// The video spin: a rewarded video, whose reward spins this wheel once; offline, the "Offline" alert.
  void SpinAction();
  /// A free spin while free spins are left; else the video button takes the free button's place.
  void SpinFreeAction();
  /// Opens the golden wheel's popup.
  void GoldenSpinAction();
  /// The item-detail popup of the item of slot 1, or of slot 6.
  void ShowItem1Detail();
  void ShowItem2Detail();
  /// Turns the wheel from rotation 0 through `force` degrees' worth of torque to rest, choosing and
  /// paying nothing.
  void SpinWithForce(float force);

  // ---- Spins ----

  /// The reward of the lucky spin's video: one spin, only for a video this wheel asked for and only
  /// once per video; while the wheel turns it waits for the turn to end. Nothing while the popup is shut.
  void RewardVideoSpin();
  /// Chooses a normal slot (the draw, then the boost) and spins to it.
  void SpinLuckySpin();
  /// Shows bought golden spin `spin` (chosen and paid by its purchase): spins to its slot.
  void SpinGoldLuckyspin(const GoldenSpin& spin);
  /// Starts the wheel towards `curSpinItem`; nothing while it spins.
  void startWheel(int curSpinItem);
  /// The wheel has come to rest: pays (normal) or shows (golden) the slot's prize and counts the spin.
  void finishWheel();
  /// Draws the normal wheel's prizes for this showing: the coin amounts, two allies, two items.
  void CheckPrizeLuckySpin();
  /// The day's turn allowance: the video button or the wait.
  void CheckCounterLuckySpin();
  /// Shows a golden spin's prize: the coins and gems, the packs' goods in the claim popup, the box.
  void ClaimPrizeGoldSpin();
  /// The wait's countdown, one second at a time.
  engine::Routine CounterTimerReset();

  /// Degrees between two slots' centres: twelve slots on the normal wheel, the eight prizes on the golden.
  float SlotDegrees() const;
  /// The coins of coin slot `slot` as prepared for this showing.
  int64_t CoinsOfSlot(int slot) const;
  /// The wheel's rotation in degrees and its angular velocity (degrees per second, negative: clockwise).
  float Rotation() const;
  float angularVelocity = 0.0f;

  std::array<float, 12> luckySpinForce = LuckySpinRules::kLuckySpinForce;
  std::array<float, 12> luckySpinForceGolden = LuckySpinRules::kLuckySpinForceGolden;
  std::array<int32_t, 4> coinsLucky = LuckySpinRules::kCoinsLucky;
  /// Spinning.
  bool isWheel = false;
  /// The rotating wheel.
  engine::ObjectRef<engine::GameObject> _rigbody;
  /// Torque of the current spin, from the slot's entry of the wheel's table.
  float force = 0.0f;
  /// The chosen slot.
  int32_t _curSpinItem = 0;
  /// Amounts of the coin slots, in `coinsLucky` order.
  std::vector<engine::ObjectRef<engine::ui::Text>> lblCoinsLucky;
  engine::ObjectRef<engine::ui::Button> btnSpin;
  engine::ObjectRef<engine::ui::Button> btnFreeSpin;
  engine::ObjectRef<engine::ui::Button> btnGoldSpin;
  /// The spin button's caption.
  engine::ObjectRef<engine::ui::Text> lblSpin;
  /// Amount of slot 11.
  engine::ObjectRef<engine::ui::Text> lblBigWin;
  /// The wait display and its time.
  engine::ObjectRef<engine::GameObject> timeSpin;
  engine::ObjectRef<engine::ui::Text> lblTime;
  /// Seconds left of the wait (−1 before the first showing).
  int32_t _timeCounterReset = -1;
  /// The two ally slots' portraits (slots 3 and 5) and names.
  std::array<engine::ObjectRef<engine::ui::Image>, 2> imgAllies;
  std::array<engine::ObjectRef<engine::ui::Text>, 2> lblAllies;
  /// The two item slots' pictures and prize labels (slots 1 and 6).
  std::array<engine::ObjectRef<engine::ui::Image>, 2> imgItemUnlock;
  std::array<engine::ObjectRef<engine::ui::Text>, 2> lblItemPrize;
  /// This is the golden wheel.
  bool goldenSpin = false;
  /// The pack-prize popup (golden wheel) with its reward cells.
  engine::ObjectRef<PopupClaimIAPUI> popupClaim;
  /// Spins ever and today, cached from "luckySpinNumb" and "totalSpinToday".
  int32_t totalSpin = 1;
  int32_t totalSpinToday = 0;
  int32_t heroUnlockSlot3 = 5;
  int32_t heroUnlockSlot5 = 8;
  int32_t itemUnlockSlot1 = 5;
  int32_t itemUnlockSlot6 = 8;
  /// Coin multiplier of the player's spending class.
  float remoteConfigPrize = 1.0f;
  /// Start of the current wait, local date-time text.
  std::string timeOpen;
  std::shared_ptr<data::ItemModel> _itemsSlot1;
  std::shared_ptr<data::ItemModel> _itemsSlot6;

 private:
  /// Free-spin and video buttons by the free spins left.
  void ShowSpinButtons();
  void ShowWait(bool show);
  static void ShowButton(engine::ObjectRef<engine::ui::Button>& button, bool show);
  /// Pays the normal wheel's slot `slot`; true when the prize was an ally (the popup then closes).
  bool PayNormalPrize(int slot);
  /// Opens the loot boxes still owed to bought golden spins.
  void OpenOwedBoxes();
  void ShowItemSlot(int index, const std::shared_ptr<data::ItemModel>& item);
  void ShowAllySlot(int index, int32_t allyID);

  std::array<int64_t, 4> coinAmounts_{};
  /// A video this wheel asked for has not paid yet.
  bool videoAsked_ = false;
  /// A video paid while the wheel was turning: spun once the turn ends.
  bool videoSpinWaiting_ = false;
  /// The golden spin being shown.
  std::optional<GoldenSpin> goldenShown_;
  /// The current spin: seconds since it began, its start speed and the angle it comes to rest at.
  float spinElapsed_ = 0.0f;
  float spinStartSpeed_ = 0.0f;
  float spinAngle_ = 0.0f;
  bool payOnRest_ = true;
  engine::RoutineHandle counter_;
};

}  // namespace game::shop
