// The places that ask the cloud save to push what changed: a purchase's bookkeeping and the golden
// wheel's result each start a quick pass and restart the periodic cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"
#include "game/data/PlayerManager.h"
#include "game/online/OnlineServices.h"
#include "game/online/SaveGameManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/shop/LuckySpinTestSupport.h"
#include "platform/DeviceDouble.h"
#include "support/GameServiceServer.h"

namespace game::online {
namespace {

constexpr const char* kSetConfig = "/GameService/SetConfigServlet";

class CloudSaveCheckSitesTest : public shop::test::LuckySpinFixture {
 public:
  void SetUp() override {
    platform::Device::Set(std::make_unique<platform::DeviceDouble>());
    server_.Configure();
    shop::test::LuckySpinFixture::SetUp();
    OnlineServices::Make();
    host().Step();
    scheduler_ = SaveGameTavrelManager::Instance;
    data::PlayerManager* players = data::PlayerManager::GetInstance();
    if (!players->_playerSaveLoginDBModel)
      players->_playerSaveLoginDBModel = players->GetPlayerSaveLoginDBModel();
    data::PlayerSaveLoginDBModel& row = *players->_playerSaveLoginDBModel;
    row.fbId = "fb-9";
    row.userId = server_.AddAccount("fb-9");
    row.sessionKey = "session-0";
    row.login = 1;
  }

  // The running periodic pass, to tell whether a check restarted it.
  std::shared_ptr<engine::detail::RoutineTask> Cycle() const {
    return scheduler_->sysnDataWithServer.task().lock();
  }

  std::vector<std::string> Uploads() const {
    std::vector<std::string> names;
    for (const ::test::ServicePost& post : server_.PostsTo(kSetConfig))
      names.push_back(post.Field("keyName"));
    return names;
  }

  void Settle() {
    ASSERT_TRUE(host().StepUntil(
        [] {
          return engine::net::PendingRequests() == 0 &&
                 SaveGameManager::Instance->mSaveState != SaveGameManager::SaveState::Begining;
        },
        10.0));
    host().Step(2);
  }

  ::test::GameServiceServer server_;
  SaveGameTavrelManager* scheduler_ = nullptr;
};

TEST_F(CloudSaveCheckSitesTest, APurchaseAndTheGoldenWheelsResultEachStartAQuickPass) {
  shop::LuckySpinWheel& wheel = OpenGolden();
  // Nothing of the player's progress waits from before.
  for (auto& [name, changed] : scheduler_->listTableDataName) changed = false;
  const auto before = Cycle();

  store_->answer = platform::StoreAnswer::Approve;
  ASSERT_TRUE(host().Click(shop::test::kGolden + "/Panel/ButtonBuy"));
  ASSERT_TRUE(wheel.isWheel);
  const auto afterPurchase = Cycle();
  EXPECT_NE(before, afterPurchase) << "the purchase's bookkeeping checked the cloud save";
  host().Advance(SaveGameTavrelManager::kQuickPassSeconds + 0.1);
  Settle();
  std::vector<std::string> uploads = Uploads();
  EXPECT_NE(uploads.end(), std::find(uploads.begin(), uploads.end(), "PlayerDataModel"))
      << "the paid prize's player row went up in the purchase's quick pass";

  host().Advance(shop::LuckySpinWheel::kSpinSeconds + 0.5);
  EXPECT_FALSE(wheel.isWheel);
  EXPECT_NE(afterPurchase, Cycle()) << "the wheel's result checked the cloud save again";
}

}  // namespace
}  // namespace game::online
