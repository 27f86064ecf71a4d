#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/shell/popups/PopupConfirmController.h"

namespace game::data {
class BonusItems;
class CharacterModel;
struct CraftModel;
struct InAppModel;
class ItemModel;
class LevelModel;
struct LevelSaveModel;
}  // namespace game::data

namespace game::shop {
class TreaSureModel;
}

namespace game::shell {

/// The one app-wide controller, kept across scenes: the covered scene switch, the stamina and
/// online-time routine, and the app-wide popups (fixed ones under its canvas, the others made from
/// the popup table on first use). Made by the launch scene from its template; every later copy
/// destroys itself. Main thread only.
class MainController : public engine::ComponentOf<MainController> {
 public:
  /// Name of the controller's template (its canvas with the fixed popups).
  static constexpr const char* kTemplateName = "MainController";
  /// Name of the cover screen's template.
  static constexpr const char* kCoverTemplateName = "CoverScene";
  /// Seconds of real time between two stamina and online-time ticks.
  static constexpr float kStaminaTick = 30.0f;
  /// Popup template names of the popup table, element id − 1 (ids 1 to 19). A name not registered
  /// in the popup registry is a popup whose screen is not built yet: showing it logs
  /// "not available yet" and tells the player so in the alert (`NotAvailableYet`).
  static const std::array<std::string, 19> kPopupTemplates;

  /// The registered controller; when none, a bare one on a new object "MainController" kept across
  /// scenes (it has no popups and no cover template).
  static MainController* GetInstance();
  /// True while a controller is registered and alive (no bare one is made).
  static bool Exists();
  /// Forgets the registered controller (tests: a new run).
  static void ResetInstance();

  // ---- Lifecycle and scene switching ----

  /// The controller's start: a second controller destroys itself; otherwise it listens for low
  /// memory, reads "TimeOnline", registers itself, keeps its object and the cover, starts the stamina
  /// routine and takes its canvas and the main camera.
  void Start() override;
  /// Unregisters itself and clears the hooks it set.
  void OnDestroy() override;
  /// Closes the top app-wide popup, then starts the covered switch to `sceneName` unless one is
  /// running already. `additive` has no effect.
  void goToScecen(const std::string& sceneName, bool additive = false);
  /// The covered switch routine (only `goToScecen` starts it).
  engine::Routine LoadSceneCover(std::string sceneName, bool additive);
  /// True while a covered switch runs.
  bool IsSwitchingScene() const { return _LoadSceneCover.IsRunning(); }
  /// True when the cover is up (nothing is closed, the back key is swallowed); else hides the first
  /// active child of the controller's object at once and answers whether there was one.
  bool CloseCurrentPopup();
  /// The stamina and online-time routine: every 30 s of real time.
  engine::Routine IncreaseStamina();

  /// The template the cover screen is made from.
  std::string coverTemplate = kCoverTemplateName;
  /// The cover screen, made on the first switch and kept across scenes.
  engine::ObjectRef<engine::GameObject> coverScenePopup;
  /// The switch under way; not running when none.
  engine::RoutineHandle _LoadSceneCover;
  /// The stamina and online-time routine.
  engine::RoutineHandle staminaIncrease;
  /// The controller's own canvas, on which the app-wide popups are drawn.
  engine::ObjectRef<engine::ui::Canvas> _canvas;
  /// The main camera of the current scene, taken after every switch.
  engine::ObjectRef<engine::Camera> _camera;
  /// Seconds counted online today, in steps of 30; mirrored in "TimeOnline".
  int32_t timeOnline = 0;
  /// Battles ended since the start of the run (the end popups raise and read it).
  int32_t numbPlay = 0;

  // ---- App-wide popups ----

