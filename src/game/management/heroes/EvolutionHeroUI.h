#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::data {
class CharacterModel;
}

namespace game::management {

class HeroUIController;

/// The evolution popup of an owned main hero: the hero at level 1 of its current tier and of the
/// next tier side by side, what the next tier adds, and its price. The evolve button pays the price
/// (coins tested before gems), raises the hero one tier at level 1, saves it with the charge in the
/// same frame, counts the evolution, refreshes the hero panel and closes. With no next tier, or for
/// a hero without a main-hero row, it spends nothing and does nothing. Main thread only.
class EvolutionHeroUI : public engine::ComponentOf<EvolutionHeroUI> {
 public:
  /// The evolve button's texts (not localized).
  static constexpr const char* kEvolutionText = "Evolution";
  static constexpr const char* kMaxEvolutionText = "Max Evolution";
  /// Volume of the evolution sound.
  static constexpr float kSoundVolume = 1.0f;

  /// Fills the popup for `hero`, opened from `heroUI` (the panel refreshed after an evolution; may be
  /// null). A null hero only logs.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero, HeroUIController* heroUI);
  /// The evolve button.
  void EvolutionHero();

  /// The hero evolved; its `evolutionLevel` and `level` change here.
  std::shared_ptr<data::CharacterModel> curHero;
  /// The panel that opened the popup.
  engine::ObjectRef<HeroUIController> _heroUI;
  /// The two views: the current tier (optional) and the next one.
  engine::ObjectRef<HeroUIController> curEvolutionHero;
  engine::ObjectRef<HeroUIController> nextEvolutionHero;

  /// "+" and what the next tier adds at level 1.
  engine::ObjectRef<engine::ui::Text> lblIncreaseDamage;
  engine::ObjectRef<engine::ui::Text> lblIncreaseRate;
  engine::ObjectRef<engine::ui::Text> lblIncreaseCrit;
  engine::ObjectRef<engine::ui::Text> lblIncreaseArmor;
  engine::ObjectRef<engine::ui::Text> lblIncreaseBlood;
  /// The evolve button; its child caption reads "Evolution" or "Max Evolution".
  engine::ObjectRef<engine::ui::Button> btnEvolution;
  /// The next tier's coin and gem price groups, each with a child label.
  engine::ObjectRef<engine::GameObject> goldUpgrade;
  engine::ObjectRef<engine::GameObject> gemUpgrade;
  engine::ObjectRef<engine::ui::Text> langNotes;
  engine::ObjectRef<engine::ui::Text> langWarning;
};

}  // namespace game::management
