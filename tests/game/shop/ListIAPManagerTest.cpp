/*
 * Checks how ListIAPManager finds packs by id, by product id and by id range, first on a small
 * hand-made catalogue and then on the shipped one. The fixture fills catalogue_ anew for each
 * test, which matters because a range list is built on the first request and then kept by its
 * manager. A test that changes the catalogue after a request therefore makes a manager of its own.
 * The shared instance is touched in the last test alone, and just read there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/shop/ListIAPManager.h"
#include "support/GameTest.h"

namespace game::shop {
namespace {

using data::InAppModel;

std::shared_ptr<InAppModel> Pack(int packID, const std::string& storePackName, const std::string& name = "") {
  auto pack = std::make_shared<InAppModel>();
  pack->packID = packID;
  pack->storePackName = storePackName;
  pack->packName = name;
  return pack;
}

// Reduces a list to its ids so that content, order and duplicates can be compared in one go.
std::vector<int> Ids(const ListIAPManager::PackList& packs) {
  std::vector<int> ids;
  for (const auto& pack : packs) ids.push_back(pack->packID);
  return ids;
}

// A catalogue of the tests' own, in a file order that mixes the ranges, with two packs sharing an id
// and two sharing a product id.
class ListIAPManagerTest : public stonewatch::test::GameTest {
 public:
  ListIAPManagerTest() {
    // Ids 29, 60 and 400 lie just outside the ranges, while 30, 39, 59, 300 and 399 lie at their
    // inner edges. Pack 35 comes before 30, so a list sorted by id would differ from one in file
    // order.
    catalogue_.listInApp->listInAppModel = {
        Pack(35, "bonus5", "first 35"),
        Pack(1, "gem1"),
        Pack(41, "special41"),
        Pack(30, "bonus1"),
        Pack(300, "sale0"),
        Pack(35, "other35", "second 35"),
        Pack(20, "starter1"),
        Pack(59, "special59"),
        Pack(60, "notspecial"),
        Pack(399, "sale99"),
        Pack(400, "notsale"),
        Pack(39, "bonus9"),
        Pack(2, "gem1"),
        Pack(100, "vip"),
        Pack(29, "notbonus"),
    };
  }
  ListIAPManager catalogue_;
};

TEST_F(ListIAPManagerTest, LooksPacksUpByIdAndProductIdFirstMatchFirst) {
  // Both packs with id 35 are in the catalogue, and the name tells which one was found. In the
  // same way "gem1" belongs to ids 1 and 2, and the earlier entry wins.
  EXPECT_EQ(catalogue_.GetInAppModelWithPackID(35)->packName, "first 35");
  EXPECT_EQ(catalogue_.GetInAppModelWithPackID(100)->storePackName, "vip");
  EXPECT_EQ(catalogue_.GetInAppModelWithPackID(7), nullptr);
  EXPECT_EQ(catalogue_.GetInAppModelWithProductID("gem1")->packID, 1);
  EXPECT_EQ(catalogue_.GetInAppModelWithProductID("other35")->packName, "second 35");
  EXPECT_EQ(catalogue_.GetInAppModelWithProductID("GEM1"), nullptr) << "ordinal comparison";
  EXPECT_EQ(catalogue_.GetInAppModelWithProductID(""), nullptr);
}

TEST_F(ListIAPManagerTest, ListsEachRangeInFileOrderBoundsIncludedBelowOnly) {
  // Id 35 is expected twice: a range list keeps every entry whose id fits and does not merge equal
  // ids.
  EXPECT_EQ(Ids(catalogue_.GetlistBonusPack()), (std::vector<int>{35, 30, 35, 39}));
  EXPECT_EQ(Ids(catalogue_.GetListSpecialPack()), (std::vector<int>{41, 59}));
  EXPECT_EQ(Ids(catalogue_.GetListSaleOffPack()), (std::vector<int>{300, 399}));
  EXPECT_EQ(catalogue_.GetStartPack()->storePackName, "starter1");
  // GetBonusPack searches the special range, not the bonus range. Packs 35 and 60 both exist in
  // the catalogue, yet neither is found through it.
  EXPECT_EQ(catalogue_.GetBonusPack(59)->storePackName, "special59");
  EXPECT_EQ(catalogue_.GetBonusPack(35), nullptr) << "only special packs";
  EXPECT_EQ(catalogue_.GetBonusPack(60), nullptr);
}

TEST_F(ListIAPManagerTest, TheBonusPackOfAnOpeningCountWrapsAround) {
  // The count is taken modulo the length of the bonus list, here four entries in file order. An
  // opening count of 4 gives index 0, "bonus5", and 9 gives index 1, "bonus1".
  const std::pair<int, const char*> cases[] = {{0, "bonus5"}, {1, "bonus1"}, {2, "other35"},
                                               {3, "bonus9"}, {4, "bonus5"}, {9, "bonus1"}};
  for (const auto& [opened, product] : cases)
    EXPECT_EQ(catalogue_.GetBonusPackNumbOpen(opened)->storePackName, product) << opened;
  // A negative count has no entry, and an empty list leaves nothing to divide by, so both must end
  // in null before an index is formed.
  EXPECT_EQ(catalogue_.GetBonusPackNumbOpen(-1), nullptr);
  ListIAPManager empty;
  EXPECT_EQ(empty.GetBonusPackNumbOpen(0), nullptr);
}

TEST_F(ListIAPManagerTest, ARangeListIsMadeOnceAndKeptForTheRun) {
  ListIAPManager late;
  // The order of calls is the point here: this request builds the special list while the catalogue
  // is still empty, so the packs pushed below come too late for it.
  EXPECT_TRUE(late.GetListSpecialPack().empty());
  EXPECT_EQ(late.GetStartPack(), nullptr);
  late.listInApp->listInAppModel.push_back(Pack(45, "special45"));
  late.listInApp->listInAppModel.push_back(Pack(20, "starter1"));
  EXPECT_TRUE(late.GetListSpecialPack().empty()) << "asked for before any special pack: stays empty";
  // Equal addresses show that the getter hands out a reference to the kept list and not a new list
  // per call.
  EXPECT_EQ(&late.GetListSpecialPack(), &late.GetListSpecialPack());
  // The start pack is looked for again while it is missing.
  EXPECT_EQ(late.GetStartPack()->storePackName, "starter1");
}

TEST_F(ListIAPManagerTest, TheShippedCatalogueHasEveryKindOfPack) {
  ListIAPManager* shipped = ListIAPManager::GetInstance();
  EXPECT_EQ(shipped, ListIAPManager::GetInstance());
  EXPECT_EQ(shipped->GetListInAppIAPSave(), shipped->listInApp);
  EXPECT_EQ(shipped->GetInAppModelWithProductID("tavrel.linesorve.pack7")->packID, 7);
  for (int gemPack = 1; gemPack <= 9; ++gemPack)
    EXPECT_NE(shipped->GetInAppModelWithPackID(gemPack), nullptr);
  EXPECT_NE(shipped->GetInAppModelWithPackID(100), nullptr);
  EXPECT_NE(shipped->GetStartPack(), nullptr);
  EXPECT_EQ(shipped->GetlistBonusPack().size(), 10u);
  EXPECT_EQ(shipped->GetListSpecialPack().size(), 11u);
  EXPECT_EQ(shipped->GetListSaleOffPack().size(), 14u);
  // A lookup by product id returns the first match, so for the later of two packs sharing a
  // product id it would return the other pack and the comparison would fail.
  for (const auto& pack : shipped->listInApp->listInAppModel) {
    SCOPED_TRACE(pack->packID);
    EXPECT_FALSE(pack->storePackName.empty());
    EXPECT_EQ(shipped->GetInAppModelWithProductID(pack->storePackName), pack) << "product ids are unique";
  }
}

}  // namespace
}  // namespace game::shop
