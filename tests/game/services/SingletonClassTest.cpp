/*
 * Checks how SingletonClass finds components in the loaded scene and how long it keeps what it
 * found. The fixture registers a home scene with a bar and cards, one of them inactive, and a
 * battle scene with neither. The tests move between the two through a TestHost and look at what
 * Instance and ListInstance give on each visit.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/services/SingletonClass.h"

namespace game::shell::singleton_class_test {

class CurrencyBar : public engine::ComponentOf<CurrencyBar> {};
class ProfileCard : public engine::ComponentOf<ProfileCard> {};

class SingletonClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::RegisterScene("SingletonClassHome", [](engine::Scene&) {
      engine::GameObject::Create("CurrencyBar")->AddComponent<CurrencyBar>();
      engine::GameObject::Create("CardA")->AddComponent<ProfileCard>();
      engine::GameObject::Create("CardB")->AddComponent<ProfileCard>();
      engine::GameObject* hidden = engine::GameObject::Create("HiddenCard");
      hidden->AddComponent<ProfileCard>();
      hidden->SetActive(false);
    });
    engine::SceneManager::RegisterScene("SingletonClassBattle",
                                        [](engine::Scene&) { engine::GameObject::Create("Field"); });
  }
};

TEST_F(SingletonClassTest, InstanceIsCachedAndFoundAgainInEachVisitOfItsScene) {
  engine::TestHost host;
  host.LoadScene("SingletonClassHome");
  CurrencyBar* bar = services::SingletonClass<CurrencyBar>::Instance();
  ASSERT_NE(nullptr, bar);
  EXPECT_EQ("CurrencyBar", bar->gameObject()->name);
  EXPECT_EQ(bar, services::SingletonClass<CurrencyBar>::Instance());

  host.LoadScene("SingletonClassBattle");
  // The battle scene has no CurrencyBar, so the pointer cached at home has to be dropped, and
  // nothing is made in its place.
  EXPECT_EQ(nullptr, services::SingletonClass<CurrencyBar>::Instance());

  host.LoadScene("SingletonClassHome");
  CurrencyBar* again = services::SingletonClass<CurrencyBar>::Instance();
  ASSERT_NE(nullptr, again);
  // Compared with a fresh search and not with bar: that object went with the first visit, and a
  // new one might even reuse its address.
  EXPECT_EQ(again, engine::FindObjectOfType<CurrencyBar>());
}

TEST_F(SingletonClassTest, ListInstanceIsKeptUntilNoneOfItsComponentsIsLeft) {
  engine::TestHost host;
  host.LoadScene("SingletonClassHome");
  const auto& cards = services::SingletonClass<ProfileCard>::ListInstance();
  ASSERT_EQ(2u, cards.size());  // the inactive card is not listed
  EXPECT_EQ("CardA", cards[0]->gameObject()->name);
  EXPECT_EQ("CardB", cards[1]->gameObject()->name);

  // One card gone: the same list, with an empty entry to skip.
  engine::Destroy(cards[0]->gameObject());
  host.Flush();
  // One of the two cards is still alive, so no new search is made: the size stays 2, entry 0 tests
  // false and entry 1 true. Users of the list have to test an entry before using it.
  const auto& afterOneGone = services::SingletonClass<ProfileCard>::ListInstance();
  ASSERT_EQ(2u, afterOneGone.size());
  EXPECT_FALSE(afterOneGone[0]);
  EXPECT_TRUE(afterOneGone[1]);

  // All gone with their scene: the next visit's cards are found.
  host.LoadScene("SingletonClassBattle");
  // With both entries dead the list is searched for again, and this scene has no cards to find.
  EXPECT_TRUE(services::SingletonClass<ProfileCard>::ListInstance().empty());
  host.LoadScene("SingletonClassHome");
  const auto& nextVisit = services::SingletonClass<ProfileCard>::ListInstance();
  ASSERT_EQ(2u, nextVisit.size());
  EXPECT_TRUE(nextVisit[0]);
  EXPECT_TRUE(nextVisit[1]);
}

}  // namespace game::shell::singleton_class_test
