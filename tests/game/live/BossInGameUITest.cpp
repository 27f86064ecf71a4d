// The boss-hunter battle header: the boss's name, portrait and stars, and the draw of the skills the
// boss uses in the battle, on the shipped bosses and skills.

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/live/BossHunterAsset.h"
#include "game/live/BossHunterTestSupport.h"
#include "game/live/BossInGameUI.h"
#include "game/live/BossSkillCellUI.h"
#include "game/services/Lang.h"

namespace game::live {
namespace {

class BossInGameUITest : public test::BossHunterFixture {
 public:
  void SetUp() override {
    BossHunterFixture::SetUp();
    // The enemies' skeletons, as the battle scene registers them.
    enemies::EnemyTemplates::Register();
    shipped_ = bosses().skillList;
  }

  /// The header built on a new battle's canvas and started, for the boss `bossID` at `level` using
  /// `numbSkill` skills drawn from `pool`.
  BossInGameUI* Header(int bossID, int level, int numbSkill, const data::SkillList& pool) {
    ChooseBoss(bossID, level);
    ChosenLevel().numbSkill = numbSkill;
    bosses().skillList = pool;
    engine::GameObject* canvas = StartBattle();
    engine::GameObject* root = BossHunterScreens::BuildBattleHeader(canvas->transform());
    host().Step();
    return root->GetComponent<BossInGameUI>();
  }

  /// The first `count` shipped skills.
  data::SkillList Pool(size_t count) const {
    return data::SkillList(shipped_.begin(), shipped_.begin() + static_cast<std::ptrdiff_t>(count));
  }

  static std::vector<bool> SlotsShown(const BossInGameUI& header) {
    std::vector<bool> shown;
    for (const auto& slot : header.listSkill) shown.push_back(slot->gameObject()->activeSelf());
    return shown;
  }

  static data::SkillList DrawnSkills(const BossInGameUI& header) { return header.curBossHunter->skillList; }

  static std::vector<int> Drawn(const BossInGameUI& header) {
    std::vector<int> ids;
    for (const auto& skill : header.curBossHunter->skillList) ids.push_back(skill->skillID);
    return ids;
  }

