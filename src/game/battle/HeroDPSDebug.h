#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace game::battle {

/// An optional readout of the main hero's damage per second, the run's damage total and the seconds
/// since the first damage. A battle scene without it has none.
class HeroDPSDebug : public engine::ComponentOf<HeroDPSDebug> {
 public:
  /// The scene's panel, or null.
  static HeroDPSDebug* GetInstance();
  /// Forgets the panel (tests: a new run).
  static void ResetInstance();

  /// Becomes the panel and sets the run's damage total to 0.
  void Start() override;
  /// Shows the total; starts the seconds counter at the first damage.
  void Update() override;
  /// Forgets the instance when it is this panel.
  void OnDestroy() override;
  /// Shows `dps` in decimal.
  void UpgradeHeroDps(int64_t dps);

  engine::ObjectRef<engine::ui::Text> lblDPS;
  engine::ObjectRef<engine::ui::Text> lblTime;
  engine::ObjectRef<engine::ui::Text> lbTotalDamage;
  int couterTime = 0;
  bool isStartCounter = false;

 private:
  engine::Routine CountSeconds();
};

}  // namespace game::battle
