// The weapon test hook: one equip on its object's weapon manager, then it goes and the preview stays.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/heroes/HeroWeaponManager.h"
#include "game/shell/devtools/HeroWeaponTesting.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::Sprite;

Sprite Picture(const char* label) {
  return Sprite::Make(engine::SpriteShape::Diamond, engine::Color::Gray(), label);
}

// The fixture builds a one-slot skeleton whose template skin carries a picture labelled
// "Template". The tests can then tell from a label alone which weapon is drawn.
class HeroWeaponTestingTest : public stonewatch::test::GameTest {
 public:
  HeroWeaponTestingTest() {
    auto data = std::make_shared<engine::SkeletonData>("WeaponHero");
    data->AddSlot("weapon", "weapon");
    auto templates = std::make_shared<engine::Skin>("template");
    templates->SetAttachment(0, "weapon", {"weapon", Picture("Template")});
    data->AddSkin(templates);
    // Preview looks this entry up by the name "WeaponHero", and its skin, slot and attachment
    // names must match the ones registered here.
    engine::SkeletonDataRegistry::Register(data);
  }
  // The registry is static and outlives the fixture, so it is emptied here to keep "WeaponHero"
  // out of later tests.
  ~HeroWeaponTestingTest() override { engine::SkeletonDataRegistry::Clear(); }

  engine::GameObject* Preview(bool withAsset) {
    engine::GameObject* hero = engine::GameObject::Create("Preview");
    // Inactive until the end of the method, so the components first become active with their names
    // and asset already filled in.
    hero->SetActive(false);
    hero->AddComponent<engine::SkeletonAnimation>()->skeletonDataName = "WeaponHero";
    auto* weapons = hero->AddComponent<heroes::HeroWeaponManager>();
    weapons->_templateSkin = "template";
    weapons->_slot = "weapon";
    weapons->_templateAttachment = "weapon";
    auto* hook = hero->AddComponent<HeroWeaponTesting>();
    // The asset points at the fixture's own sprite instead of a local one, which would be gone
    // once this method returns.
    if (withAsset) hook->_asset.emplace(heroes::EquipType::Bow, &bow);
    hero->SetActive(true);
    return hero;
  }
  static std::string Shown(engine::GameObject* hero) {
    const engine::Attachment* shown =
        hero->GetComponent<engine::SkeletonAnimation>()->skeleton()->GetAttachment(0);
    // An empty slot reads as "", so a test can compare labels without a null check.
    return shown ? shown->sprite.label : "";
  }

  engine::TestHost host;
  Sprite bow = Picture("Bow");
};

TEST_F(HeroWeaponTestingTest, EquipsOnceThenRemovesItselfLeavingThePreview) {
  engine::GameObject* hero = Preview(true);
  host.Step(3);
  EXPECT_EQ("Bow", Shown(hero));
  EXPECT_EQ(nullptr, hero->GetComponent<HeroWeaponTesting>());
  // Only the hook component goes; its object must not be marked for destruction.
  EXPECT_FALSE(hero->destroyRequested());
  EXPECT_NE(nullptr, hero->GetComponent<heroes::HeroWeaponManager>());
  // Once: another weapon put on afterwards stays on.
  Sprite sword = Picture("Sword");
  hero->GetComponent<heroes::HeroWeaponManager>()->Equip(
      heroes::EquipAsset(heroes::EquipType::Sword, &sword));
  host.Step(3);
  EXPECT_EQ("Sword", Shown(hero));
}

TEST_F(HeroWeaponTestingTest, WithoutAnAssetItEquipsNothingAndStillGoes) {
  engine::GameObject* hero = Preview(false);
  host.Step(3);
  // Either the template picture or an empty slot passes here; only the bow is ruled out.
  EXPECT_NE("Bow", Shown(hero));
  EXPECT_EQ(nullptr, hero->GetComponent<HeroWeaponTesting>());
  EXPECT_FALSE(hero->destroyRequested());
}

}  // namespace
}  // namespace game::shell
