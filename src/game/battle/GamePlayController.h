#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/ui/PointerEvents.h"
#include "game/battle/GameStatus.h"
#include "game/data/assets/GameColorSetting.h"
#include "game/shell/app/BaseGameController.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace game::data {
class LevelModel;
struct SkillModel;
}  // namespace game::data

namespace game::heroes {
class ListEnemyOnRange;
}

namespace game::battle {

class BuffDebuffUIController;
class SkillGroupUI;

/// The one controller of a battle scene (stage, tutorial, trial and boss-hunter battles). It owns the
/// battle's status and time scale: slow motion before the end, the speed-up button and the pause; it
/// counts the seconds played, handles the back key during the battle, sets the battle up when its
/// scene starts and offers the floating damage texts and the buff effect on the main hero. Other
/// code changes the time scale only through `SetTimeScale` and `DoSlowMotion`. Main thread only.
class GamePlayController : public engine::ComponentOf<GamePlayController, shell::BaseGameController> {
 public:
  /// Name of the stage battle scene.
  static constexpr const char* kSceneName = "GamePlayScene";
  /// Name of the home scene the battle leaves for.
  static constexpr const char* kHomeSceneName = "Home_scene_2";
  /// The pool the floating damage texts come from.
  static constexpr const char* kDamageTextPool = "IngameItems";
  /// Time scale of the speed-up after a restore, in every zone.
  static constexpr float kSpeedUpScale = 1.5f;
  /// Opacity of the speed-up button when on and when off.
  static constexpr float kSpeedUpOnAlpha = 1.0f;
  static constexpr float kSpeedUpOffAlpha = 0.5f;

  /// The running battle's controller (set when its scene starts); null outside a battle.
  static GamePlayController* GetInstance();
  /// Forgets the running battle's controller (tests: a new run).
  static void ResetInstance();

  /// The battle start: default home tab, back-key handling, enemy modifiers, status Play, the
  /// automatic-attack and automatic-skill switches, the background, the play event, the speed-up
  /// button and the battle music.
  void Start() override;
  /// The back key, the play-time count and the slow-motion ramp.
  void Update() override;
  /// Forgets the instance when it is this controller, and stops listening for the app's pause.
  void OnDestroy() override;

  /// Starts slow motion; `action` runs when the time scale is back at 1.
  void DoSlowMotion(std::function<void()> action);
  /// Sets the time scale; a request for exactly 1 restores the speed-up choice instead.
  void SetTimeScale(float timeScale);
  /// Pause button: status Pause unless slow motion runs.
  void PauseGame();
  /// Resume button: scale 1 (or the speed-up), status Play, sounds back; refused in slow motion.
  void ContinueGame();
  /// Home button: back to the home scene.
  void HomeScene();
  /// Replay button: the stage battle again; refused in slow motion.
  void ReplayGame();
  /// Speed-up button: refused with an alert below the unlock progress, otherwise flips the speed-up.
  void X2SpeedAction();
  /// Moves the skill buttons to the side chosen in the settings.
  void UpdateSkillUI();
  /// Seconds spent in Play in this battle.
  float GetTimePlay() const { return timePlay; }
  /// A floating damage number at `pos` (world), in the critical style when `isCrit`.
  void ShowTextDamage(int32_t damage, bool isCrit, engine::Vector3 pos);
  /// A floating text at `pos` (world), in the critical style when `isCrit`.
  void ShowTextDamage(const std::string& content, bool isCrit, engine::Vector3 pos);
  /// Shows a buff on the main hero: the skill's effect at `target` when it has one.
  void MainHeroTakeBuff(engine::GameObject* target, const data::SkillModel& skill);
  /// Spawns the effect template `obj` from the effect pool at `parent`'s position, as its child.
  engine::GameObject* SpawnParticle(const std::string& obj, engine::GameObject* parent);
  /// Ends the tutorial battle with a win.
  void SkipTutotorialScene();
  /// Opens the in-battle upgrade popup, made from its template the first time.
  void ShowPopupUpgrade();

  /// The player's progress number: 10 × zone + stage − 10 of the player row.
  static int32_t PlayerProgress();

