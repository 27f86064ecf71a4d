// The animated hero preview, on a skeleton drawn in the scene (with its weapon dresser) and on one
// drawn in the UI, over the game's own skeleton kinds and placeholder pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/records/CharacterModel.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/SkillTestSupport.h"

namespace game::management {
namespace {

using preview_testing::SkillBed;

/// A hero record of `charID`, an ally when `ally`, owned by nobody.
std::shared_ptr<data::CharacterModel> Record(int charID, bool ally) {
  auto hero = std::make_shared<data::CharacterModel>();
  hero->charID = charID;
  hero->isSupport = ally;
  hero->level = 1;
  hero->evolutionLevel = 1;
  return hero;
}

class PreviewHeroOutGameUITest : public ::testing::Test {
 protected:
  PreviewHeroOutGameUITest() {
    data::SkeletonContent::Register(heroes::MainHeroTemplates::kSkeletonsResource);
    data::SkeletonContent::Register(heroes::AllyTemplates::kSkeletonsResource);
  }

  /// A preview on a scene skeleton with the battle heroes' weapon dresser; started unless told not to.
  HeroOutGameUI* SceneWidget(bool started = true) {
    engine::GameObject* object = engine::GameObject::Create("ScenePreview");
    object->AddComponent<engine::SkeletonAnimation>();
    auto* weapon = object->AddComponent<heroes::HeroWeaponManager>();
    weapon->_defaultSkin = "default";
    weapon->_templateSkin = "weapon_template";
    weapon->_slot = "weapon";
    weapon->_templateAttachment = "weapon";
    auto* widget = object->AddComponent<HeroOutGameUI>();
    if (started) bed_.host().Step();
    return widget;
  }

  /// What the scene skeleton shows in its weapon slot.
  static std::string WeaponShown(const HeroOutGameUI& widget) {
    const engine::Skeleton* skeleton = widget._skeletonAnimation->skeleton();
    if (!skeleton) return "<no skeleton>";
    const engine::Attachment* weapon = skeleton->GetAttachment(skeleton->FindSlotIndex("weapon"));
    return weapon ? weapon->sprite.label : "<none>";
  }

  const data::GamePrefabsManager& Art() const { return *data::GamePrefabsManager::GetInstance(); }

