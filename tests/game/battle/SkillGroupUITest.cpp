/*
 * Checks where a skill group sits on screen and which of its buttons starts cooling down. The
 * fixture builds a group with three wired buttons under a canvas and runs one frame; the tests
 * then read back anchors, positions and button state. Placement comes from the stored SKILL_AREA
 * setting, which has to be written before the group's first frame or be followed by
 * UpdateSideArea. The cooldown test calls ResetSkill with valid and invalid IDs and inspects the
 * three buttons.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/SkillGroupUI.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/services/PlayerPreferDefined.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::PlayerPrefs;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::UIFactory;
using heroes::SkillHeroInGameUI;

class SkillGroupUITest : public stonewatch::test::GameTest {
 protected:
  SkillGroupUITest() { canvas_ = UIFactory::CreateCanvas()->transform(); }

  /// A group with three ready buttons whose skills cool down in 2 s, started by one frame.
  SkillGroupUI* Group() {
    RectTransform* rect = UIFactory::CreateRect("SkillGroup", canvas_, {}, {150, 520});
    auto* group = rect->gameObject()->AddComponent<SkillGroupUI>();
    for (int i = 0; i < 3; ++i) {
      engine::ui::Image* image = UIFactory::CreateImage("ButtonSkill" + std::to_string(i + 1),
                                                        rect->transform(), {}, {130, 130}, {});
      auto* button = image->gameObject()->AddComponent<SkillHeroInGameUI>();
      button->skillID = i + 1;
      button->readyToUsed = true;
      button->curSkill = std::make_shared<data::SkillModel>();
      button->curSkill->coolDown = 2.0f;
      button->curSkill->level = 1;
      button->imgBgFill = UIFactory::CreateImage("imgBgFill", image->transform(), {}, {116, 116}, {});
      // Starting from an empty fill lets a later value of 1 be put down to ResetSkill.
      button->imgBgFill->fillAmount = 0.0f;
      // A further call to Group() overwrites these pointers, so buttons_ refers to the newest
      // group.
      buttons_[static_cast<size_t>(i)] = button;
    }
    group->heroSkill1 = buttons_[0];
    group->heroSkill2 = buttons_[1];
    group->heroSkill3 = buttons_[2];
    // The slots are filled before this frame, so the group starts with its buttons in place.
    host_.Step();
    return group;
  }

  engine::TestHost host_;
  engine::Transform* canvas_ = nullptr;
  std::array<SkillHeroInGameUI*, 3> buttons_{};
};

// A failed ASSERT here leaves this helper but not the calling test. Equal minimum and maximum
// anchors pin the rectangle to a single point of its parent.
void ExpectPlaced(const SkillGroupUI* group, Vector2 anchor, Vector2 position) {
  const RectTransform* rect = group->_rectTransform.Get();
  ASSERT_NE(nullptr, rect);
  EXPECT_EQ(anchor, rect->anchorMin());
  EXPECT_EQ(anchor, rect->anchorMax());
  EXPECT_EQ(position, rect->anchoredPosition());
}

TEST_F(SkillGroupUITest, TheSettingPicksTheEdgeWhenTheBattleStarts) {
  struct Case {
    const char* name;
    std::optional<int> skillArea;
    Vector2 anchor;
    Vector2 position;
  };
  // Absent and 0 select the right edge, while 1 and 2 select the left. The x offset changes sign
  // with the edge so that it points inwards: -72 from the right, 72 from the left.
  const Case cases[] = {
      {"absent", std::nullopt, {1.0f, 0.5f}, {-72.0f, -625.0f}},
      {"0", 0, {1.0f, 0.5f}, {-72.0f, -625.0f}},
      {"1", 1, {0.0f, 0.5f}, {72.0f, -625.0f}},
      {"any other value", 2, {0.0f, 0.5f}, {72.0f, -625.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the key keeps one case's value from leaking into the next and makes the "absent"
    // case truly absent.
    PlayerPrefs::DeleteKey(services::PlayerPreferDefined::SKILL_AREA);
    if (c.skillArea) PlayerPrefs::SetInt(services::PlayerPreferDefined::SKILL_AREA, *c.skillArea);
    ExpectPlaced(Group(), c.anchor, c.position);
  }
}

TEST_F(SkillGroupUITest, ChangingTheSettingMovesTheGroupAtOnceMidBattle) {
  SkillGroupUI* group = Group();
  const float middle = static_cast<float>(1080) * 0.5f;
  EXPECT_GT(buttons_[0]->GetComponent<RectTransform>()->ScreenRect().x, middle);

  PlayerPrefs::SetInt(services::PlayerPreferDefined::SKILL_AREA, 1);
  group->UpdateSideArea();
  ExpectPlaced(group, {0.0f, 0.5f}, {72.0f, -625.0f});
  // The anchors were checked before this frame, so UpdateSideArea itself has to apply them; the
  // button's screen position is read after it.
  host_.Step();
  EXPECT_LT(buttons_[0]->GetComponent<RectTransform>()->ScreenRect().x, middle);

  PlayerPrefs::SetInt(services::PlayerPreferDefined::SKILL_AREA, 0);
  group->UpdateSideArea();
  ExpectPlaced(group, {1.0f, 0.5f}, {-72.0f, -625.0f});
}

TEST_F(SkillGroupUITest, AGroupWithoutARectangleStaysPut) {
  engine::GameObject* object = engine::GameObject::Create("SkillGroup");
  auto* group = object->AddComponent<SkillGroupUI>();
  host_.Step();
  // With no RectTransform on the object, the call has to leave the reference null and must not add
  // one.
  group->UpdateSideArea();
  EXPECT_EQ(nullptr, group->_rectTransform.Get());
  EXPECT_EQ(nullptr, object->GetComponent<RectTransform>());
}

TEST_F(SkillGroupUITest, ResetSkillStartsTheCooldownOfThatButtonOnly) {
  struct Case {
    int skillID;
    int cooling;  // index of the button that cools down; -1 for none
  };
  // IDs count from 1 and indices from 0, so ID 2 must cool buttons_[1] and leave the other two
  // usable. IDs 0, 4 and -1 match no button, and their index of -1 never equals i.
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{0, -1}, Case{4, -1}, Case{-1, -1}}) {
    SCOPED_TRACE(c.skillID);
    SkillGroupUI* group = Group();
    group->ResetSkill(c.skillID);
    for (size_t i = 0; i < 3; ++i) {
      const bool cooling = static_cast<int>(i) == c.cooling;
      EXPECT_EQ(cooling, buttons_[i]->isUsedSkill) << "button " << i + 1;
      // No frame runs after ResetSkill, so the fill is still exactly 1.
      EXPECT_EQ(cooling ? 1.0f : 0.0f, buttons_[i]->imgBgFill->fillAmount) << "button " << i + 1;
      EXPECT_EQ(!cooling, buttons_[i]->IsUsable()) << "button " << i + 1;
    }
  }
}

}  // namespace
}  // namespace game::battle
