/*
 * Checks that ObjectCopier::Clone makes a deep copy, using two small types that name their members
 * through JsonFields. The one test clones a Hero through a shared_ptr, edits the source and looks
 * for the edits in the copy, then clones by value and from null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/services/JsonMapping.h"
#include "game/services/ObjectCopier.h"

namespace game::shell {
namespace {

struct Stat {
  int level = 1;
  std::vector<float> growth;
  static constexpr auto JsonFields() {
    return std::tuple{services::Field("level", &Stat::level), services::Field("growth", &Stat::growth)};
  }
};

struct Hero {
  std::string name;
  std::vector<std::shared_ptr<Stat>> stats;
  std::shared_ptr<Stat> main;
  static constexpr auto JsonFields() {
    return std::tuple{services::Field("name", &Hero::name), services::Field("stats", &Hero::stats),
                      services::Field("main", &Hero::main)};
  }
};

TEST(ObjectCopierTest, ACloneSharesNothingWithItsSource) {
  auto source = std::make_shared<Hero>();
  source->name = "Knight";
  source->main = std::make_shared<Stat>(Stat{3, {1.5f}});
  source->stats = {std::make_shared<Stat>(Stat{2, {0.5f, 1.0f}})};

  std::shared_ptr<Hero> copy = services::ObjectCopier::Clone(source);
  ASSERT_NE(nullptr, copy);
  ASSERT_NE(source, copy);
  EXPECT_NE(source->main, copy->main);
  EXPECT_NE(source->stats[0], copy->stats[0]);

  // These edits touch the string, a pointed-to Stat, a nested vector and the list itself, so a
  // copy sharing one of these levels would fail below.
  source->name = "Changed";
  source->main->level = 9;
  source->stats[0]->growth.push_back(7.0f);
  source->stats.push_back(std::make_shared<Stat>());
  EXPECT_EQ("Knight", copy->name);
  EXPECT_EQ(3, copy->main->level);
  ASSERT_EQ(1u, copy->stats.size());
  EXPECT_EQ((std::vector<float>{0.5f, 1.0f}), copy->stats[0]->growth);

  // Cloned after the edits, so main->level is 9 here while the earlier copy still has 3.
  const Hero byValue = services::ObjectCopier::Clone(*source);
  EXPECT_NE(source->main, byValue.main);
  EXPECT_EQ(9, byValue.main->level);

  EXPECT_EQ(nullptr, services::ObjectCopier::Clone(std::shared_ptr<Hero>()));
}

}  // namespace
}  // namespace game::shell