  data::SkillList shipped_;
};

TEST_F(BossInGameUITest, NamesTheBossAndShowsOneSlotPerSkillItUses) {
  struct Case {
    int numbSkill;
    std::vector<bool> shown;
  };
  const Case cases[] = {{0, {false, false, false, false}},
                        {1, {true, false, false, false}},
                        {3, {true, true, true, false}},
                        {4, {true, true, true, true}},
                        {6, {true, true, true, true}}};
  ASSERT_GE(shipped_.size(), 5u);
  for (const Case& c : cases) {
    SCOPED_TRACE("numbSkill " + std::to_string(c.numbSkill));
    engine::Random::InitState(5);
    BossInGameUI* header = Header(22, 2, c.numbSkill, shipped_);
    EXPECT_EQ("Stone Golem", header->lblName->text);
    EXPECT_EQ(bosses().curBossHunter, header->curBossHunter);
    EXPECT_EQ(c.shown, SlotsShown(*header));
    const data::SkillList drawn = DrawnSkills(*header);
    ASSERT_EQ(std::min<size_t>(c.numbSkill, 4), drawn.size()) << "the boss uses what the slots show";
    // Each shown slot shows the skill at its place in the boss's list, and never the pool's last one.
    for (size_t slot = 0; slot < drawn.size(); ++slot) {
      const std::string id = std::to_string(drawn[slot]->skillID);
      EXPECT_EQ(services::Lang::getInstance()->getString("boss_skill_" + id),
                header->listSkill[slot]->lblName->text);
      EXPECT_NE(shipped_.back(), drawn[slot]);
    }
  }
}

TEST_F(BossInGameUITest, ThreeSkillsOfFourSlotsAreThreeDifferentSkillsInSlotOrder) {
  std::vector<uint32_t> seeds(20);
  std::iota(seeds.begin(), seeds.end(), 1u);
  for (uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::Random::InitState(seed);
    BossInGameUI* header = Header(21, 1, 3, shipped_);
    const std::vector<int> drawn = Drawn(*header);
    ASSERT_EQ(3u, drawn.size());
    EXPECT_EQ(3u, std::set<int>(drawn.begin(), drawn.end()).size());
    EXPECT_FALSE(header->listSkill[3]->gameObject()->activeSelf());
    for (size_t slot = 0; slot < 3; ++slot)
      EXPECT_EQ(services::Lang::getInstance()->getString("boss_skill_" + std::to_string(drawn[slot])),
                header->listSkill[slot]->lblName->text);
  }
}

TEST_F(BossInGameUITest, ASkillDrawnBeforeIsDrawnAgainOnlyAFewTimes) {
  // Two drawable skills: the second slot repeats the first only when four draws in a row hit it (one
  // battle in sixteen), and the third slot, once both are used, always repeats one.
  int repeats = 0;
  constexpr int kBattles = 320;
  for (uint32_t seed = 1; seed <= kBattles; ++seed) {
    engine::Random::InitState(seed);
    BossInGameUI* header = Header(21, 1, 3, Pool(3));
    const std::vector<int> drawn = Drawn(*header);
    ASSERT_EQ(3u, drawn.size());
    if (drawn[0] == drawn[1]) {
      ++repeats;
    } else {
      EXPECT_TRUE(drawn[2] == drawn[0] || drawn[2] == drawn[1]) << "seed " << seed;
    }
    for (int id : drawn) EXPECT_NE(shipped_[2]->skillID, id) << "the pool's last skill is never drawn";
  }
  EXPECT_GT(repeats, 0) << "the last of the four draws stands even when it repeats";
  EXPECT_LT(repeats, kBattles / 4) << "a repeat is drawn again";
}

TEST_F(BossInGameUITest, APoolOfFourNeverGivesItsFourthAndAPoolOfOneGivesItsOnlySkillEverywhere) {
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    for (int id : Drawn(*Header(21, 1, 4, Pool(4)))) seen.insert(id);
  }
  EXPECT_EQ((std::set<int>{shipped_[0]->skillID, shipped_[1]->skillID, shipped_[2]->skillID}), seen);

