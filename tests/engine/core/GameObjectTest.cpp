/*
 * Exercises the object tree: finding objects and components, building from templates, cloning,
 * keeping objects across loads, and destroying branches. Each test builds a small hierarchy in the
 * fixture's own TestHost and checks pointers, counts and scenes. Destruction is deferred, so tests
 * call Destroy, then step the host before they expect an object to be gone. What has to be read
 * after that step goes through an ObjectRef or a count, because a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

class Label : public ComponentOf<Label> {
 public:
  std::string text;
};

class Health : public ComponentOf<Health> {
 public:
  int hp = 100;
  // Copied by a clone like the other fields and then raised by the clone's own Awake, so a copy
  // does not start from 0.
  int awakeCount = 0;
  std::vector<int> history;
  ObjectRef<Label> ownLabel;     // inside the object: follows a clone
  ObjectRef<GameObject> castle;  // outside it: kept
  void Awake() override { ++awakeCount; }
};

// Naming Health as the second argument makes it the base, so a Boss has hp, history and both
// handles, and lookups for Health find it.
class Boss : public ComponentOf<Boss, Health> {
 public:
  int phase = 1;
};

// The unique_ptr member removes the copy constructor, which leaves cloning no way to duplicate
// this component.
class NotCopyable : public ComponentOf<NotCopyable> {
 public:
  std::unique_ptr<int> data = std::make_unique<int>(1);
};

class GameObjectTest : public ::testing::Test {
 protected:
  // Built anew with the fixture for each test, so object and scene counts do not carry over from
  // one test to the next.
  TestHost host;
};

TEST_F(GameObjectTest, FindsByNameAndByPathWithActiveOnlyForTheGlobalFind) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* popup = GameObject::Create("Popup", canvas->transform());
  GameObject* button = GameObject::Create("Button", popup->transform());
  GameObject* other = GameObject::Create("Other");
  // A second Button under a later root, so the search by bare name has two candidates and
  // hierarchy order has to decide.
  GameObject::Create("Button", other->transform());

  EXPECT_EQ(button, GameObject::Find("Canvas/Popup/Button"));
  // A path may begin at an object below the root. With a leading slash it is tied to the root, and
  // since Popup is not a root, "/Popup/Button" finds nothing.
  EXPECT_EQ(button, GameObject::Find("Popup/Button"));
  EXPECT_EQ(button, GameObject::Find("Button"));  // first in hierarchy order
  EXPECT_EQ(nullptr, GameObject::Find("/Popup/Button"));
  EXPECT_EQ(nullptr, GameObject::Find("Canvas/Nothing"));
  EXPECT_EQ(nullptr, GameObject::Find(""));
  EXPECT_EQ(button->transform(), canvas->transform()->Find("Popup/Button"));

  // Button's own flag stays on; it is inactive through its parent. That is enough to hide it from
  // the global find, while the search through a transform still reaches it.
  popup->SetActive(false);
  EXPECT_EQ(nullptr, GameObject::Find("Canvas/Popup/Button"));
  EXPECT_EQ(button, host.Find("Canvas/Popup/Button"));  // the host sees inactive objects
  EXPECT_EQ(button->transform(), canvas->transform()->Find("Popup/Button"));
  EXPECT_THROW(host.Get("Canvas/Missing"), std::runtime_error);
}

TEST_F(GameObjectTest, ComponentLookupsOnTheObjectItsChildrenAndParents) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
  Boss* boss = grandchild->AddComponent<Boss>();
  Health* rootHealth = root->AddComponent<Health>();
  Label* label = child->AddComponent<Label>();

  EXPECT_EQ(boss, grandchild->GetComponent<Health>());  // by base type
  // The search includes the object it starts from, so root's own Health comes before the Boss two
  // levels down.
  EXPECT_EQ(rootHealth, root->GetComponentInChildren<Health>());
  EXPECT_EQ(boss, child->GetComponentInChildren<Health>());
  EXPECT_EQ(2u, root->GetComponentsInChildren<Health>().size());
  EXPECT_EQ(label, grandchild->GetComponentInParent<Label>());
  EXPECT_EQ(label, boss->GetComponentInParent<Label>());

  // This also makes the grandchild inactive in the hierarchy. Without the `true` argument the
  // downward search skips the Boss, and the upward one skips the Label because its holder, child,
  // is off.
  child->SetActive(false);
  EXPECT_EQ(nullptr, child->GetComponentInChildren<Boss>());
  EXPECT_EQ(boss, child->GetComponentInChildren<Boss>(true));
  EXPECT_EQ(nullptr, grandchild->GetComponentInParent<Label>());
  EXPECT_EQ(label, grandchild->GetComponentInParent<Label>(true));
}

TEST_F(GameObjectTest, ComponentLookupFollowsComponentsAddedAndDestroyedAfterEarlierLookups) {
  GameObject* object = GameObject::Create("Keep");
  // A lookup that remembered these two misses would go on answering null after the Boss is added
  // below.
  EXPECT_EQ(nullptr, object->GetComponent<Health>());
  EXPECT_EQ(nullptr, object->GetComponent<Boss>());
  Boss* first = object->AddComponent<Boss>();
  EXPECT_EQ(first, object->GetComponent<Health>());  // asked for before, absent then
  EXPECT_EQ(first, object->GetComponent<Boss>());
  Health* second = object->AddComponent<Health>();
  EXPECT_EQ(first, object->GetComponent<Health>());  // still the first in the order added

  Destroy(first);
  EXPECT_EQ(first, object->GetComponent<Health>());  // there until the end of the frame
  host.Step();
  // With the Boss gone the next Health in the order added takes its place; an answer kept from
  // before the step would point at a freed component.
  EXPECT_EQ(second, object->GetComponent<Health>());
  EXPECT_EQ(nullptr, object->GetComponent<Boss>());
  const GameObject* seen = object;
  // Asking for a const type has to reach the same component, and below it has to notice the
  // removal as well.
  EXPECT_EQ(second, seen->GetComponent<const Health>());
  Destroy(second);
  host.Step();
  EXPECT_EQ(nullptr, object->GetComponent<Health>());
  EXPECT_EQ(nullptr, object->GetComponent<const Health>());
}

TEST_F(GameObjectTest, FindObjectsOfTypeWalksTheLoadedScenes) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Health>();
  GameObject* b = GameObject::Create("B");
  Boss* boss = b->AddComponent<Boss>();
  DontDestroyOnLoad(b);
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->AddComponent<Health>();
  hidden->SetActive(false);
  // The two are A's Health and the Boss on B, which counts as a Health and is still found after B
  // moved to the kept scene. Passing `true` adds the one on Hidden.
  EXPECT_EQ(2u, FindObjectsOfType<Health>().size());
  EXPECT_EQ(3u, FindObjectsOfType<Health>(true).size());
  EXPECT_EQ(boss, FindObjectOfType<Boss>());
  EXPECT_EQ(nullptr, FindObjectOfType<Label>());
}

TEST_F(GameObjectTest, TemplatesBuildNamedObjectsUnderAParentAtAPosition) {
  // The builder receives the root object already made, and what it creates under root.transform()
  // becomes part of the instance.
  Templates::Register("TestCoin", [](GameObject& root) {
    root.tag = "Coin";
    GameObject::Create("Sprite", root.transform())->AddComponent<Label>()->text = "coin";
  });
  GameObject* parent = GameObject::Create("Drops");
  parent->transform()->SetPosition({10.0f, 0.0f});
  // The position is given in world space: with the parent at (10, 0), a world position of (12, 5)
  // leaves a local one of (2, 5).
  GameObject* coin = Instantiate("TestCoin", parent->transform(), Vector2{12.0f, 5.0f});
  EXPECT_EQ("TestCoin", coin->name);
  EXPECT_EQ(parent->transform(), coin->transform()->parent());
  EXPECT_EQ((Vector2{12.0f, 5.0f}), coin->transform()->position());
  EXPECT_EQ((Vector2{2.0f, 5.0f}), coin->transform()->localPosition());
  EXPECT_EQ("coin", coin->GetComponentInChildren<Label>()->text);
  EXPECT_EQ(coin, GameObject::FindWithTag("Coin"));
  EXPECT_THROW(Instantiate("NoSuchTemplate"), std::out_of_range);
  // The registration went through a static call and not through the fixture, so the test removes
  // its own entry.
  Templates::Unregister("TestCoin");
}

TEST_F(GameObjectTest, CloneCopiesCurrentComponentStateAndPointsInnerHandlesAtTheCopy) {
  GameObject* castle = GameObject::Create("Castle");
  GameObject* original = GameObject::Create("Enemy");
  original->layer = 8;
  original->tag = "Enemy";
  original->transform()->SetPosition({1.0f, 2.0f});
  Boss* boss = original->AddComponent<Boss>();
  GameObject* bar = GameObject::Create("Bar", original->transform());
  Label* label = bar->AddComponent<Label>();
  label->text = "hp";
  boss->hp = 42;
  boss->phase = 3;
  boss->history = {1, 2};
  // The label sits on Bar, a child of the cloned object, so the copy's handle has to move to the
  // copied label. Castle lies outside the branch, and that handle keeps its target.
  boss->ownLabel = label;
  boss->castle = castle;
  boss->enabled = false;
  GameObject* hiddenChild = GameObject::Create("Hidden", original->transform());
  hiddenChild->SetActive(false);

  GameObject* copy = Instantiate(original);
  Boss* copied = copy->GetComponent<Boss>();
  ASSERT_NE(nullptr, copied);
  EXPECT_NE(boss, copied);
  EXPECT_EQ(42, copied->hp);
  EXPECT_EQ(3, copied->phase);
  EXPECT_EQ((std::vector<int>{1, 2}), copied->history);
  EXPECT_FALSE(copied->enabled);
  // With a count of 1 on the original the copy reads 2.
  EXPECT_EQ(boss->awakeCount + 1, copied->awakeCount);  // the copied count, then its own Awake
  EXPECT_EQ(8, copy->layer);
  EXPECT_EQ("Enemy", copy->tag);
  EXPECT_EQ((Vector2{1.0f, 2.0f}), copy->transform()->position());
  // Stops the test here on a mismatch, as the next line indexes the second child. Children keep
  // their order: Bar is 0 and Hidden is 1.
  ASSERT_EQ(2, copy->transform()->childCount());
  EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());
  Label* copiedLabel = copy->GetComponentInChildren<Label>();
  EXPECT_NE(label, copiedLabel);
  EXPECT_EQ(copiedLabel, copied->ownLabel.Get());
  EXPECT_EQ(castle, copied->castle.Get());
  // The original is untouched.
  EXPECT_EQ(label, boss->ownLabel.Get());
  // Writing to the copy shows that the two components share no state.
  copied->hp = 1;
  EXPECT_EQ(42, boss->hp);
}

TEST_F(GameObjectTest, CloneOfAComponentReturnsTheCopysMatchingComponent) {
  GameObject* original = GameObject::Create("Item");
  original->AddComponent<Label>()->text = "a";
  Label* second = original->AddComponent<Label>();
  second->text = "b";
  GameObject* parent = GameObject::Create("List");
  // The object carries two Labels, so the match has to go by which one was passed: "b" shows that
  // the second was picked, not merely the first of its type. The whole object is cloned, and the
  // copy's transform sits under List.
  Label* copy = Instantiate(second, parent->transform());
  EXPECT_EQ("b", copy->text);
  EXPECT_EQ(parent->transform(), copy->transform()->parent());
}

TEST_F(GameObjectTest, CloningAComponentWithoutCopyThrowsAndLeavesNoHalfCopy) {
  GameObject* original = GameObject::Create("Odd");
  original->AddComponent<NotCopyable>();
  const int before = host.app().objectCount();
  EXPECT_THROW(Instantiate(original), std::logic_error);
  // Whatever was built before the throw may stay until the frame ends, so the count is compared
  // after a step.
  host.Step();
  EXPECT_EQ(before, host.app().objectCount());
}

TEST_F(GameObjectTest, DontDestroyOnLoadOnAChildKeepsItsWholeBranch) {
  GameObject* root = GameObject::Create("MainController");
  GameObject* child = GameObject::Create("Cover", root->transform());
  // Keeping works on whole root branches: the call on Cover moves MainController too, the parent
  // link survives, and the active scene is left without roots.
  DontDestroyOnLoad(child);
  EXPECT_EQ(&host.app().keptScene(), root->scene());
  EXPECT_EQ(&host.app().keptScene(), child->scene());
  EXPECT_EQ(root->transform(), child->transform()->parent());
  EXPECT_EQ(0, host.app().activeScene().rootCount());
}

TEST_F(GameObjectTest, DestroyTakesTheChildrenAlong) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  ObjectRef<GameObject> childRef = child;
  Destroy(root);
  host.Step();
  EXPECT_FALSE(childRef);
  EXPECT_EQ(0, host.app().objectCount());
}

TEST_F(GameObjectTest, DestroyTakesTheBranchAsItStandsAtTheEndOfTheFrame) {
  class Ticker : public ComponentOf<Ticker> {
   public:
    int updates = 0;
    int resumes = 0;
    void Start() override { StartRoutine(Count()); }
    void Update() override { ++updates; }
    Routine Count() {
      for (;;) {
        co_await NextFrame();
        ++resumes;
      }
    }
  };
  GameObject* enemy = GameObject::Create("Enemy");
  GameObject* trail = GameObject::Create("Trail", enemy->transform());
  auto* ticker = trail->AddComponent<Ticker>();
  GameObject* coin = GameObject::Create("Coin");
  // Gets the trail's update and routine going before the branch is marked for destruction.
  host.Step(2);
  // The enemy dies; its trail is set loose to fade on its own, and a coin is dropped into the body.
  Destroy(enemy);
  // Both moves come after Destroy(enemy) but before the frame ends. The branch is judged as it
  // stands then, so the trail escapes and the coin is taken along.
  trail->transform()->SetParent(nullptr);
  coin->transform()->SetParent(enemy->transform());
  ObjectRef<GameObject> enemyRef = enemy, trailRef = trail, coinRef = coin;
  host.Step();
  EXPECT_FALSE(enemyRef);
  EXPECT_FALSE(coinRef);
  // An assert, because the lines below use trail and ticker directly, which is valid just as long
  // as the trail lives.
  ASSERT_TRUE(trailRef);
  EXPECT_FALSE(trail->destroyRequested());
  // Taken once the enemy is gone, so two more steps have to add exactly 2 to each counter.
  const int updates = ticker->updates, resumes = ticker->resumes;
  host.Step(2);
  EXPECT_EQ(updates + 2, ticker->updates);  // not left frozen as a half-destroyed object
  EXPECT_EQ(resumes + 2, ticker->resumes);
  // Asked for itself, a child goes even when it is moved out of the dying branch.
  GameObject* boss = GameObject::Create("Boss");
  GameObject* shield = GameObject::Create("Shield", boss->transform());
  ObjectRef<GameObject> shieldRef = shield;
  Destroy(shield);
  Destroy(boss);
  // Same move as for the trail, but the shield has a request of its own, made before the boss's,
  // and leaving the branch does not cancel it.
  shield->transform()->SetParent(nullptr);
  EXPECT_TRUE(shield->destroyRequested());
  host.Step();
  EXPECT_FALSE(shieldRef);
  // Enemy, coin, boss and shield are gone; the trail is the one object left.
  EXPECT_EQ(1, host.app().objectCount());
}

}  // namespace
}  // namespace engine
