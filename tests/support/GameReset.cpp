#include "support/GameReset.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStats.h"
#include "game/battle/HeroDPSDebug.h"
#include "game/battle/HeroStatManager.h"
#include "game/campaign/QuestProgressCounters.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/DataService.h"
#include "game/data/records/MapManager.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/live/BossHunterManager.h"
#include "game/live/DailyEventManager.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/online/TopUserManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/SoundManager.h"
#include "game/services/SpriteSheets.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/app/GameUIManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/SplashController.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/components/GameTouchScreen.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/BonusPackManager.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/PackBonusManager.h"
#include "game/shop/SaleOffManager.h"
#include "game/shop/UserDetailManager.h"
#include "game/shop/admanager.h"
#include "platform/Adverts.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/HostedBackend.h"
#include "platform/PushService.h"
#include "platform/SocialNetwork.h"
#include "support/GameSingletons.h"

namespace stonewatch::test {

void ResetGame() {
  // The queued writes go first, so the managers they hold are let go of with the singletons below.
  game::services::MainThreadDispatcher::ClearQueue();
  DropGameSingletons();
  game::shop::LootBoxManager::SetDataService(nullptr);
  game::shop::BlackMarketManager::ResetInstance();
  game::data::MapManager::ResetInstance();
  game::services::Lang::ResetInstance();
  game::services::SoundManager::ResetInstance();
  game::services::MPHelper::SetCulture({});
  game::services::SpriteSheets::Clear();
  game::online::SaveGameTavrelManager::Instance = nullptr;

  game::data::PlayerManager::onLoginRowLoaded = {};
  game::data::GamePrefabsManager::findItemWithId = {};
  game::data::GamePrefabsManager::findLootBoxWithId = {};
  game::data::DataService::SetLog({});
  game::campaign::QuestProgressCounters::updateNewClaimable = {};
  game::shell::ButtonSound::showButtonFX = {};
  game::shell::BaseGameController::appCalls = {};
  game::data::ScreenRefresh::Clear();

  engine::Resources::SetRoot({});
  engine::AppData::Reset();
  engine::Clock::Reset();
  engine::audio::AudioManager::Reset();
  platform::Device::Set(nullptr);
  game::shell::DetailGameItemController::findBlackMarketItem = {};
  game::data::GameItemManager::ResetInstance();
  game::shell::GameTouchScreen::Instance = nullptr;
  platform::Analytics::Set(nullptr);
  game::shell::MainController::ResetInstance();
  game::shell::GameUIManager::ResetInstance();
  platform::HostedBackend::Set(nullptr);
  platform::PushService::Set(nullptr);
  platform::SocialNetwork::Set(nullptr);
  game::shell::SplashController::ResetStatics();
  engine::Log::SetEnabled(true);
  game::shop::SaleOffManager::ResetInstance();
  game::live::DailyEventManager::ResetInstance();
  game::enemies::EnemyBulf::GetInstance()->ResetBulf();
  game::battle::GamePlayController::ResetInstance();
  game::battle::InGameAreaClick::ResetInstance();
  game::battle::HeroStatManager::GetInstance()->totolDamage = 0;
  game::enemies::EnemyTemplates::Clear();
  game::battle::GameStats::ResetInstance();
  game::battle::HeroDPSDebug::ResetInstance();
  game::online::TopUserManager::ResetInstance();
  game::online::SaveGameController::PlayerSave = {};
  game::shop::UserDetailManager::ResetInstance();
  game::shop::PackBonusManager::ResetInstance();
  game::shop::BonusPackManager::ResetInstance();
  game::live::BossHunterManager::ResetInstance();
  platform::AdUnitAdverts::Set(nullptr);
  platform::PlacementAdverts::Set(nullptr);
  game::shop::admanager::claimForTests = {};
}

GameReset::GameReset() { ResetGame(); }

GameReset::~GameReset() { ResetGame(); }

}  // namespace stonewatch::test
