#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::live {

/// The profile popup's statistics panel: levels passed, stars, enemies and bosses killed, combat power
/// and heroes owned, read from the rows each time the panel is shown. Every label is optional.
class UserStatisticUI : public engine::ComponentOf<UserStatisticUI> {
 public:
  /// The levels the campaign has, the denominator of the levels passed.
  static constexpr int kLevels = 100;

  /// Words the captions and fills in the values.
  void OnEnable() override;

  engine::ObjectRef<engine::ui::Text> lblLevelPass;
  engine::ObjectRef<engine::ui::Text> lblStar;
  engine::ObjectRef<engine::ui::Text> lblEnemyKill;
  engine::ObjectRef<engine::ui::Text> lblBossKill;
  engine::ObjectRef<engine::ui::Text> lblCP;
  engine::ObjectRef<engine::ui::Text> lblHeroCollect;

  engine::ObjectRef<engine::ui::Text> langProfile;
  engine::ObjectRef<engine::ui::Text> langWarning;
  engine::ObjectRef<engine::ui::Text> langStatics;
  engine::ObjectRef<engine::ui::Text> langLevelPass;
  engine::ObjectRef<engine::ui::Text> langStarCollect;
  engine::ObjectRef<engine::ui::Text> langEnemyKill;
  engine::ObjectRef<engine::ui::Text> langBossKill;
  engine::ObjectRef<engine::ui::Text> langCombatPower;
  engine::ObjectRef<engine::ui::Text> langHeroesCollect;

 private:
  void Localize();
  void FillValues();
};

}  // namespace game::live
