#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"

namespace game::shop {

class PopupBonusPackUI;
class StartPackUI;

/// The shop's featured box: two pack panels and two timed badges. Until the starter pack is bought
/// they offer the two starter packs on the starter row's timer; afterwards two neighbouring bonus
/// packs of the rotation on the bonus row's timer, moving on when the period runs out or after a
/// purchase on either panel.
class ShopFeatureBoxUI : public engine::ComponentOf<ShopFeatureBoxUI> {
 public:
  /// The starter packs shown until the starter pack is bought.
  static constexpr int kFirstStarterPackID = 20;
  static constexpr int kSecondStarterPackID = 21;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// A purchase on either panel (its claim panel showed): the rotation moves on by one.
  void OnBuyBonusPakSuccess();

  engine::ObjectRef<PopupBonusPackUI> iapPack1;
  engine::ObjectRef<PopupBonusPackUI> iapPack2;
  engine::ObjectRef<StartPackUI> startPackUI1;
  engine::ObjectRef<StartPackUI> startPackUI2;

 private:
  /// A badge's period ran out.
  void OnTimeCounterEnd();
  /// Fills the panels and sets the badges; `freshIndex` lets the bonus panels take the row's index
  /// again instead of keeping the one chosen before.
  void Refresh(bool freshIndex);
  /// Both panels page the bonus packs from the bonus row's index and the next one.
  void ShowBonusPacks();

  engine::EventToken buy1_;
  engine::EventToken buy2_;
  engine::EventToken end1_;
  engine::EventToken end2_;
  bool subscribed_ = false;
};

}  // namespace game::shop
