#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::shop {

class TreaSureModel;

/// A free daily box shown without a way to open it: the box's name and picture and when its next
/// free opening comes. A cell with no free box left today hides itself. Main thread only.
class LootBoxFreeUI : public engine::ComponentOf<LootBoxFreeUI> {
 public:
  enum class LootBoxFreeType : int32_t { Coins = 0, Gem = 1 };

  /// Seconds either kind waits after its last free box.
  static constexpr int kCoolDown = 600;
  static constexpr const char* kWaitTilNextDay = "wait til next day";
  static constexpr const char* kFreeReady = "Free";

  /// Redraws from the player row.
  void OnEnable() override;
  /// Sets the box and redraws.
  void SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox);
  /// The cell opens nothing.
  void OpenFreeLootBox() {}

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Image> imgLootBox;
  engine::ObjectRef<engine::ui::Text> lblTime;
  LootBoxFreeType lootBoxType = LootBoxFreeType::Coins;
  /// The countdown to the next free box, while one runs.
  engine::RoutineHandle _counterTimer;
  /// A free box may be opened now.
  bool canOpen = true;
  /// Seconds left of the cool-down; -1 before one was counted.
  float _timeCounterReset = -1;
  std::shared_ptr<TreaSureModel> treasureModel;

 private:
  void ReloadData();
  engine::Routine CountDown();
};

}  // namespace game::shop
