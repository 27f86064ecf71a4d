/*
 * Answers sign-ins from an environment setting and keeps the process's one sign-in object behind a
 * mutex. Both kinds of sign-in build their answer in LocalResult, which reads the setting afresh
 * each time and applies the configuration stored last, so Configure has to come before the sign-in
 * it should affect.
 */
#include "platform/PlatformSignIn.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

struct Slot {
  std::mutex mutex;
  std::unique_ptr<PlatformSignIn> signIn;
};

Slot& Current() {
  static Slot slot;
  return slot;
}

bool IsAccountId(const std::string& id) {
  // isalnum is undefined for negative values, which a plain char can hold; taking each character
  // as unsigned char avoids that. all_of is true for an empty range, hence the separate test for
  // an empty id.
  return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '_';
  });
}

PlatformSignInResult LocalResult(const PlatformSignInConfiguration& configuration) {
  PlatformSignInResult result;
  if (std::optional<PlatformUser> user = PlatformSignInLocal::ConfiguredUser()) {
    result.status = PlatformSignInStatus::Succeeded;
    if (!configuration.requestIdToken || configuration.useGameSignIn) user->idToken.clear();
    result.user = std::move(user);
  } else {
    result.status = PlatformSignInStatus::Failed;
    result.errors.push_back(std::string("not signed in: no platform account is configured (") +
                            PlatformSignInLocal::kUserSetting + "=\"id:name\")");
  }
  return result;
}

}  // namespace

PlatformSignIn& PlatformSignIn::Get() {
  Slot& slot = Current();
  std::lock_guard lock(slot.mutex);
  if (!slot.signIn) slot.signIn = std::make_unique<PlatformSignInLocal>();
  return *slot.signIn;
}

void PlatformSignIn::Set(std::unique_ptr<PlatformSignIn> signIn) {
  Slot& slot = Current();
  std::unique_ptr<PlatformSignIn> old;
  {
    std::lock_guard lock(slot.mutex);
    old = std::move(slot.signIn);
    slot.signIn = std::move(signIn);
  }
  // Destroyed outside the lock: a double joins its workers, whose completions may call `Get()`.
  old.reset();
}

std::optional<PlatformUser> PlatformSignInLocal::ConfiguredUser() {
  const char* setting = std::getenv(kUserSetting);
  if (!setting) return std::nullopt;
  const std::string text = setting;
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  // The split is at the first colon, so the name may hold more of them: "ann-7:Ann: Lee" gives the
  // id "ann-7" and the name "Ann: Lee", while "ann-7:" is accepted with an empty name.
  PlatformUser user{text.substr(0, colon), text.substr(colon + 1), {}};
  if (!IsAccountId(user.userId)) return std::nullopt;
  user.idToken = "local-id-token-" + user.userId;
  return user;
}

void PlatformSignInLocal::SignIn(Completion completion) {
  if (completion) completion(LocalResult(configuration_));
}

void PlatformSignInLocal::SignInSilently(Completion completion) {
  if (completion) completion(LocalResult(configuration_));
}

}  // namespace platform
