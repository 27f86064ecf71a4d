/*
 * Checks that zone backdrops are adjusted on a tablet when they start and stay as placed on a
 * phone. The tests run once for each value of a bool parameter, which the fixture writes to the
 * game data's isIpad before a control exists. Each test builds a small tree, hands its parts to
 * the control and lets one frame start it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/battle/ZoneUIControls.h"
#include "game/data/GameDataManager.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::GameObject;
using engine::Vector2;

/// The two backdrops as their templates place them on a phone.
constexpr Vector2 kLeftTree{-2.5f, 1.25f};
constexpr Vector2 kRightTree{3.0f, -0.5f};
constexpr Vector2 kPictureScale{1.1f, 0.9f};

class ZoneUIControlsTest : public stonewatch::test::GameTest, public testing::WithParamInterface<bool> {
 protected:
  ZoneUIControlsTest() {
    // The instance is global, so a new one for each test keeps the flag of the last run from
    // carrying over.
    data::GameDataManager::instance = std::make_unique<data::GameDataManager>();
    data::GameDataManager::instance->isIpad = GetParam();
  }

  engine::TestHost host_;
};

TEST_P(ZoneUIControlsTest, TheFirstZonesTreesStandWiderOnlyOnATablet) {
  GameObject* backdrop = GameObject::Create("Zone1Backdrop");
  engine::Transform* left = GameObject::Create("TreeLeft", backdrop->transform())->transform();
  engine::Transform* right = GameObject::Create("TreeRight", backdrop->transform())->transform();
  left->SetLocalPosition(kLeftTree);
  right->SetLocalPosition(kRightTree);
  auto* control = backdrop->AddComponent<Zone1UIControl>();
  // The fields have to be filled before Step, because the control moves the trees in its first
  // frame.
  control->treeLeft = left->gameObject();
  control->treeRight = right->gameObject();
  host_.Step();

  const bool tablet = GetParam();
  // On a tablet both trees end at y = 0, the left one going from (-2.5, 1.25) to (-3.75, 0).
  const Vector2 leftAt = tablet ? Vector2{-3.75f, 0.0f} : kLeftTree;
  const Vector2 rightAt = tablet ? Vector2{1.0f, 0.0f} : kRightTree;
  EXPECT_EQ(leftAt.x, left->localPosition().x);
  EXPECT_EQ(leftAt.y, left->localPosition().y);
  EXPECT_EQ(rightAt.x, right->localPosition().x);
  EXPECT_EQ(rightAt.y, right->localPosition().y);

  // Once, when the backdrop starts: later moves are the scene's own.
  left->SetLocalPosition(kLeftTree);
  host_.Step();
  // Holds in both runs: on a tablet, a control that repeated its move each frame would put the
  // tree back at -3.75.
  EXPECT_EQ(kLeftTree.x, left->localPosition().x);
}

TEST_P(ZoneUIControlsTest, TheFifthZonesPictureStretchesOnlyOnATablet) {
  GameObject* backdrop = GameObject::Create("Zone5Backdrop");
  engine::Transform* picture = GameObject::Create("ImgBg", backdrop->transform())->transform();
  picture->SetLocalScale(kPictureScale);
  backdrop->AddComponent<Zone5UIControl>()->imgBg = picture->gameObject();
  host_.Step();

  const Vector2 scale = GetParam() ? Vector2{0.94f, 1.0f} : kPictureScale;
  EXPECT_EQ(scale.x, picture->localScale().x);
  EXPECT_EQ(scale.y, picture->localScale().y);
}

INSTANTIATE_TEST_SUITE_P(Screens, ZoneUIControlsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           // The text replaces gtest's numeric suffix, so a failing run says which
                           // screen it was for.
                           return info.param ? "Tablet" : "Phone";
                         });

}  // namespace
}  // namespace game::battle
