#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/data/database/BonusPackDBModel.h"
#include "game/shop/PackTimer.h"

namespace game::shop {

/// A timed badge on a pack button: it counts down the starter-pack row (`packType` 0) or the bonus-pack
/// row (any other value) and, tapped, opens the matching pack popup. Time runs on while it is hidden
/// or the game is closed: showing it again reads the remaining time from the row's stored start.
class StartPackUI : public engine::ComponentOf<StartPackUI> {
 public:
  /// The starter row's periods, then the bonus row's.
  static constexpr PackPeriods kStarterPeriods{259200.0f, 18000.0f, 18000.0f};
  static constexpr PackPeriods kBonusPeriods{1800.0f, 300.0f, 300.0f};
  /// Put before the countdown text.
  static constexpr const char* kEndPrefix = "End ";

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Counts the row of `type` (0 the starter row, else the bonus row) from now on.
  void SetPackType(int type);
  /// The badge's button: the special-pack popup on the bonus row, the starter-pack popup on the
  /// starter row.
  void ShowStartPack();
  /// A bonus pack was bought: the period ends at the next tick.
  void FinishBuyItem();
  /// The seconds left of the current period; −1 before the first check.
  float RemainingTime() const { return _timeCounterReset; }

  /// 0: the starter row; any other value: the bonus row.
  int packType = 0;
  /// The row counted down; null when the database lacks it (no timer then).
  std::shared_ptr<data::BonusPackDBModel> curBonusPack;
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblTime;
  /// Raised when the period check finds the period run out (not when the countdown rolls over).
  engine::Event<> OnTimeCounterEnd;

 private:
  const PackPeriods& Periods() const;
  void TakeRow();
  void CounterTimeReset();
  engine::Routine CounterTime();

  float _timeCounterReset = -1;
  engine::RoutineHandle _counterTimer;
};

/// After a pack is bought on a screen: when it is a bonus pack (the hero packs among them), the scene's
/// shown pack list of the bonus row, when it has one, else its first shown bonus badge, ends its period
/// at the next tick, so the next pack comes up. Nothing for other packs or when the scene shows neither.
void ShortenBonusPackTimer(int boughtPackID);

}  // namespace game::shop
