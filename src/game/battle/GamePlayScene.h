#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game::heroes {
class AutoGunShot;
class MainHeroAuto;
}  // namespace game::heroes

namespace game::battle {

class CastleIngameController;
class GamePlayController;
class GamePopupInGameController;
class SkillGroupUI;

/// The battle scene "GamePlayScene": the field, the castle with its five places, the enemy side's
/// spawn grid with the stage's wave driver, the range area, the edges, the boss positions, the pools,
/// the templates the fighters use, the battle's kill statistics and the battle HUD (banners, wave
/// progress bar, coin counter, skill buttons, buff icons, the in-battle popup host and the panel that
/// says a level can't be played), with the battle controller and the castle wired to them.
///
/// The field's geometry, fixed here once (world units; the camera is orthographic, 20 units high):
///
///   - Camera at the origin, half-height 10: the screen spans y −10 .. 10 and, at the 9:16 portrait
///     reference, x −5.625 .. 5.625. Depth follows y.
///   - Castle ("Castle", tag "Castle") along the bottom: its wall fills y −10 .. −6, the whole width;
///     enemies walking down touch it at y −6. Its position, (0, −8), is what fighters measure their
///     distance to.
///   - The five places on the wall: the main hero "MainHero" at (0, −7.2); the allies, slot keys
///     1 "LeftHero1" left front (−2.3, −6.9), 2 "RightHero1" right front (2.3, −6.9), 3 "LeftHero2"
///     left back (−4.1, −7.9), 4 "RightHero2" right back (4.1, −7.9).
///   - The lava trap "CastleLarva" just in front of the wall, centred at (0, −5), its 12 × 2 box
///     covering y −6 .. −4; the shield "CastleShield" over the wall.
///   - The battle area the player holds: the whole field above the wall, y −6 .. 10 (canvas
///     "Canvas/InGameArea"); the range area "EnemyOnRange" covers the same field.
///   - The spawn grid: the children of the enemy side "EnemyWaveManager", 21 columns by 15 rows;
///     child posX + 21 × posY stands at x = −5 + 0.5 × posX, y = 12 − 0.6 × posY. Rows 0 to 2 (y 12,
///     11.4, 10.8) lie above the top edge, where the stages' waves come in; the rows below reach into
///     the upper field, where the boss-hunter boss stands at (12, 12), index 264, (1, 4.8); the
///     last index, 314, is (5, 3.6).
///   - Enemies above y 7 are still coming in (they can't be pushed back); the landing points of
///     thrown things lie in x −2 .. 2, y 3 .. 6; area strikes reach 8 units from the origin; paths
///     that zigzag turn 1 unit inside the screen edges (x ±4.625).
///   - The boss positions "BossPositions": (−2.5, 6), (0, 5), (2.5, 6), (0, 7).
///   - The edges "Boder" (tag "Boder") that projectiles leave by: boxes just outside the four screen
///     edges (above y 11, below y −10.5, beyond x ±5.8).
class GamePlayScene {
 public:
  /// Screen half-height and the reference half-width, world units.
  static constexpr float kHalfHeight = 10.0f;
  static constexpr float kHalfWidth = 5.625f;
  /// The spawn grid.
  static constexpr int kGridColumns = 21;
  static constexpr int kGridRows = 15;
  static constexpr float kGridLeft = -5.0f;
  static constexpr float kGridColumnStep = 0.5f;
  static constexpr float kGridTop = 12.0f;
  static constexpr float kGridRowStep = 0.6f;
  /// Top of the castle wall: where the field ends.
  static constexpr float kWallTop = -6.0f;
  static constexpr engine::Vector2 kCastlePosition{0.0f, -8.0f};
  static constexpr engine::Vector2 kMainHeroPlace{0.0f, -7.2f};
  /// The ally places by slot key − 1.
  static constexpr engine::Vector2 kAllyPlaces[4] = {
      {-2.3f, -6.9f}, {2.3f, -6.9f}, {-4.1f, -7.9f}, {4.1f, -7.9f}};
  static constexpr engine::Vector2 kLavaPosition{0.0f, -5.0f};
  static constexpr engine::Vector2 kBossPositions[4] = {
      {-2.5f, 6.0f}, {0.0f, 5.0f}, {2.5f, 6.0f}, {0.0f, 7.0f}};

  /// Where spawn-grid cell (posX, posY) stands.
  static constexpr engine::Vector2 GridPosition(int posX, int posY) {
    return {kGridLeft + kGridColumnStep * static_cast<float>(posX),
            kGridTop - kGridRowStep * static_cast<float>(posY)};
  }

  /// What distinguishes the battle scenes built on this field.
  struct Options {
    bool isTutorial = false;
    bool isTrial = false;
    bool bossHunter = false;
    /// The battle controller stands on an object of its own, "GameController", built inactive: the
    /// field and the HUD show, and the battle begins when that object is activated.
    bool holdBattle = false;
  };

  /// What a scene that adds its own parts to the battle reaches of it, right after `Build`.
  struct Built {
    /// The object the battle controller stands on ("Battle", or "GameController" when held).
    engine::GameObject* gameController = nullptr;
    GamePlayController* game = nullptr;
    CastleIngameController* castle = nullptr;
    /// The battle canvas "Canvas" and its in-battle popup host (the end popups open under it).
    engine::Transform* canvas = nullptr;
    GamePopupInGameController* popupHost = nullptr;
    SkillGroupUI* skillGroup = nullptr;
    /// The heroes' automatic attack: the main hero's and each ally place's, slots 1 to 4.
    heroes::MainHeroAuto* mainHeroAuto = nullptr;
    std::vector<heroes::AutoGunShot*> alliesAuto;
  };

  /// Registers the scene "GamePlayScene", the battle's templates and the physics layer "Enemy".
  static void Register();
  /// Builds a battle scene with `options` into the scene being loaded (for the other battle scenes).
  static Built Build(const Options& options);
};

}  // namespace game::battle
