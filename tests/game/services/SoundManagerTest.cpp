/*
 * Checks SoundManager against the silent NullAudioBackend, which records the effects and playlist
 * starts asked of it. The tests set the switches through PlayerPrefs or directly on the manager,
 * call its play methods and read the records back. Music and effects have separate switches, and
 * isPlayMusicHome tells PlayBgMusic which playlist to start. The preferences are read when the
 * manager is made, so a stored value counts only for a manager made after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/data/records/CharacterModel.h"
#include "game/services/SoundManager.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::audio::AudioManager;

// Every test runs in a host (fresh data folder, so fresh preferences) with a fresh silent back end.
class SoundManagerTest : public stonewatch::test::GameTest {
 protected:
  static engine::audio::NullAudioBackend& Audio() { return *AudioManager::Null(); }
  // Drops the current manager first; GetInstance would otherwise return the one whose switches
  // were read before the test stored its values.
  static services::SoundManager* Fresh() {
    services::SoundManager::ResetInstance();
    return services::SoundManager::GetInstance();
  }
  // Constructed before the test body runs, so the fresh preferences are in place before the test
  // first asks for the manager.
  engine::TestHost host_;
};

TEST_F(SoundManagerTest, SwitchesReadFromPreferencesOnlyOneMeansOn) {
  struct Case {
    // False leaves the keys out of the store, to show the default; value is then used only in the
    // trace message.
    bool stored;
    int value;
    bool on;
  };
  // A missing key or exactly 1 means on. 2 and -1 are off although they are not zero, so the value
  // cannot be read as a plain truth value.
  for (const Case c : {Case{false, 0, true}, Case{true, 1, true}, Case{true, 0, false}, Case{true, 2, false},
                       Case{true, -1, false}}) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " value " << c.value);
    // Removes the keys of the previous case, so that each case starts from an empty store.
    engine::PlayerPrefs::DeleteAll();
    if (c.stored) {
      engine::PlayerPrefs::SetInt("music_enabled", c.value);
      engine::PlayerPrefs::SetInt("sound_enabled", c.value);
    }
    services::SoundManager* sound = Fresh();
    EXPECT_EQ(c.on, sound->isPlayMusic);
    EXPECT_EQ(c.on, sound->isPlaySound);
    EXPECT_FALSE(sound->isPlayMusicHome);
    EXPECT_EQ(0, sound->numbCastlAttack);
  }
  // Read once: later changes of the store reach the switches only through the settings screen.
  engine::PlayerPrefs::SetInt("sound_enabled", 1);
  // The loop ended with -1 stored, so the manager it left has effects off. No reset comes in
  // between, so the 1 just stored does not reach it.
  EXPECT_FALSE(services::SoundManager::GetInstance()->isPlaySound);
}

TEST_F(SoundManagerTest, EffectsPlayByNameAndStopWhileTheSwitchIsOff) {
  services::SoundManager* sound = services::SoundManager::GetInstance();
  engine::GameObject* enemy = engine::GameObject::Create("Enemy");
  // Gives the positioned effect something to record: Sell must carry 3 and -4, while the plain
  // effects carry no position.
  enemy->transform()->SetPosition({3.0f, -4.0f});

  sound->PlaySound(services::SoundManager::OpenBox, 0.8f);
  sound->PlaySoundAtPoint(services::SoundManager::Sell, enemy, 1.0f);
  sound->PlayButtonClick();
  ASSERT_EQ((std::vector<std::string>{"Open box", "Sell", "button_click"}), Audio().PlayedClips());
  EXPECT_FLOAT_EQ(0.8f, Audio().Sounds()[0].volume);
  EXPECT_FALSE(Audio().Sounds()[0].positioned);
  EXPECT_TRUE(Audio().Sounds()[1].positioned);
  EXPECT_FLOAT_EQ(3.0f, Audio().Sounds()[1].x);
  EXPECT_FLOAT_EQ(-4.0f, Audio().Sounds()[1].y);
  EXPECT_FLOAT_EQ(1.0f, Audio().Sounds()[2].volume);

  sound->isPlaySound = false;
  Audio().ClearRecords();
  data::CharacterModel archer;
  archer.characterTypes = data::CharacterType::Archer;
  sound->PlaySound(services::SoundManager::Buy, 1.0f);
  sound->PlaySoundAtPoint(services::SoundManager::Buy, enemy, 1.0f);
  sound->PlayButtonClick();
  sound->PlaySoundShoot(&archer, enemy);
  sound->PlaySoundEnemyDie(1, enemy);
  sound->PlaySoundCastleAttack();
  EXPECT_TRUE(Audio().PlayedClips().empty());
  // A muted hit does not advance the cycle. Had it counted, the next hit would play clip 03 and
  // not 02.
  EXPECT_EQ(0, sound->numbCastlAttack);

  // Back on: effects play again, and the castle cycle starts where it stood.
  sound->isPlaySound = true;
  sound->PlaySoundCastleAttack();
  EXPECT_EQ((std::vector<std::string>{"rock_impact_small_hit_02"}), Audio().PlayedClips());
}

TEST_F(SoundManagerTest, CastleHitsCycleSecondThirdFirst) {
  services::SoundManager* sound = services::SoundManager::GetInstance();
  // After n hits the clip number is 1 + n % 3: hit 1 gives 02, hit 2 gives 03, hit 3 gives 01.
  // Seven hits run through two full cycles and start a third.
  for (int i = 0; i < 7; ++i) sound->PlaySoundCastleAttack();
  EXPECT_EQ((std::vector<std::string>{"rock_impact_small_hit_02", "rock_impact_small_hit_03",
                                      "rock_impact_small_hit_01", "rock_impact_small_hit_02",
                                      "rock_impact_small_hit_03", "rock_impact_small_hit_01",
                                      "rock_impact_small_hit_02"}),
            Audio().PlayedClips());
  // The counter goes on rising and is not wrapped at the cycle's length.
  EXPECT_EQ(7, sound->numbCastlAttack);
  for (const auto& play : Audio().Sounds()) {
    EXPECT_FLOAT_EQ(1.0f, play.volume);
    EXPECT_FALSE(play.positioned);
  }
}

TEST_F(SoundManagerTest, DeathSoundByEnemyIdFollowsTheTable) {
  // Entry i belongs to enemy id i + 1, and ids 18 and 19 share a clip. The names are compared
  // letter by letter, so their uneven case and spelling are part of what is checked.
  const std::vector<std::string> expected = {
      "Gnom die",     "thorn die",    "Tutle die",     "wolf die",        "Vulture die",
      "Giant spider", "Gargoyle die", "Frog die",      "snake_die",       "Ghoul die",
      "Bandit die",   "harpy die",    "shadow archer", "sand warior die", "lizard_rider die",
      "Goblin die",   "Orc die",      "orc rider die", "orc rider die",   "Giant bat die"};
  services::SoundManager* sound = services::SoundManager::GetInstance();
  engine::GameObject* enemy = engine::GameObject::Create("Enemy");
  enemy->transform()->SetPosition({1.0f, 2.0f});
  for (int id = 1; id <= 20; ++id) sound->PlaySoundEnemyDie(id, enemy);
  EXPECT_EQ(expected, Audio().PlayedClips());
  for (const auto& play : Audio().Sounds()) {
    EXPECT_FLOAT_EQ(0.5f, play.volume);
    EXPECT_TRUE(play.positioned);
    EXPECT_FLOAT_EQ(2.0f, play.y);
  }

  Audio().ClearRecords();
  // Ids on both sides of the range 1 to 20, and far beyond it: the name is empty and nothing is
  // played, so an unknown enemy dies silently.
  for (int id : {0, -1, 21, 22, 29, 1000}) {
    sound->PlaySoundEnemyDie(id, enemy);
    EXPECT_EQ("", services::SoundManager::EnemyDieSound(id));
  }
  EXPECT_TRUE(Audio().PlayedClips().empty());
}

TEST_F(SoundManagerTest, ShotSoundByHeroClass) {
  services::SoundManager* sound = services::SoundManager::GetInstance();
  engine::GameObject* hero = engine::GameObject::Create("Hero");
  data::CharacterModel model;
  for (auto type : {data::CharacterType::Knight, data::CharacterType::Archer, data::CharacterType::Magic,
                    data::CharacterType::All, data::CharacterType::Material}) {
    model.characterTypes = type;
    sound->PlaySoundShoot(&model, hero);
  }
  // A null model is silent, like the types All and Material: six calls in all, but three clips
  // recorded.
  sound->PlaySoundShoot(nullptr, hero);
  EXPECT_EQ((std::vector<std::string>{"Seraph", "hero_01_attack_sfx", "frostimpact"}), Audio().PlayedClips());
  for (const auto& play : Audio().Sounds()) EXPECT_FLOAT_EQ(0.5f, play.volume);
}

TEST_F(SoundManagerTest, HomeMusicStartsOnceAndBattleMusicReplacesIt) {
  services::SoundManager* sound = services::SoundManager::GetInstance();
  // The loading routine, then the home scene: one start.
  sound->PlayBackgroundMusicOutGame();
  sound->PlayBackgroundMusicOutGame();
  EXPECT_TRUE(sound->isPlayMusicHome);
  ASSERT_EQ(1u, Audio().MusicStarts().size());
  EXPECT_EQ("HomeMusic", Audio().Music().playlist);

  // Two calls add one start, giving 2 in total: asking again for the playlist that is already
  // playing does not restart it.
  sound->PlayBackgroundMusicInGame();
  sound->PlayBackgroundMusicInGame();
  EXPECT_FALSE(sound->isPlayMusicHome);
  EXPECT_EQ(2u, Audio().MusicStarts().size());
  EXPECT_EQ("InGameMusic", Audio().Music().playlist);

  // Pause popup and continue.
  sound->PauseSound();
  EXPECT_TRUE(Audio().Music().paused);
  sound->ResumeSound();
  EXPECT_FALSE(Audio().Music().paused);
  EXPECT_TRUE(Audio().Music().playing);
}

TEST_F(SoundManagerTest, MusicSwitchOffStopsAndOnRestartsTheChosenPlaylist) {
  // 2 reads as off, and Fresh is needed for the manager to see it.
  engine::PlayerPrefs::SetInt("music_enabled", 2);
  services::SoundManager* sound = Fresh();
  ASSERT_FALSE(sound->isPlayMusic);
  // Music off since the start: scene changes neither play nor change the choice.
  sound->PlayBackgroundMusicOutGame();
  sound->PlayBackgroundMusicInGame();
  EXPECT_FALSE(sound->isPlayMusicHome);
  EXPECT_TRUE(Audio().MusicStarts().empty());
  EXPECT_FALSE(Audio().Music().playing);

  // Switched on in the settings: the battle playlist, last chosen, at half volume.
  sound->isPlayMusic = true;
  // The flag isPlayMusicHome is still false, and that makes PlayBgMusic take the battle playlist.
  sound->PlayBgMusic();
  EXPECT_EQ("InGameMusic", Audio().Music().playlist);
  EXPECT_FLOAT_EQ(0.5f, AudioManager::PlaylistVolume());

  // The battle playlist is already running, so this adds no start and the count stays at 1.
  sound->PlayBackgroundMusicInGame();
  EXPECT_EQ(1u, Audio().MusicStarts().size());
  // Set by hand to turn the choice to the home playlist without a scene change; that one plays at
  // full volume.
  sound->isPlayMusicHome = true;
  sound->PlayBgMusic();
  EXPECT_EQ("HomeMusic", Audio().Music().playlist);
  EXPECT_FLOAT_EQ(1.0f, AudioManager::PlaylistVolume());

  // Switched off: the settings stop the playlists; a paused battle is not resumed while off.
  sound->isPlayMusic = false;
  // Stopping is a call of its own, made next to the change of the switch.
  AudioManager::StopAllPlaylists();
  sound->PauseSound();
  sound->ResumeSound();
  EXPECT_FALSE(Audio().Music().playing);
  sound->PlayBackgroundMusicInGame();
  // While music is off the request is ignored as a whole: the choice stays on home, so switching
  // music on later would bring back the home playlist.
  EXPECT_TRUE(sound->isPlayMusicHome);
  EXPECT_FALSE(Audio().Music().playing);
}

TEST_F(SoundManagerTest, ResumeWaitsForTheMusicSwitch) {
  services::SoundManager* sound = services::SoundManager::GetInstance();
  sound->PlayBackgroundMusicOutGame();
  sound->PauseSound();
  sound->isPlayMusic = false;
  sound->ResumeSound();
  // The refused resume leaves the music paused and not stopped, so the same call can continue it
  // once the switch is on again.
  EXPECT_TRUE(Audio().Music().paused);
  sound->isPlayMusic = true;
  sound->ResumeSound();
  EXPECT_FALSE(Audio().Music().paused);
}

}  // namespace
}  // namespace game::shell