  BossInGameUI* header = Header(21, 1, 3, Pool(1));
  EXPECT_EQ((std::vector<int>(3, shipped_[0]->skillID)), Drawn(*header));
  EXPECT_EQ((std::vector<bool>{true, true, true, false}), SlotsShown(*header));
}

TEST_F(BossInGameUITest, AnEmptySkillListGivesTheBossNoSkills) {
  BossInGameUI* header = Header(21, 1, 2, {});
  EXPECT_TRUE(Drawn(*header).empty());
  EXPECT_EQ((std::vector<bool>{false, false, false, false}), SlotsShown(*header));
}

TEST_F(BossInGameUITest, TheStarsUpToTheBossLevelAreLitAndTheRestGrey) {
  for (int level : {1, 4, 9}) {
    SCOPED_TRACE("level " + std::to_string(level));
    BossInGameUI* header = Header(21, level, 1, shipped_);
    const auto& stars = header->starsObj->transform()->children();
    ASSERT_EQ(9u, stars.size());
    for (size_t i = 0; i < stars.size(); ++i) {
      const auto* star = stars[i]->gameObject()->GetComponent<engine::ui::Image>();
      const bool lit = static_cast<int>(i) < level;
      ASSERT_TRUE(star->sprite);
      EXPECT_EQ(lit ? header->starOn->color : header->starOff->color, star->sprite->color) << i;
      EXPECT_EQ(lit ? engine::Color::White() : engine::Color::FromBytes(128, 128, 128), star->color) << i;
    }
  }
}

TEST_F(BossInGameUITest, EachOpenBossShowsItsPortrait) {
  for (int bossID : {21, 22}) {
    SCOPED_TRACE(bossID);
    BossInGameUI* header = Header(bossID, 1, 1, shipped_);
    ASSERT_NE(nullptr, header->bossHunterSkeleton);
    const auto skeleton = header->bossHunterSkeleton->GetGameObjectByID(bossID);
    ASSERT_NE(nullptr, skeleton);
    EXPECT_TRUE(header->bossSkeleton->valid());
    EXPECT_EQ(skeleton->name(), header->bossSkeleton->skeletonDataName);
    EXPECT_EQ("idle", header->bossSkeleton->AnimationName());
  }
}

TEST_F(BossInGameUITest, ABossWithoutAPortraitKeepsThePortraitButGetsItsNameStarsAndSkills) {
  // A boss the portraits do not know, at level 2 with two skills.
  auto stranger = std::make_shared<data::BossHunterModel>(*bosses()._listBossModel->listBossModel.front());
  stranger->bossID = 99;
  stranger->bossName = "Stranger";
  bosses()._listBossModel->listBossModel.push_back(stranger);
  ChooseBoss(99, 2);
  ChosenLevel().numbSkill = 2;
  engine::GameObject* canvas = StartBattle();
  engine::GameObject* root = BossHunterScreens::BuildBattleHeader(canvas->transform());
  auto* header = root->GetComponent<BossInGameUI>();
  header->bossSkeleton->SetSkeletonData("MotherThorn");
  host().Step();

  EXPECT_THROW(header->bossHunterSkeleton->GetGameObjectByID(99), std::out_of_range);
  EXPECT_EQ("MotherThorn", header->bossSkeleton->skeletonDataName);
  EXPECT_TRUE(header->bossSkeleton->valid());
  EXPECT_EQ("Stranger", header->lblName->text);
  EXPECT_EQ(2u, Drawn(*header).size());
  EXPECT_EQ((std::vector<bool>{true, true, false, false}), SlotsShown(*header));
  const auto& stars = header->starsObj->transform()->children();
  EXPECT_EQ(engine::Color::White(), stars[1]->gameObject()->GetComponent<engine::ui::Image>()->color);
  EXPECT_NE(engine::Color::White(), stars[2]->gameObject()->GetComponent<engine::ui::Image>()->color);
}

TEST_F(BossInGameUITest, ThePortraitsComeFromTheEnemiesSkeletonsOfTheBossesKinds) {
  // A boss without a hunter template of its own takes the skeleton of the enemy of its id.
  data::ListBossModel list;
  for (int bossID : {23, 24, 98}) {
    auto boss = std::make_shared<data::BossHunterModel>();
    boss->bossID = bossID;
    list.listBossModel.push_back(boss);
  }
  const auto asset = BossHunterAsset::FromContent(&list);
  EXPECT_EQ("Azuhan", asset->GetGameObjectByID(23)->name());
  EXPECT_EQ("BlackHand", asset->GetGameObjectByID(24)->name());
  EXPECT_THROW(asset->GetGameObjectByID(98), std::out_of_range) << "no enemy of that id";
  // The hunter templates' bosses have theirs whatever the list holds.
  for (const auto& [bossID, templateName] : enemies::EnemyTemplates::BossHunterAssets()) {
    SCOPED_TRACE(templateName);
    EXPECT_NO_THROW(asset->GetGameObjectByID(bossID));
  }
}

TEST_F(BossInGameUITest, WithoutAChosenBossTheHeaderStaysAsBuilt) {
  bosses().curBossHunter = nullptr;
  engine::GameObject* canvas = StartBattle();
  auto* header = BossHunterScreens::BuildBattleHeader(canvas->transform())->GetComponent<BossInGameUI>();
  host().Step();
  EXPECT_EQ(nullptr, header->curBossHunter);
  EXPECT_EQ("", header->lblName->text);
  EXPECT_EQ((std::vector<bool>{false, false, false, false}), SlotsShown(*header));
}

}  // namespace
}  // namespace game::live
