/*
 * Pins the month-first, 24-hour text form of dates and times and how strictly each reader treats
 * its input. ParseDate and ParseDateTime refuse the variations tried here, while
 * ParseStoredDateTime also takes an unpadded 12-hour form and a bare date.
 */
#include <gtest/gtest.h>

#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/TimeText.h"

namespace game::data {
namespace {

using testing::LocalTime;

TEST(TimeTextTest, WritesTheInvariantForms) {
  auto t = LocalTime(2026, 3, 7, 9, 5, 4);
  EXPECT_EQ(TimeText::FormatDateTime(t), "03/07/2026 09:05:04");
  EXPECT_EQ(TimeText::FormatDate(t), "03/07/2026");
  EXPECT_EQ(TimeText::ParseDateTime("03/07/2026 09:05:04"), t);
  EXPECT_EQ(TimeText::ParseDate("03/07/2026"), LocalTime(2026, 3, 7, 0, 0, 0));
  EXPECT_EQ(TimeText::StartOfDay(t), LocalTime(2026, 3, 7, 0, 0, 0));
}

TEST(TimeTextTest, ExactReadersRefuseOtherTexts) {
  // The texts fail for different reasons: missing padding, a short year, month 13, days that the
  // month lacks, a trailing space or other separators.
  for (const char* text : {"", "3/7/2026", "03/07/26", "13/01/2026", "02/30/2026", "02/29/2025",
                           "03/07/2026 ", "03-07-2026", "tomorrow"}) {
    EXPECT_FALSE(TimeText::ParseDate(text)) << text;
  }
  EXPECT_TRUE(TimeText::ParseDate("02/29/2028"));
  EXPECT_FALSE(TimeText::ParseDateTime("03/07/2026 24:00:00"));
  EXPECT_FALSE(TimeText::ParseDateTime("03/07/2026"));
}

TEST(TimeTextTest, StoredCountdownStartsReadInEitherForm) {
  EXPECT_EQ(TimeText::ParseStoredDateTime("03/07/2026 21:30:00"), LocalTime(2026, 3, 7, 21, 30, 0));
  EXPECT_EQ(TimeText::ParseStoredDateTime("3/7/2026 9:30:00 PM"), LocalTime(2026, 3, 7, 21, 30, 0));
  // Twelve is the special hour: 12:15 AM is 00:15, while 12:15 PM stays 12:15.
  EXPECT_EQ(TimeText::ParseStoredDateTime("3/7/2026 12:15:00 AM"), LocalTime(2026, 3, 7, 0, 15, 0));
  EXPECT_EQ(TimeText::ParseStoredDateTime("3/7/2026 12:15:00 PM"), LocalTime(2026, 3, 7, 12, 15, 0));
  EXPECT_EQ(TimeText::ParseStoredDateTime("03/07/2026"), LocalTime(2026, 3, 7, 0, 0, 0));
  // Hour 13 is refused once a PM marker is present.
  EXPECT_FALSE(TimeText::ParseStoredDateTime("3/7/2026 13:15:00 PM"));
  EXPECT_FALSE(TimeText::ParseStoredDateTime(""));
}

}  // namespace
}  // namespace game::data
