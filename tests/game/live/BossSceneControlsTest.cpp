// Every control of the boss-hunter lobby, of its skill window and of its daily-limit popup answers when
// pressed, each opened the way a player opens it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossSceneTestSupport.h"
#include "support/ControlSweep.h"

namespace game::live::test {
namespace {

using stonewatch::test::SweepControls;
using stonewatch::test::SweptScreen;

class BossSceneControlsTest : public BossLobbyFixture {
 public:
  /// The lobby of a player at the daily limit with gems for a reset and videos left.
  engine::GameObject* OpenAtLimit() {
    OpenLobby(4, 0, [](data::PlayerDataModel& row) {
      row.vipLevel = 1;
      row.bossHunterDaily = online::RemoteSettingSaveGame::GetInstance()->bossHunterDaily;
      row.numbAdsBossHunter = 0;
      row.diamond = 500;
    });
    return host().Find("/Canvas");
  }
};

TEST_F(BossSceneControlsTest, EveryControlOfTheLobbyAnswers) {
  UnlockUpTo(0, 2);
  const std::vector<std::string> pressed =
      SweepControls(host(), SweptScreen{"BossScene",
                                        [this] {
                                          OpenLobby();
                                          return host().Find("/Canvas");
                                        },
                                        1.5,
                                        [this](const std::string& path) {
                                          // The icon of the boss shown is on already.
                                          return path == "/Canvas/BossIcons/Icon0";
                                        }});
  EXPECT_GE(pressed.size(), 9u) << "back, skills, four icons, next, the higher level and play";
}

TEST_F(BossSceneControlsTest, EveryControlOfTheSkillWindowAnswers) {
  const std::vector<std::string> pressed =
      SweepControls(host(), SweptScreen{"PopupListBossSkill", [this] {
                                          OpenLobby();
                                          EXPECT_TRUE(host().Click(kLobby + "ButtonSkills"));
                                          host().Advance(1.0);
                                          return host().Find(kSkillWindow.substr(0, kSkillWindow.size() - 1));
                                        }});
  EXPECT_EQ(2u, pressed.size());
}

TEST_F(BossSceneControlsTest, EveryControlOfTheLimitPopupAnswers) {
  const std::vector<std::string> pressed =
      SweepControls(host(), SweptScreen{"PopupBossHunterMaxDaily", [this] {
                                          OpenAtLimit();
                                          EXPECT_TRUE(host().Click(kInfo + "ButtonPlay"));
                                          host().Advance(1.0);
                                          return host().Find(kLimitPopup.substr(0, kLimitPopup.size() - 1));
                                        }});
  EXPECT_EQ(4u, pressed.size()) << "close, VIP, reset and the video";
}

}  // namespace
}  // namespace game::live::test
