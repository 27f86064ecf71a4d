#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game::campaign {

/// The home tutorial's steps, as the player row's `Tutorial` holds them. 0 is a new save whose
/// tutorial battle is due, 1 to 8 are the home lessons, 9 is the end and 10 the end after the castle
/// lesson was taught again.
struct TutorialStep {
  static constexpr int BattleDue = 0;
  static constexpr int EquipHero = 1;
  static constexpr int UpgradeHero = 2;
  static constexpr int UnlockQuest = 3;
  static constexpr int Craft = 4;
  static constexpr int EquipItems = 5;
  static constexpr int UpgradeItems = 6;
  static constexpr int Treasure = 7;
  static constexpr int UpgradeCastle = 8;
  static constexpr int Finished = 9;
  static constexpr int CastleRepeated = 10;
};

/// What every home lesson does with the step and the two tutorial preferences ("ReadyTutorial": the
/// next lesson may start on its tab's next visit; "ShowMapTutorial": the world map points at the next
/// stage).
namespace HomeLesson {

/// The player row's step; 0 while there is no player row.
int Step();
/// Sets the step; with `save` also queues the player row's save.
void SetStep(int step, bool save);
/// Step + 1, saved.
void AdvanceStep();
/// The castle's current level, the castle row read first when it is not yet; 0 without a row.
int CastleLevel();
void SetReadyTutorial(int value);
void SetShowMapTutorial(int value);
/// Writes the preferences to disk.
void SavePreferences();
/// The home tutorial host's go-fight panel, when the scene has a popup host.
void ShowGoFight();
/// The host's equip-items panel, when the scene has a popup host.
void ShowEquipItems();
/// The skip-all rule of every lesson's skip button: "ShowMapTutorial" 0, step 9, `skipping` (may be
/// null) hidden, the player row saved, "ReadyTutorial" 0, preferences saved.
void SkipAll(engine::GameObject* skipping);

}  // namespace HomeLesson

/// Base of the five guides of the home lessons (and of the quest-unlock guide): a chat bubble that
/// glides to its place, a text keyed "tutorial_" + `tutorialStep`, a skip button and pulsing hands.
/// Derive with `engine::ComponentOf<Guide, HomeGuide>`.
class HomeGuide : public engine::Component {
 public:
  /// The bubble's glide to `chatPos` and the pause before it.
  static constexpr float kChatGlide = 0.4f;
  static constexpr float kChatDelay = 0.2f;
  /// A pulsing hand scales to this and back, each way over `kPulseSeconds`, without end.
  static constexpr float kPulseScale = 1.15f;
  static constexpr float kPulseSeconds = 0.3f;

  /// Shows `hand` and pulses it; any tween already on it stops first.
  static void Pulse(engine::GameObject* hand);
  /// Stops whatever tweens `object` and puts it back at scale 1.
  static void StopPulse(engine::GameObject* hand);
  /// Moves `object` in a straight line to the local position `target` over `seconds` after `delay`,
  /// then runs `done` (when the object still exists); any tween already on it stops first.
  static void Glide(engine::GameObject* object, engine::Vector2 target, float seconds, float delay,
                    std::function<void()> done = {});
  /// Where `target` stands, as a local position among `object`'s siblings (the two may have
  /// different parents).
  static engine::Vector2 PlaceOf(const engine::GameObject& object, const engine::GameObject& target);
  /// Puts `object` where `target` stands.
  static void PutOn(engine::GameObject* object, const engine::GameObject* target);
  /// Shows or hides an optional object.
  static void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown);
  /// Sets an optional label to the localized text of `key`.
  static void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& key);

  /// The number in the guide's chat key ("tutorial_" followed by it).
  int tutorialStep = 0;
  engine::ObjectRef<engine::GameObject> chatBox;
  /// Where the bubble comes to rest.
  engine::ObjectRef<engine::GameObject> chatPos;
  /// The first pointing hand.
  engine::ObjectRef<engine::GameObject> handObj;
  /// The skip button and its label (each may be absent).
  engine::ObjectRef<engine::GameObject> btnSkip;
  engine::ObjectRef<engine::ui::Text> langSkip;
  /// The chat label.
  engine::ObjectRef<engine::ui::Text> langTutorial;

 protected:
  /// Labels "skip" and "tutorial_" + `tutorialStep` (each when present), then the bubble's glide to
  /// `chatPos` after `delay`; `ChatArrived` runs when it is in place (at once without a bubble), unless
  /// the guide was hidden meanwhile.
  void OpenGuide(float delay = kChatDelay);
  /// The bubble is in place.
  virtual void ChatArrived() {}
};

}  // namespace game::campaign
