/*
 * Runs a boss's channel as a contest over one value: a routine raises it step by step while hits
 * lower it. SetChannelsData starts it at half; reaching the total raises the success event, while
 * reaching zero or running past the time limit raises the fail event. The bar's width follows the
 * value, and the bar and its particles show only while the contest runs, unless ShowBossParticle
 * switches the particles by itself. Listeners should be added before SetChannelsData, which can
 * fail at once.
 */
#include "game/enemies/bosses/BossChannelsControl.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleTemplates.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

namespace {
// Over the boss's figure and its hit-point bar.
constexpr int kBarOrder = 44;
}  // namespace

BossChannelsControl::BossChannelsControl() {
  // Raising an event never finds it empty.
  OnChannelsSuccesDelegate += [] {};
  OnChannelsFailDelegate += [] {};
}

void BossChannelsControl::Start() {
  // The full width has to be read before ApplyWidth first resizes the sprite, since later widths
  // are shares of it.
  if (sprProgress) progressStart = sprProgress->size.x;
}

void BossChannelsControl::SetChannelsData(std::shared_ptr<data::SkillModel> skillModel, float _totalDefence) {
  curSkillModel = std::move(skillModel);
  curDefence = _totalDefence * 0.5f;
  totalDefence = _totalDefence;
  // A channel still running is dropped without an event; left alone, its routine would fill the
  // same value as the new one.
  if (progressSkill) StopRoutine(progressSkill);
  progressSkill = {};
  isProgressing = false;
  // Without a total or a fill time the bar can neither fill nor be emptied by hits: no channel.
  const float time = curSkillModel ? curSkillModel->timeProgress : 0.0f;
  // Written as negated comparisons, so a NaN is turned away too. Past this point the skill model
  // is not null, which ProgressChannels relies on.
  if (!(totalDefence > 0.0f) || !(time > 0.0f)) {
    Fail();
    return;
  }
  progressSkill = StartRoutine(ProgressChannels());
  ApplyWidth();
  ShowBar(true);
}

engine::Routine BossChannelsControl::ProgressChannels() {
  // A total of 100 and a fill time of 5 give steps of 2; from 50 the bar needs 25 of them when
  // nothing hits it.
  const float step = totalDefence / (curSkillModel->timeProgress * 10.0f);
  float count = 0.0f;
  while (curDefence > 0.0f && curDefence < totalDefence) {
    isProgressing = true;
    curDefence += step;
    if (curDefence > totalDefence) {
      curDefence = totalDefence;
      isProgressing = false;  // full: hits no longer count
    }
    ApplyWidth();
    co_await engine::Wait(kStepSeconds);
    count += kStepSeconds;
    if (count > kLimitSeconds) {
      Fail();
      co_return;
    }
  }
  // The loop also ends after a hit has emptied the bar; Fail has then raised its event already,
  // and this test keeps success from following.
  if (curDefence >= totalDefence) {
    OnChannelsSuccesDelegate.Raise();
    ShowBar(false);
  }
  isProgressing = false;
  co_await engine::NextFrame();
}

void BossChannelsControl::OnHitDamage(float damage) {
  if (!isProgressing) return;
  curDefence -= damage;
  if (curDefence <= 0.0f) {
    Fail();
    return;
  }
  ApplyWidth();
}

void BossChannelsControl::ShowBossParticle(bool show) {
  if (particleChanels) particleChanels->SetActive(show);
}

void BossChannelsControl::ApplyWidth() {
  if (!sprProgress) return;
  // With 75 of 100 left, a bar 2 wide is drawn 1.5 wide.
  const float share = totalDefence > 0.0f ? curDefence / totalDefence : 0.0f;
  sprProgress->size.x = std::max(0.0f, progressStart * share);
}

void BossChannelsControl::ShowBar(bool show) {
  if (progressObj) progressObj->SetActive(show);
  if (particleChanels) particleChanels->SetActive(show);
}

void BossChannelsControl::Fail() {
  // The value and flag are reset before the event, so a hit dealt by a listener is ignored rather
  // than failing the channel again.
  curDefence = 0.0f;
  isProgressing = false;
  OnChannelsFailDelegate.Raise();
  ShowBar(false);
  ApplyWidth();
}

void BossChannelsControl::CheckTemplate(const KindTemplateCheck& check, const std::string& field,
                                        const BossChannelsTemplate& section) {
  // BuildTemplate dereferences both parsed colours without a test, so a section has to pass these
  // checks first.
  if (!(section.width > 0.0f) || !(section.height > 0.0f))
    check.Fail(field + ".width", "the channel bar needs a size above 0");
  if (!engine::Color::Parse(section.backColor))
    check.Fail(field + ".backColor", "unknown colour \"" + section.backColor + "\"");
  if (!engine::Color::Parse(section.fillColor))
    check.Fail(field + ".fillColor", "unknown colour \"" + section.fillColor + "\"");
  check.RequireLook(field + ".particleChanels", section.particleChanels);
}

BossChannelsControl* BossChannelsControl::BuildTemplate(const KindTemplateBuild& build,
                                                        const BossChannelsTemplate& section) {
  using battle::BattleTemplates;
  // The control sits on the holder, not on the bar, so hiding the bar leaves the control's own
  // object active.
  engine::GameObject* holder = build.AddPoint(build.root, "ChannelBar", {});
  auto* control = holder->AddComponent<BossChannelsControl>();

  engine::GameObject* bar = build.AddPoint(*holder, "Progress", section.position);
  // The backing is 0.08 larger each way, which leaves a rim of 0.04 around a full fill drawn one
  // order above it.
  BattleTemplates::AddSprite(
      *bar, BattleTemplates::FlatSprite(engine::SpriteShape::Rect, *engine::Color::Parse(section.backColor)),
      {section.width + 0.08f, section.height + 0.08f}, kBarOrder);
  // The fill shrinks toward the bar's middle: sprites are drawn about their centre.
  engine::GameObject* fill = build.AddPoint(*bar, "Fill", {0.0f, 0.0f});
  engine::SpriteRenderer* sprite = BattleTemplates::AddSprite(
      *fill, BattleTemplates::FlatSprite(engine::SpriteShape::Rect, *engine::Color::Parse(section.fillColor)),
      {section.width, section.height}, kBarOrder + 1);
  bar->SetActive(false);
  control->progressObj = bar;
  control->sprProgress = sprite;

  control->particleChanels = build.AddLook(*holder, "ParticleChanels", section.particleChanels, false);
  return control;
}

}  // namespace game::enemies
