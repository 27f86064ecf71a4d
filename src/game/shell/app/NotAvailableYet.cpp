#include "game/shell/app/NotAvailableYet.h"

#include "engine/core/Log.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"

namespace game::shell {
namespace {

int openOffers = 0;

}  // namespace

void NotAvailableYet(const std::string& what) {
  engine::Log::Error(what + " not available yet");
  if (OfferedByTheGame::Active()) return;
  // Without the app-wide controller (a scene tested on its own) there is no alert to show it in; a
  // bare one made here would have no popups either.
  if (!MainController::Exists()) return;
  MainController::GetInstance()->ShowAlert("", services::Lang::getInstance()->getString(kNotAvailableYetKey));
}

OfferedByTheGame::OfferedByTheGame() { ++openOffers; }

OfferedByTheGame::~OfferedByTheGame() { --openOffers; }

bool OfferedByTheGame::Active() { return openOffers > 0; }

}  // namespace game::shell
