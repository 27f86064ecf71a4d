#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/heroes/allies/SupportHeroInGameController.h"

namespace game::heroes {

class MageSkill3Control;

/// The seraph: a second after it enters the battle it gives the main hero, and through it every ally,
/// a permanent +20 % damage and +20 % attack rate; its skill is the snow storm.
class SeraphHero : public engine::ComponentOf<SeraphHero, SupportHeroInGameController> {
 public:
  /// Seconds after set-up before the shared buff is sent.
  static constexpr float kBuffDelay = 1.0f;
  /// Icon of the shared buff.
  static constexpr const char* kBuffSprite = "Assets/Resources/Sprites/skill_icon.png+Skill_H01_2";

  /// The kind set-up, with the shared buff started after the base set-up whether or not the skill is
  /// there.
  void SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill) override;
  /// The shared buff, sent once through the castle.
  engine::Routine BulfForAll();

  engine::ObjectRef<MageSkill3Control> skill3Controll;

 protected:
  void TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;
};

/// The white mage: raises the castle's regeneration for as long as the castle is damaged, and its skill
/// hands its skill record to the main hero, and through it to every ally, as an active buff. Its normal
/// shot aims at the enemy's pivot.
class WhiteMageHero : public engine::ComponentOf<WhiteMageHero, SupportHeroInGameController> {
 public:
  /// Share of the live damage given as extra regeneration per second.
  static constexpr float kRegenShare = 0.5f;

  /// The castle check.
  void Update() override;

  bool _isCastleHPDown = false;
  bool _isRestoredCastleRegen = true;

 protected:
  void FireStep(enemies::Enemy* enemy) override;
  void TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) override;
};

}  // namespace game::heroes
