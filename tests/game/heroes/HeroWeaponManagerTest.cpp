/*
 * Checks how a hero's skeleton is dressed: in its own look alone, or with a weapon picture set on
 * a template attachment and merged into one skin. The fixture registers a small skeleton whose
 * skins carry the shared body, the hero's look and the weapon templates; MakeHero() wakes a hero
 * on it, and the tests call Equip() or EquipDefault() and read back what each slot shows. The
 * skin's name tells which path ran: "Skin" for the plain look, "Repacked skin" after a merge.
 * Several tests equip twice, because attachments are cached per picture and must not leak from one
 * weapon to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/heroes/HeroWeaponManager.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

using engine::Sprite;
using engine::SpriteShape;

// The label is what the tests compare, so each picture needs its own.
Sprite Picture(const std::string& label) {
  return Sprite::Make(SpriteShape::Diamond, engine::Color::Gray(), label);
}

// Slots of the test skeleton.
constexpr int kBody = 0;
// A slot's number is its place in the order of the AddSlot calls in the fixture; reordering those
// calls means renumbering these constants.
constexpr int kHat = 1;
constexpr int kWeapon = 2;
constexpr int kOffhand = 3;

class HeroWeaponManagerTest : public stonewatch::test::GameTest {
 protected:
  // The skeleton must be registered before MakeHero() runs, since heroes refer to it by name. The
  // weapon and offhand slots have attachments in the template skin only, so an undressed hero
  // shows nothing there, and a picture seen in them must have come from equipping.
  HeroWeaponManagerTest() {
    auto data = std::make_shared<engine::SkeletonData>("WeaponHero");
    data->AddSlot("body", "body");
    data->AddSlot("hat", "hat");
    data->AddSlot("weapon", "weapon");
    data->AddSlot("offhand", "offhand");
    data->DefaultSkin()->SetAttachment(kBody, "body", {"body", Picture("Body")});
    // The hero's own look overrides the shared body and adds a hat.
    auto archer = std::make_shared<engine::Skin>("archer");
    archer->SetAttachment(kBody, "body", {"body", Picture("ArcherBody")});
    archer->SetAttachment(kHat, "hat", {"hat", Picture("Hat")});
    data->AddSkin(archer);
    auto templates = std::make_shared<engine::Skin>("template");
    templates->SetAttachment(kWeapon, "weapon", {"weapon", Picture("Template")});
    templates->SetAttachment(kOffhand, "offhand", {"offhand", Picture("Template2")});
    data->AddSkin(templates);
    engine::SkeletonDataRegistry::Register(data);
  }
  // The registry outlives a single test, so it is emptied here to keep this skeleton out of the
  // next one.
  ~HeroWeaponManagerTest() override { engine::SkeletonDataRegistry::Clear(); }

  /// A hero object set up as its template would be, woken with its fields set.
  HeroWeaponManager* MakeHero(const std::string& slot2 = HeroWeaponManager::kNoSlot) {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    // The object is switched off while it is put together because waking reads the skin and slot
    // names. Added to an active object, the manager could wake with those fields still empty.
    hero->SetActive(false);
    hero->AddComponent<engine::SkeletonAnimation>()->skeletonDataName = "WeaponHero";
    auto* weapons = hero->AddComponent<HeroWeaponManager>();
    weapons->_defaultSkin = "archer";
    weapons->_templateSkin = "template";
    weapons->_slot = "weapon";
    weapons->_templateAttachment = "weapon";
    weapons->_slot2 = slot2;
    weapons->_templateAttachment2 = "offhand";
    hero->SetActive(true);
    return weapons;
  }

  static engine::Skeleton& SkeletonOf(HeroWeaponManager* weapons) {
    return *weapons->GetComponent<engine::SkeletonAnimation>()->skeleton();
  }

  /// The label of what slot `slot` shows, or "" when it shows nothing.
  static std::string Shown(HeroWeaponManager* weapons, int slot) {
    const engine::Attachment* attachment = SkeletonOf(weapons).GetAttachment(slot);
    return attachment ? attachment->sprite.label : "";
  }

  // Gives an empty string when no skin is set, so a failed comparison reports a name instead of
  // reading through null.
  static std::string SkinName(HeroWeaponManager* weapons) {
    const auto& skin = SkeletonOf(weapons).GetSkin();
    return skin ? skin->name() : "";
  }

  engine::TestHost host;
  Sprite bow = Picture("Bow");
  Sprite sword = Picture("Sword");
};

// Waking is enough to dress the hero; no Equip call is needed. The archer's body wins over the
// shared one for the same slot.
TEST_F(HeroWeaponManagerTest, AwakeDressesTheHeroInItsOwnLook) {
  HeroWeaponManager* weapons = MakeHero();
  EXPECT_TRUE(weapons->_isInited);
  EXPECT_EQ("Skin", SkinName(weapons));
  EXPECT_EQ("ArcherBody", Shown(weapons, kBody));
  EXPECT_EQ("Hat", Shown(weapons, kHat));
  EXPECT_EQ("", Shown(weapons, kWeapon));
}

// The attachment keeps the template's name, "weapon", and takes the new picture. Reading the body
// from the merged skin itself, and not just from the slot, proves that the shared and own looks
// were really copied into it. The collecting skin must be empty afterwards, or its entries would
// be carried into the next merge.
TEST_F(HeroWeaponManagerTest, EquipShowsThePictureOnTheTemplateInOneMergedSkin) {
  HeroWeaponManager* weapons = MakeHero();
  weapons->Equip(EquipAsset(EquipType::Bow, &bow));

  EXPECT_EQ("Repacked skin", SkinName(weapons));
  const engine::Attachment* weapon = SkeletonOf(weapons).GetAttachment(kWeapon);
  ASSERT_NE(nullptr, weapon);
  EXPECT_EQ("weapon", weapon->name);
  EXPECT_EQ(bow, weapon->sprite);
  // The merged skin holds the shared look with the hero's own look laid over it.
  EXPECT_EQ("ArcherBody", Shown(weapons, kBody));
  EXPECT_EQ("Hat", Shown(weapons, kHat));
  const auto& merged = SkeletonOf(weapons).GetSkin();
  ASSERT_NE(nullptr, merged->GetAttachment(kBody, "body"));
  EXPECT_EQ("ArcherBody", merged->GetAttachment(kBody, "body")->sprite.label);
  EXPECT_EQ(0u, weapons->_collectedSkin->size());
}

/// A second-slot setting and whether it dresses the second slot.
struct SecondSlotCase {
  const char* slot2;
  bool offhandDressed;
};

class HeroWeaponManagerSlotTest : public HeroWeaponManagerTest,
                                  public ::testing::WithParamInterface<SecondSlotCase> {};

// Both the "<None>" setting and an empty name switch the second slot off. When it is named, one
// picture dresses both slots.
TEST_P(HeroWeaponManagerSlotTest, TheSecondSlotIsDressedOnlyWhenItIsNamed) {
  HeroWeaponManager* weapons = MakeHero(GetParam().slot2);
  weapons->Equip(EquipAsset(EquipType::Sword, &sword));
  EXPECT_EQ("Sword", Shown(weapons, kWeapon));
  EXPECT_EQ(GetParam().offhandDressed ? "Sword" : "", Shown(weapons, kOffhand));
}

INSTANTIATE_TEST_SUITE_P(Settings, HeroWeaponManagerSlotTest,
                         ::testing::Values(SecondSlotCase{"<None>", false}, SecondSlotCase{"", false},
                                           SecondSlotCase{"offhand", true}));

// A null picture takes the weapon off: the hero goes back from the merged skin to its plain look,
// and the bow must not stay behind in the slot.
TEST_F(HeroWeaponManagerTest, EquipWithoutAPictureLeavesTheOwnLookWithoutAWeapon) {
  HeroWeaponManager* weapons = MakeHero();
  weapons->Equip(EquipAsset(EquipType::Bow, &bow));
  weapons->Equip(EquipAsset(EquipType::Bow, nullptr));
  EXPECT_EQ("Skin", SkinName(weapons));
  EXPECT_EQ("", Shown(weapons, kWeapon));
  EXPECT_EQ("ArcherBody", Shown(weapons, kBody));
}

// The first Equip dresses both slots, then the second slot is switched off. The sword therefore
// replaces the bow in the first slot only, and the offhand comes out empty only if Equip clears
// the old look before it adds the new weapon.
TEST_F(HeroWeaponManagerTest, TwoEquipsInARowShowOnlyTheSecondWeapon) {
  HeroWeaponManager* weapons = MakeHero("offhand");
  weapons->Equip(EquipAsset(EquipType::Bow, &bow));
  ASSERT_EQ("Bow", Shown(weapons, kOffhand));

  weapons->_slot2 = HeroWeaponManager::kNoSlot;
  weapons->Equip(EquipAsset(EquipType::Sword, &sword));
  EXPECT_EQ("Sword", Shown(weapons, kWeapon));
  EXPECT_EQ("", Shown(weapons, kOffhand));
}

TEST_F(HeroWeaponManagerTest, RecordsMadeAtOneAddressShowTheirOwnPictures) {
  HeroWeaponManager* weapons = MakeHero();
  std::optional<EquipAsset> record;
  // emplace() builds each record in the same storage, so all three have one address. A cache keyed
  // by the record would go on showing the bow in the second round; keyed by the picture, it shows
  // the sword and then finds the bow again.
  for (const Sprite* picture : {&bow, &sword, &bow}) {
    record.emplace(EquipType::Bow, picture);
    weapons->Equip(*record);
    EXPECT_EQ(picture->label, Shown(weapons, kWeapon));
  }
}

// A failed lookup is cached too, as a null attachment under the picture's address. The second
// Equip finds that entry and doesn't search again, which keeps the log to one line per picture.
// The 2 in the message is the index of the weapon slot.
TEST_F(HeroWeaponManagerTest, AMissingTemplateIsLoggedOnceAndLeavesTheOwnLook) {
  HeroWeaponManager* weapons = MakeHero();
  weapons->_templateAttachment = "missing";

  ::testing::internal::CaptureStderr();
  weapons->Equip(EquipAsset(EquipType::Bow, &bow));
  EXPECT_EQ("gameobject: Hero, asset: WeaponHero, slot: 2, attachment: missing\n",
            ::testing::internal::GetCapturedStderr());
  EXPECT_EQ("Skin", SkinName(weapons));
  EXPECT_EQ("", Shown(weapons, kWeapon));
  ASSERT_EQ(1u, weapons->CachedAttachments.count(&bow));
  EXPECT_EQ(nullptr, weapons->CachedAttachments.at(&bow));

  ::testing::internal::CaptureStderr();
  weapons->Equip(EquipAsset(EquipType::Bow, &bow));
  EXPECT_EQ("", ::testing::internal::GetCapturedStderr());
  EXPECT_EQ("", Shown(weapons, kWeapon));
}

// With neither a hero nor a stored picture, EquipDefault still runs the set-up step, and that step
// takes off the bow worn before.
TEST_F(HeroWeaponManagerTest, EquipDefaultWithNothingToShowOnlySetsUp) {
  HeroWeaponManager* weapons = MakeHero();
  weapons->Equip(EquipAsset(EquipType::Bow, &bow));
  weapons->EquipDefault(nullptr);
  EXPECT_EQ("Skin", SkinName(weapons));
  EXPECT_EQ("", Shown(weapons, kWeapon));
}

// Here EquipDefault differs from Equip: the offhand slot is named, yet it stays empty.
TEST_F(HeroWeaponManagerTest, EquipDefaultShowsTheStoredPictureOnTheFirstSlotOnly) {
  HeroWeaponManager* weapons = MakeHero("offhand");
  weapons->_defaultSprite = Picture("Stick");
  weapons->EquipDefault(nullptr);
  EXPECT_EQ("Repacked skin", SkinName(weapons));
  EXPECT_EQ("Stick", Shown(weapons, kWeapon));
  EXPECT_EQ("", Shown(weapons, kOffhand));
}

TEST_F(HeroWeaponManagerTest, EquipDefaultOfAHeroTakesTheRegistryPictureAndKeepsIt) {
  HeroWeaponManager* weapons = MakeHero();
  data::CharacterModel ranger;
  ranger.charID = 1;
  data::CharacterModel paladin;
  paladin.charID = 2;

  // No picture registry yet: only the set-up step runs.
  weapons->EquipDefault(&paladin);
  EXPECT_EQ("Skin", SkinName(weapons));
  EXPECT_EQ("", Shown(weapons, kWeapon));

  auto* registry = engine::GameObject::Create("GamePrefabsManager")->AddComponent<data::GamePrefabsManager>();
  // Pictures are picked by character id - 1, so the ranger (1) takes the first and the paladin (2)
  // the second.
  registry->weaponDefault = {Picture("RangerBow"), Picture("PaladinSword")};
  host.Step();
  ASSERT_EQ(registry, data::GamePrefabsManager::GetInstance());

  // The picture taken from the registry is also stored in `_defaultSprite`, so a later call
  // without a hero can show it again.
  weapons->EquipDefault(&paladin);
  EXPECT_EQ("PaladinSword", Shown(weapons, kWeapon));
  ASSERT_TRUE(weapons->_defaultSprite.has_value());
  EXPECT_EQ("PaladinSword", weapons->_defaultSprite->label);

  // The stored picture changes with the hero; no earlier clone of the old one shows through.
  weapons->EquipDefault(nullptr);
  EXPECT_EQ("PaladinSword", Shown(weapons, kWeapon));
  weapons->EquipDefault(&ranger);
  EXPECT_EQ("RangerBow", Shown(weapons, kWeapon));
  weapons->EquipDefault(nullptr);
  EXPECT_EQ("RangerBow", Shown(weapons, kWeapon));
}

// The manager has its names and a default picture, so the missing skeleton is the one reason for
// each call to do nothing. It must also stay uninitialised and cache nothing.
TEST_F(HeroWeaponManagerTest, WithoutASkeletonEveryCallIsSkipped) {
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  auto* weapons = bare->AddComponent<HeroWeaponManager>();
  weapons->_slot = "weapon";
  weapons->_templateSkin = "template";
  weapons->_templateAttachment = "weapon";
  weapons->_defaultSprite = Picture("Stick");
  weapons->Equip(EquipAsset(EquipType::Bow, &bow));
  weapons->EquipDefault(nullptr);
  weapons->OptimizeSkin();
  weapons->RefreshSkeletonAttachments();
  EXPECT_FALSE(weapons->_isInited);
  EXPECT_TRUE(weapons->CachedAttachments.empty());
}

}  // namespace
}  // namespace game::heroes
