#include "game/online/FireBaseHandler.h"

namespace game::online {

services::ResetOnNewRun<engine::Event<FireBaseHandler::LoginType, bool, const std::string&>>
    FireBaseHandler::OnLoginFirebaseListener;
services::ResetOnNewRun<engine::Event<FireBaseHandler::LoginType, bool, const std::string&>>
    FireBaseHandler::OnconnectAccountListener;
services::ResetOnNewRun<engine::Event<const platform::HostedUser&>> FireBaseHandler::OnAuthStateChangedListener;

}  // namespace game::online
