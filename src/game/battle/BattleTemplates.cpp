/*
 * Registers, by name, builder functions for the objects a battle spawns: zone backdrops, damage
 * texts, coins, short effects and simple hero and ally figures. A builder receives a root object
 * and adds sprites, children and behaviour components to it. Register ties names to builders, and
 * the naming functions produce the numbered names, so code that asks for a template should use
 * them too. The sorting orders form one shared scale across the builders, and a change to one has
 * to respect the others.
 */
#include "game/battle/BattleTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/EnemyCoin.h"
#include "game/battle/TextDamage.h"
#include "game/battle/ZoneUIControls.h"
#include "game/shell/components/AutoDestroy.h"

namespace game::battle {
namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteShape;

// Drawing order of the field: backdrop, then everything that stands on it, then effects and texts.
constexpr int kBackdropOrder = -100;
// The backdrop uses -100 to -98 for ground, road and trees, and figures stand at 10. Effects come
// at 50, coins one above them, and texts at 100 over everything else built here.
constexpr int kEffectOrder = 50;
constexpr int kTextOrder = 100;

// Each zone has its own ground colour, so a player sees at once which zone a battle is in.
const Color kZoneGround[BattleTemplates::kBackdrops] = {
    Color::FromBytes(86, 128, 70),   Color::FromBytes(150, 132, 84),  Color::FromBytes(96, 110, 120),
    Color::FromBytes(70, 100, 86),   Color::FromBytes(176, 150, 100), Color::FromBytes(110, 90, 110),
    Color::FromBytes(120, 120, 140), Color::FromBytes(90, 70, 60),    Color::FromBytes(140, 150, 170),
    Color::FromBytes(80, 60, 80)};

// Zones count from 1 and index the colour table directly, so a zone outside 1 to kBackdrops would
// read past the table. The table lists ten colours; raising kBackdrops without adding one leaves
// the new zone with a default Color.
void BuildBackdrop(engine::GameObject& root, int zone) {
  Sprite ground = Sprite::Make(SpriteShape::Rect, kZoneGround[zone - 1]);
  ground.name = "field_" + std::to_string(zone);
  ground.outline = 0.0f;
  engine::GameObject* picture = BattleTemplates::AddChild(root, "Picture", {0.0f, 0.0f});
  BattleTemplates::AddSprite(*picture, ground, {12.0f, 20.0f}, kBackdropOrder);
  // A road the enemies come down on; the drawn field has its own.
  if (!engine::ArtLibrary::Has(ground.name)) {
    // The road is the zone's ground colour made slightly lighter: zone 1's red 86 becomes about 99
    // and its green 128 about 141. It spans y -6 to 10, level with the top of the 20-unit ground,
    // and x -3 to 3.
    Sprite road = Sprite::Make(SpriteShape::Rect, kZoneGround[zone - 1] * Color{1.15f, 1.1f, 1.0f, 1.0f});
    road.outline = 0.0f;
    BattleTemplates::AddSprite(*BattleTemplates::AddChild(root, "Road", {0.0f, 2.0f}), road, {6.0f, 16.0f},
                               kBackdropOrder + 1);
  }

  if (zone == 1) {
    Sprite tree = Sprite::Make(SpriteShape::Circle, Color::FromBytes(46, 90, 44), "tree");
    // Clear of the wave bar down the left edge, whose pointer reaches x -4.9.
    engine::GameObject* left = BattleTemplates::AddChild(root, "TreeLeft", {-3.9f, 3.0f});
    // The tree covers x -4.7 to -3.1, which fits between the wave pointer and the road's edge at
    // -3. Both trees are given a copy of the same sprite, so altering one renderer's sprite leaves
    // the other as it is.
    BattleTemplates::AddSprite(*left, tree, {1.6f, 1.6f}, kBackdropOrder + 2);
    engine::GameObject* right = BattleTemplates::AddChild(root, "TreeRight", {4.6f, 5.0f});
    BattleTemplates::AddSprite(*right, tree, {1.6f, 1.6f}, kBackdropOrder + 2);
    // The control gets direct references to the trees, so renaming the children does not break it.
    auto* control = root.AddComponent<Zone1UIControl>();
    control->treeLeft = left;
    control->treeRight = right;
  } else if (zone == 5) {
    root.AddComponent<Zone5UIControl>()->imgBg = picture;
  }
}

void BuildTextDamage(engine::GameObject& root) {
  // `TextDamage` turns the sprite into a bare label when it wakes.
  BattleTemplates::AddSprite(root, Sprite::Make(SpriteShape::Rect, Color::White(), "0"), {1.6f, 0.6f},
                             kTextOrder);
  // Must follow AddSprite, because the component works on that renderer's sprite when it wakes.
  root.AddComponent<TextDamage>();
}

void BuildCoin(engine::GameObject& root) {
  Sprite coin = Sprite::Make(SpriteShape::Circle, Color::FromBytes(250, 200, 40), "$");
  coin.name = "coin_drop";
  BattleTemplates::AddSprite(root, coin, {0.45f, 0.45f}, kEffectOrder + 1);
  root.AddComponent<EnemyCoin>();
}

// Shared by the four effects, which differ in name, shape, colour and size. The outline is removed
// so that a translucent shape has no hard rim.
void BuildEffect(engine::GameObject& root, const char* name, SpriteShape shape, Color color,
                 engine::Vector2 size) {
  Sprite sprite = Sprite::Make(shape, color);
  sprite.name = name;
  sprite.outline = 0.0f;
  BattleTemplates::AddSprite(root, sprite, size, kEffectOrder);
  // Pooled effects go back to their pool by it.
  root.AddComponent<shell::AutoDestroy>();
}

// A plain labelled diamond for heroes and allies. Order 10 keeps it above the backdrop's layers
// and below the effects.
void BuildHeroFigure(engine::GameObject& root, const std::string& label, Color color) {
  BattleTemplates::AddSprite(root, Sprite::Make(SpriteShape::Diamond, color, label), {1.1f, 1.3f}, 10);
}

}  // namespace

