#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/campaign/tutorials/HomeLesson.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game::campaign {

class MapController;

/// The fight tab's lesson of step 3: a hand over the map, then over a copy of the quest button; the
/// press on the copy unlocks the quests and moves the tutorial to the craft lesson (step 4).
class TutorialUnlockQuest : public engine::ComponentOf<TutorialUnlockQuest, HomeGuide> {
 public:
  /// The bubble waits this long before it glides; the first hand glides to the second as long, after
  /// as long a pause.
  static constexpr float kChatDelay = 0.4f;
  static constexpr float kHandGlide = 0.4f;
  static constexpr float kHandDelay = 0.4f;

  /// Keeps where the scene put the first hand, so each opening starts it there.
  void Awake() override;
  /// The opening: hands, copy and skip button hidden, the labels, the bubble's glide; on its arrival
  /// the first hand pulses, the map's own hands go and the skip button shows.
  void OnEnable() override;
  void OnDisable() override;

  /// The map area: the first hand glides to the second; then the quest button's copy and the second
  /// hand show.
  void ShowMenu();
  /// The copy of the quest button: the lesson ends (step 4, saved; "ReadyTutorial" 0; the map points at
  /// the next stage again).
  void FinishShowQuest();
  /// The skip button: the skip-all rule, and the tab bar the map's lesson holds still is let go.
  void SkipAllTutorial();

  /// The second hand (on the quest button) and the copy of the quest button.
  engine::ObjectRef<engine::GameObject> handObj2;
  engine::ObjectRef<engine::GameObject> btnQuest;
  /// The fight tab's map.
  engine::ObjectRef<MapController> mapController;
  engine::ObjectRef<engine::ui::Text> langQuest;

 protected:
  void ChatArrived() override;

 private:
  engine::Vector2 handStart_{};
};

}  // namespace game::campaign
