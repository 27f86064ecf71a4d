// The skill aiming built on the battle field: the dispatcher's objects, hidden until a skill is
// armed, the line that swings about its start, the radius circle that shows the area's true radius
// and the strike points over the field.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/GamePlayScene.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/skills/AoeSkillControll.h"
#include "game/heroes/skills/SkillAiming.h"
#include "game/heroes/skills/SkillIngameController.h"

namespace game::heroes {
namespace {

using battle::GamePlayScene;
using enemies::testing::EnemyField;
using engine::Vector2;

// The fixture builds the skill aiming under a parent of its own and runs one frame, and the tests
// then inspect the finished objects through the controller's references. Most checks are
// geometric: the line's bar has to begin at the line's start, the circle has to be as wide as
// twice the range, and a strike around a point has to fit on the field. The objects belong to the
// scene that field_ keeps alive, so controller_ is only a pointer into it.
class SkillAimingTest : public ::testing::Test {
 protected:
  SkillAimingTest() {
    // On a field of its own: the battle scene already has its skill aiming.
    engine::GameObject* field = engine::GameObject::Create("TestField");
    // field_ is already built when this body runs, so there is a scene to build in. The frame
    // after it gives the new components their first update before a test looks at them.
    controller_ = BuildSkillAiming(field->transform());
    field_.Step();
  }