// The position is local to the parent, so children move along when the root is placed elsewhere.
engine::GameObject* BattleTemplates::AddChild(engine::GameObject& parent, const std::string& name,
                                              engine::Vector2 position) {
  engine::GameObject* child = engine::GameObject::Create(name, parent.transform());
  child->transform()->SetLocalPosition(position);
  return child;
}

engine::Sprite BattleTemplates::FlatSprite(engine::SpriteShape shape, engine::Color color,
                                           std::string label) {
  engine::Sprite sprite = engine::Sprite::Make(shape, color, std::move(label));
  sprite.outline = 0.0f;
  return sprite;
}

// Takes the sprite by value and moves it into the renderer, so a caller may go on using or
// changing its own copy. The size belongs to the renderer, which lets one sprite be shown at
// different sizes.
engine::SpriteRenderer* BattleTemplates::AddSprite(engine::GameObject& object, Sprite sprite,
                                                   engine::Vector2 size, int order) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->size = size;
  renderer->sortingOrder = order;
  return renderer;
}

// The number is appended unchecked: Backdrop(3) gives "BattleBackdrop3", while a number outside
// the registered range gives a name that Register does not set up.
std::string BattleTemplates::Backdrop(int zone) { return "BattleBackdrop" + std::to_string(zone); }
std::string BattleTemplates::MainHero(int heroId) { return "MainHero" + std::to_string(heroId); }
std::string BattleTemplates::Ally(int allyId) { return "Ally" + std::to_string(allyId); }

// The lambdas capture the zone or id by value, because the loop variable is gone by the time a
// stored builder runs.
void BattleTemplates::Register() {
  for (int zone = 1; zone <= kBackdrops; ++zone)
    engine::Templates::Register(Backdrop(zone),
                                [zone](engine::GameObject& root) { BuildBackdrop(root, zone); });
  engine::Templates::Register(kTextDamage, &BuildTextDamage);
  engine::Templates::Register(kEnemyCoin, &BuildCoin);
  engine::Templates::Register(kShowHeroEffect, [](engine::GameObject& root) {
    BuildEffect(root, "effect_hero_show", SpriteShape::Star, Color::FromBytes(255, 230, 120, 200),
                {1.6f, 1.6f});
  });
  engine::Templates::Register(kEnemyHitBlood, [](engine::GameObject& root) {
    BuildEffect(root, "effect_hit_blood", SpriteShape::Circle, Color::FromBytes(200, 30, 30, 200),
                {0.4f, 0.4f});
  });
  engine::Templates::Register(kEnemyDie, [](engine::GameObject& root) {
    BuildEffect(root, "effect_enemy_die", SpriteShape::Star, Color::FromBytes(120, 120, 120, 180),
                {1.2f, 1.2f});
  });
  engine::Templates::Register(kCritDamage, [](engine::GameObject& root) {
    BuildEffect(root, "effect_crit", SpriteShape::Star, Color::FromBytes(255, 200, 40, 220), {0.8f, 0.8f});
  });
  for (int id = 1; id <= kMainHeroes; ++id) {
    // A hero that already has a template keeps it, so a fuller figure must be registered before
    // this call to take precedence. The allies below follow the same rule, while the backdrops,
    // coin, text and effects are registered without this check.
    if (engine::Templates::Has(MainHero(id))) continue;
    engine::Templates::Register(MainHero(id), [id](engine::GameObject& root) {
      BuildHeroFigure(root, "Hero " + std::to_string(id), Color::FromBytes(230, 200, 90));
    });
  }
  for (int id = 1; id <= kAllies; ++id) {
    if (engine::Templates::Has(Ally(id))) continue;
    engine::Templates::Register(Ally(id), [id](engine::GameObject& root) {
      BuildHeroFigure(root, "Ally " + std::to_string(id), Color::FromBytes(120, 180, 230));
    });
  }
}

}  // namespace game::battle
