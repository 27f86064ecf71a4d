/*
 * Checks what DressSkillButton adds to a skill button and that the dressed button then shows its
 * skill's state and routes taps. The fixture builds the battle HUD, a skill dispatcher and a
 * hidden detail panel, and tests take a HUD button from it or make a bare one. The order matters:
 * a button is dressed first, then given its skill through SetSkillData, because set-up writes into
 * the parts that dressing provides. Clicks go through the test host by object path, so they also
 * check which object takes a tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BattleHud.h"
#include "game/battle/SkillGroupUI.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/SkillButtonLook.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillIngameController.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/shell/popups/PopupController.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

using engine::ui::UIFactory;

// Looks at direct children and not deeper, so a count of 1 proves a part is there and was not made
// twice: 0 means it is missing, 2 that dressing added a second one beside the HUD's own.
int ChildrenNamed(const engine::Transform* parent, const std::string& name) {
  int count = 0;
  for (const engine::Transform* child : parent->children())
    if (child->gameObject()->name == name) ++count;
  return count;
}

// The hero level and evolution that the skill needs stay at the model's defaults, which Hero() has
// to meet for ReadyButton to end with a usable button.
std::shared_ptr<data::SkillModel> Skill(data::SkillKind kind, float bonusDamageKill = 0.0f) {
  auto skill = std::make_shared<data::SkillModel>();
  skill->Kind = kind;
  skill->level = 2;
  skill->coolDown = 8.0f;
  skill->bonusDamageKill = bonusDamageKill;
  return skill;
}

std::shared_ptr<data::CharacterModel> Hero() {
  auto hero = std::make_shared<data::CharacterModel>();
  hero->charID = 2;
  hero->level = 5;
  hero->evolutionLevel = 1;
  return hero;
}

/// The battle HUD's skill group, dressed, with a skill dispatcher and a detail panel.
class SkillButtonLookTest : public stonewatch::test::GameTest {
 protected:
  SkillButtonLookTest() {
    canvas_ = UIFactory::CreateCanvas("Canvas")->transform();
    hud_ = battle::BuildBattleHud(canvas_);
    dispatcher_ = engine::GameObject::Create("SkillIngameController")->AddComponent<SkillIngameController>();
    engine::GameObject* panel = engine::GameObject::Create("PopupSkillDetail");
    panel->AddComponent<shell::PopupController>();
    panel_ = panel->AddComponent<management::SkillDetailUI>();
    // The panel starts hidden so that the info test can see it being opened.
    panel->SetActive(false);
    host_.Step();
  }

  // Any number other than 1 and 2 gives the third button, so a wrong number does not fail here.
  SkillHeroInGameUI* Button(int number) const {
    switch (number) {
      case 1:
        return hud_.skillGroup->heroSkill1.Get();
      case 2:
        return hud_.skillGroup->heroSkill2.Get();
      default:
        return hud_.skillGroup->heroSkill3.Get();
    }
  }

  /// Dresses button `number`, wires it to the dispatcher and the panel and lets its skill get ready.
  SkillHeroInGameUI* ReadyButton(int number) {
    SkillHeroInGameUI* button = Button(number);
    DressSkillButton(button);
    button->_skillInGameController = dispatcher_;
    button->_skillInfoUI = panel_;
    button->SetSkillData(Skill(data::SkillKind::Active), Hero());
    // Setting a learned active skill starts the battle-start cool-down. The extra 0.2 s carries
    // the clock safely past its last step.
    host_.Advance(SkillHeroInGameUI::kFirstCooldown + 0.2);
    EXPECT_TRUE(button->IsUsable());
    return button;
  }

  engine::TestHost host_;
  engine::Transform* canvas_ = nullptr;
  battle::BattleHud hud_;
  SkillIngameController* dispatcher_ = nullptr;
  management::SkillDetailUI* panel_ = nullptr;
};

TEST_F(SkillButtonLookTest, DressingKeepsWhatTheHudMadeAndAddsTheMissingParts) {
  SkillHeroInGameUI* button = Button(1);
  // These are taken before dressing, so the comparisons below can tell a kept part from an
  // equal-looking replacement.
  engine::ui::Image* picture = button->imgSkill.Get();
  engine::ui::Image* cover = button->imgBgFill.Get();
  engine::ui::Text* level = button->lblLevel.Get();
  ASSERT_NE(nullptr, picture);
  DressSkillButton(button);

  const engine::Transform* parts = button->transform();
  EXPECT_EQ(picture, button->imgSkill.Get());
  EXPECT_EQ(cover, button->imgBgFill.Get());
  EXPECT_EQ(level, button->lblLevel.Get());
  for (const char* name : {"imgSkill", "imgBgFill", "lblLevel", "ActiveBorder", "PassiveBorder", "AutoCase",
                           "BonusDamage", "ButtonInfo"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(1, ChildrenNamed(parts, name));
  }
  // These stop the test on failure, because the lines after them dereference the parts.
  ASSERT_TRUE(button->_imgActiveBorder);
  ASSERT_TRUE(button->_imgPassiveBorder);
  ASSERT_TRUE(button->_autoCaseEffect);
  ASSERT_TRUE(button->bonusDamage);
  ASSERT_TRUE(button->lblBonusDamage);
  EXPECT_EQ(parts->Find("ActiveBorder"), button->_imgActiveBorder->transform());
  EXPECT_EQ(parts->Find("PassiveBorder"), button->_imgPassiveBorder->transform());
  EXPECT_EQ(parts->Find("AutoCase"), button->_autoCaseEffect->transform());
  // The label sits inside BonusDamage rather than directly on the button, hence the two-step path.
  EXPECT_EQ(parts->Find("BonusDamage/lblBonusDamage"), button->lblBonusDamage->transform());
  // Until a skill is set nothing of its state shows.
  EXPECT_FALSE(button->_imgActiveBorder->gameObject()->activeSelf());
  EXPECT_FALSE(button->_imgPassiveBorder->gameObject()->activeSelf());
  EXPECT_FALSE(button->_autoCaseEffect->activeSelf());
  EXPECT_FALSE(button->bonusDamage->activeSelf());
  // The info button lies on top, so its corner of the button takes the tap.
  EXPECT_EQ(parts->childCount() - 1, parts->Find("ButtonInfo")->GetSiblingIndex());
}

TEST_F(SkillButtonLookTest, ABareButtonGetsItsPictureCoverAndLevelToo) {
  // This button is made outside the HUD and has none of the parts, so dressing has to create even
  // the picture, cover and level that HUD buttons bring along.
  engine::ui::Button* bare = UIFactory::CreateButton("ButtonSkill9", canvas_, "", {}, {130, 130});
  auto* button = bare->gameObject()->AddComponent<SkillHeroInGameUI>();
  button->skillID = 2;
  DressSkillButton(button);
  ASSERT_TRUE(button->imgSkill);
  ASSERT_TRUE(button->imgBgFill);
  ASSERT_TRUE(button->lblLevel);
  EXPECT_EQ(0, button->imgSkill->transform()->GetSiblingIndex());  // under the cover
  EXPECT_EQ(engine::ui::Image::Type::Filled, button->imgBgFill->type);
  EXPECT_EQ(0.0f, button->imgBgFill->fillAmount);

  host_.Step();
  button->SetSkillData(Skill(data::SkillKind::Active), Hero());
  EXPECT_EQ("lv 2", button->lblLevel->text);
  // The cover was empty after dressing and is full now, because set-up has started the
  // battle-start cool-down.
  EXPECT_EQ(1.0f, button->imgBgFill->fillAmount);

  // The check is simply that the call returns without touching a button.
  DressSkillButton(nullptr);  // nothing to dress
}

TEST_F(SkillButtonLookTest, ADressedButtonShowsItsSkillsState) {
  struct Case {
    data::SkillKind kind;
    float bonus;
    bool activeFrame;
    bool passiveFrame;
    bool marker;
  };
  for (const Case& c : {Case{data::SkillKind::Active, 0.0f, true, false, false},
                        Case{data::SkillKind::Passive, 3.0f, false, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // The two kinds use different HUD buttons, so the passive case cannot pass or fail on frames
    // left by the active one.
    SkillHeroInGameUI* button = Button(c.kind == data::SkillKind::Active ? 2 : 3);
    DressSkillButton(button);
    button->SetSkillData(Skill(c.kind, c.bonus), Hero());
    EXPECT_EQ(c.activeFrame, button->_imgActiveBorder->gameObject()->activeSelf());
    EXPECT_EQ(c.passiveFrame, button->_imgPassiveBorder->gameObject()->activeSelf());
    EXPECT_EQ(c.marker, button->_autoCaseEffect->activeSelf());
    EXPECT_EQ(c.bonus > 0.0f, button->bonusDamage->activeSelf());
    // No kill has been counted, so the label reads 0 in both cases, also where the counter around
    // it is hidden.
    EXPECT_EQ("0", button->lblBonusDamage->text);
  }
}

TEST_F(SkillButtonLookTest, TappingAButtonFiresItsOwnSkill) {
  SkillHeroInGameUI* second = ReadyButton(2);
  SkillHeroInGameUI* third = ReadyButton(3);
  EXPECT_TRUE(host_.Click("Canvas/SkillGroup/ButtonSkill2"));
  EXPECT_TRUE(second->isUsedSkill);
  EXPECT_EQ(1.0f, second->imgBgFill->fillAmount);
  // Both buttons were ready, so this shows that the tap on the second did not reach the third.
  EXPECT_TRUE(third->IsUsable());

  EXPECT_TRUE(host_.Click("Canvas/SkillGroup/ButtonSkill3"));
  EXPECT_TRUE(third->isUsedSkill);
}

TEST_F(SkillButtonLookTest, TheInfoTapOpensTheDetailPanelWithoutFiringTheSkill) {
  SkillHeroInGameUI* button = ReadyButton(2);
  EXPECT_TRUE(host_.Click("Canvas/SkillGroup/ButtonSkill2/ButtonInfo"));
  EXPECT_TRUE(panel_->gameObject()->activeSelf());
  // ButtonInfo is a child of the skill button. Had the tap been passed on to its parent, the skill
  // would be cooling down here.
  EXPECT_TRUE(button->IsUsable());
}

}  // namespace
}  // namespace game::heroes