  // Fixed popups: children of the controller's canvas from the start (absent ones are not built yet).
  engine::ObjectRef<engine::GameObject> popupMoney;
  engine::ObjectRef<engine::GameObject> popupExchangeGem;
  engine::ObjectRef<engine::GameObject> popupItemDetail;
  engine::ObjectRef<engine::GameObject> popupAlert;
  engine::ObjectRef<engine::GameObject> popupAlertVideoAds;
  engine::ObjectRef<engine::GameObject> popupNoGem;
  engine::ObjectRef<engine::GameObject> popupNoMoney;
  engine::ObjectRef<engine::GameObject> popupConfirm;
  engine::ObjectRef<engine::GameObject> popupQuitGame;
  engine::ObjectRef<engine::GameObject> popupAddMoney;
  /// Popups of the table made on first use, element id − 1.
  std::array<engine::ObjectRef<engine::GameObject>, 19> popupByIDs;
  /// The loading overlay (entry 15), a top-level object kept across scenes, not under the canvas.
  engine::ObjectRef<engine::GameObject> loadingPopup;

  void ShowPopupMoney();
  void ShowPopupExchangeGem();
  /// Any failure of the detail filling is swallowed; the popup stays as far as it got.
  void ShowPopupItemDetail(const data::BonusItems& entry);
  void ShowPopupRecipe(const std::shared_ptr<data::CraftModel>& recipe);
  void ShowItemDetail(const std::shared_ptr<data::ItemModel>& item);
  void OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count);
  void ShowAlert(const std::string& title, const std::string& content);
  void ShowAlertNoGem(const std::string& title, const std::string& content);
  void ShowAlertNoCoins(const std::string& title, const std::string& content);
  /// The confirm dialog with the buttons coloured for `look` (see `PopupConfirmController::Look`).
  void ShowPopupConfirm(const std::string& title, const std::string& content, const std::string& yesLabel,
                        std::function<void()> yesAction, std::function<void()> noAction,
                        PopupConfirmController::Look look = PopupConfirmController::Look::Plain);
  void ShowPopupQuitGame();
  /// Always false: the app-wide controller shows no interstitial advert.
  bool ShowAds();
  void ShowPopupAddMoney(int64_t coins, int64_t gems, int64_t stamina, int64_t raidTicket,
                         const std::string& vipText);
  void ShowAlertVideoAds();
  void ShowAlertVideoAdsFailed();
  void ClosePopupAlertAds();
  void ShowPopupSellItems(const std::shared_ptr<data::ItemModel>& item, int gems, int coins);
  void ShowPopupBonusPack(const std::shared_ptr<data::InAppModel>& pack);
  void ShowPopupBonusStartPack();
  void ShowPopupBonusSpecialPack();
  void ShowPopupLuckySpin();
  void ShowPopupLuckySpinGold();
  void ShowPopupRate();
  void ShowPopup7DayGift();
  void ShowPopupBonusIAPPack(int packId);
  void ShowPopupNotificationMoneyPush();
  void ShowPopupSubscribe();
  void ShowPopupDetailSubscribe();
  void showPopupAlliesPack();
  void ShowPopupRaidLevel(const std::shared_ptr<data::LevelModel>& level,
                          const std::shared_ptr<data::LevelSaveModel>& savedLevel,
                          engine::GameObject* levelCell);
  void ShowPopupLoading(bool show);
  /// The ally detail popup (entry 16), made on first use, fifth in drawing order, showing `ally` (any
  /// hero record, owned or not) at its first evolution step; no ally is logged and shows nothing.
  void ShowPopupAlliesDetail(const std::shared_ptr<data::CharacterModel>& ally);
  void ShowPopupTopUser();
  void ShowPopupProfile();
  void ShowPopupEvent();

  /// The popup of table entry `id` (1 to 19): made on first use under the canvas (scale 1, and for
  /// ids 1 to 16 local position zero) and kept; null, with "not available yet" logged and shown, when its
  /// template is not registered yet.
  engine::GameObject* PopupEntry(int id);
};

}  // namespace game::shell
