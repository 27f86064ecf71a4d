/*
 * Checks which advert network the two global access points hand out, and the text names of the
 * show results. A network passed to Set replaces the local one until Set receives null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Adverts.h"
#include "platform/AdvertsDouble.h"
#include "platform/AdvertsLocal.h"

namespace platform {
namespace {

class AdvertsTest : public ::testing::Test {
 protected:
  // The installed networks are shared by the whole process, so a double left in place would serve
  // later tests too.
  void TearDown() override {
    AdUnitAdverts::Set(nullptr);
    PlacementAdverts::Set(nullptr);
  }
};

TEST_F(AdvertsTest, TheLocalNetworksServeUntilReplaced) {
  EXPECT_NE(nullptr, dynamic_cast<AdUnitAdvertsLocal*>(&AdUnitAdverts::Get()));
  EXPECT_NE(nullptr, dynamic_cast<PlacementAdvertsLocal*>(&PlacementAdverts::Get()));

  auto unit = std::make_unique<AdUnitAdvertsDouble>();
  // Set takes ownership, so the address is noted before the move, to compare identity afterwards.
  AdUnitAdvertsDouble* unitDouble = unit.get();
  AdUnitAdverts::Set(std::move(unit));
  auto placement = std::make_unique<PlacementAdvertsDouble>();
  PlacementAdvertsDouble* placementDouble = placement.get();
  PlacementAdverts::Set(std::move(placement));
  EXPECT_EQ(unitDouble, &AdUnitAdverts::Get());
  EXPECT_EQ(placementDouble, &PlacementAdverts::Get());

  AdUnitAdverts::Set(nullptr);
  PlacementAdverts::Set(nullptr);
  // Null does not leave the access point empty: Get returns a local network again.
  EXPECT_NE(nullptr, dynamic_cast<AdUnitAdvertsLocal*>(&AdUnitAdverts::Get()));
  EXPECT_NE(nullptr, dynamic_cast<PlacementAdvertsLocal*>(&PlacementAdverts::Get()));
}

TEST_F(AdvertsTest, ResultsAreNamedAsTheNetworkReportsThem) {
  EXPECT_STREQ("failed", ShowResultName(ShowResult::Failed));
  EXPECT_STREQ("skipped", ShowResultName(ShowResult::Skipped));
  EXPECT_STREQ("finished", ShowResultName(ShowResult::Finished));
}

}  // namespace
}  // namespace platform
