#include "game/online/PlayerSaveModel.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "game/data/PlayerManager.h"
#include "game/online/Key.h"
#include "game/online/SaveGameController.h"

namespace game::online {
namespace {

// The service sends its values as JSON texts or as JSON numbers, so every value is read as its text.
// Any other kind (null, an object, ...) counts as absent.
std::optional<std::string> TextOf(const nlohmann::json& answer, const char* name) {
  const auto found = answer.find(name);
  if (found == answer.end()) return std::nullopt;
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number()) return found->dump();
  return std::nullopt;
}

// The text as a 32-bit integer (blanks around it allowed); nothing when it is not one.
std::optional<int32_t> ParseInt32(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void PlayerSaveModel::ParseData(const nlohmann::json& answer) {
  if (!answer.is_object()) throw std::invalid_argument("game service: a log-in answer is not a JSON object");
  if (auto sessionKey = TextOf(answer, Key::SESSION_KEY)) SessionKey = std::move(*sessionKey);
  if (auto userId = TextOf(answer, Key::USER_ID)) UserId = std::move(*userId);
  if (const auto userNew = TextOf(answer, Key::USER_NEW)) UserNew = ParseInt32(*userNew) == 1;

  data::PlayerManager* players = data::PlayerManager::GetInstance();
  if (!players->_playerSaveLoginDBModel)
    players->_playerSaveLoginDBModel = players->GetPlayerSaveLoginDBModel();
  data::PlayerSaveLoginDBModel& row = *players->_playerSaveLoginDBModel;
  row.sessionKey = SessionKey;
  row.userId = UserId;
  row.login = 1;
  players->SavePlayerSaveLoginDBModel();

  SaveGameController::onLoginChanged.Raise();
}

}  // namespace game::online
