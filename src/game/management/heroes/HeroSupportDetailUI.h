#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace game::data {
class CharacterModel;
}

namespace game::management {

/// The detail panel of an ally hero: name and description, evolution stars, stats at a chosen
/// evolution tier, the next level's gains, the price of one level and the level-up.
class HeroSupportDetailUI : public engine::ComponentOf<HeroSupportDetailUI> {
 public:
  /// Shows `hero` at evolution tier `evolutionLevel`; below 1 means the ally's own tier.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero, int evolutionLevel);
  /// The ally shown.
  std::shared_ptr<data::CharacterModel> GetCurentHero() const { return curHero; }

  std::shared_ptr<data::CharacterModel> curHero;
};

}  // namespace game::management