  SkillBed bed_;
};

/// A hero kind, the scale the scene skeleton gets, and its idle animation.
struct ScaleCase {
  const char* name;
  int charID;
  bool ally;
  float scale;
  const char* idle;
};

class PreviewSceneScaleTest : public PreviewHeroOutGameUITest,
                              public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(PreviewSceneScaleTest, TheSceneSkeletonTakesItsKindsScaleAndIdle) {
  HeroOutGameUI* widget = SceneWidget();
  widget->transform()->SetLocalScale({7, 7});  // the scene's own scale
  widget->setHeroData(Record(GetParam().charID, GetParam().ally));
  const engine::Vector2 scale = widget->transform()->localScale();
  EXPECT_EQ(GetParam().scale, scale.x);
  EXPECT_EQ(GetParam().scale, scale.y);
  auto* body = widget->_skeletonAnimation.Get();
  ASSERT_TRUE(body->valid());
  const auto& kinds = GetParam().ally ? Art().listHeroSupportDataAssets : Art().listMainDataAssets;
  EXPECT_EQ(kinds[static_cast<size_t>(GetParam().charID - 1)], body->skeletonDataName);
  EXPECT_EQ(GetParam().idle, body->AnimationName());
}

// The game's main-hero kinds have no animation called "Idle", so their preview stands still.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PreviewSceneScaleTest,
    ::testing::Values(ScaleCase{"Ally1", 1, true, 140, "Idle"}, ScaleCase{"Ally5", 5, true, 130, "Idle"},
                      ScaleCase{"Ally9", 9, true, 120, "Idle"}, ScaleCase{"MainHero1", 1, false, 240, ""},
                      ScaleCase{"MainHero2", 2, false, 250, ""}, ScaleCase{"MainHero3", 3, false, 200, ""},
                      ScaleCase{"MainHero4KeepsTheScenesScale", 4, false, 7, ""}),
    [](const auto& info) { return std::string(info.param.name); });

/// A main hero, whether it wears a weapon, and what its weapon slot shows (the placeholder labels:
/// "W<id>" an item, "DW<id>" the hero's default weapon, else the skeleton's own weapon).
struct WeaponCase {
  const char* name;
  int charID;
  bool wearsWeapon;
  const char* shown;
  const char* afterDefault;  // after `UpdateToDefaultWeapon`
};

class PreviewWeaponTest : public PreviewHeroOutGameUITest,
                          public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(PreviewWeaponTest, TheWeaponSlotFollowsTheHeroAndItsWeapon) {
  auto hero = bed_.OwnHero(GetParam().charID);
  if (GetParam().wearsWeapon) bed_.WearWeapon(GetParam().charID, 2);
  HeroOutGameUI* widget = SceneWidget();
  widget->setHeroData(hero);
  EXPECT_EQ(GetParam().shown, WeaponShown(*widget));
  widget->UpdateToDefaultWeapon();
  EXPECT_EQ(GetParam().afterDefault, WeaponShown(*widget));
}

INSTANTIATE_TEST_SUITE_P(Heroes, PreviewWeaponTest,
                         ::testing::Values(WeaponCase{"Hero1Bare", 1, false, "DW1", "DW1"},
                                           WeaponCase{"Hero1Armed", 1, true, "W2", "DW1"},
                                           // Hero 3 keeps its own staff until it wears a weapon.
                                           WeaponCase{"Hero3Bare", 3, false, "staff", "DW3"},
                                           WeaponCase{"Hero3Armed", 3, true, "W2", "DW3"},
                                           // Hero 4 never shows an item weapon.
                                           WeaponCase{"Hero4Bare", 4, false, "blade", "blade"},
                                           WeaponCase{"Hero4Armed", 4, true, "blade", "blade"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewHeroOutGameUITest, TheSameKindIsNotRebuiltAndItsWeaponWaitsForTheItemCall) {
  auto hero = bed_.OwnHero(1);
  bed_.WearWeapon(1, 1);
  HeroOutGameUI* widget = SceneWidget();
  widget->setHeroData(hero);
  ASSERT_EQ("W1", WeaponShown(*widget));
  engine::Skeleton* built = widget->_skeletonAnimation->skeleton();
  built->color = engine::Color::Red();  // a rebuilt skeleton would be white again

  // The same hero again, now wearing another weapon: stats and stored weapon follow, the look stays.
  std::shared_ptr<data::ItemModel> sword = bed_.WearWeapon(1, 2);
  widget->setHeroData(hero);
  EXPECT_EQ(engine::Color::Red(), widget->_skeletonAnimation->skeleton()->color);
  EXPECT_EQ(sword, widget->_weaponItem);
  EXPECT_EQ("W1", WeaponShown(*widget));

  widget->UpdateAnimationWithItem(sword, false);
  EXPECT_EQ("W1", WeaponShown(*widget));
  widget->UpdateAnimationWithItem(sword, true);
  EXPECT_EQ("W2", WeaponShown(*widget));
  // Taken off: no weapon differs from the stored one, and the default weapon comes back.
  widget->UpdateAnimationWithItem(nullptr, true);
  EXPECT_EQ(nullptr, widget->_weaponItem);
  EXPECT_EQ("DW1", WeaponShown(*widget));

  // Another kind is built anew.
  widget->setHeroData(bed_.OwnHero(2));
  EXPECT_EQ(engine::Color::White(), widget->_skeletonAnimation->skeleton()->color);
  EXPECT_EQ("Paladin", widget->_skeletonAnimation->skeletonDataName);
}

TEST_F(PreviewHeroOutGameUITest, APreviewShownBeforeItStartedPutsItsWeaponOnLater) {
  auto hero = bed_.OwnHero(1);
  HeroOutGameUI* widget = SceneWidget(false);
  widget->setHeroData(hero);
  EXPECT_EQ("bow", WeaponShown(*widget));  // the skeleton's own look
  bed_.host().Advance(0.1);
  EXPECT_EQ("bow", WeaponShown(*widget));
  bed_.host().Advance(0.15);
  EXPECT_EQ("DW1", WeaponShown(*widget));
}

TEST_F(PreviewHeroOutGameUITest, AnIdPastTheKindListsShowsNothingNew) {
  HeroOutGameUI* widget = SceneWidget();
  widget->setHeroData(Record(12, true));
  EXPECT_FALSE(widget->_skeletonAnimation->valid());
  widget->setHeroData(Record(0, false));
  EXPECT_FALSE(widget->_skeletonAnimation->valid());
}

/// A hero kind on the UI skeleton: its kind, the widget's scale and its animation.
struct PanelCase {
  const char* name;
  int charID;
  bool ally;
  const char* kind;  // "" when nothing is built
  float scale;
  const char* animation;
};

class PreviewPanelTest : public PreviewHeroOutGameUITest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PreviewPanelTest, TheUISkeletonShowsTheKindWithoutAWeapon) {
  HeroOutGameUI* widget = HeroPreviewScreens::BuildHeroPreview("Preview", bed_.canvas, {0, 0}, {400, 400});
  bed_.host().Step();
  widget->setHeroData(Record(2, true));  // something shown before
  widget->setHeroData(Record(GetParam().charID, GetParam().ally));
  auto* skeleton = widget->GetComponent<engine::SkeletonGraphic>();
  EXPECT_EQ(std::string(GetParam().kind).empty(), !skeleton->valid());
  if (!skeleton->valid()) return;
  EXPECT_EQ(GetParam().kind, skeleton->skeletonDataName);
  EXPECT_EQ(GetParam().scale, widget->transform()->localScale().x);
  EXPECT_EQ(GetParam().animation, skeleton->AnimationName());
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreviewPanelTest,
                         ::testing::Values(PanelCase{"Ally", 3, true, "IceMage", 1, "Idle"},
                                           PanelCase{"MainHero", 1, false, "Ranger", 3, ""},
                                           PanelCase{"AllyPastTheList", 12, true, "", 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every hero kind of the game's content has a skeleton registered under the name the picture
// registry gives it, so no preview of a real hero comes up empty.
TEST_F(PreviewHeroOutGameUITest, EveryHeroAndAllyOfTheGameBuildsItsSkeleton) {
  HeroOutGameUI* widget = HeroPreviewScreens::BuildHeroPreview("Preview", bed_.canvas, {0, 0}, {400, 400});
  bed_.host().Step();
  auto* skeleton = widget->GetComponent<engine::SkeletonGraphic>();
  for (const auto& [count, ally] : {std::pair{4, false}, std::pair{9, true}}) {
    for (int id = 1; id <= count; ++id) {
      SCOPED_TRACE((ally ? "ally " : "main hero ") + std::to_string(id));
      widget->setHeroData(Record(id, ally));
      EXPECT_TRUE(skeleton->valid());
      if (ally) EXPECT_EQ("Idle", skeleton->AnimationName());
    }
  }
}

}  // namespace
}  // namespace game::management
