/*
 * Checks that one host step makes the component rewrite a canvas's width-or-height match from the
 * stored "isIphoneX" preference: a stored 1 gives 0, while 0, 2 or no stored value gives 1. The
 * preference is written before the component is added, and an object without a canvas must get
 * through the step without an exception.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "game/shell/components/CanvasSacleCheck.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

class CanvasSacleCheckTest : public stonewatch::test::GameTest {
 protected:
  engine::TestHost host;
};

TEST_F(CanvasSacleCheckTest, ANotchedScreenMatchesTheWidthAndEveryOtherTheHeight) {
  struct Case {
    std::optional<int> isIphoneX;
    float match;
  };
  const Case cases[] = {{1, 0.0f}, {0, 1.0f}, {2, 1.0f}, {std::nullopt, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isIphoneX ? *c.isIphoneX : -1);
    if (c.isIphoneX) {
      engine::PlayerPrefs::SetInt("isIphoneX", *c.isIphoneX);
    } else {
      engine::PlayerPrefs::DeleteKey("isIphoneX");
    }
    engine::GameObject* object = engine::GameObject::Create("Canvas");
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    // 0.5 is neither of the expected results, so a component that never wrote the match would fail
    // every case.
    canvas->matchWidthOrHeight = 0.5f;
    object->AddComponent<CanvasSacleCheck>();
    host.Step();
    EXPECT_EQ(c.match, canvas->matchWidthOrHeight);
    engine::Destroy(object);
  }
}

TEST_F(CanvasSacleCheckTest, AnObjectWithoutACanvasIsLeftAlone) {
  engine::PlayerPrefs::SetInt("isIphoneX", 1);
  engine::GameObject::Create("Panel")->AddComponent<CanvasSacleCheck>();
  EXPECT_NO_THROW(host.Step());
}

}  // namespace
}  // namespace game::shell
