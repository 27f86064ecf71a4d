/*
 * Checks the real buff row as `BuildBuffRow` makes it: the icon template, the wiring of row, pool
 * and controller, and an icon's trip from pool to row and back. The template must be registered
 * before an icon can be spawned, which the fixture does for each test. Positions are read as
 * screen rectangles, so a frame has to be stepped after each change before they are compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BuffDebuffUIController.h"
#include "game/battle/BuffInfoUI.h"
#include "game/battle/BuffRow.h"
#include "game/data/records/SkillModel.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::GameObject;

// The test screen is the canvas's reference size, so a canvas unit is a pixel and the canvas centre
// is the screen centre.
constexpr float kScreenCentreX = 540.0f;
constexpr float kScreenCentreY = 960.0f;

class BuffRowTest : public stonewatch::test::GameTest {
 protected:
  BuffRowTest() { RegisterBuffIconTemplate(); }
  // `RegisterBuffIconTemplate` registers under this name, and the registration would otherwise
  // outlast the test.
  ~BuffRowTest() override { engine::Templates::Unregister(BuffRow::kIconTemplate); }

  static engine::RectF ScreenRectOf(const GameObject* object) {
    return object->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  }

  engine::TestHost host_;
};

TEST_F(BuffRowTest, TheIconTemplateIsAFramedSquareWithThePictureInside) {
  GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
  GameObject* icon = engine::Instantiate(BuffRow::kIconTemplate, canvas->transform());
  host_.Step();

  auto* info = icon->GetComponent<BuffInfoUI>();
  ASSERT_NE(nullptr, info);
  ASSERT_TRUE(info->_skillIcon);
  EXPECT_NE(icon, info->_skillIcon->gameObject()) << "the picture is the inner image, not the frame";
  EXPECT_EQ(icon->transform(), info->_skillIcon->transform()->parent());
  ASSERT_NE(nullptr, icon->GetComponent<engine::ui::Image>());
  ASSERT_NE(nullptr, icon->GetComponent<engine::ui::CanvasGroup>());
  EXPECT_FALSE(icon->GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts) << "the field stays touchable";

  const engine::RectF frame = ScreenRectOf(icon);
  const engine::RectF picture = ScreenRectOf(info->_skillIcon->gameObject());
  EXPECT_FLOAT_EQ(BuffRow::kIconSize, frame.w);
  EXPECT_FLOAT_EQ(frame.w, frame.h);
  // The four strict comparisons demand a visible rim on every side; a picture as large as its
  // frame would fail.
  EXPECT_GT(picture.x, frame.x);
  EXPECT_GT(picture.y, frame.y);
  EXPECT_LT(picture.x + picture.w, frame.x + frame.w);
  EXPECT_LT(picture.y + picture.h, frame.y + frame.h);
}

TEST_F(BuffRowTest, TheRowAndItsPoolStandUnderTheCanvasWiredToTheController) {
  // A null parent is refused outright, so no row is ever built outside a canvas.
  EXPECT_THROW(BuildBuffRow(nullptr), std::invalid_argument);
  GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
  BuffDebuffUIController* controller = BuildBuffRow(canvas->transform());
  host_.Step();

  GameObject* row = host_.Get("Canvas/BuffRow");
  GameObject* poolObject = host_.Get("Canvas/BuffUIPool");
  EXPECT_EQ(row, controller->gameObject());
  // One object is both the controller's home and the grid the icons are parented to, while the
  // pool stands beside it under the canvas.
  EXPECT_EQ(row, controller->_gridGroup.Get());
  EXPECT_NE(nullptr, row->GetComponent<engine::ui::HorizontalLayoutGroup>());
  EXPECT_EQ(poolObject->GetComponent<engine::SpawnPool>(), controller->_buffUIPool.Get());
  // The pool can also be found through PoolManager, under the same name as its object.
  EXPECT_EQ(controller->_buffUIPool.Get(), engine::PoolManager::Get("BuffUIPool"));
  EXPECT_EQ("BuffInfoUI", controller->_buffUIPrefab);
}

TEST_F(BuffRowTest, IconsComeIntoTheRowCentredUnderTheTopAndGoBackToThePool) {
  GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
  BuffDebuffUIController* controller = BuildBuffRow(canvas->transform());
  host_.Step();
  data::SkillModel timed;
  // Only the duration is set: a skill with the default `Kind` counts as timed, as its icon's
  // departure below shows.
  timed.duaration = 3.0f;
  data::SkillModel passive;
  passive.Kind = data::SkillKind::Passive;
  controller->AddBuff(timed);
  controller->AddBuff(passive);
  host_.Step();

  GameObject* row = host_.Get("Canvas/BuffRow");
  ASSERT_EQ(2, row->transform()->childCount());
  // `at` throws if the controller has not recorded the skill, so a failed addition stops the test
  // here.
  GameObject* timedIcon = controller->_dicBuffDebuff.at(&timed)->gameObject();
  GameObject* passiveIcon = controller->_dicBuffDebuff.at(&passive)->gameObject();
  EXPECT_EQ(timedIcon, host_.Get("Canvas/BuffRow/BuffInfoUI"));
  const engine::RectF left = ScreenRectOf(timedIcon);
  const engine::RectF right = ScreenRectOf(passiveIcon);
  // The midpoint of the pair lies between the left edge of the first icon and the right edge of
  // the second. With icons 100 wide and a gap of 10, for instance, they would span 435 to 645,
  // whose middle is 540.
  EXPECT_NEAR(kScreenCentreX, (left.x + right.x + right.w) * 0.5f, 0.5f) << "the pair is centred";
  // `kRowY` is measured upwards from the canvas centre while screen y grows downwards, hence the
  // subtraction.
  EXPECT_NEAR(kScreenCentreY - BuffRow::kRowY, left.CenterY(), 0.5f);
  EXPECT_FLOAT_EQ(left.CenterY(), right.CenterY());
  EXPECT_FLOAT_EQ(BuffRow::kIconSize, left.w);
  EXPECT_GT(right.x, left.x + left.w);

  // 3.2 s is past the timed buff's 3 s, and also gives the layout frames in which to centre the
  // icon that stays.
  host_.Advance(3.2);
  GameObject* poolObject = host_.Get("Canvas/BuffUIPool");
  EXPECT_EQ(poolObject->transform(), timedIcon->transform()->parent());
  EXPECT_FALSE(timedIcon->activeSelf());
  ASSERT_EQ(1, row->transform()->childCount());
  EXPECT_NEAR(kScreenCentreX, ScreenRectOf(passiveIcon).CenterX(), 0.5f)
      << "the one left moves to the middle";

  // A different record gets the same icon object, since the pool reuses what was returned. The
  // pool is left with no children because the icon has moved back under the row and no spare was
  // made.
  data::SkillModel again;
  again.duaration = 5.0f;
  controller->AddBuff(again);
  host_.Step();
  EXPECT_EQ(timedIcon, controller->_dicBuffDebuff.at(&again)->gameObject());
  EXPECT_EQ(row->transform(), timedIcon->transform()->parent());
  EXPECT_EQ(0, poolObject->transform()->childCount());
}

}  // namespace
}  // namespace game::battle
