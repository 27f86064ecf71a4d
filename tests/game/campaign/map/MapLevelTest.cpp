/*
 * Checks how a stage node on a zone map draws itself and what a press on it does. The zone and
 * level set on the node pick an entry of the level index and the player's record, and from these
 * UpdateData sets label, sprites, stars, path piece and press handler. It draws once;
 * UpdadeDataWithZone is the way to draw again, even for the same zone. Records therefore have to
 * be changed before the draw that should show them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapLevel.h"
#include "game/campaign/map/MapLineUI.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/campaign/map/StageListTestBed.h"
#include "game/data/records/LevelModel.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

using testing::StageListTestBed;

// The pictures look alike and differ only in name, and the name is what the tests compare.
engine::Sprite Picture(const std::string& name) {
  return engine::Sprite::Make(engine::SpriteShape::Circle, engine::Color::White(), name);
}

class MapLevelTest : public stonewatch::test::GameTest {
 protected:
  /// A node of a zone map with its backdrop, kind icon, three stars, label and path piece.
  MapLevel* MakeNode(int zone, int stage) {
    using engine::ui::UIFactory;
    engine::ui::Button* button =
        UIFactory::CreateButton("Stage" + std::to_string(stage), bed_.canvas(), "", {0, 0}, {160, 160});
    auto* node = button->gameObject()->AddComponent<MapLevel>();
    node->_zone = zone;
    node->_level = stage;
    node->_button = button;
    node->_imgBG = button->GetComponent<engine::ui::Image>();
    node->_imgIcon =
        UIFactory::CreateImage("Icon", button->transform(), {}, {80, 80}, engine::Color::White());
    for (int i = 0; i < 3; ++i) {
      node->_imgStars[static_cast<size_t>(i)] =
          UIFactory::CreateImage("Star" + std::to_string(i), button->transform(), {-50.0f + 50.0f * i, -90},
                                 {40, 40}, engine::Color::White());
    }
    node->_txtLevel = UIFactory::CreateText("TextLevel", button->transform(), "", 30, {0, 0}, {160, 40});
    node->_spriteMapNormal = Picture("normal");
    node->_spriteMapMiniBoss = Picture("mini boss");
    node->_spriteMapBoss = Picture("boss");
    node->_spriteMapOn = Picture("on");
    node->_spriteMapOff = Picture("off");
    node->_spriteStarOn = Picture("star on");
    node->_spriteStarOff = Picture("star off");
    engine::ui::Image* path =
        UIFactory::CreateImage("Line", bed_.canvas(), {0, -200}, {200, 20}, engine::Color::Gray());
    // Made before MapLineUI is added. Nothing here assigns linePass, which Passed() reads, so the
    // component has to get it from this child.
    UIFactory::CreateImage("Passed", path->transform(), {}, {200, 20}, engine::Color::Yellow());
    node->levelLine = path->gameObject()->AddComponent<MapLineUI>();
    return node;
  }
  // One entry per star from left to right: the sprite's name, or "hidden" when its object is off,
  // so a star that is not earned and one that is not shown stay apart.
  static std::vector<std::string> Stars(const MapLevel& node) {
    std::vector<std::string> stars;
    for (const auto& star : node._imgStars)
      stars.push_back(star->gameObject()->activeSelf() ? star->sprite->name : "hidden");
    return stars;
  }
  static bool Passed(const MapLevel& node) { return node.levelLine->linePass->activeSelf(); }
  static float Alpha(const MapLevel& node) { return node._imgBG->color.a; }

  StageListTestBed bed_;
};

TEST_F(MapLevelTest, AnOpenNodeShowsItsNumberStarsAndKindAndOpensOnAPress) {
  // Stage 6 is the last one won, so 3-7 is the next to play and open.
  bed_.At(3, 6);
  StageListTestBed::Stage(3, 7)->numbStar = 2;
  MapLevel* node = MakeNode(3, 7);
  node->UpdateData();

  EXPECT_TRUE(node->isUpdateData);
  EXPECT_EQ(node->_txtLevel->text, "3-7");
  EXPECT_EQ(node->_imgBG->sprite->name, "on");
  EXPECT_EQ(node->_imgIcon->sprite->name, "normal");
  EXPECT_EQ(Stars(*node), (std::vector<std::string>{"star on", "star on", "star off"}));
  EXPECT_TRUE(node->_button->interactable);
  EXPECT_EQ(node->_button->onClick.GetListenerCount(), 1);
  EXPECT_TRUE(Passed(*node));
  // Two separate sources: the first is the stage's entry in the level index, the second the
  // player's own record, which holds the stars.
  EXPECT_EQ(node->_levelSaveInfo, bed_.Entry(3, 7));
  EXPECT_EQ(node->_levelUserDBInfo, StageListTestBed::Stage(3, 7));

  // A second draw for the same zone changes nothing and adds no second handler.
  StageListTestBed::Stage(3, 7)->numbStar = 3;
  node->UpdateData();
  EXPECT_EQ(Stars(*node), (std::vector<std::string>{"star on", "star on", "star off"}));
  EXPECT_EQ(node->_button->onClick.GetListenerCount(), 1);
}

TEST_F(MapLevelTest, ALockedNodeCannotBePressedAndHidesItsStars) {
  // 3-8 is one beyond the next stage to play.
  bed_.At(3, 6);
  MapLevel* node = MakeNode(3, 8);
  node->UpdateData();
  EXPECT_EQ(node->_imgBG->sprite->name, "off");
  EXPECT_FALSE(node->_button->interactable);
  EXPECT_EQ(node->_button->onClick.GetListenerCount(), 0);
  EXPECT_EQ(Stars(*node), (std::vector<std::string>{"hidden", "hidden", "hidden"}));
  EXPECT_FALSE(Passed(*node));
  EXPECT_FALSE(node->_button->Press());
}

TEST_F(MapLevelTest, MovingToAnotherZoneDrawsTheNodeAgainWithOneHandler) {
  // The node keeps stage 2 while its zone changes: 4-2 is locked, 2-2 and 3-2 are open and 5-2 is
  // locked again. The handler count goes 0, 1, 1, 0, so each draw has to drop the old handler
  // before it decides on a new one.
  bed_.At(3, 6);
  MapLevel* node = MakeNode(4, 2);
  node->UpdateData();
  EXPECT_FALSE(node->_button->interactable);

  node->UpdadeDataWithZone(2);
  EXPECT_EQ(node->_zone, 2);
  EXPECT_EQ(node->_txtLevel->text, "2-2");
  EXPECT_TRUE(node->_button->interactable);
  EXPECT_EQ(node->_button->onClick.GetListenerCount(), 1);
  node->UpdadeDataWithZone(3);
  EXPECT_EQ(node->_button->onClick.GetListenerCount(), 1);
  node->UpdadeDataWithZone(5);
  EXPECT_EQ(node->_button->onClick.GetListenerCount(), 0);
}

TEST_F(MapLevelTest, TheIconFollowsTheStagesKind) {
  // Every stage is won, so no case is affected by a lock.
  bed_.At(10, 10);
  struct Case {
    int stage;
    data::LevelType type;
    const char* icon;
  };
  const Case cases[] = {{3, data::LevelType::Normal, "normal"},
                        {5, data::LevelType::MiniBoss, "mini boss"},
                        {10, data::LevelType::bigBoss, "boss"},
                        {4, data::LevelType::LineUp, "as it was"},
                        {6, data::LevelType::Free, "as it was"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    bed_.Entry(1, c.stage)->levelType = c.type;
    MapLevel* node = MakeNode(1, c.stage);
    // A marker set before the draw. The kinds without a picture of their own, LineUp and Free,
    // must leave it in place.
    node->_imgIcon->sprite = Picture("as it was");
    node->UpdateData();
    EXPECT_EQ(node->_imgIcon->sprite->name, c.icon);
  }
}

TEST_F(MapLevelTest, AnOpenNodeWithoutStarsPulsesUntilItIsDrawnWithAStar) {
  // 2-4 is open but has no star yet, the state in which the backdrop turns red and pulses.
  bed_.At(2, 3);
  MapLevel* node = MakeNode(2, 4);
  node->UpdateData();
  EXPECT_EQ(Stars(*node), (std::vector<std::string>{"star off", "star off", "star off"}));
  EXPECT_FALSE(Passed(*node));
  EXPECT_EQ(node->_imgBG->color.r, 1.0f);
  EXPECT_EQ(node->_imgBG->color.g, 0.0f) << "red";

  // One pulse takes a second: alpha falls to 0.4 in the first half and is back at 1 in the second.
  // A quarter second later it must be falling again.
  bed_.host().Advance(0.5);
  EXPECT_NEAR(Alpha(*node), 0.4f, 0.05f);
  bed_.host().Advance(0.5);
  EXPECT_NEAR(Alpha(*node), 1.0f, 0.05f);
  bed_.host().Advance(0.25);
  EXPECT_LT(Alpha(*node), 0.95f) << "the pulse goes on";

  StageListTestBed::Stage(2, 4)->numbStar = 1;
  // The zone is the one already shown, and still the node is drawn anew. The star ends the pulse,
  // and colour and alpha must return to plain white, not stay where the fade was.
  node->UpdadeDataWithZone(2);
  EXPECT_EQ(node->_imgBG->color, engine::Color::White());
  EXPECT_TRUE(Passed(*node));
  bed_.host().Advance(0.3);
  EXPECT_EQ(node->_imgBG->color, engine::Color::White()) << "the pulse has stopped";
  // Kill returns how many tweens it ended on the backdrop, so 0 shows that the redraw left none
  // behind.
  EXPECT_EQ(engine::Tween::Kill(node->_imgBG.Get()), 0);
}

TEST_F(MapLevelTest, ANodeTheLevelIndexLacksStaysLocked) {
  bed_.At(10, 10);
  auto& entries = bed_.hub()._listLevelSave->listLevelSaveModel;
  // Removes only the entry of 2-6. Since this player has won everything, the missing entry is the
  // one reason left for the lock. The label still appears, as it needs just the node's own zone
  // and level.
  std::erase_if(entries, [](const auto& entry) { return entry->zoneID == 2 && entry->id == 6; });
  MapLevel* node = MakeNode(2, 6);
  node->UpdateData();
  EXPECT_EQ(node->_txtLevel->text, "2-6");
  EXPECT_FALSE(node->_button->interactable);
  EXPECT_EQ(node->_button->onClick.GetListenerCount(), 0);
  // Goes past the disabled button to the handler itself, which must also cope with a stage that
  // has no entry.
  node->OnClick();
  EXPECT_EQ(bed_.StagePopup(), nullptr);
}

TEST_F(MapLevelTest, APressOpensTheStagePopupForTheNodesStageAndEndsTheMapLesson) {
  bed_.At(1, 3);
  engine::PlayerPrefs::SetInt("ShowMapTutorial", 1);
  MapLevel* node = MakeNode(1, 2);
  node->UpdateData();
  // Goes through the button, so it needs the handler added by UpdateData; 1-2 is already won and
  // therefore open.
  ASSERT_TRUE(node->_button->Press());

  ASSERT_NE(bed_.StagePopup(), nullptr);
  EXPECT_TRUE(bed_.StagePopup()->activeSelf());
  EXPECT_EQ(node->_levelBaseInfo, bed_.Level(1, 2));
  EXPECT_EQ(StageListTestBed::ShowMapTutorial(), 0);

  // The remaining checks apply only where the popup stores the stage it was given; what the press
  // itself did is verified above.
  if (!bed_.StagePopupKeepsItsStage()) GTEST_SKIP() << "the stage popup of this build keeps nothing";
  auto* popup = bed_.StagePopup()->GetComponent<RaidLevelController>();
  EXPECT_EQ(popup->currentLevel, bed_.Level(1, 2));
  EXPECT_EQ(popup->curLevelModel, bed_.Entry(1, 2));
}

}  // namespace
}  // namespace game::campaign
