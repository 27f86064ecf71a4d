// Buff areas on the field and the armour icon above the enemies standing in them.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/BuffDebuffIconController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBuff.h"
#include "game/enemies/EnemyTestField.h"

namespace game::enemies {
namespace {

using engine::Vector2;
using testing::EnemyField;

// GoogleTest builds a new fixture for each test, so field_ and what it spawned are never carried
// from one test to the next.
class EnemyBuffTest : public ::testing::Test {
 protected:
  /// A buff area of 3 × 3 units at `at`, giving `info`.
  static EnemyBuff* MakeArea(Vector2 at, const BuffInfo& info, const char* tag = "EnemyBuff") {
    engine::GameObject* object = engine::GameObject::Create("BuffArea");
    object->tag = tag;
    object->transform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider2D>()->size = {3.0f, 3.0f};
    auto* area = object->AddComponent<EnemyBuff>();
    // Filled in before the caller's first field_.Step, so the record is complete when the field
    // first advances.
    area->buffInfo = info;
    return area;
  }

  // Stack is 1 because one area counts once; the tests expect larger counts only in the enemy's
  // own entry, never here.
  static BuffInfo Armor(int id, float value, BuffValueType type = BuffValueType::PureValue) {
    return BuffInfo{
        .EnemyId = id, .Buff = BuffType::Armor, .ValueType = type, .BuffValue = value, .Stack = 1};
  }

  static bool IconShown(const Enemy* enemy) { return enemy->_buffController->_armorIcon->activeSelf(); }

  EnemyField field_;
};

// Both areas are 3 wide and centred at x = 0.5 and x = -0.5, so each covers the enemy at x = 0.
// They share EnemyId 7 and therefore merge into one entry with Stack 2. Each area switched off
// takes one from the stack, and the entry goes when none is left. The icon does not follow the
// list down: it is still on with an empty list and goes off in EnemyDie.
TEST_F(EnemyBuffTest, AreasOfOneSourceStackInOneEntryAndTheIconStaysUntilDeath) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f});
  EnemyBuff* first = MakeArea({0.5f, 3.0f}, Armor(7, 40.0f));
  EnemyBuff* second = MakeArea({-0.5f, 3.0f}, Armor(7, 40.0f));
  field_.Step(2);
  ASSERT_EQ(1u, enemy->_listBuff.size());
  EXPECT_EQ(7, enemy->_listBuff[0].EnemyId);
  EXPECT_EQ(2, enemy->_listBuff[0].Stack);
  EXPECT_TRUE(IconShown(enemy));

  first->gameObject()->SetActive(false);
  field_.Step(2);
  ASSERT_EQ(1u, enemy->_listBuff.size());
  EXPECT_EQ(1, enemy->_listBuff[0].Stack);

  second->gameObject()->SetActive(false);
  field_.Step(2);
  EXPECT_TRUE(enemy->_listBuff.empty());
  EXPECT_TRUE(IconShown(enemy));

  enemy->EnemyDie({0.0f, 0.0f});
  EXPECT_FALSE(IconShown(enemy));
}

// The area reaches from x = -1.5 to 1.5, so both enemies stand in it. Stacks are counted per
// enemy, and the area's own record must stay at 1, since a count written back there would leak
// into the other enemy's entry.
TEST_F(EnemyBuffTest, EachEnemyInAnAreaHoldsItsOwnStack) {
  Enemy* left = field_.SpawnSeen({-0.6f, 3.0f});
  Enemy* right = field_.SpawnSeen({0.6f, 3.0f});
  EnemyBuff* area = MakeArea({0.0f, 3.0f}, Armor(3, 25.0f));
  field_.Step(2);
  ASSERT_EQ(1u, left->_listBuff.size());
  ASSERT_EQ(1u, right->_listBuff.size());
  EXPECT_EQ(1, left->_listBuff[0].Stack);
  EXPECT_EQ(1, right->_listBuff[0].Stack);
  EXPECT_EQ(1, area->buffInfo.Stack);

  // The area ends at y = 4.5, so y = 8 is well outside. Only the enemy that left loses its entry.
  EnemyField::Place(right, {0.0f, 8.0f});
  field_.Step(2);
  EXPECT_TRUE(right->_listBuff.empty());
  ASSERT_EQ(1u, left->_listBuff.size());
  EXPECT_EQ(1, left->_listBuff[0].Stack);
  EXPECT_EQ(1, area->buffInfo.Stack);
}

