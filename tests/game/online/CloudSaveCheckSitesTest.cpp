// The places that ask the cloud save to push what changed: a purchase's bookkeeping, the golden wheel's
// result and a won battle's rewards each start a quick pass and restart the periodic cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"
#include "game/battle/BattleEndTestSupport.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/data/PlayerManager.h"
#include "game/online/OnlineServices.h"
#include "game/online/SaveGameManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/shop/LuckySpinTestSupport.h"
#include "platform/DeviceDouble.h"
#include "support/GameServiceServer.h"

namespace game::online {
namespace {

// Shows that events which change the player's rows lead to an early upload, by two signs: the
// periodic routine becomes a different task, and the changed tables' names reach the loopback
// service. Both fixtures prepare the device and the server before the scene, then make the online
// services and link the account. A test clears the change marks, remembers the current task,
// triggers the event, then advances past the quick pass's delay and settles before it reads the
// posts.
constexpr const char* kSetConfig = "/GameService/SetConfigServlet";

// A linked, logged-in account on a loopback game service, as a finished log-in leaves the row.
void LinkTo(::test::GameServiceServer& server) {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // An existing row is edited in place, so code already holding it sees the linked account too.
  if (!players->_playerSaveLoginDBModel)
    players->_playerSaveLoginDBModel = players->GetPlayerSaveLoginDBModel();
  data::PlayerSaveLoginDBModel& row = *players->_playerSaveLoginDBModel;
  row.fbId = "fb-9";
  row.userId = server.AddAccount("fb-9");
  row.sessionKey = "session-0";
  row.login = 1;
}

// The running periodic pass, to tell whether a check restarted it.
std::shared_ptr<engine::detail::RoutineTask> Cycle() {
  // The caller holds a shared pointer, which keeps the old task's memory from being reused; a
  // different pointer therefore proves a different task.
  return SaveGameTavrelManager::Instance->sysnDataWithServer.task().lock();
}

std::vector<std::string> Uploads(const ::test::GameServiceServer& server) {
  std::vector<std::string> names;
  for (const ::test::ServicePost& post : server.PostsTo(kSetConfig)) names.push_back(post.Field("keyName"));
  return names;
}

bool Uploaded(const ::test::GameServiceServer& server, const std::string& table) {
  const std::vector<std::string> names = Uploads(server);
  return std::find(names.begin(), names.end(), table) != names.end();
}

void Settle(engine::TestHost& host) {
  // A failed ASSERT leaves only this function; the calling test goes on to its own checks.
  ASSERT_TRUE(host.StepUntil(
      [] {
        return engine::net::PendingRequests() == 0 &&
               SaveGameManager::Instance->mSaveState != SaveGameManager::SaveState::Begining;
      },
      10.0));
  host.Step(2);
}

void ClearMarks() {
  // The binding is a reference, so this clears the marks in the manager's own table and not in a
  // copy.
  for (auto& [name, changed] : SaveGameTavrelManager::Instance->listTableDataName) changed = false;
}

class CloudSaveCheckSitesTest : public shop::test::LuckySpinFixture {
 public:
  void SetUp() override {
    platform::Device::Set(std::make_unique<platform::DeviceDouble>());
    // The game is pointed at the loopback service before OnlineServices::Make creates the objects
    // that talk to it.
    server_.Configure();
    shop::test::LuckySpinFixture::SetUp();
    OnlineServices::Make();
    host().Step();
    LinkTo(server_);
  }

  ::test::GameServiceServer server_;
};

TEST_F(CloudSaveCheckSitesTest, APurchaseAndTheGoldenWheelsResultEachStartAQuickPass) {
  shop::LuckySpinWheel& wheel = OpenGolden();
  // Nothing of the player's progress waits from before.
  ClearMarks();
  // Taken just before the click, so that a later difference comes from the purchase.
  const auto before = Cycle();

  store_->answer = platform::StoreAnswer::Approve;
  ASSERT_TRUE(host().Click(shop::test::kGolden + "/Panel/ButtonBuy"));
  ASSERT_TRUE(wheel.isWheel);
  const auto afterPurchase = Cycle();
  EXPECT_NE(before, afterPurchase) << "the purchase's bookkeeping checked the cloud save";
  host().Advance(SaveGameTavrelManager::kQuickPassSeconds + 0.1);
  Settle(host());
  EXPECT_TRUE(Uploaded(server_, "PlayerDataModel"))
      << "the paid prize's player row went up in the quick pass";

  // Part of the spin has already passed during the quick pass, so a full spin's length plus half a
  // second is sure to outlast it.
  host().Advance(shop::LuckySpinWheel::kSpinSeconds + 0.5);
  EXPECT_FALSE(wheel.isWheel);
  // Compared with the task seen after the purchase, not the first one, as the purchase alone would
  // already make those differ.
  EXPECT_NE(afterPurchase, Cycle()) << "the wheel's result checked the cloud save again";
}

class CloudSaveAfterAWinTest : public battle::battle_end::BattleEndTest {
 protected:
  void SetUp() override {
    platform::Device::Set(std::make_unique<platform::DeviceDouble>());
    server_.Configure();
    battle::battle_end::BattleEndTest::SetUp();
    OnlineServices::Make();
    host().Step();
    LinkTo(server_);
  }

  ::test::GameServiceServer server_;
};

TEST_F(CloudSaveAfterAWinTest, TheRowsOfAWonBattleGoUpInItsQuickPass) {
  Player().zoneID = 1;
  Player().stageID = 4;
  Select(1, 5, data::LevelMode::Easy);
  StartBattle();
  // Cleared after the battle has started, so marks left by the set-up or the start can't account
  // for the uploads checked below.
  ClearMarks();
  const auto before = Cycle();
  battle::GamePopupInGameController::GetInstance()->ShowPopupWin();
  // No frame has run since the popup call, so the restart happened inside ShowPopupWin.
  EXPECT_NE(before, Cycle()) << "the win's record checked the cloud save";
  // The extra tenth of a second carries the clock past the quick pass's delay instead of stopping
  // right on it.
  host().Advance(SaveGameTavrelManager::kQuickPassSeconds + 0.1);
  Settle(host());
  EXPECT_TRUE(Uploaded(server_, "GameStageDBModel"));
  EXPECT_TRUE(Uploaded(server_, "PlayerDataModel"));
}

}  // namespace
}  // namespace game::online
