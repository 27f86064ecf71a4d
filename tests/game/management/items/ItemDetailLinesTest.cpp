// The parts of the item detail panel: a stat line, the list of stat lines and the rarity card.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ItemScreensTestBed.h"
#include "engine/core/GameObject.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/GameItemDetail.h"
#include "game/management/items/GameItemTypeUI.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemLineUI.h"
#include "game/management/items/ItemPopupTemplates.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"

namespace game::management {
namespace {

using data::ItemModel;
using data::ItemType;

// Each test gets a detail panel built from its template on the bed's canvas and works on the stat
// lines inside it. Most tests hand an item to GameItemDetail and read the labels back through
// ShownLines, so they check the text on display rather than computed numbers.
class ItemDetailLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel_ = ItemPopupTemplates::BuildItemDetailPanel("Panel", bed_.Canvas(), {0, 0}, 760, {});
    // One frame passes before the test body, so the lines are read on a panel that has already
    // been through a frame.
    bed_.host().Step();
  }

  GameItemDetail& Lines() { return *panel_->gameItemDetail; }
  // at() throws for a slot past the list, so a wrong slot fails the test instead of reading stray
  // memory.
  ItemLineUI& Line(size_t slot) { return *Lines().listItemLineUI.at(slot); }

  /// What the player reads on each shown line: "name = value (gain)", the gain only on its badge.
  std::vector<std::string> ShownLines() {
    std::vector<std::string> shown;
    for (const auto& line : Lines().listItemLineUI) {
      // A shorter item leaves its spare lines in the list but switched off, so the active flag
      // tells a shown line from an unused one.
      if (!line->gameObject()->activeSelf()) continue;
      std::string text = line->lblName->text + " = " + line->lblIndex->text;
      // The badge is the label's parent object. Its state is read instead of the label's text,
      // because a line without a gain still holds the text "0".
      if (line->lblLvUp->transform()->parent()->gameObject()->activeSelf())
        text += " (" + line->lblLvUp->text + ")";
      shown.push_back(text);
    }
    return shown;
  }

  testing::ItemScreensTestBed bed_;
  ItemDetailUIController* panel_ = nullptr;
};

TEST_F(ItemDetailLinesTest, AGainShowsWithUpToTwoDecimalsInTheCulturesMark) {
  // 0.125 is exact in binary, so "0.13" pins a half as rounding up, where rounding to even would
  // give 0.12. 1.999 rounds to 2.00 and loses its zeros, 0.001 ends as a bare 0, and 1234.5 gets
  // no thousands mark.
  const std::vector<std::pair<float, std::string>> cases = {
      {2.0f, "2"},     {0.5f, "0.5"}, {1.256f, "1.26"}, {0.125f, "0.13"},
      {10.1f, "10.1"}, {1.999f, "2"}, {0.001f, "0"},    {1234.5f, "1234.5"}};
  for (const auto& [gain, text] : cases) EXPECT_EQ(ItemLineUI::FormatGain(gain), text) << gain;
  // Comes after the table, whose texts expect a point. The second mark is the one put before the
  // decimals, so 0.75 reads "0,75".
  services::MPHelper::SetCulture(services::NumberCulture{".", ",", "-"});
  EXPECT_EQ(ItemLineUI::FormatGain(0.75f), "0,75");
}

