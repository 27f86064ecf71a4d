#include "game/heroes/skills/SkillAiming.h"

#include <string>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/GamePlayScene.h"
#include "game/heroes/skills/AoeSkillControll.h"
#include "game/heroes/skills/SkillIngameController.h"

namespace game::heroes {

namespace {

using battle::BattleTemplates;
using battle::GamePlayScene;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vector2;

// Drawing order: the aiming aids above the figures, the strikes above the aids.
constexpr int kAimOrder = 40;
constexpr int kStrikeOrder = 55;
// The aiming line reaches from the main hero past the top of the field whichever way it turns.
constexpr float kLineLength = 18.0f;
constexpr float kLineWidth = 0.25f;
// The radius circle is two units across, so its scale is the area's radius.
constexpr float kCircleDiameter = 2.0f;
// The strike points: three columns by three rows over the field between the wall and the spot where
// enemies stop coming in.
constexpr float kStrikeColumns[3] = {-3.5f, 0.0f, 3.5f};
constexpr float kStrikeRows[3] = {-3.5f, 0.5f, 4.5f};

GameObject* Create(const std::string& name, engine::Transform* parent, Vector2 localPosition) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(localPosition);
  return object;
}

// A sprite without outline or label, named after its drawn picture (the shape is the fallback).
Sprite Flat(SpriteShape shape, Color color, std::string name) {
  Sprite sprite = Sprite::Make(shape, color);
  sprite.name = std::move(name);
  sprite.outline = 0.0f;
  return sprite;
}

void BuildStrikeLook(GameObject& root) {
  // As wide as the strike reaches.
  const float diameter = 2.0f * SkillIngameController::kSceneStrikeRadius;
  BattleTemplates::AddSprite(root,
                             Flat(SpriteShape::Star, Color::FromBytes(255, 150, 40, 220), "skill_strike"),
                             {diameter, diameter}, kStrikeOrder);
}

GameObject* BuildLine(engine::Transform* parent) {
  // The line's object is its start; the drawn bar hangs above it, so turning the object swings it
  // about the start.
  GameObject* line = Create("LineSkill", parent, GamePlayScene::kMainHeroPlace);
  GameObject* bar = Create("Line", line->transform(), {0.0f, kLineLength * 0.5f});
  BattleTemplates::AddSprite(*bar,
                             Flat(SpriteShape::Rect, Color::FromBytes(255, 240, 160, 150), "skill_aim_line"),
                             {kLineWidth, kLineLength}, kAimOrder);
  line->SetActive(false);
  return line;
}

AoeSkillControll* BuildAreaMarker(engine::Transform* parent) {
  GameObject* marker = Create("AoeSkill", parent, {0.0f, 0.0f});
  auto* control = marker->AddComponent<AoeSkillControll>();

  GameObject* circle = Create("RedCycle", marker->transform(), {0.0f, 0.0f});
  BattleTemplates::AddSprite(
      *circle, Flat(SpriteShape::Circle, Color::FromBytes(220, 40, 40, 90), "skill_target_ring"),
      {kCircleDiameter, kCircleDiameter}, kAimOrder);
  control->redCycle = circle;

  GameObject* explosion = Create("AoeExplosion", marker->transform(), {0.0f, 0.0f});
  BattleTemplates::AddSprite(*explosion,
                             Flat(SpriteShape::Star, Color::FromBytes(255, 120, 30, 200), "skill_area_blast"),
                             {kCircleDiameter, kCircleDiameter}, kStrikeOrder);
  auto* particle = explosion->AddComponent<engine::ParticleSystem>();
  particle->loop = false;
  particle->duration = AoeSkillControll::kStrikeDelay;
  particle->rateOverTime = 80.0f;
  particle->startSpeed = 3.0f;
  particle->startLifetime = 0.6f;
  particle->startColor = Color::FromBytes(255, 170, 60);
  explosion->SetActive(false);
  control->aoeSkill = explosion;
  control->aoeParticle = particle;

  marker->SetActive(false);
  return control;
}

GameObject* BuildWholeSceneCover(engine::Transform* parent) {
  const float bottom = GamePlayScene::kWallTop;
  const float top = GamePlayScene::kHalfHeight;
  GameObject* cover = Create("SkillAoeAllScene", parent, {0.0f, (bottom + top) * 0.5f});
  BattleTemplates::AddSprite(*cover,
                             Flat(SpriteShape::Rect, Color::FromBytes(255, 90, 20, 50), "skill_scene_cover"),
                             {2.0f * GamePlayScene::kHalfWidth, top - bottom}, kAimOrder);
  cover->SetActive(false);
  return cover;
}

GameObject* BuildStrikePoints(engine::Transform* parent) {
  GameObject* points = Create("AoeAllPos", parent, {0.0f, 0.0f});
  int n = 0;
  for (float y : kStrikeRows)
    for (float x : kStrikeColumns) Create("Pos" + std::to_string(++n), points->transform(), {x, y});
  return points;
}

}  // namespace

SkillIngameController* BuildSkillAiming(engine::Transform* fieldRoot) {
  engine::Templates::Register(kSkillAoeStrikeTemplate, &BuildStrikeLook);

  GameObject* object = Create("SkillIngameController", fieldRoot, {0.0f, 0.0f});
  auto* controller = object->AddComponent<SkillIngameController>();
  controller->lineSkill = BuildLine(object->transform());
  AoeSkillControll* marker = BuildAreaMarker(object->transform());
  controller->aoeSkill = marker->gameObject();
  controller->aoeSkillControll = marker;
  controller->skillAoeAllScene = BuildWholeSceneCover(object->transform());
  controller->aoeAllPos = BuildStrikePoints(object->transform());
  controller->skillAoe1 = kSkillAoeStrikeTemplate;
  return controller;
}

}  // namespace game::heroes
