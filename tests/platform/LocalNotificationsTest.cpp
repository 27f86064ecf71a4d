/*
 * Checks how notifications are recorded in the local file, and that the file scheduler and the
 * double refuse the same bad input. Tests send through the scheduler in use and read back with the
 * static ReadPending, so the file is what links the two. Until a double is set, the scheduler in
 * use is the one that writes the file. Reminder supplies a valid notification, which the tests
 * vary or spoil.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/LocalNotifications.h"
#include "platform/LocalNotificationsDouble.h"
#include "platform/LocalNotificationsFile.h"
#include "support/FileModes.h"
#include "support/GameTest.h"

namespace platform {
namespace {

using namespace std::chrono;

class LocalNotificationsTest : public stonewatch::test::GameTest {};

// Builds a notification whose text is hard to store: two blanks in a row, a four-byte UTF-8
// character, quotes and a line break. Since the file holds one record per line, an unescaped line
// break would cut the record in two.
LocalNotification Reminder(int id, const std::string& data = "") {
  LocalNotification notification;
  notification.id = id;
  notification.title = "Red  Alert \xF0\x9F\x94\xA5";
  notification.body = "Come back \"now\"\nplease";
  // A local clock time without a zone. Hour, minute and second have one digit each, so the file
  // must pad them: 9, 5 and 7 become "09:05:07".
  notification.deliveryTime = local_days(year(2026) / 12 / 31) + hours(9) + minutes(5) + seconds(7);
  notification.channelId = "game_channel10";
  notification.data = data;
  return notification;
}

TEST_F(LocalNotificationsTest, TheLocalFileRecordsWhatIsPendingAndCancelAllEmptiesIt) {
  LocalNotifications& scheduler = LocalNotifications::Get();
  EXPECT_TRUE(LocalNotificationsFile::ReadPending().empty());  // no file yet
  scheduler.Send(Reminder(2, R"({"Coins":30000,"Gem":10})"));
  LocalNotification second = Reminder(10);
  // Sets fields that Reminder leaves alone, so the comparison below also covers them with values
  // of their own.
  second.reschedule = true;
  second.badge = 3;
  second.smallIcon = "icon_small";
  scheduler.Send(second);
  EXPECT_EQ((std::vector<LocalNotification>{Reminder(2, R"({"Coins":30000,"Gem":10})"), second}),
            LocalNotificationsFile::ReadPending());
  EXPECT_EQ("600", stonewatch::test::ModeOf(LocalNotificationsFile::FilePath()));

  std::ifstream in(LocalNotificationsFile::FilePath());
  std::string first;
  std::getline(in, first);
  EXPECT_NE(std::string::npos, first.find(R"("deliveryTime":"2026-12-31T09:05:07")")) << first;

  scheduler.CancelAll();
  EXPECT_TRUE(LocalNotificationsFile::ReadPending().empty());
  // Emptying the file must not loosen its mode.
  EXPECT_EQ("600", stonewatch::test::ModeOf(LocalNotificationsFile::FilePath()));
  scheduler.Send(Reminder(11));
  EXPECT_EQ(std::vector<LocalNotification>{Reminder(11)}, LocalNotificationsFile::ReadPending());
}

TEST_F(LocalNotificationsTest, ALineThatIsNotOursIsReportedWithItsNumber) {
  LocalNotifications::Get().Send(Reminder(2));
  std::ofstream(LocalNotificationsFile::FilePath(), std::ios::app) << "{\"id\":3}\n";
  try {
    LocalNotificationsFile::ReadPending();
    FAIL() << "a broken line was read";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string::npos, std::string(error.what()).find("line 2")) << error.what();
  }
}

TEST_F(LocalNotificationsTest, ANotificationWithoutChannelOrWithBrokenDataIsRefusedByEveryScheduler) {
  LocalNotification noChannel = Reminder(2);
  noChannel.channelId.clear();
  // The first is refused for its empty channel alone, as empty data is accepted elsewhere in these
  // tests. The second has a channel, but its data is JSON cut short.
  const std::vector<LocalNotification> bad = {noChannel, Reminder(3, "{\"Coins\":")};
  auto local = std::make_unique<LocalNotificationsFile>();
  auto dbl = std::make_unique<LocalNotificationsDouble>();
  for (const LocalNotification& notification : bad) {
    EXPECT_THROW(local->Send(notification), std::invalid_argument) << notification.id;
    EXPECT_THROW(dbl->Send(notification), std::invalid_argument) << notification.id;
  }
  EXPECT_TRUE(LocalNotificationsFile::ReadPending().empty());
  EXPECT_TRUE(dbl->sent.empty());
}

TEST_F(LocalNotificationsTest, TheDoubleKeepsPendingAndSentApartAndStandsInThroughSet) {
  auto owned = std::make_unique<LocalNotificationsDouble>();
  // Set takes the ownership, so the plain pointer is taken before the move to look inside the
  // double afterwards.
  LocalNotificationsDouble* dbl = owned.get();
  LocalNotifications::Set(std::move(owned));
  LocalNotifications::Get().Send(Reminder(2));
  LocalNotifications::Get().CancelAll();
  LocalNotifications::Get().Send(Reminder(3));
  EXPECT_EQ(1, dbl->cancelAllCount);
  // Cancelling clears what is pending but not the record of what was sent: after 2, cancel, 3,
  // only 3 is pending while both count as sent.
  EXPECT_EQ(std::vector<LocalNotification>{Reminder(3)}, dbl->pending);
  EXPECT_EQ(2u, dbl->sent.size());
  // No file appeared, so the calls did reach the double.
  EXPECT_FALSE(std::filesystem::exists(LocalNotificationsFile::FilePath()));
}

}  // namespace
}  // namespace platform
