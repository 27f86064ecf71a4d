/*
 * Sets the castle up for a battle, then takes hits, regenerates and declares the loss. Start picks
 * the ordinary or the tutorial records and starts LoadHero, which stands the heroes up in turn,
 * sums their hit points, armour and regain, and only then lets Update run its ticks and wakes the
 * enemy side. From there enemy blows pass through EnemyAttack and TakeDamage into curBlood, which
 * RefreshBlood shows. The shield, shakes, burns, lava and timed buffs are routines sharing flags
 * and figures with these methods. The tutorial boosts shared records, and OnDestroy writes the
 * saved values back.
 */
#include "game/battle/CastleIngameController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/CameraShake.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/management/CastleManager.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"

namespace game::battle {
namespace {

using Holder =
    services::SingletonHolder<CastleIngameController, services::ResetScope::Run, CastleIngameController*>;

// The tutorial lends a strong castle, strong allies and a strong main hero, so a new player cannot lose.
constexpr int32_t kTutorialCastleLevel = 10;
// On its own this armour gives a divisor of 500 * 0.005 + 1 = 3.5, so a hit of 70 takes 20.
constexpr float kTutorialStepArmor = 500.0f;
constexpr int32_t kTutorialAllyLevel = 25;
constexpr int32_t kTutorialAllyEvolution = 2;
constexpr int32_t kTutorialHeroEvolution = 3;
constexpr int32_t kTutorialHeroLevel = 35;
constexpr int32_t kTutorialSkillLevels[3] = {40, 30, 40};

// The heroes appear one after another.
constexpr float kFirstPause = 0.1f;
constexpr float kBattlePause = 1.0f;
constexpr float kMainHeroPause = 0.3f;
constexpr float kFirstAllyPause = 0.5f;
constexpr float kAllyPause = 0.2f;
constexpr float kEnemySidePause = 0.5f;
constexpr float kHeroEffectLife = 3.0f;
// While this runs after a shake, further plain blows start no new one.
constexpr float kShakeGuard = 0.4f;

// Armour a hit goes through: each point takes half a percent of the hit's weight.
float ArmorDivisor(float armor) { return armor * 0.005f + 1.0f; }

// Without a controller the battle counts as not in play, so regeneration, burns and the loss all
// hold still.
bool InPlay() {
  GamePlayController* controller = GamePlayController::GetInstance();
  return controller && controller->gameStatus == GameStatus::Play;
}

std::string ShortestText(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// The castle bar shows whole hit points, rounded half to even as the rest of the game's whole-number
// texts are; fixed notation, so a big castle reads "12000000", not "1.2e+07", and never "-0".
std::string BloodText(float value) {
  // Under the default rounding mode 2.5 shows as 2 and 3.5 as 4; -0.3 becomes -0, which the zero
  // test below turns into plain 0.
  const float whole = std::nearbyint(value);
  // The largest float has 39 digits in fixed notation, so 48 characters hold any whole value with
  // its sign.
  char buffer[48];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, whole == 0.0f ? 0.0f : whole, std::chars_format::fixed);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

CastleIngameController* CastleIngameController::GetInstance() { return Holder::Get(); }

void CastleIngameController::Awake() {
  // A second castle destroys its own object and leaves the holder pointing at the first.
  if (Holder::Held() && Holder::Held() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Holder::Held() = this;
}

void CastleIngameController::Start() {
  management::CastleManager* castleManager = management::CastleManager::GetInstance();
  castleManager->GetCastleData();
  if (!castleManager->curCastleModel)
    throw std::logic_error("CastleIngameController: the player's castle is not loaded");
  // The battle works on its own castle model, so the tutorial can set its level without changing
  // the manager's.
  curCastleModel.CopyFromOther(*castleManager->curCastleModel);

  data::GameDataManager* game = data::GameDataManager::GetInstance();
  data::PlayerModel& player = *game->playerData;
  std::shared_ptr<data::CharacterModel> hero;
  if (isTutorial) {
    // The player's own choice is kept before the trial hero overwrites it; swapped round, these
    // two lines would lose it.
    game->curMainHero = player._playerdata->mainHero;
    player._playerdata->mainHero = game->trialTestHero;

    if (curCastleModel.listLevelUp->empty())
      throw std::logic_error("CastleIngameController: castle " + curCastleModel.name + " has no level steps");
    // The tutorial takes the last step in the list, not the one its level would index. The pointer
    // refers to an element of the list, so the list must not be resized during the battle.
    _castleLevel = &curCastleModel.listLevelUp->back();
    curCastleModel.level = kTutorialCastleLevel;
    // The step and its armour are noted before the boost goes in, since RestoreTutorialBoost has
    // no other source for the old value.
    _tutorialBoost.step = _castleLevel;
    _tutorialBoost.stepArmor = _castleLevel->armor;
    _castleLevel->armor = kTutorialStepArmor;

    listSupportHero = castleManager->GetListSupportHeroTutorial();
    for (const auto& [slot, ally] : listSupportHero) {
      if (!ally) continue;
      // Both levels are saved before they are overwritten; the entry also holds the ally's record
      // until the restore.
      _tutorialBoost.allies.push_back({ally, ally->level, ally->evolutionLevel});
      ally->level = kTutorialAllyLevel;
      ally->evolutionLevel = kTutorialAllyEvolution;
    }

    hero = game->GetMainHero();
    if (!hero) throw std::logic_error("CastleIngameController: no record of the tutorial hero");
    hero->evolutionLevel = kTutorialHeroEvolution;
    hero->level = kTutorialHeroLevel;
    // A hero with fewer than three skills, or with empty places among them, gets only the levels
    // that fit.
    for (size_t k = 0; k < 3 && k < hero->skillList->size(); ++k) {
      if ((*hero->skillList)[k]) (*hero->skillList)[k]->level = kTutorialSkillLevels[k];
    }
  } else {
    game->trialTestHero = 0;
    hero = game->GetMainHero();
    if (!hero) throw std::logic_error("CastleIngameController: the player has no main hero record");
    curCastleModel.GetCurrentLevelUp();  // throws, naming the castle, when its level has no step
    // Levels count from 1, so level 1 reads element 0; the call above must come first, as it rules
    // out an index beyond the list.
    _castleLevel = &(*curCastleModel.listLevelUp)[static_cast<size_t>(curCastleModel.level - 1)];
    listSupportHero = castleManager->GetListSupportHero();
  }
  // LoadHero reads the hero and its figures from this bundle, so the model has to be set before
  // the routine starts.
  player._mainHeroData->SetHeroModel(hero);
  // The wall wears the look its level step names; a step without one keeps the wall's own.
  if (castleWall && !_castleLevel->spritePath.empty())
    castleWall->sprite.name =
        services::StringExtensions::RemoveRedundantResourceLink(_castleLevel->spritePath);

  _mainHeroData = player._mainHeroData.get();
  supportBlood = 0;
  StartRoutine(LoadHero());
}

engine::Routine CastleIngameController::LoadHero() {
  co_await engine::Wait(kFirstPause);
  if (!isTutorial) co_await engine::Wait(kBattlePause);

  if (mainHero) {
    ShowHeroEffect(mainHero->gameObject());
    co_await engine::Wait(kMainHeroPause);
    mainHero->SetMainHero(_mainHeroData->GetCurHero());
    services::SoundManager::GetInstance()->PlaySound(services::SoundManager::Equip_sfx, 1.0f);
  }

  const std::vector<heroes::AlliesHeroIngame*> slots = AllySlots();
  // Keys 1 to 4 match the order of AllySlots. A slot without an ally is switched off and costs no
  // pause.
  for (int key = 1; key <= 4; ++key) {
    heroes::AlliesHeroIngame* slot = slots[key - 1];
    if (!slot) continue;
    auto found = listSupportHero.find(key);
    if (found == listSupportHero.end() || !found->second) {
      slot->gameObject()->SetActive(false);
      continue;
    }
    ShowHeroEffect(slot->gameObject());
    // The longer pause belongs to slot 1, not to the first filled slot: with slot 1 empty, the
    // others each wait 0.2 s.
    co_await engine::Wait(key == 1 ? kFirstAllyPause : kAllyPause);
    slot->gameObject()->SetActive(true);
    slot->SetAlliesHero(found->second);
    const heroes::HeroDataModel& bundle = slot->GetHeroDataModel();
    // Each ally's fraction is cut off before summing, so 150.7 and 120.6 add 270.
    supportBlood += static_cast<int32_t>(bundle.blood);
    services::SoundManager::GetInstance()->PlaySound(services::SoundManager::Equip_sfx, 1.0f);
    regainBuff += bundle.regain;
  }

  // The total is complete only after the last ally stands. A hero with 300, a step with 500 and
  // allies with 200 make a castle of 1000, and that figure is the base for the bar and for
  // percentages.
  blood = _mainHeroData->GetHeroBlood() + _castleLevel->blood + static_cast<float>(supportBlood);
  curBlood = blood;
  maxCastleBlood = blood;
  castleArmor = _mainHeroData->GetHeroArmor() + _castleLevel->armor;
  if (lblBlood) lblBlood->text = BloodText(curBlood);
  if (imgHeath) imgHeath->fillAmount = 1.0f;

  // The trap's loop runs only while curBlood is above zero, so it is started after the hit points
  // are filled in.
  if (curCastleModel.level >= kLavaLevel && castleLarva) {
    larvaTrapIenumator = StartRoutine(LarvaTrap());
    castleLarva->SetActive(true);
  }

  co_await engine::Wait(kEnemySidePause);
  // Update does nothing before this flag, because the totals it works with are not ready. No wait
  // follows, so its next tick sees regainBuff already capped.
  isFinishLoad = true;
  if (enemyWaveManager) enemyWaveManager->SetActive(true);
  regainBuff += _mainHeroData->GetHeroRegain();
  engine::Log::Info("regainBuff: " + ShortestText(regainBuff));
  if (regainBuff > kMaxRegainBuff) regainBuff = kMaxRegainBuff;
}

void CastleIngameController::ShowHeroEffect(engine::GameObject* slot) {
  if (showHeroParticle.empty()) return;
  engine::Transform* parent = slot->transform()->parent();
  // The effect becomes the slot's sibling at the same local position; as a child of a slot that is
  // still switched off it would not show.
  engine::GameObject* effect = engine::Instantiate(showHeroParticle, parent);
  effect->transform()->SetLocalPosition(slot->transform()->localPosition());
  engine::Destroy(effect, kHeroEffectLife);
}

// One tick for each second of play. Time outside play is not counted, and the timer restarts from
// zero, so whatever a frame ran past the second is dropped.
void CastleIngameController::Update() {
  if (!isFinishLoad || !InPlay()) return;
  counterTime += engine::Time::deltaTime();
  if (counterTime < 1.0f) return;
  counterTime = 0.0f;

  // The skill's, the additional and the heroes' regain share one cap; the castle step's own regain
  // comes on top of it.
  float extra = regainBuffSkill + _additionRegenHP + regainBuff;
  if (extra >= kMaxRegainBuff) extra = kMaxRegainBuff;
  curBlood += _castleLevel->regain + extra;
  if (curBlood > maxCastleBlood) curBlood = maxCastleBlood;
  RefreshBlood();

  // The shield rises once in a battle. It is checked only here, after the tick's regeneration, so
  // it can follow the blow by up to about a second, and a tick that lifts curBlood back over the
  // threshold holds it off.
  if (castleShield && curCastleModel.level >= kShieldLevel && curBlood <= kShieldThreshold * maxCastleBlood &&
      !isUsedShield) {
    isUsedShield = true;
    // At kShieldLevel it lasts 2 s and each level above adds half a second: six levels above give
    // 5 s.
    StartRoutine(ShieldUp(static_cast<float>(curCastleModel.level - kShieldLevel) * 0.5f + 2.0f));
  }
}

engine::Routine CastleIngameController::ShieldUp(float seconds) {
  shieldEffect = true;
  castleShield->SetActive(true);
  co_await engine::Wait(seconds);
  shieldEffect = false;
  // The object may have gone during the wait, so it is checked again; the flag is cleared
  // regardless, or the castle would stay immune.
  if (castleShield) castleShield->SetActive(false);
}

void CastleIngameController::EnemyAttack(float damage, float stun) {
  // A blocked blow has no effect at all: no damage, sound, shake or stun.
  if (_imortalMode || shieldEffect) return;
  TakeDamage(damage);
  // The floor comes before the loss test, so with a floor of zero or more a tutorial castle cannot
  // lose here.
  if (isTutorial && curBlood < kTutorialMinBlood) curBlood = kTutorialMinBlood;
  // Several blows in one frame share one shake: a second routine would only find the first one's mark.
  if (!isCastleTakeHit && !_shakePending) {
    _shakePending = true;
    StartRoutine(ShakeAtEndOfFrame());
  }
  // The blink must start before the loss is declared: DeclareLoss(true) clears the overlay, and a
  // later blink would light it again.
  Blink();
  if (curBlood < 0.0f && !isGameOver && InPlay()) DeclareLoss(true);
  if (curBlood < 0.0f) curBlood = 0.0f;
  RefreshBlood();
  if (stun > 0.0f) StunAllHero(stun);
}

// Unlike a plain blow, a thorn shakes the camera at once, without the shared guard, and may leave
// a burn. Its blink comes after the loss, which therefore leaves the overlay alone.
void CastleIngameController::EnemyAttack(const enemies::ThornBullet& enemyBullet) {
  if (_imortalMode || shieldEffect) return;
  TakeDamage(enemyBullet.damage);
  if (isTutorial) {
    if (curBlood < kTutorialMinBlood) curBlood = kTutorialMinBlood;
  } else {
    if (curBlood < 0.0f && !isGameOver && InPlay()) DeclareLoss(false);
    if (curBlood < 0.0f) curBlood = 0.0f;
  }
  RefreshBlood();
  if (enemyBullet.stun > 0.0f) StunAllHero(enemyBullet.stun);
  // Both figures must be positive. Each such thorn starts its own routine, so burns from several
  // thorns add up.
  if (enemyBullet.dpsDamage > 0.0f && enemyBullet.dpsTime > 0.0f)
    StartRoutine(DamageOverTime(enemyBullet.dpsDamage, enemyBullet.dpsTime));
  engine::CameraShake::Play(kHitShakePreset);
  Blink();
}

// The bonus is a percentage added before armour divides: damage 100 with a bonus of 20 and total
// armour of 200 takes 120 / 2 = 60. The result is left unclamped, because the callers recognise a
// loss by curBlood falling below zero.
void CastleIngameController::TakeDamage(float damage) {
  const float bonus = enemies::EnemyBulf::GetInstance()->damageBulf;
  curBlood -= (damage + damage * bonus / 100.0f) / ArmorDivisor(castleArmor + armorBulf);
  services::SoundManager::GetInstance()->PlaySoundCastleAttack();
}

void CastleIngameController::DeclareLoss(bool resetOverlay) {
  curBlood = 0.0f;
  if (resetOverlay) ResetWarningImage();
  // Once the status is GameOver, InPlay turns false, which stops regeneration, burn damage and a
  // second loss.
  if (GamePlayController* controller = GamePlayController::GetInstance())
    controller->gameStatus = GameStatus::GameOver;
  if (GamePopupInGameController* host = GamePopupInGameController::GetInstance()) host->ShowPopupLose();
  isGameOver = true;
  // Only one side is told: the stage battle's wave manager when there is one, otherwise the
  // endless director.
  if (EnemyWaveManager* waves = EnemyWaveManager::Instance()) {
    waves->OnGameOver();
  } else if (EndlessWaveManager* director = EndlessWaveManager::Instance()) {
    director->OnGameOver();
  }
}

// Takes dpsDamage once a second, past armour, with the first tick after a full second. At zero it
// stops and leaves declaring the loss to the EnemyAttack overloads.
engine::Routine CastleIngameController::DamageOverTime(float dpsDamage, float dpsTime) {
  float remaining = dpsTime;
  while (remaining >= 0.0f) {
    co_await engine::Wait(1.0f);
    if (!isGameOver && InPlay()) {
      if (!shieldEffect) {
        curBlood -= dpsDamage;
        if (curBlood < 0.0f) {
          curBlood = 0.0f;
          RefreshBlood();
          co_return;
        }
      }
      // The time runs down only in play, so a pause prolongs the burn; under the shield it still
      // runs down, and those ticks are spent without damage.
      remaining -= 1.0f;
    }
    RefreshBlood();
  }
}

engine::Routine CastleIngameController::ShakeAtEndOfFrame() {
  co_await engine::EndOfFrame();
  // The mark is dropped before the early exit, since a mark left standing would keep later blows
  // from starting a shake.
  _shakePending = false;
  if (isCastleTakeHit) co_return;
  isCastleTakeHit = true;
  engine::CameraShake::Play(kHitShakePreset);
  co_await engine::Wait(kShakeGuard);
  isCastleTakeHit = false;
}

void CastleIngameController::Blink() {
  // A blink under way runs to its end; hits during it do not restart it.
  if (_isCastleBlinking || !_imgCastleTakeDmg) return;
  _isCastleBlinking = true;
  engine::ui::Image* overlay = _imgCastleTakeDmg.Get();
  overlay->gameObject()->SetActive(true);
  overlay->color = _colorDefault();
  // The tweens die with the overlay; the castle may go first, so they reach it through a handle.
  engine::ObjectRef<CastleIngameController> self(this);
  engine::Tween::DOColor(overlay, _colorHit(), _timeCastleToHitColor)
      .SetEase(_easeCastleToHit)
      .OnComplete([self, overlay] {
        if (!self) return;
        engine::Tween::DOColor(overlay, self->_colorDefault(), self->_timeCastleToDefaultColor)
            .SetEase(self->_easeCastleToDefault)
            .OnComplete([self, overlay] {
              overlay->gameObject()->SetActive(false);
              if (self) self->_isCastleBlinking = false;
            });
      });
}

// Without a controller the colours come from a default-built GameColorSetting, so the overlay
// works in either case.
engine::Color CastleIngameController::_colorDefault() const {
  GamePlayController* controller = GamePlayController::GetInstance();
  return controller ? controller->_colorSettings._castleTakeDmgDefaultColor
                    : data::GameColorSetting{}._castleTakeDmgDefaultColor;
}

engine::Color CastleIngameController::_colorHit() const {
  GamePlayController* controller = GamePlayController::GetInstance();
  return controller ? controller->_colorSettings._castleTakeDmgHitColor
                    : data::GameColorSetting{}._castleTakeDmgHitColor;
}

void CastleIngameController::ResetWarningImage() {
  if (!_imgCastleTakeDmg) return;
  engine::Tween::Kill(_imgCastleTakeDmg.Get());
  _imgCastleTakeDmg->color = _colorDefault();
  _imgCastleTakeDmg->gameObject()->SetActive(false);
  // The flag is normally cleared when the second tween completes. The killed tween is not relied
  // on for that, and a flag left set would block every later Blink.
  _isCastleBlinking = false;
}

engine::Routine CastleIngameController::LarvaTrap() {
  co_await engine::Wait(1.0f);
  const int enemyLayer = engine::LayerMask::GetMask({"Enemy"});
  // The share grows by half a percent per level above 7: level 11 gives 4 * 0.5 / 100 = 0.02.
  const float bloodPercent = static_cast<float>(curCastleModel.level - 7) * 0.5f / 100.0f;
  // The loop ends for good once a pass finds the castle at zero; healing afterwards does not start
  // it again.
  while (curBlood > 0.0f) {
    if (castleLarva) {
      const engine::Vector2 centre = castleLarva->transform()->position();
      for (engine::Collider2D* collider :
           engine::Physics2D::OverlapBoxAll(centre, {kLavaWidth, kLavaHeight}, 0.0f, enemyLayer)) {
        // The layer mask narrows the search first, and the tag then drops other colliders on that
        // layer.
        if (!collider->CompareTag("Enemy")) continue;
        if (auto* enemy = collider->GetComponent<enemies::Enemy>()) enemy->AttackByLarvaTrap(bloodPercent);
      }
    }
    co_await engine::Wait(1.0f);
  }
}

void CastleIngameController::StunAllHero(float time) {
  if (mainHero) mainHero->StunHero(time);
  const std::vector<heroes::AlliesHeroIngame*> slots = AllySlots();
  for (int key = 1; key <= 4; ++key) {
    // A slot is stunned only if an ally was placed in it. The count test comes before at(), which
    // throws on a missing key.
    if (slots[key - 1] && listSupportHero.count(key) && listSupportHero.at(key))
      slots[key - 1]->StunHero(time);
  }
}

void CastleIngameController::TiedUpHero(float time) {
  if (mainHero) mainHero->TiedUpHero(time);
}

// Uses the same filter as StunAllHero, so the buff passes over empty slots.
void CastleIngameController::SetBuffForAllies(const std::shared_ptr<data::SkillModel>& skill) {
  const std::vector<heroes::AlliesHeroIngame*> slots = AllySlots();
  for (int key = 1; key <= 4; ++key) {
    if (slots[key - 1] && listSupportHero.count(key) && listSupportHero.at(key))
      slots[key - 1]->BulfFromMainHeroSkill(skill);
  }
}

void CastleIngameController::BulfFromAlly(const std::shared_ptr<data::SkillModel>& skill) {
  if (isTutorial || !mainHero) return;
  mainHero->BulfFromAlly(skill);
}

void CastleIngameController::SkillBulfActiveFromAllies(const std::shared_ptr<data::SkillModel>& skill) {
  if (isTutorial || !mainHero) return;
  mainHero->SkillBulfActiveFromAllies(skill);
}

// Works out the skill's regain and armour at its level and puts them on the castle for
// model.duration. At level 4, a flat 10 with 2 per level gives 16; 5 percent with 1 per level on
// damage 200 adds 8 * 200 / 100 = 16, so 32 before the cap.
void CastleIngameController::UsedSkillSupport(const data::SkillModel& skill,
                                              const heroes::HeroDataModel& model) {
  const float L = static_cast<float>(skill.level - 1);
  float regeneration = 0.0f;
  if (skill.regainBulf > 0.0f) regeneration = skill.regainBulf + skill.lvUpRegainBulf * L;
  if (skill.regainBulfPercent > 0.0f)
    regeneration += (skill.regainBulfPercent + skill.lvUpRegainBulfPecent * L) * model.damage / 100.0f;
  const float armor = skill.armorBulf + skill.lvUpArmorBulf * L;
  // A skill that brings neither leaves a running buff and its timer untouched.
  if (regeneration <= 0.0f && armor <= 0.0f) return;
  // The new figures replace the old ones, they do not stack.
  armorBulf = armor;
  regainBuffSkill = std::min(regeneration, kMaxSkillOrAllyRegain);
  // Left running, the previous skill's timer would wipe the new buff too early.
  StopRoutine(skillBulfEnumerator);
  skillBulfEnumerator = StartRoutine(SupportSkillTimer(model.duration));
}

engine::Routine CastleIngameController::SupportSkillTimer(float seconds) {
  co_await engine::Wait(seconds);
  regainBuffSkill = 0.0f;
  armorBulf = 0.0f;
}

void CastleIngameController::IncreaseAdditionRegenHP(float value) {
  // The value replaces the earlier one and is not added to it.
  _additionRegenHP = std::min(value, kMaxSkillOrAllyRegain);
}

void CastleIngameController::HealFromHero(float bloodPecent) {
  // The percentage is of the full hit points: 990 of 1000 healed by 5 gives 1040, held at 1000.
  curBlood = std::min(curBlood + blood * bloodPecent / 100.0f, blood);
  RefreshBlood();
}

float CastleIngameController::GetBloodPecent() const {
  // Until LoadHero has summed the hit points the total can be zero, and this avoids dividing by
  // it.
  if (blood <= 0.0f) return 0.0f;
  return curBlood / blood * 100.0f;
}

void CastleIngameController::RefreshBlood() {
  if (lblBlood) lblBlood->text = BloodText(curBlood);
  if (imgHeath && blood > 0.0f) imgHeath->fillAmount = curBlood / blood;
}

std::vector<heroes::AlliesHeroIngame*> CastleIngameController::AllySlots() const {
  // The order is fixed by the keys of listSupportHero: key k stands at index k - 1. Unset slots
  // come back as null, so callers check each one.
  return {leftHero1.Get(), rightHero1.Get(), leftHero2.Get(), rightHero2.Get()};
}

void CastleIngameController::OnDestroy() {
  if (isTutorial) RestoreTutorialBoost();
  // Only the registered castle clears the holder; a duplicate destroyed in Awake must not
  // unregister the first.
  if (Holder::Held() == this) Holder::Held() = nullptr;
}

void CastleIngameController::RestoreTutorialBoost() {
  // The boosts went into shared records; the content's own values come back, not fixed ones, so the
  // castle screen and the allies' screens show what the tables say.
  if (_tutorialBoost.step) _tutorialBoost.step->armor = _tutorialBoost.stepArmor;
  for (const auto& ally : _tutorialBoost.allies) {
    ally.hero->level = ally.level;
    ally.hero->evolutionLevel = ally.evolutionLevel;
  }
  // Emptying the notes drops the pointer into the step list and the hold on the allies' records.
  _tutorialBoost = {};
  curCastleModel.level = 1;
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoAttack, 0);
  engine::PlayerPrefs::Save();
}

}  // namespace game::battle
