#include "game/live/TopUserTypeUI.h"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Text.h"
#include "game/live/PopupTopUserUI.h"
#include "game/live/TopCellUI.h"
#include "game/online/GameServicePost.h"
#include "game/online/Key.h"
#include "game/online/Request.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/shell/app/MainController.h"

namespace game::live {
namespace {

constexpr float kLoadPause = 0.1f;
constexpr float kOverlayLinger = 0.25f;
// The answer goes into the log as one line of printable text, cut short.
constexpr size_t kMaxLoggedAnswer = 512;

// A value of the answer as text: the service sends numbers as JSON numbers or as numeric texts.
std::string TextOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

// The status as a 32-bit integer; throws on anything else, as reading the answer fails then.
int StatusOf(const nlohmann::json& value) {
  const std::string text = TextOf(value);
  int status = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), status);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("leaderboard answer: the status is not a whole number");
  return status;
}

std::string LoggableAnswer(const std::string& text) {
  std::string shown = text.substr(0, kMaxLoggedAnswer);
  for (char& c : shown)
    if (std::iscntrl(static_cast<unsigned char>(c))) c = ' ';
  if (text.size() > shown.size()) shown += "...";
  return shown;
}

}  // namespace

void TopUserTypeUI::OnEnable() {
  StopRoutine(loadTopuserEnumerator);
  loadTopuserEnumerator = StartRoutine(LoadTopUser());
  if (engine::ui::Text* label = lblRank.Get()) label->text = rank;
}

void TopUserTypeUI::OnDisable() { StopRoutine(loadTopuserEnumerator); }

engine::Routine TopUserTypeUI::LoadTopUser() {
  // The fetch belongs to the popup, so switching tabs while it runs does not end it.
  PopupTopUserUI* popup = popupTopUserUI.Get();
  engine::Component* owner = popup ? static_cast<engine::Component*>(popup) : this;
  // A fetch of an empty tab answers the popup's request too, so coming back to the tab within the
  // same opening asks no more.
  bool* reload = popup ? &popup->ReloadFlag(topUserType) : nullptr;
  if (listTopUserModel.empty() || (reload && *reload)) {
    if (reload) *reload = false;
    owner->StartRoutine(GetTopUserFromSever());
  }
  co_await engine::Wait(kLoadPause);
}

engine::Routine TopUserTypeUI::GetTopUserFromSever() {
  ShowLoading(true);
  co_await engine::NextFrame();
  for (const engine::ObjectRef<TopCellUI>& cell : listTopCell)
    if (cell) cell->gameObject()->SetActive(false);

  const std::string url = online::SaveGameConfig::URL_GET_TOP_USER();
  if (url.empty() || !online::SaveGameConfig::IsConfigured()) {
    // Offline for the service: nothing can be asked, which the player reads as a failed request.
    engine::Log::Info("TopUser: " + online::SaveGameConfig::OfflineReason());
    ShowLoading(false);
    ShowAlert();
    co_return;
  }
  const online::RequestForm form = online::Request::GetTopUser(online::SaveGameController::PlayerSave.UserId,
                                                               static_cast<int>(topUserType));
  engine::net::WebRequest request = online::GameServicePost::Post(url, form);
  const engine::net::WebResponse& answer = co_await request;
  if (answer.transportError) {
    ShowLoading(false);
    ShowAlert();
    co_return;
  }
  engine::Log::Info("TopUser: ==> " + LoggableAnswer(answer.body));
  ProgressDataTopUser(answer.body);
  co_await engine::Wait(kOverlayLinger);
  ShowLoading(false);
}

void TopUserTypeUI::ProgressDataTopUser(std::string dataJson) {
  // Whatever fails while reading ends the reading without a word: the rows read so far stay.
  try {
    const nlohmann::json answer = nlohmann::json::parse(dataJson);
    if (!answer.is_object()) return;
    const auto status = answer.find(online::Key::STATUS);
    if (status == answer.end() || StatusOf(*status) != 0) {
      ShowAlert();
      return;
    }
    listTopUserModel.clear();
    const auto list = answer.find(online::Key::KEY_LIST);
    if (list == answer.end() || !list->is_array()) throw std::invalid_argument("leaderboard answer: no list");
    for (size_t i = 0; i < list->size(); ++i) {
      online::TopUserModel row;
      row.PasterData((*list)[i]);
      listTopUserModel.push_back(row);
      if (i >= listTopCell.size()) continue;
      if (TopCellUI* cell = listTopCell[i].Get()) {
        cell->gameObject()->SetActive(true);
        cell->SetTopUserData(row);
      }
    }
    const auto yourRank = answer.find(online::Key::KEY_YOUR_RANK);
    if (yourRank != answer.end()) {
      if (engine::ui::Text* label = lblRank.Get()) {
        rank = TextOf(*yourRank);
        label->text = rank;
      }
    }
  } catch (const std::exception& error) {
    engine::Log::Info(std::string("TopUser: the answer stops being readable: ") + error.what());
  }
}

void TopUserTypeUI::ShowLoading(bool shown) {
  if (engine::GameObject* overlay = popupLoading.Get()) overlay->SetActive(shown);
}

void TopUserTypeUI::ShowAlert() {
  if (shell::MainController* app = shell::MainController::GetInstance()) app->ShowAlert("", kErrorText);
}

}  // namespace game::live