  GameStatus gameStatus = GameStatus::Idle;
  engine::ObjectRef<engine::Camera> GameCamera;
  /// The castle's object; its position is what the fighters measure against.
  engine::ObjectRef<engine::GameObject> castle;
  /// Emptied when the battle starts.
  engine::ObjectRef<engine::ui::Text> fpsText;
  /// The buff icon row.
  engine::ObjectRef<BuffDebuffUIController> _buffController;
  /// Name of the pool effects are spawned from.
  std::string _particlePool = "VFXPool";
  /// The skill button group.
  engine::ObjectRef<SkillGroupUI> _skillGroup;
  /// The enemies over the field, for the skills that jump from one enemy to the next.
  engine::ObjectRef<heroes::ListEnemyOnRange> EnemyOnRange;
  /// Template of the floating damage text.
  std::string damageTextTemplate;
  engine::ObjectRef<engine::ui::Toggle> _autoAttack;
  engine::ObjectRef<engine::ui::Toggle> _autoSkill;
  /// How long the ramp back from slow motion lasts at full slowness, seconds of real time.
  float _slowDuration = 0.5f;
  /// The time scale at which slow motion starts.
  float _slowMotionFactor = 0.05f;
  std::function<void()> _afterSlowMotionAction;
  data::GameColorSetting _colorSettings;
  /// Holder of the battle background; its first child is the scene's own.
  engine::ObjectRef<engine::GameObject> bgParent;
  /// Background templates, by zone.
  std::vector<std::string> backgroundTemplates;
  /// The speed-up button; its opacity shows the state.
  engine::ObjectRef<engine::ui::CanvasGroup> btnSpeedUp;
  /// The plate behind the speed-up button, shown and hidden with it.
  engine::ObjectRef<engine::GameObject> speedUpPlate;
  engine::ObjectRef<engine::GameObject> iconLockSpeed;
  /// Template of the in-battle upgrade popup and the popup once made.
  std::string popupUpgradeTemplate = "PopupUpgradeInGame";
  engine::ObjectRef<engine::GameObject> popupUpgrade;
  bool isTutorial = false;
  bool bossHunter = false;
  bool isTrial = false;
  bool _isSlowMotion = false;
  float timePlay = 0.0f;
  bool isSpeedUp = false;

 private:
  /// The app went to the background (`paused`) during Play: the pause.
  void OnApplicationPause(bool paused);
  /// Puts a copy of background template `index` under `bgParent` in place of its first child.
  void ReplaceBackground(size_t index);
  /// Sets the scale and the button for the restored speed (1.5 when on, else 1).
  void RestoreSpeed();
  /// Shows the speed-up state on the button: full opacity when on, half when off.
  void ShowSpeedUpState(bool on);
  /// The level record of the stage chosen for this battle; null when none is chosen or its file is
  /// missing.
  std::shared_ptr<data::LevelModel> SelectedLevel() const;

  /// The app whose pause (background) event this controller listens to; null when none.
  engine::App* pauseApp_ = nullptr;
};

/// The touch catcher over the battle area: while it is held the main hero shoots by hand. It sits on
/// the area's image, so the press and release of that image reach it.
class InGameAreaClick : public engine::ComponentOf<InGameAreaClick>,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler {
 public:
  /// The battle area's catcher (set when it starts); null outside a battle.
  static InGameAreaClick* GetInstance();
  /// Forgets the catcher (tests: a new run).
  static void ResetInstance();
  /// Becomes the battle area's catcher.
  void Start() override;
  /// Forgets itself as the catcher.
  void OnDestroy() override;
  /// Bound to the press on the battle area.
  void OnHoldDownTouch() { isHoldDown = true; }
  /// Bound to the release.
  void OnReleaseTouch() { isHoldDown = false; }
  /// The press on the area's image.
  void OnPointerDown(engine::ui::PointerEventData&) override { OnHoldDownTouch(); }
  /// The release of that press.
  void OnPointerUp(engine::ui::PointerEventData&) override { OnReleaseTouch(); }

  bool isHoldDown = false;
};

}  // namespace game::battle
