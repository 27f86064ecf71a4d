#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/data/database/BonusPackDBModel.h"
#include "game/data/records/InAppModel.h"
#include "game/shop/PackTimer.h"

namespace game::shop {

class BonusPackUI;

/// A pack list with its own countdown. The starter kind lists the starter packs and counts down the
/// starter row; the rotating kind shows the one bonus pack of the current rotation step (the bonus
/// row's `numbOpen`, skipping packs already bought) and moves on to the next at each rollover.
class ListBonusPackUI : public engine::ComponentOf<ListBonusPackUI> {
 public:
  enum class BonusPackType { StartPack = 0, SpecialPack = 1, BonusPack = 2 };

  static constexpr PackPeriods kStarterPeriods{259200.0f, 18000.0f, 18000.0f};
  static constexpr PackPeriods kSpecialPeriods{1800.0f, 1800.0f, 1800.0f};
  static constexpr PackPeriods kBonusPeriods{1800.0f, 1800.0f, 18000.0f};

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Fills the cells: the rotating kind its first cell with the rotation's pack (and `lblName` with its
  /// name), the starter kind one cell per starter pack as far as there are cells.
  void LoadListBonusPackItem();
  /// The rotation's pack: entry `numbOpen` of the list, moving the bonus row on (and saving it) past
  /// every pack already bought, at most once round the list; null when the list is empty.
  std::shared_ptr<data::InAppModel> GetNewBonusPackModel();
  /// The close button: the new player's starter offer has been seen.
  void ClosePopup();
  /// A bonus pack was bought: the period ends at the next tick.
  void FinishBuyItem();
  /// The seconds left of the current period; −1 before the first check.
  float RemainingTime() const { return _timeCounterReset; }

  BonusPackType bonusType = BonusPackType::StartPack;
  /// The packs of the list's kind, in catalogue order.
  std::vector<std::shared_ptr<data::InAppModel>> listInAppModel;
  std::vector<engine::ObjectRef<BonusPackUI>> listItemBonus;
  /// The row counted down; null when the database lacks it (no timer then).
  std::shared_ptr<data::BonusPackDBModel> curBonusPack;
  engine::ObjectRef<engine::ui::Text> lblTime;
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> langEndIn;
  engine::ObjectRef<engine::ui::Text> langNoteStarterPack;

 private:
  const PackPeriods& Periods() const;
  void ShowRotationPack();
  void CounterTimeReset();
  engine::Routine CounterTime();

  float _timeCounterReset = -1;
  engine::RoutineHandle _counterTimer;
};

}  // namespace game::shop
