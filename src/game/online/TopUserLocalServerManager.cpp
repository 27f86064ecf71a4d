/*
 * Posts scores to the game service and tells the caller once whether each was accepted. The three
 * public senders pick a type and go through `Send`, which turns away a logged-out player before
 * `SendTopUser` checks address, key and user id, posts the form and reads the status. The manager
 * is either made on demand by `GetInStance` or registers itself in `Start`; both use the same
 * holder.
 */
#include "game/online/TopUserLocalServerManager.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "game/data/PlayerManager.h"
#include "game/online/GameServicePost.h"
#include "game/online/Request.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameManager.h"
#include "game/services/SingletonHolder.h"

namespace game::online {
namespace {

using Holder = services::ComponentHolder<TopUserLocalServerManager>;

// The answer comes from outside: it goes into the log as one line of printable text, cut short.
std::string LoggableAnswer(const std::string& text) {
  // Cut before the scan, so a huge answer costs no more than the limit: 1500 bytes become 1024
  // plus "...".
  std::string shown = text.substr(0, TopUserLocalServerManager::kMaxLoggedAnswer);
  for (char& c : shown) {
    // The cast is needed because `iscntrl` is undefined for negative values, which bytes above 127
    // become where `char` is signed.
    if (std::iscntrl(static_cast<unsigned char>(c))) c = ' ';
  }
  if (text.size() > shown.size()) shown += "...";
  return shown;
}

// Each missing piece of the set-up is told once a run, not at every post.
struct Told {
  bool offline = false;
  bool noKey = false;
  bool noUser = false;
};
services::ResetOnNewRun<Told> told;

void TellOnce(bool& done, const std::string& line) {
  if (done) return;
  done = true;
  engine::Log::Info(line);
}

}  // namespace

TopUserLocalServerManager* TopUserLocalServerManager::GetInStance() {
  if (!Holder::Held()) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    // Registered right here, so a second call before `Start` finds this manager instead of making
    // another; `Start` then meets itself and stays.
    Holder::Held() = object->AddComponent<TopUserLocalServerManager>();
    engine::DontDestroyOnLoad(object);
  }
  return Holder::Get();
}

TopUserLocalServerManager* TopUserLocalServerManager::instance() { return Holder::Get(); }

void TopUserLocalServerManager::Start() {
  if (Holder::Held() && Holder::Held() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Holder::Held() = this;
}

bool TopUserLocalServerManager::IsLoggedIn() {
  const data::PlayerManager* players = data::PlayerManager::GetInstance();
  return players != nullptr && players->_playerSaveLoginDBModel != nullptr &&
         players->_playerSaveLoginDBModel->login > 0;
}

engine::RoutineHandle TopUserLocalServerManager::SendTopUserLevel(int64_t level, Answered answered) {
  return Send(kTypeLevel, level, std::move(answered));
}

engine::RoutineHandle TopUserLocalServerManager::SendTopUserStar(int64_t totalStar, Answered answered) {
  return Send(kTypeStar, totalStar, std::move(answered));
}

engine::RoutineHandle TopUserLocalServerManager::SendTopUserCombatPower(int64_t combatPower,
                                                                        Answered answered) {
  return Send(kTypeCombatPower, combatPower, std::move(answered));
}

engine::RoutineHandle TopUserLocalServerManager::Send(int type, int64_t point, Answered answered) {
  if (!IsLoggedIn()) {
    // The caller is told before `Send` returns, so the callback can run before the caller holds
    // the handle.
    if (answered) answered(false);
    return {};
  }
  return StartRoutine(SendTopUser(type, point, std::move(answered)));
}

engine::Routine TopUserLocalServerManager::SendTopUser(int type, int64_t point, Answered answered) {
  // Whatever ends the post, the caller hears of it once: a post that ends early, or is stopped with
  // its object, was not taken.
  struct Outcome {
    Answered answered;
    // The callback is moved out and cleared before it is called, so the destructor, or a call from
    // inside the callback, finds nothing left to tell.
    void Tell(bool accepted) {
      Answered tell = std::move(answered);
      answered = nullptr;
      if (tell) tell(accepted);
    }
    // Covers each early `co_return` below, and also a routine destroyed while it waits for the
    // answer.
    ~Outcome() { Tell(false); }
  } outcome{std::move(answered)};
  std::string url = SaveGameConfig::URL_POST_SCORE();
  // The checks run in order and the first failure ends the post, so at most one missing piece is
  // logged per attempt.
  if (url.empty()) {
    TellOnce(told.offline, "sendTopUser: scores are not posted: " + SaveGameConfig::OfflineReason());
    co_return;
  }
  if (Request::MAC_Key().empty()) {
    TellOnce(told.noKey, "sendTopUser: no signing key is set for the game service; scores are not posted");
    co_return;
  }
  const std::string userId = SaveGameController::PlayerSave.UserId;
  if (userId.empty()) {
    // A score without a user id can't be put to anyone's name.
    TellOnce(told.noUser, "sendTopUser: the game-service log-in has no user id; scores are not posted");
    co_return;
  }
  RequestForm form = Request::SendTopUser(userId, type, point);
  engine::net::WebRequest post = GameServicePost::Post(url, form);
  const engine::net::WebResponse& answer = co_await post;
  if (answer.transportError) co_return;
  engine::Log::Info(" sendTopUser: ==> " + LoggableAnswer(answer.body));
  // With exceptions off, a malformed body gives a discarded value instead of throwing through the
  // routine.
  const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
  // An empty optional never equals 0, so an answer without a readable status counts as refused.
  outcome.Tell(AnswerStatus(body) == 0);
}

}  // namespace game::online