// The percent area is entered first: 100 * 1.2 + 30 = 150 armour, a divisor of 150 * 0.005 + 1 =
// 1.75 and a loss of 200. The Step between the two areas fixes this order; entered the other way
// round they would give 130 * 1.2 = 156.
TEST_F(EnemyBuffTest, AreasOfDifferentSourcesAddUpInTheHits) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f}, {.blood = 1000.0f, .armor = 100.0f});
  MakeArea({0.0f, 3.0f}, Armor(1, 20.0f, BuffValueType::Percent));
  field_.Step(2);
  MakeArea({0.0f, 3.0f}, Armor(2, 30.0f));
  field_.Step(2);
  ASSERT_EQ(2u, enemy->_listBuff.size());
  heroes::HeroDataModel hero;
  hero.damage = 350.0f;
  enemy->AttachByHero(&hero, true);
  EXPECT_NEAR(1000.0f - 350.0f / 1.75f, enemy->blood, 1e-3f);  // armour 100 + 20 % + 30
}

// One area has the tag but no EnemyBuff component, the other has the component but a different
// tag. Both are needed for a buff. Switching the bare area off also checks that leaving an area
// that never gave anything changes nothing.
TEST_F(EnemyBuffTest, AnAreaWithoutItsRecordOrWithoutTheTagGivesNothing) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f});
  engine::GameObject* bare = engine::GameObject::Create("BareArea");
  bare->tag = "EnemyBuff";
  bare->transform()->SetPosition({0.0f, 3.0f});
  bare->AddComponent<engine::BoxCollider2D>()->size = {3.0f, 3.0f};
  MakeArea({0.0f, 3.0f}, Armor(5, 50.0f), "Untagged");
  field_.Step(2);
  EXPECT_TRUE(enemy->_listBuff.empty());
  EXPECT_FALSE(IconShown(enemy));
  bare->SetActive(false);
  field_.Step(2);
  EXPECT_TRUE(enemy->_listBuff.empty());
}

struct IconCase {
  const char* what;
  std::function<void(BuffDebuffIconController&)> call;
  bool shown;
};

class BuffIconTest : public ::testing::TestWithParam<IconCase> {
 protected:
  EnemyField field_;
};

// The icon starts switched off, so a true case proves that the call turned it on and a false case
// that the call left it off. HideAll must end with it off from either state.
TEST_P(BuffIconTest, TheIconShowsOnlyForArmour) {
  SCOPED_TRACE(GetParam().what);
  engine::GameObject* holder = engine::GameObject::Create("Icons");
  auto* icons = holder->AddComponent<BuffDebuffIconController>();
  engine::GameObject* armor = engine::GameObject::Create("Armor", holder->transform());
  armor->SetActive(false);
  icons->_armorIcon = armor;
  GetParam().call(*icons);
  EXPECT_EQ(GetParam().shown, armor->activeSelf());
  icons->HideAll();
  EXPECT_FALSE(armor->activeSelf());
}

const BuffInfo kArmorEntry{.EnemyId = 1, .Buff = BuffType::Armor};
const BuffInfo kDamageEntry{.EnemyId = 2, .Buff = BuffType::Damage};

INSTANTIATE_TEST_SUITE_P(
    Icons, BuffIconTest,
    ::testing::Values(
        IconCase{"list with armour",
                 [](BuffDebuffIconController& c) {
                   // Armour comes second here, so looking at the first entry alone would not be
                   // enough.
                   c.ShowBuff({kDamageEntry, kArmorEntry});
                 },
                 true},
        IconCase{"list without armour", [](BuffDebuffIconController& c) { c.ShowBuff({kDamageEntry}); },
                 false},
        IconCase{"empty list", [](BuffDebuffIconController& c) { c.ShowBuff(std::vector<BuffInfo>{}); },
                 false},
        IconCase{"armour type", [](BuffDebuffIconController& c) { c.ShowBuff(BuffType::Armor); }, true},
        IconCase{"damage type", [](BuffDebuffIconController& c) { c.ShowBuff(BuffType::Damage); }, false},
        IconCase{"armour", [](BuffDebuffIconController& c) { c.ShowArmorBuff(); }, true}));

}  // namespace
}  // namespace game::enemies
