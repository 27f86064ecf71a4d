#pragma once

#include "game/campaign/tutorials/HomeLessonAnchors.h"

namespace game::campaign {

/// The home tutorial host and the lessons of steps 1 to 3: the host's template with its six panels,
/// the Upgrade tab's hook with the equip-hero guide, the hero-upgrade guide on the Heroes tab and the
/// quest-unlock guide on the Fight tab.
///
/// Names, for pressing by path: the host "PopupTutorialHome" holds "Panel0" to "Panel5" (each with
/// "TextChat" and "ButtonGo") and "ButtonSkip"; the guides are "TutorialEquipHero" on the Upgrade and
/// Heroes tabs and "TutorialUnlockQuest" on the Fight tab, each with "ChatBox", "Hand" and "ButtonSkip";
/// the castle guide adds "HeroSelect", the upgrade guide "ButtonUpgrade", "ButtonSkill" and, on the
/// skill popup's upgrade button, "HandUpgradeSkill"; the quest guide "ButtonMap", "Hand2" and
/// "ButtonQuest".
class HostLessonScreens {
 public:
  /// The host's template in the popup registry (the popup host's `popupTutorialEquipHeroTemplate`).
  static constexpr const char* kHostTemplate = "PopupTutorialHome";
  static constexpr const char* kEquipHeroGuide = "TutorialEquipHero";
  static constexpr const char* kUnlockQuestGuide = "TutorialUnlockQuest";
  /// The chat keys' numbers of the three guides ("tutorial_" followed by it).
  static constexpr int kEquipHeroChat = 16;
  static constexpr int kUpgradeHeroChat = 8;
  static constexpr int kUnlockQuestChat = 18;

  /// Registers the host's template.
  static void Register();
  /// Lays the guides over the home scene's tabs and hooks them to the tabs' lesson hooks.
  static void Build(const HomeLessonAnchors& anchors);
};

}  // namespace game::campaign
