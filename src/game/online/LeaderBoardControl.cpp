/*
 * Holds back a score unless the player is signed in, the value reaches a set minimum and it is not
 * below the highest one so far. `Start` takes the instance slot, may begin the sign-in and loads
 * the highest values from the stored preferences; the three post methods then check and raise
 * them. Sign-in is asynchronous: `mAuthenticating` is held from the request until its answer, and
 * `ShowLeaderBoard` passes the opening of the screen along as the step to run after success.
 */
#include "game/online/LeaderBoardControl.h"

#include <charconv>
#include <cstdlib>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/Device.h"
#include "platform/GamesServices.h"

namespace game::online {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using Holder = services::ComponentHolder<LeaderBoardControl>;

// Below these a value says nothing: level 1 is where everyone starts, and so on.
constexpr int32_t kLowestLevel = 2;
constexpr int32_t kLowestStar = 1;
constexpr int64_t kLowestCombatPower = 2;

bool Online() {
  return platform::Device::Get().InternetReachability() != platform::NetworkReachability::NotReachable;
}

// Combat power is 64 bits wide and kept as text, while the other two bests are plain ints. The
// whole text must be one number: "1500" gives 1500, but "15x", a blank text or a value past 64
// bits gives 0, which leaves the floor to `kLowestCombatPower`.
int64_t StoredCombatPower() {
  const std::string text = PlayerPrefs::GetString(PlayerPreferDefined::topCombatPower, "0");
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// The boards whose missing id has been told this run.
struct ToldBoards {
  std::set<std::string> settings;
};
services::ResetOnNewRun<ToldBoards> toldBoards;

}  // namespace

LeaderBoardControl* LeaderBoardControl::GetInstance() { return Holder::Get(); }

void LeaderBoardControl::Start() {
  Holder::Held() = this;
  engine::DontDestroyOnLoad(gameObject());
  if (Online() && sAutoAuthenticate.value) {
    // Cleared before the request, so a component started later in the same run does not sign in by
    // itself again; a start while offline leaves it set.
    sAutoAuthenticate.value = false;
    Authenticate();
  }
  // The bests the game service took are the floor: nothing lower is worth a post.
  mHighestPostedLevel = PlayerPrefs::GetInt(PlayerPreferDefined::topLevel, 0);
  mHighestPostedStar = PlayerPrefs::GetInt(PlayerPreferDefined::topStar, 0);
  mHighestPostedCombatPower = StoredCombatPower();
}

bool LeaderBoardControl::Authenticated() const { return platform::GamesServices::Get().IsAuthenticated(); }

void LeaderBoardControl::Authenticate() { SignIn({}); }

void LeaderBoardControl::SignIn(std::function<void()> then) {
  platform::GamesServices& services = platform::GamesServices::Get();
  // An ignored call also drops `then`: a tap on the leaderboard while a sign-in is under way opens
  // nothing when that sign-in ends.
  if (services.IsAuthenticated() || mAuthenticating) {
    engine::Log::Info("Ignoring repeated call to Authenticate().");
    return;
  }
  services.Activate({.debugLog = true, .savedGames = true});
  // Set ahead of the request, since an answer given at once would otherwise clear the flag first
  // and leave it stuck at true.
  mAuthenticating = true;
  engine::ObjectRef<LeaderBoardControl> self(this);
  services.Authenticate([self, then = std::move(then)](bool success) {
    if (LeaderBoardControl* control = self.Get()) control->mAuthenticating = false;
    engine::Log::Info(success ? "games services: signed in" : "games services: sign-in failed");
    if (success && then) then();
  });
}

std::string LeaderBoardControl::BoardId(const char* setting) {
  const char* value = std::getenv(setting);
  if (value != nullptr && *value != '\0') return value;
  if (toldBoards.settings.insert(setting).second)
    engine::Log::Info(std::string("games services: ") + setting + " is not set; that board gets no scores");
  return {};
}

void LeaderBoardControl::PostHighLevel(int32_t level) {
  // Equal values pass: with 10 posted, 9 is dropped but 10 goes out again, so a failed post can be
  // repeated.
  if (!Authenticated() || level < kLowestLevel || level < mHighestPostedLevel) return;
  const std::string board = BoardId(kLevelBoardSetting);
  if (board.empty()) return;
  // Raised only once a board id is known, and before the result arrives; a failure does not lower
  // it.
  mHighestPostedLevel = level;
  platform::GamesServices::Get().ReportScore(level, board, [](bool success) {
    engine::Log::Info(success ? "PostHighLevel success" : "PostHighLevel failed");
  });
}

void LeaderBoardControl::PostHighStar(int32_t star) {
  if (!Authenticated() || star < kLowestStar || star < mHighestPostedStar) return;
  const std::string board = BoardId(kStarBoardSetting);
  if (board.empty()) return;
  mHighestPostedStar = star;
  platform::GamesServices::Get().ReportScore(star, board, {});
}

void LeaderBoardControl::PostHighCombatPower(int64_t combatPower) {
  if (!Authenticated() || combatPower < kLowestCombatPower || combatPower < mHighestPostedCombatPower) return;
  const std::string board = BoardId(kCombatPowerBoardSetting);
  if (board.empty()) return;
  mHighestPostedCombatPower = combatPower;
  platform::GamesServices::Get().ReportScore(combatPower, board, {});
}

void LeaderBoardControl::ShowLeaderBoard() {
  if (!Online()) return;
  if (Authenticated()) {
    platform::GamesServices::Get().ShowLeaderboardUI();
    return;
  }
  SignIn([] { platform::GamesServices::Get().ShowLeaderboardUI(); });
}

}  // namespace game::online