TEST_F(ItemDetailLinesTest, ALineShowsItsValueInGameMoneyAndItsGainOnlyWhenAboveZero) {
  struct Case {
    float value;
    float gain;
    const char* valueText;
    bool badge;
    const char* gainText;
  };
  // The value loses its decimals (1.25 reads "1") and is shortened (62000 reads "62K"), while the
  // gain keeps its own. A gain of -1 is written as "0" without the arrow, and a value of 0 does
  // not hide a gain above zero.
  const std::vector<Case> cases = {{14, 2, "14", true, "▲2"},
                                   {1.25f, 0.5f, "1", true, "▲0.5"},
                                   {62000, 0, "62K", false, "0"},
                                   {3, -1, "3", false, "0"},
                                   {0, 0.25f, "0", true, "▲0.25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.valueText);
    // Every case reuses slot 0, so the badge has to go off after a gain and come back on in the
    // last case.
    Line(0).SetItemLineData("Damage", c.value, c.gain);
    EXPECT_EQ(Line(0).lblName->text, "Damage");
    EXPECT_EQ(Line(0).lblIndex->text, c.valueText);
    EXPECT_EQ(Line(0).lblLvUp->transform()->parent()->gameObject()->activeSelf(), c.badge);
    EXPECT_EQ(Line(0).lblLvUp->text, c.gainText);
  }
}

// Builds a bare record that no player owns. `set` runs last, so a case may override the kind, the
// level or the upgrade limit of 10 given here.
std::shared_ptr<ItemModel> Item(ItemType kind, int level, const std::function<void(ItemModel&)>& set) {
  auto item = std::make_shared<ItemModel>();
  item->itemType = kind;
  item->level = level;
  item->maxLevelUpgrade = 10;
  set(*item);
  return item;
}

TEST_F(ItemDetailLinesTest, TheMainStatComesFirstThenEveryOtherStatAboveZeroInOrder) {
  struct Case {
    const char* what;
    std::shared_ptr<ItemModel> item;
    std::vector<std::string> lines;
  };
  // A stat reads base + gain * (level - 1): the weapon at level 3 has 10 + 2 * 2 = 14 damage and 5
  // + 0.5 * 2 = 6 critical. The first line depends on the kind: damage for a weapon; armour, else
  // hit points, for armour; attack rate, else critical, for an artifact. That first line stays
  // even at 0, so the list is not empty.
  const std::vector<Case> cases = {
      {"weapon at level 3 of 10",
       Item(ItemType::Weapon, 3,
            [](ItemModel& i) {
              i.damage = 10;
              i.lvUpDamage = 2;
              i.crit = 5;
              i.lvUpCrit = 0.5f;
              i.atkRate = 1;
            }),
       {"Damage = 14 (▲2)", "Attack rate = 1", "Critical = 6 (▲0.5)"}},
      {"weapon without damage still shows its damage",
       Item(ItemType::Weapon, 1, [](ItemModel& i) { i.slow = 12; }),
       {"Damage = 0", "Slow % = 12"}},
      {"armour without armour shows its hit points",
       Item(ItemType::Armor, 1, [](ItemModel& i) { i.bloodBulf = 50; }),
       {"HP = 50"}},
      {"armour with neither", Item(ItemType::Armor, 1, [](ItemModel&) {}), {"HP = 0"}},
      {"armour with armour",
       Item(ItemType::Armor, 2,
            [](ItemModel& i) {
              i.armorBulf = 4;
              i.lvUpArmorBulf = 1;
              i.bloodBulf = 50;
              i.lvUpBloodBulf = 10;
            }),
       {"Armor = 5 (▲1)", "HP = 60 (▲10)"}},
      {"artifact with nothing", Item(ItemType::Artifact, 1, [](ItemModel&) {}), {"Damage = 0"}},
      {"artifact with an attack rate",
       Item(ItemType::Artifact, 1,
            [](ItemModel& i) {
              i.atkRate = 2;
              i.damage = 5;
              i.crit = 3;
            }),
       {"Attack rate = 2", "Damage = 5", "Critical = 3"}},
      {"artifact with a critical chance only",
       Item(ItemType::Artifact, 1,
            [](ItemModel& i) {
              i.crit = 3;
              // A negative attack rate counts as none, so the artifact's first line passes on to
              // its critical chance.
              i.atkRate = -1;
            }),
       {"Critical = 3"}},
      {"stats at 0 or below are left out",
       Item(ItemType::Weapon, 1,
            [](ItemModel& i) {
              i.damage = 7;
              i.stun = -2;
              i.dpsDamage = 0;
              // At level 1 this growth adds 3 * 0, so the stat is still 0 and gets no line,
              // although it would rise with the next level.
              i.lvUpDpsDamage = 3;
              i.regainBulf = 1.25f;
            }),
       {"Damage = 7", "Regeneration % = 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lines().SetItemDetail(c.item, nullptr);
    EXPECT_EQ(ShownLines(), c.lines);
    EXPECT_EQ(Lines().curItem, c.item);
  }
}

TEST_F(ItemDetailLinesTest, StatsBeyondTheSlotsAreLeftOutAndLinesLeftOverHide) {
  auto full = Item(ItemType::Weapon, 1, [](ItemModel& i) {
    // The stats are set through member pointers, listed with the first eight in the order of the
    // lines. All fifteen are above zero, so there are more stats than slots.
    for (float ItemModel::*stat :
         {&ItemModel::damage, &ItemModel::armorBulf, &ItemModel::atkRate, &ItemModel::crit,
          &ItemModel::bloodBulf, &ItemModel::inreaseDamage, &ItemModel::armorBulfPecent,
          &ItemModel::atkRateBulfPecent, &ItemModel::bloodBulfPecent, &ItemModel::regainBulf,
          &ItemModel::critBufPecent, &ItemModel::slow, &ItemModel::stun, &ItemModel::fallBack,
          &ItemModel::dpsDamage})
      i.*stat = 1;
  });
  Lines().SetItemDetail(full, nullptr);
  const std::vector<std::string> shown = ShownLines();
  // Stops the test on a mismatch, since front() and back() below need a list that is not empty.
  ASSERT_EQ(shown.size(), Lines().listItemLineUI.size());
  EXPECT_EQ(shown.front(), "Damage = 1");
  EXPECT_EQ(shown.back(), "Attack rate % = 1") << "the eighth stat in order fills the last slot";

  // One stat after a full panel: the slots filled by the previous item must switch off, or its old
  // numbers would stay in view.
  Lines().SetItemDetail(Item(ItemType::Weapon, 1, [](ItemModel& i) { i.damage = 3; }), nullptr);
  EXPECT_EQ(ShownLines(), std::vector<std::string>{"Damage = 3"});
}

TEST_F(ItemDetailLinesTest, TwoStatsWhoseNamesReadAlikeShareOneLineWithTheLaterNumbers) {
  // Gives the percentage stat the same caption as plain armour, which makes the two names collide.
  services::Lang::getInstance()->languageData["armor_percent"] = "Armor";
  auto item = Item(ItemType::Weapon, 1, [](ItemModel& i) {
    i.damage = 9;
    i.armorBulf = 3;
    i.armorBulfPecent = 8;
    i.lvUpArmorBulfPecent = 0.5f;
    i.atkRate = 2;
  });
  Lines().SetItemDetail(item, nullptr);
  // The shared line keeps the place of plain armour, the earlier stat, but shows the percentage's
  // 8 and its gain. Attack rate moves up instead of leaving a gap.
  EXPECT_EQ(ShownLines(), (std::vector<std::string>{"Damage = 9", "Armor = 8 (▲0.5)", "Attack rate = 2"}));
}

TEST_F(ItemDetailLinesTest, TheRarityCardShowsTheRaritysPicturesAndCommonForAnUnknownRarity) {
  const data::GamePrefabsManager& art = *data::GamePrefabsManager::GetInstance();
  GameItemTypeUI* card = bed_.Canvas()->gameObject()->AddComponent<GameItemTypeUI>();
  // The card borrows the panel's two images, so it has real pictures to change without a template
  // of its own.
  card->imgCenter = panel_->imgCenter;
  card->imgBoder = panel_->imgBoder;
  const std::vector<std::pair<int, size_t>> cases = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
  for (const auto& [rarity, shown] : cases) {
    SCOPED_TRACE(rarity);
    // Red is put in before each call, so the white checked below can only come from SetItemType
    // resetting the tint.
    card->imgCenter->color = engine::Color::Red();
    card->SetItemType(static_cast<data::GameItemsType>(rarity));
    EXPECT_EQ(*card->imgCenter->sprite, art.GetListImgRareBg()[shown]);
    EXPECT_EQ(*card->imgBoder->sprite, art.GetListImgRareBoder()[shown]);
    EXPECT_EQ(card->imgCenter->color, engine::Color::White());
    EXPECT_EQ(ItemArt::RarityName(static_cast<data::GameItemsType>(rarity)),
              (std::array<const char*, 4>{"Common", "Rare", "Epic", "Legendary"}[shown]));
  }
  EXPECT_EQ(ItemArt::RarityColor(data::GameItemsType::Common), *engine::Color::Parse("#B3B3B3"));
  // Rarity 9 is past the four known ones and falls back to the Common grey, as the pictures and
  // the name do for 4 and -1.
  EXPECT_EQ(ItemArt::RarityColor(static_cast<data::GameItemsType>(9)), *engine::Color::Parse("#B3B3B3"));
  EXPECT_EQ(ItemArt::RarityColor(data::GameItemsType::Legendary), *engine::Color::Parse("#FFD858FF"));
}

}  // namespace
}  // namespace game::management
