/*
 * Drives PushNotificationManager against a notification double and a fixed clock, then reads back
 * what was scheduled. SetUpPushLocal cancels the old reminders and, when the switches allow it,
 * makes new ones; tests that care about the making alone call CreatePushLocal directly. Input
 * arrives through shared state, namely preferences, the player row in memory and the remote
 * settings, so it has to be set before the call. The last test follows the path from application
 * start, pause and quit to the same set-up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/online/OnlineServices.h"
#include "game/online/PushNotificationManager.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "platform/LocalNotificationsDouble.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

using engine::PlayerPrefs;
using namespace std::chrono;

// Gives a wall-clock time without a zone, the form in which delivery times are compared, so the
// expectations do not depend on the zone of the machine.
local_seconds At(int y, int mo, int d, int h, int mi, int s = 0) {
  return local_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s);
}

class PushNotificationManagerTest : public stonewatch::test::GameTest {
 public:
  // The clock stands at 20:45:10 because the odd seconds tell two rules apart: come-back reminders
  // drop them, while the offline and gift reminders keep them.
  void SetUp() override {
    auto scheduler = std::make_unique<platform::LocalNotificationsDouble>();
    scheduler_ = scheduler.get();
    platform::LocalNotifications::Set(std::move(scheduler));
    engine::Clock::SetFixed(data::testing::LocalTime(2026, 12, 30, 20, 45, 10));
    Player(3, 5, 1);
  }

  // Writes the player row in memory directly and makes it if there is none, so a loop can call
  // this again to change the same row between cases.
  static data::PlayerDataModel& Player(int zone, int stage, int loginDay) {
    auto& row = data::PlayerManager::GetInstance()->_playerdata;
    if (!row) row = std::make_shared<data::PlayerDataModel>();
    row->zoneID = zone;
    row->stageID = stage;
    row->loginDay = loginDay;
    return *row;
  }
  // The result points into `pending`, so it has to be looked up again after each set-up.
  const platform::LocalNotification* Pending(int id) const {
    for (const auto& notification : scheduler_->pending)
      if (notification.id == id) return &notification;
    return nullptr;
  }
  std::vector<int> PendingIds() const {
    std::vector<int> ids;
    for (const auto& notification : scheduler_->pending) ids.push_back(notification.id);
    return ids;
  }
  // Counts in `sent`, which keeps growing, because a cancel empties `pending` and would hide a
  // gift made by an earlier set-up.
  int GiftsSent() const {
    int count = 0;
    for (const auto& notification : scheduler_->sent) count += notification.id == 11;
    return count;
  }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  platform::LocalNotificationsDouble* scheduler_ = nullptr;
};

TEST_F(PushNotificationManagerTest, AZoneThreePlayerIsCalledBackOnEachOfTheSevenDaysAfterTheLastStart) {
  // The stored start is 09:15 while the clock says 20:45, so the 09:15 deliveries below can only
  // be derived from the stored text.
  PlayerPrefs::SetString("LastTimeOpenApp", "12/30/2026 09:15");
  PushNotificationManager::GetInstance()->SetUpPushLocal();
  struct Case {
    int id;
    std::string amounts;
    local_seconds when;
    std::string data;
  };
  // Reminder n comes n - 1 days after the start and offers n - 1 times 30,000 coins and 10 gems:
  // id 4 is three days on, 2 January, with 90,000 and 30. The text shortens amounts from 60K up,
  // while the data keeps the full number. The days also cross the end of the year.
  const std::vector<Case> cases = {
      {2, "30,000 💰 and 10 💎.", At(2026, 12, 31, 9, 15), R"({"Coins":30000,"Gem":10})"},
      {3, "60K 💰 and 20 💎.", At(2027, 1, 1, 9, 15), R"({"Coins":60000,"Gem":20})"},
      {4, "90K 💰 and 30 💎.", At(2027, 1, 2, 9, 15), R"({"Coins":90000,"Gem":30})"},
      {5, "120K 💰 and 40 💎.", At(2027, 1, 3, 9, 15), R"({"Coins":120000,"Gem":40})"},
      {6, "150K 💰 and 50 💎.", At(2027, 1, 4, 9, 15), R"({"Coins":150000,"Gem":50})"},
      {7, "180K 💰 and 60 💎.", At(2027, 1, 5, 9, 15), R"({"Coins":180000,"Gem":60})"},
      {8, "210K 💰 and 70 💎.", At(2027, 1, 6, 9, 15), R"({"Coins":210000,"Gem":70})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const platform::LocalNotification* notification = Pending(c.id);
    ASSERT_NE(nullptr, notification);
    EXPECT_EQ("Red  Alert 🔥🔥🔥", notification->title);
    EXPECT_EQ("Our kingdom was under attack, we need your help.Come back to get " + c.amounts,
              notification->body);
    EXPECT_EQ(c.when, notification->deliveryTime);
    EXPECT_EQ("game_channel10", notification->channelId);
    EXPECT_EQ(c.data, notification->data);
    EXPECT_EQ(1, notification->badge);
    EXPECT_FALSE(notification->reschedule);
    EXPECT_TRUE(notification->smallIcon.empty() && notification->largeIcon.empty());
  }
  // The same set-up adds the offline reminder, 10, and the gift reminder, 11; the comparison also
  // fixes the order.
  EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6, 7, 8, 10, 11}), PendingIds());
  EXPECT_EQ(1, scheduler_->cancelAllCount);  // the old ones go first
}

TEST_F(PushNotificationManagerTest, WithoutAStoredStartTheComeBackDaysCountFromThisMinute) {
  PushNotificationManager::GetInstance()->CreatePushLocal();
  ASSERT_NE(nullptr, Pending(2));
  EXPECT_EQ(At(2026, 12, 31, 20, 45), Pending(2)->deliveryTime);
  EXPECT_EQ(At(2027, 1, 6, 20, 45), Pending(8)->deliveryTime);

  PlayerPrefs::SetString("LastTimeOpenApp", "30/12/2026 9:15");  // not the format: counts from now too
  PushNotificationManager::GetInstance()->CreatePushLocal();
  EXPECT_EQ(At(2026, 12, 31, 20, 45), Pending(2)->deliveryTime);
}

TEST_F(PushNotificationManagerTest, TheOfflineReminderNamesSixHoursOfHalfTheOfflineRateEightHoursLater) {
  struct Case {
    int zone, stage;
    int finalStageMode;  // 0 none, 1 normal, 2 hard: how the last cleared zone's stage 10 was won
    std::string total;
  };
  // The rate is halved in whole numbers before it is multiplied by the 360 minutes of six hours.
  // With 75 that gives 37 × 360 = 13,320; multiplying first would give 13,500.
  const std::vector<Case> cases = {
      {1, 3, 0, "13,320"},   // nothing cleared: 75 / 2 = 37, × 360
      {3, 5, 0, "27,000"},   // two zones cleared: 150 / 2 × 360
      {3, 5, 1, "31,320"},   // + 25: 175 / 2 = 87
      {3, 5, 2, "36,000"},   // + 50
      {3, 10, 0, "40,320"},  // stage 10 reached counts its own zone: 225 / 2 = 112
      {11, 1, 0, "13,320"},  // outside the zones
  };
  for (const Case& c : cases) {
    // The three cases of zone 3, stage 5 share the trace number 305; the expected total in the
    // message tells them apart.
    SCOPED_TRACE(c.zone * 100 + c.stage);
    Player(c.zone, c.stage, 1);
    // Reaching stage 10 counts the current zone, otherwise the one before it: zone 3 gives 2 at
    // stage 5 and 3 at stage 10. Zone 1 at stage 3 gives 0, so there is no final stage to prepare.
    const int cleared = c.stage >= 10 ? c.zone : c.zone - 1;
    if (cleared >= 1) {
      auto stage = data::GameStageManager::GetInstance()->GetGameStage(cleared, 10);
      // Both flags are written for each case, because several cases use stage 10 of the same zone
      // and would otherwise inherit the earlier result. A hard win sets the normal flag as well.
      stage->normalMode = c.finalStageMode >= 1 ? 1 : 0;
      stage->hardMode = c.finalStageMode == 2 ? 1 : 0;
    }
    PushNotificationManager::GetInstance()->CreatePushLocal();
    const platform::LocalNotification* notification = Pending(10);
    ASSERT_NE(nullptr, notification);
    EXPECT_EQ("Offline Coins", notification->title);
    EXPECT_EQ("Your " + c.total + " 💰 is full, open game and claim it now!!", notification->body);
    // Eight hours after 20:45:10, which falls on the next day.
    EXPECT_EQ(At(2026, 12, 31, 4, 45, 10), notification->deliveryTime);
    EXPECT_EQ("game_channel20", notification->channelId);
    EXPECT_EQ("", notification->data);
  }
}

TEST_F(PushNotificationManagerTest, TheGiftReminderIsWordedByAnOddOrEvenLoginDay) {
  struct Case {
    int loginDay;
    std::string title, body;
  };
  // Odd days get the gift wording and even days the alert, with 0 counting as even; the amounts do
  // not change with the day.
  const std::vector<Case> cases = {
      {1, "Special Gift", "Come back to get 30,000 💰 and 15 💎."},
      {2, "Red  Alert 🔥🔥🔥",
       "Our kingdom was under attack, we need your help. Comeback to get 30,000 💰 and 15 💎."},
      {7, "Special Gift", "Come back to get 30,000 💰 and 15 💎."},
      {0, "Red  Alert 🔥🔥🔥",
       "Our kingdom was under attack, we need your help. Comeback to get 30,000 💰 and 15 💎."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loginDay);
    Player(3, 5, c.loginDay);
    PushNotificationManager::GetInstance()->CreatePushLocal();
    const platform::LocalNotification* notification = Pending(11);
    ASSERT_NE(nullptr, notification);
    EXPECT_EQ(c.title, notification->title);
    EXPECT_EQ(c.body, notification->body);
    EXPECT_EQ(At(2026, 12, 31, 0, 45, 10), notification->deliveryTime);
    EXPECT_EQ("game_channel30", notification->channelId);
    EXPECT_EQ(R"({"Coins":30000,"Gem":15,"PushGift":1})", notification->data);
  }
  // What is remembered is the day the reminder was made, the 30th, although its delivery four
  // hours later falls on the 31st.
  EXPECT_EQ("2026-12-30", PlayerPrefs::GetString("datePushGift"));
  EXPECT_EQ(30, PlayerPrefs::GetInt("dayPushGift"));
}

TEST_F(PushNotificationManagerTest, RemindersUnwantedOnlyCancel) {
  struct Case {
    const char* what;
    bool pushLocal;
    int notificationSwitch;
  };
  // Each case turns off one switch and leaves the other on, so either alone has to be enough to
  // stop the reminders.
  const std::vector<Case> cases = {{"remote setting off", false, 1}, {"settings switch off", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scheduler_->cancelAllCount = 0;
    scheduler_->sent.clear();
    // Puts an old reminder in place, so that the empty list below shows a cancel and not just that
    // nothing was made.
    scheduler_->pending = {platform::LocalNotification{.id = 4, .channelId = "game_channel10"}};
    // No frame is stepped in this test, so the settings object does not start and load its own
    // value over this one.
    RemoteSettingSaveGame::GetInstance()->pushLocal = c.pushLocal;
    // The preference under this key acts as the player's switch for reminders: with 0, a set-up
    // cancels and makes nothing.
    PlayerPrefs::SetInt("HIGH_FRAME_RATE", c.notificationSwitch);
    PushNotificationManager::GetInstance()->SetUpPushLocal();
    EXPECT_EQ(1, scheduler_->cancelAllCount);
    EXPECT_TRUE(scheduler_->sent.empty());
    EXPECT_TRUE(scheduler_->pending.empty());
  }
}

TEST_F(PushNotificationManagerTest, TwoSetUpsOnOneDayMakeTwoGiftRemindersWhileOnceADayIsNotAsked) {
  PushNotificationManager::GetInstance()->SetUpPushLocal();
  PushNotificationManager::GetInstance()->SetUpPushLocal();
  EXPECT_EQ(2, GiftsSent());
  // Nine are seven come-back days, the offline reminder and one gift.
  EXPECT_EQ(9u, scheduler_->pending.size());  // each set-up replaces the last

  // Once a day asked for: the same date makes none, and the pending one is cancelled with the rest.
  PlayerPrefs::SetInt("PushGift", 1);
  // The two set-ups above already stored today's date, so this one finds it equal and leaves the
  // request flag at 1.
  PushNotificationManager::GetInstance()->SetUpPushLocal();
  EXPECT_EQ(2, GiftsSent());
  EXPECT_EQ(nullptr, Pending(11));
  EXPECT_EQ(1, PlayerPrefs::GetInt("PushGift"));
}

TEST_F(PushNotificationManagerTest, OnceADayComparesWholeDatesNotTheDayOfTheMonth) {
  struct Case {
    const char* what;
    std::string storedDate;
    int storedDay;
    engine::Clock::TimePoint now;
    bool made;
  };
  // The stored day is 30 in each row, so a comparison of days alone would also turn down the rows
  // a month and a year later.
  const std::vector<Case> cases = {
      {"same date", "2026-12-30", 30, data::testing::LocalTime(2026, 12, 30, 23, 59), false},
      {"next day", "2026-12-30", 30, data::testing::LocalTime(2026, 12, 31, 0, 1), true},
      {"same day a month later", "2026-11-30", 30, data::testing::LocalTime(2026, 12, 30, 20), true},
      {"same day a year later", "2025-12-30", 30, data::testing::LocalTime(2026, 12, 30, 20), true},
      {"an older build's day of the month alone", "", 30, data::testing::LocalTime(2026, 12, 30, 20), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Clock::SetFixed(c.now);
    // Set again for each case, because making a gift puts the flag back to 0, while a refusal
    // leaves it at 1.
    PlayerPrefs::SetInt("PushGift", 1);
    PlayerPrefs::SetString("datePushGift", c.storedDate);
    PlayerPrefs::SetInt("dayPushGift", c.storedDay);
    const int before = GiftsSent();
    PushNotificationManager::GetInstance()->CreatePushLocal();
    EXPECT_EQ(c.made ? before + 1 : before, GiftsSent());
    EXPECT_EQ(c.made ? 0 : 1, PlayerPrefs::GetInt("PushGift"));
  }
}

TEST_F(PushNotificationManagerTest, TheStartWritesTheOpenTimeAndPausingOrQuittingSetsTheRemindersUp) {
  OnlineServices::Make();
  EXPECT_EQ("12/30/2026 20:45", PlayerPrefs::GetString("LastTimeOpenApp"));
  host_.Advance(0.1f);
  EXPECT_TRUE(scheduler_->sent.empty());

  // Moves the clock away from the start, so that a come-back time counted from the pause would
  // show as 22:00.
  engine::Clock::SetFixed(data::testing::LocalTime(2026, 12, 30, 22, 0));
  host_.SetApplicationPaused(true);
  ASSERT_NE(nullptr, Pending(2));
  EXPECT_EQ(At(2026, 12, 31, 20, 45), Pending(2)->deliveryTime);  // from the start, not the pause
  EXPECT_EQ(1, scheduler_->cancelAllCount);
  host_.SetApplicationPaused(false);
  EXPECT_EQ(1, scheduler_->cancelAllCount);

  OnlineServices::Make();  // a later call is no new start
  EXPECT_EQ("12/30/2026 20:45", PlayerPrefs::GetString("LastTimeOpenApp"));
  // With the switch off, quitting still runs the set-up: the cancel count rises to 2 and nothing
  // new is left pending.
  PlayerPrefs::SetInt("HIGH_FRAME_RATE", 0);
  host_.app().onApplicationQuit.Raise();
  EXPECT_EQ(2, scheduler_->cancelAllCount);
  EXPECT_TRUE(scheduler_->pending.empty());
}

}  // namespace
}  // namespace game::online