  EnemyField field_;
  SkillIngameController* controller_ = nullptr;
};

TEST_F(SkillAimingTest, TheDispatcherAndItsAimingObjectsStandOnTheFieldHidden) {
  // The null check comes first and ends the test on failure, since the lines after it go through
  // the pointer.
  ASSERT_NE(nullptr, controller_);
  EXPECT_EQ(controller_->gameObject(), field_.host().Find("TestField/SkillIngameController"));
  ASSERT_TRUE(controller_->lineSkill);
  ASSERT_TRUE(controller_->aoeSkill);
  ASSERT_TRUE(controller_->aoeSkillControll);
  ASSERT_TRUE(controller_->skillAoeAllScene);
  ASSERT_TRUE(controller_->aoeAllPos);
  EXPECT_EQ("LineSkill", controller_->lineSkill->name);
  EXPECT_EQ("AoeSkill", controller_->aoeSkill->name);
  EXPECT_EQ("SkillAoeAllScene", controller_->skillAoeAllScene->name);
  EXPECT_EQ("AoeAllPos", controller_->aoeAllPos->name);
  // The area marker's component sits on the aiming object itself, so showing or hiding that object
  // also switches the component.
  EXPECT_EQ(controller_->aoeSkill.Get(), controller_->aoeSkillControll->gameObject());
  for (const engine::GameObject* hidden :
       {controller_->lineSkill.Get(), controller_->aoeSkill.Get(), controller_->skillAoeAllScene.Get()})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name;

  const AoeSkillControll& marker = *controller_->aoeSkillControll;
  ASSERT_TRUE(marker.redCycle);
  ASSERT_TRUE(marker.aoeSkill);
  ASSERT_TRUE(marker.aoeParticle);
  EXPECT_EQ("RedCycle", marker.redCycle->name);
  EXPECT_EQ("AoeExplosion", marker.aoeSkill->name);
  // The explosion look is hidden on its own account. Otherwise it would appear as soon as the
  // aiming object around it is shown.
  EXPECT_FALSE(marker.aoeSkill->activeSelf());
  EXPECT_EQ(marker.aoeSkill.Get(), marker.aoeParticle->gameObject());

  // The line starts at the main hero.
  EXPECT_EQ(GamePlayScene::kMainHeroPlace, controller_->lineSkill->transform()->position());
  // The controller holds the strike as a template name, not as an object, so the name must also be
  // registered for a strike to be created from it.
  EXPECT_EQ(kSkillAoeStrikeTemplate, controller_->skillAoe1);
  EXPECT_TRUE(engine::Templates::Has(kSkillAoeStrikeTemplate));
}

TEST_F(SkillAimingTest, EachAimingLookAndTheStrikeAreNamedForTheirPictures) {
  const AoeSkillControll& marker = *controller_->aoeSkillControll;
  // The first four objects are already on the field. The strike exists only as a template, so one
  // is created here to look at its picture.
  const std::pair<const engine::GameObject*, const char*> cases[] = {
      {controller_->lineSkill.Get(), "skill_aim_line"},
      {marker.redCycle.Get(), "skill_target_ring"},
      {marker.aoeSkill.Get(), "skill_area_blast"},
      {controller_->skillAoeAllScene.Get(), "skill_scene_cover"},
      {engine::Instantiate(kSkillAoeStrikeTemplate), "skill_strike"},
  };
  for (const auto& [object, picture] : cases) {
    SCOPED_TRACE(picture);
    ASSERT_TRUE(object);
    // The argument true is needed because the aiming looks are hidden and a plain search would
    // pass over them.
    const auto* sprite = object->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(picture, sprite->sprite.name);
    EXPECT_EQ("", sprite->sprite.label) << "a name, not a text drawn on the field";
  }
}

TEST_F(SkillAimingTest, TheLineSwingsAboutItsStart) {
  engine::Transform* line = controller_->lineSkill->transform();
  const auto* bar = controller_->lineSkill->GetComponentInChildren<engine::SpriteRenderer>(true);
  ASSERT_NE(nullptr, bar);
  controller_->lineSkill->SetActive(true);
  // Checking several turns matters: a bar that was merely placed correctly at 0 degrees, without
  // hanging on the line, would fail at the others.
  for (const float turn : {0.0f, -90.0f, 45.0f}) {
    SCOPED_TRACE(::testing::Message() << "turned " << turn);
    line->SetRotation(turn);
    const Vector2 start = line->position();
    // The step from the start to the line's own point (0, 1) gives its direction in field units,
    // whatever the turn.
    const Vector2 way = line->TransformPoint({0.0f, 1.0f}) - start;
    // The bar's middle lies along the line's way from its start, so its near end is the start.
    const Vector2 middle = bar->transform()->position() - start;
    // Half the bar's length, if the bar begins at the start: a bar 10 units long must have its
    // middle 5 units along the way. The length check below closes the argument, since direction
    // alone would allow a gap or an overlap.
    const float reach = std::sqrt(middle.x * middle.x + middle.y * middle.y);
    EXPECT_GT(reach, 0.0f);
    EXPECT_NEAR(way.x * reach, middle.x, 1e-3f);
    EXPECT_NEAR(way.y * reach, middle.y, 1e-3f);
    EXPECT_NEAR(2.0f * reach, bar->size.y, 1e-3f);
  }
}

TEST_F(SkillAimingTest, TheRadiusCircleShowsTheAreasRadius) {
  AoeSkillControll& marker = *controller_->aoeSkillControll;
  controller_->aoeSkill->SetActive(true);
  // The same marker is armed again without a reset, so the size has to be set from the range and
  // not multiplied onto the previous one. Range 1.5 must draw 3 units wide, and range 4 then 8.
  for (const float range : {1.5f, 4.0f, 8.0f}) {
    SCOPED_TRACE(::testing::Message() << "range " << range);
    HeroDataModel bundle;
    bundle.atkRange = range;
    marker.SetAoeSkillData(bundle, nullptr);
    const auto* circle = marker.redCycle->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(nullptr, circle);
    // The drawn bounds take in both the picture's size and the object's scale, so a change to
    // either one alone shows up here.
    const engine::Bounds drawn = circle->bounds();
    EXPECT_NEAR(2.0f * range, drawn.size.x, 1e-3f);
    EXPECT_NEAR(2.0f * range, drawn.size.y, 1e-3f);
  }
}

TEST_F(SkillAimingTest, TheStrikePointsLieOnTheFieldAboveTheWall) {
  engine::Transform* points = controller_->aoeAllPos->transform();
  // Guards the loop below, which would pass without checking anything if there were no points.
  ASSERT_GT(points->childCount(), 1);
  for (const engine::Transform* point : points->children()) {
    SCOPED_TRACE(point->gameObject()->name);
    const Vector2 at = point->position();
    const float reach = SkillIngameController::kSceneStrikeRadius;
    // The whole strike circle has to fit, not just its middle, so the radius is taken off below
    // and added above. The field is centred on x = 0, so one check on the absolute value covers
    // both sides.
    EXPECT_GT(at.y - reach, GamePlayScene::kWallTop);
    EXPECT_LT(at.y + reach, GamePlayScene::kHalfHeight);
    EXPECT_LT(std::fabs(at.x) + reach, GamePlayScene::kHalfWidth);
  }
}

}  // namespace
}  // namespace game::heroes
