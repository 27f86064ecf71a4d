#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/heroes/allies/SupportHeroInGameController.h"

namespace game::heroes {

class AllieshAOESkillControl;
class AlliesSkillLineControl;
class MageSkill2Control;

/// The Ent: throws rocks (drawn twice as large); its skill is an area blast the player places, cast by
/// itself on the target's position when skills run automatically.
class EntHeroController : public engine::ComponentOf<EntHeroController, SupportHeroInGameController> {
 public:
  /// Scale of a thrown rock.
  static constexpr float kRockScale = 2.0f;

  /// Hides the area control before the set-up.
  void SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill) override;
  /// Nothing against an inactive or dead enemy, nor while tied up.
  void AttachNormal(enemies::Enemy* enemy) override;

  engine::ObjectRef<AllieshAOESkillControl> aoeSkillcontrol;

 protected:
  void FireStep(enemies::Enemy* enemy) override;
  void TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;
  void AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;
};

/// The giant guardian: its normal attack is a chain lightning over 4 enemies from 100 %; its skill is
/// a line blast the player aims, cast by itself at the target when skills run automatically.
class GiantGuardianController
    : public engine::ComponentOf<GiantGuardianController, SupportHeroInGameController> {
 public:
  /// Strikes of one chain, and the first strike's damage percent.
  static constexpr int kChainTargets = 4;
  static constexpr float kChainDamagePercent = 100.0f;

  engine::ObjectRef<AlliesSkillLineControl> skillLineControl;

 protected:
  void FireStep(enemies::Enemy* enemy) override;
  void TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;
  void AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;
};

/// The fire support: throws fireballs whose hit circle widens when they strike; its skill is a volley
/// of bolts that burst at random points of the field and needs no aim.
class FireSupportHeroController
    : public engine::ComponentOf<FireSupportHeroController, SupportHeroInGameController> {
 public:
  /// Nothing (logged) against an inactive or dead enemy, nor while tied up.
  void AttachNormal(enemies::Enemy* enemy) override;

  engine::ObjectRef<MageSkill2Control> skill2Controll;

 protected:
  void FireStep(enemies::Enemy* enemy) override;
  void TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;
  void AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;
};

}  // namespace game::heroes
