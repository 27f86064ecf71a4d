#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace game::shell {

class GameTabbar;

/// The home screen's central panel: its shortcut buttons (quests, packs, lucky spin, star chest,
/// sale-off pack, daily events, boss hunter, leaderboard) shown or hidden by the tutorial step, the
/// player's purchases and the remote settings each time the panel is shown, and its captions.
class FightTabController : public engine::ComponentOf<FightTabController> {
 public:
  /// Seconds before the quest tutorial hint shows.
  static constexpr float kQuestHintDelay = 0.5f;
  /// Seconds before a hidden late button group shows.
  static constexpr float kLateButtonsDelay = 1.0f;

  /// Re-evaluates the buttons (each time the panel is switched on).
  void OnEnable() override;
  /// Sets the captions by key, then the bottom bar's titles.
  void LoadLanguage();
  /// Opens the lucky spin and sends "press_lucky_spin".
  void LuckySpinAction();
  /// Opens the boss-hunter lobby "BossScene".
  void BossHunterAction();

  engine::ObjectRef<engine::GameObject> btnQuest;
  engine::ObjectRef<engine::GameObject> tutorialQuest;
  engine::ObjectRef<engine::GameObject> startPack;
  engine::ObjectRef<engine::GameObject> bonusPack;
  engine::ObjectRef<engine::GameObject> luckySpin;
  engine::ObjectRef<engine::GameObject> starBonus;
  engine::ObjectRef<engine::GameObject> buttonObj;
  engine::ObjectRef<engine::GameObject> heroPack;
  engine::ObjectRef<engine::GameObject> SaleOff;
  engine::ObjectRef<engine::GameObject> btnEvent;
  engine::ObjectRef<engine::GameObject> btnTopuser;
  engine::ObjectRef<engine::GameObject> btnBossHunter;
  engine::ObjectRef<engine::ui::Text> langStarterPAck;
  engine::ObjectRef<engine::ui::Text> langBonusPack;
  engine::ObjectRef<engine::ui::Text> langAlliesPack;
  engine::ObjectRef<engine::ui::Text> langBossHunter;
  engine::ObjectRef<engine::ui::Text> langDailyQuest;
  engine::ObjectRef<engine::ui::Text> langLuckySpin;
  engine::ObjectRef<engine::ui::Text> langSettings;
  engine::ObjectRef<engine::ui::Text> langDailyGift;
  engine::ObjectRef<engine::ui::Text> langQuest;
  /// The home tab bar (optional).
  engine::ObjectRef<GameTabbar> bottomTabBar;

 private:
  /// Shows `target` (when it still exists) `delay` seconds later; dies with the panel's object.
  engine::Routine ShowAfter(engine::ObjectRef<engine::GameObject> target, float delay);
};

}  // namespace game::shell
