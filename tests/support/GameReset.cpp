#include "support/GameReset.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "engine/net/WebRequest.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/SingletonHolder.h"
#include "platform/Adverts.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/HostedAuth.h"
#include "platform/GamesServices.h"
#include "platform/HostedBackend.h"
#include "platform/LocalNotifications.h"
#include "platform/HostedDatabase.h"
#include "platform/PlatformSignIn.h"
#include "platform/PushService.h"
#include "platform/SocialNetwork.h"
#include "platform/Store.h"

namespace stonewatch::test {

void ResetGame() {
  // The queued writes go first, so the managers they hold are let go of with the singletons below.
  game::services::MainThreadDispatcher::ClearQueue();
  // Every singleton, registration, static hook and table of the game: each listed itself when it came
  // to exist. The new launch's data first (`DropGameSingletons`), then the rest of the run.
  game::services::ResetRegistry::ResetAll();

  // The engine's and the platform's state, which the game's list does not hold.
  engine::Resources::SetRoot({});
  engine::AppData::Reset();
  engine::Clock::Reset();
  engine::audio::AudioManager::Reset();
  engine::Log::SetEnabled(true);
  engine::net::WebRequest::SetDefaultTimeout(0);
  platform::Device::Set(nullptr);
  platform::Analytics::Set(nullptr);
  platform::HostedBackend::Set(nullptr);
  platform::PushService::Set(nullptr);
  platform::SocialNetwork::Set(nullptr);
  platform::PlatformSignIn::Set(nullptr);
  platform::AdUnitAdverts::Set(nullptr);
  platform::PlacementAdverts::Set(nullptr);
  platform::Store::Set(nullptr);
  // Sign-in: the hosted backend's authentication.
  platform::HostedAuth::Set(nullptr);
  // Notifications and platform leaderboards:
  platform::LocalNotifications::Set(nullptr);
  platform::GamesServices::Set(nullptr);
  // Hosted database mirror: the realtime database goes back to the local file store.
  platform::HostedDatabase::Set(nullptr);
}

GameReset::GameReset() { ResetGame(); }

GameReset::~GameReset() { ResetGame(); }

}  // namespace stonewatch::test
