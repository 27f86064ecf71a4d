#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/render/Color.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::battle {

class CoinGroup;
class PanelWaveStep;
class SkillGroupUI;
class WaveProgressBar;

/// The opaque plate behind the battle's counters, labels and bars: the field walks under the HUD, and
/// nothing of it (enemies, names, damage numbers, trees) may show through a control.
inline const engine::Color kHudPlateColor = engine::Color::FromBytes(30, 34, 46);

/// The battle HUD's display pieces that the wave driver and the battle controller are wired to.
struct BattleHud {
  engine::ObjectRef<PanelWaveStep> panelWaveStep;
  engine::ObjectRef<WaveProgressBar> waveProgressBar;
  engine::ObjectRef<CoinGroup> coinGroup;
  engine::ObjectRef<SkillGroupUI> skillGroup;
  engine::ObjectRef<engine::ui::Text> lblWaveNumb;
  engine::ObjectRef<engine::ui::Text> lblLevelName;
};

/// Builds the stage and wave banners, the wave progress bar, the coin counter, the skill group with
/// its three buttons and the wave and stage labels under the battle canvas `canvas` (1080 × 1920,
/// positions from its centre), in placeholder art; the banners start hidden and the pointer shows
/// its normal icon.
BattleHud BuildBattleHud(engine::Transform* canvas);

}  // namespace game::battle
