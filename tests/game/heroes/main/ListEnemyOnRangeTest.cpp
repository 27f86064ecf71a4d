/*
 * Drives the range list two ways: real colliders moving through a trigger area, and direct calls
 * or assignments that leave physics out. Enemies that enter are appended to listEnemy once and
 * stay until they die, and the list follows their OnEnemyDieing event while it holds them. Two
 * picks read that shared list, GetNearestEnemy on behalf of an enemy and NearestTo on behalf of a
 * hero. They differ on ties, on a collider that is off and on what comes back when nothing
 * qualifies, so a rule proved for one does not carry over to the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RangeTestField.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/main/ListEnemyOnRange.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using testing::EnemyField;
using testing::MakeUnfit;
using testing::Name;
using testing::Unfit;

class ListEnemyOnRangeTest : public testing::RangeTestField {
 protected:
  // Keeps the list's order and any repeats, so comparing with a whole vector checks order,
  // duplicates and length at once.
  std::vector<engine::GameObject*> Listed() const {
    std::vector<engine::GameObject*> objects;
    for (const auto& entry : range_->listEnemy) objects.push_back(entry.Get());
    return objects;
  }
};

TEST_F(ListEnemyOnRangeTest, ATriggerAreaListsEnemiesOnceInTheOrderTheyCameAndKeepsThemWhenTheyWalkOut) {
  // An area over the upper half of the field.
  auto* area = range_->gameObject()->AddComponent<engine::BoxCollider2D>();
  // Centred on (0, 5), this covers x from −6 to 6 and y from 0 to 10: (1, 4) and (−2, 6) are
  // inside, anything at y = −3 is outside.
  area->size = {12.0f, 10.0f};
  range_->transform()->SetPosition({0.0f, 5.0f});
  Enemy* first = Seen({1.0f, 4.0f});
  // A frame runs before the second enemy exists, which fixes the order of entry instead of leaving
  // it to one physics step.
  field_.Step();
  Seen({1.0f, -3.0f});  // never inside
  Enemy* second = Seen({-2.0f, 6.0f});
  field_.Step();
  ASSERT_EQ((std::vector<engine::GameObject*>{first->gameObject(), second->gameObject()}), Listed());

  // Out of the area and back in: still listed once, in its first place.
  EnemyField::Place(first, {1.0f, -3.0f});
  field_.Step(2);
  EnemyField::Place(first, {1.0f, 4.0f});
  field_.Step(2);
  EXPECT_EQ((std::vector<engine::GameObject*>{first->gameObject(), second->gameObject()}), Listed());

  // Walking out leaves it a candidate.
  EnemyField::Place(second, {-2.0f, -3.0f});
  field_.Step(2);
  EXPECT_EQ(2u, range_->listEnemy.size());
  // From here second is 1 away and first about 8.5, so the pick has to return an enemy standing
  // outside the area.
  const engine::GameObject* hero = PlaceAt({-2.0f, -4.0f});
  EXPECT_EQ(second, range_->NearestTo(*hero, true));
}

TEST_F(ListEnemyOnRangeTest, OnlyObjectsTaggedEnemyAreListedAndOneWithoutAnEnemyStaysForGood) {
  engine::GameObject* rock = engine::GameObject::Create("Rock");
  auto* rockCollider = rock->AddComponent<engine::CircleCollider2D>();
  engine::GameObject* decoy = engine::GameObject::Create("Decoy");
  decoy->tag = "Enemy";
  auto* decoyCollider = decoy->AddComponent<engine::CircleCollider2D>();
  Enemy* enemy = Seen({0.0f, 2.0f});

  // The handler is called by hand: the untagged rock and the null collider add nothing, while the
  // tag alone is enough for the decoy.
  range_->OnTriggerEnter2D(rockCollider);
  range_->OnTriggerEnter2D(decoyCollider);
  range_->OnTriggerEnter2D(nullptr);
  List({enemy});
  EXPECT_EQ((std::vector<engine::GameObject*>{decoy, enemy->gameObject()}), Listed());

  // Removal hangs on the enemy's death. The decoy has no Enemy that could die, so its entry
  // remains.
  enemy->DestroyEnemy();
  EXPECT_EQ((std::vector<engine::GameObject*>{decoy}), Listed());
  // The pickers pass over it.
  EXPECT_EQ(nullptr, range_->GetNearestEnemy(Seen({0.0f, 3.0f}), {}));
}

TEST_F(ListEnemyOnRangeTest, AnEnemyLeavesTheListWhenItDiesAndTheListStopsFollowingIt) {
  Enemy* dying = Seen({0.0f, 2.0f});
  Enemy* staying = Seen({1.0f, 2.0f});
  // Other handlers may already be attached, so later counts are compared with this baseline and
  // not with zero.
  const int followers = dying->OnEnemyDieing.count();
  // The repeated enemy must add neither a second entry nor a second handler: the count rises by
  // one, not two.
  List({dying, staying, dying});
  EXPECT_EQ(followers + 1, dying->OnEnemyDieing.count());

  dying->DestroyEnemy();
  EXPECT_EQ((std::vector<engine::GameObject*>{staying->gameObject()}), Listed());

  // Taken back by the pool and sent out again, it is listed anew when it comes in.
  List({dying});
  // Coming back appends at the end; the place held before the death is not restored.
  EXPECT_EQ((std::vector<engine::GameObject*>{staying->gameObject(), dying->gameObject()}), Listed());
}

TEST_F(ListEnemyOnRangeTest, ADestroyedListStopsFollowingTheEnemiesItHeld) {
  Enemy* enemy = Seen({0.0f, 2.0f});
  const int followers = enemy->OnEnemyDieing.count();
  List({enemy});
  engine::Destroy(range_->gameObject());
  // A frame runs before the count is read, so a destruction carried out only at the end of the
  // frame is covered too.
  field_.Step();
  EXPECT_EQ(followers, enemy->OnEnemyDieing.count());
  enemy->DestroyEnemy();  // no handler left to reach the list
}

TEST_F(ListEnemyOnRangeTest, TheNearestToAnEnemySkipsItselfTheIgnoredAndTheUnfit) {
  Enemy* from = Seen({0.0f, 0.0f});
  Enemy* near = Seen({1.0f, 0.0f});
  Enemy* middle = Seen({0.0f, 2.0f});
  Enemy* far = Seen({3.0f, 3.0f});
  // Listed out of distance order, so position in the list cannot produce the right answers by
  // luck. The distances are 1, 2 and about 4.2; the origin itself is listed too and would win at 0
  // if it were not skipped.
  List({far, middle, from, near});

  EXPECT_EQ(near, range_->GetNearestEnemy(from, {}));
  EXPECT_EQ(middle, range_->GetNearestEnemy(from, {near}));
  EXPECT_EQ(far, range_->GetNearestEnemy(from, {near, middle}));
  EXPECT_EQ(nullptr, range_->GetNearestEnemy(from, {near, middle, far}));
  EXPECT_EQ(from, range_->GetNearestEnemy(near, {}));
  EXPECT_EQ(nullptr, range_->GetNearestEnemy(nullptr, {}));

  // An enemy hidden or without its collider on is passed over; the others are not.
  struct Case {
    const char* what;
    void (*apply)(Enemy*);
    bool skipped;
  };
  const Case cases[] = {
      {"collider off", [](Enemy* e) { e->GetCollider()->enabled = false; }, true},
      {"hidden", [](Enemy* e) { e->_isInvisable = true; }, true},
      {"invisible", [](Enemy* e) { e->enemyStatus = Enemy::EnemyStatus::Invisible; }, true},
      {"stunned", [](Enemy* e) { e->enemyStatus = Enemy::EnemyStatus::Stun; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // At 0.8 and 0.5 both are closer than the 1.0 of near, so the pick falls on unfit, or on other
    // when unfit is skipped.
    Enemy* other = Seen({-0.8f, 0.0f});
    Enemy* unfit = Seen({0.0f, -0.5f});
    List({other, unfit});
    // Changed only after listing, so it is the pick, not the entry into the list, that has to pass
    // over it.
    c.apply(unfit);
    EXPECT_EQ(c.skipped ? other : unfit, range_->GetNearestEnemy(from, {}));
    // Dying takes both off the list; left there, they would compete in the next row.
    other->DestroyEnemy();
    unfit->DestroyEnemy();
  }
}

TEST_F(ListEnemyOnRangeTest, EqualDistancesToAnEnemyKeepTheListsOrder) {
  Enemy* from = Seen({0.0f, 0.0f});
  Enemy* left = Seen({-1.0f, 0.0f});
  Enemy* right = Seen({1.0f, 0.0f});
  List({right, left});
  // Both are 1 away, so a later entry replaces an earlier one only when it is strictly nearer.
  EXPECT_EQ(right, range_->GetNearestEnemy(from, {}));
  EXPECT_EQ(left, range_->GetNearestEnemy(from, {right}));
}

TEST_F(ListEnemyOnRangeTest, AnEmptyListHasNoNearest) {
  Enemy* from = Seen({0.0f, 0.0f});
  EXPECT_EQ(nullptr, range_->GetNearestEnemy(from, {}));
  // The hero's pick falls back on the first entry when it takes none, so an empty list has to be
  // answered with null.
  EXPECT_EQ(nullptr, range_->NearestTo(*PlaceAt({0.0f, 0.0f}), true));
}

TEST_F(ListEnemyOnRangeTest, TheHerosPickTakesTheNearestAndALaterOneAtTheSameDistance) {
  const engine::GameObject* hero = PlaceAt({0.0f, -5.0f});
  Enemy* far = Seen({0.0f, 4.0f});
  Enemy* left = Seen({-2.0f, -3.0f});
  Enemy* right = Seen({2.0f, -3.0f});
  List({far, left, right});
  // Left and right are both about 2.83 away and far is 9. Here the last of equals wins, the
  // reverse of GetNearestEnemy.
  EXPECT_EQ(right, range_->NearestTo(*hero, true));
  EXPECT_EQ(right, range_->NearestTo(*hero, false));
  range_->listEnemy = {right->gameObject(), left->gameObject()};
  EXPECT_EQ(left, range_->NearestTo(*hero, true));
}

TEST_F(ListEnemyOnRangeTest, TheHerosPickPassesOverTheUnfit) {
  struct Case {
    Unfit unfit;
    bool skippedByMainHero;  // it skips switched-off entries
    bool skippedByAlly;
  };
  const Case cases[] = {
      {Unfit::Dead, true, true},
      {Unfit::Hidden, true, true},
      {Unfit::InvisibleStatus, true, true},
      {Unfit::Inactive, true, false},
      // The callers' own test keeps an enemy whose collider is off from being attacked.
      {Unfit::ColliderOff, false, false},
  };
  const engine::GameObject* hero = PlaceAt({0.0f, -5.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.unfit));
    Enemy* far = Seen({0.0f, 5.0f});
    Enemy* near = Seen({0.0f, -3.0f});
    // Assigned directly, past OnTriggerEnter2D, so the unfit entry stays listed and the pick
    // itself has to reject it.
    range_->listEnemy = {far->gameObject(), near->gameObject()};
    MakeUnfit(near, c.unfit);
    EXPECT_EQ(c.skippedByMainHero ? far : near, range_->NearestTo(*hero, true));
    EXPECT_EQ(c.skippedByAlly ? far : near, range_->NearestTo(*hero, false));
    near->gameObject()->SetActive(false);
    far->gameObject()->SetActive(false);
  }
}

TEST_F(ListEnemyOnRangeTest, WithNothingTakenTheHerosPickIsTheFirstEntry) {
  Enemy* first = Seen({0.0f, 2.0f});
  Enemy* second = Seen({1.0f, 2.0f});
  range_->listEnemy = {first->gameObject(), second->gameObject()};

  // Everything farther than 50.
  EXPECT_EQ(first, range_->NearestTo(*PlaceAt({0.0f, 80.0f}), true));
  // At 50 exactly an entry is still taken.
  EXPECT_EQ(second, range_->NearestTo(*PlaceAt({1.0f, 52.0f}), true));

  // Nothing usable: the first entry, unfit as it is.
  MakeUnfit(first, Unfit::Dead);
  MakeUnfit(second, Unfit::Hidden);
  EXPECT_EQ(first, range_->NearestTo(*PlaceAt({0.0f, 0.0f}), true));

  // A first entry without an enemy gives none.
  engine::GameObject* decoy = engine::GameObject::Create("Decoy");
  // Goes in front of both enemies: the fallback looks at the first entry alone and does not search
  // on for one that has an Enemy.
  range_->listEnemy.insert(range_->listEnemy.begin(), decoy);
  EXPECT_EQ(nullptr, range_->NearestTo(*PlaceAt({0.0f, 0.0f}), true));
}

}  // namespace
}  // namespace game::heroes
