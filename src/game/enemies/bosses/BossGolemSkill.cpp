/*
 * Runs a boss's eye beams: template data becomes hidden origins, lines and an impact, and a
 * routine shows them in order when the boss fires. Both GolemUsedSkillLazerEyes and
 * StopUsedSkillLazeEyes cut the routine held in `_usedSkill` and hide the parts, so one run at a
 * time works on them. UsedSkill then lights the origins, draws the lines to a point above the
 * castle and ends by switching off its own object. Origin i and line i belong together by index.
 */
#include "game/enemies/bosses/BossGolemSkill.h"

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "game/battle/CastleIngameController.h"
#include "game/enemies/EnemyKindTemplate.h"

namespace game::enemies {

namespace {
/// The beams are drawn over the figures and their effects, under the bars and marks.
constexpr int kBeamOrder = 14;
}  // namespace

void BossBeam::GolemUsedSkillLazerEyes() {
  _castle = battle::CastleIngameController::GetInstance();
  HideParts();
  if (_usedSkill) StopRoutine(_usedSkill);
  // Cleared here so that the early return below leaves no handle to a routine already stopped.
  _usedSkill = {};
  // A routine can only run on an active object; the owner switches it on first.
  if (!gameObject()->activeInHierarchy()) return;
  _usedSkill = StartRoutine(UsedSkill());
}

void BossBeam::StopUsedSkillLazeEyes() {
  if (_usedSkill) StopRoutine(_usedSkill);
  _usedSkill = {};
  HideParts();
}

engine::Routine BossBeam::UsedSkill() {
  co_await engine::Wait(0.0f);
  for (const auto& origin : startBeam)
    if (origin) origin->SetActive(true);
  co_await engine::Wait(kOriginsLead);

  // Aimed once: the beams don't follow the boss or the castle while they show.
  if (_castle) {
    const engine::Vector2 target = _castle->transform()->position() + kAimAboveCastle;
    for (size_t i = 0; i < fireBeam.size(); ++i) {
      engine::LineRenderer* line = fireBeam[i].Get();
      engine::GameObject* origin = i < startBeam.size() ? startBeam[i].Get() : nullptr;
      // A line without its origin has nowhere to start from.
      if (!line || !origin) continue;
      line->gameObject()->SetActive(true);
      // Both points are world positions, as the line is built with `useWorldSpace`; a castle at
      // (0, −4) puts the far end at (0, −3).
      line->SetPositionCount(2);
      line->SetPosition(0, origin->transform()->position());
      line->SetPosition(1, target);
    }
    if (fireBeamImpact) {
      fireBeamImpact->SetActive(true);
      fireBeamImpact->transform()->SetPosition(target);
    }
    co_await engine::Wait(kBeamSeconds);
  }
  // Reached without a castle too: the object then goes off right after the 0.1 s lead, with no
  // line or impact shown.
  gameObject()->SetActive(false);
}

void BossBeam::HideParts() {
  for (const auto& origin : startBeam)
    if (origin) origin->SetActive(false);
  // A line on the beam's own object is skipped: switching that object off here would make
  // GolemUsedSkillLazerEyes return at its active check.
  for (const auto& line : fireBeam)
    if (line && line->gameObject() != gameObject()) line->gameObject()->SetActive(false);
  if (fireBeamImpact) fireBeamImpact->SetActive(false);
}

void BossBeam::CheckTemplate(const KindTemplateCheck& check, const std::string& field,
                             const BossBeamTemplate& section) {
  if (section.startBeam.empty()) check.Fail(field + ".startBeam", "a beam needs at least one origin");
  if (!engine::Color::Parse(section.color))
    check.Fail(field + ".color", "unknown colour \"" + section.color + "\"");
  // Written as a negated test so that NaN is refused along with 0 and negative widths.
  if (!(section.width > 0.0f)) check.Fail(field + ".width", "a beam needs a width above 0");
  check.RequireLook(field + ".fireBeamImpact", section.fireBeamImpact);
}

void BossBeam::BuildTemplate(const KindTemplateBuild& build, const BossBeamTemplate& section) {
  engine::GameObject& holder = *gameObject();
  const engine::Color color = engine::Color::Parse(section.color).value_or(engine::Color::White());
  startBeam.clear();
  fireBeam.clear();
  for (size_t i = 0; i < section.startBeam.size(); ++i) {
    const std::string index = std::to_string(i);
    engine::GameObject* origin = build.AddPoint(holder, "StartBeam" + index, section.startBeam[i]);
    origin->SetActive(false);
    startBeam.emplace_back(origin);

    engine::GameObject* lineObject = build.AddPoint(holder, "FireBeam" + index, {});
    auto* line = lineObject->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = true;
    line->startWidth = section.width;
    line->endWidth = section.width;
    line->startColor = color;
    line->endColor = color;
    line->sortingOrder = kBeamOrder;
    lineObject->SetActive(false);
    fireBeam.emplace_back(line);
  }
  fireBeamImpact = build.AddLook(holder, "FireBeamImpact", section.fireBeamImpact, false);
}

}  // namespace game::enemies
