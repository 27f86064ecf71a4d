/*
 * Drives AudioManager through its SDL back end and compares the outcome with what SDL_mixer itself
 * reports. The fixture writes two generated clips under a temporary Sounds folder and makes its
 * parent the resource root, so clips are found by bare name. The tests cover effects, the music
 * stream and the freeing of cached clips.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/audio/PlaceholderTone.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/io/AssetCaches.h"
#include "engine/io/Resources.h"
#include "support/TempDir.h"

namespace engine::audio {
namespace {

namespace fs = std::filesystem;

// Runs on SDL's "dummy" audio driver: the mixer really plays, into no speaker.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = stonewatch::test::MakeTempDir("stonewatch-sdlaudio");
    fs::create_directories(root_ / "Sounds");
    PlaceholderTone::Write(root_ / "Sounds" / "Open box.wav", "Open box", 1.0f);
    PlaceholderTone::Write(root_ / "Sounds" / "HomeMusic.wav", "HomeMusic", 5.0f);
    Resources::SetRoot(root_);
    // Set before a test calls UseSdlBackend, so the device is opened on the dummy driver.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioManager::Reset();
  }
  void TearDown() override {
    // The back end is dropped before the root is cleared and the files are deleted.
    AudioManager::Reset();
    Resources::SetRoot({});
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(SdlAudioBackendTest, PlaysEffectsAndDrivesTheMusicStream) {
  ASSERT_TRUE(AudioManager::UseSdlBackend());
  EXPECT_EQ(nullptr, AudioManager::Null());

  EXPECT_TRUE(AudioManager::PlaySoundAtPosition("Open box", 3.0f, 0.0f, 0.8f));
  // Channel -1 asks for the number of voices playing on all channels.
  EXPECT_EQ(1, Mix_Playing(-1));
  // Capturing keeps whatever the failed lookup prints out of the test output.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(AudioManager::PlaySound("missing one"));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(1, Mix_Playing(-1)) << "a missing clip starts no voice";
  AudioManager::StopAllSounds();
  EXPECT_EQ(0, Mix_Playing(-1));

  AudioManager::SetPlaylistVolume(0.5f);
  AudioManager::StartPlaylist("HomeMusic");
  EXPECT_EQ(1, Mix_PlayingMusic());
  // Passing -1 reads the volume without changing it. MIX_MAX_VOLUME is 128, so 0.5 should read
  // back as 64.
  EXPECT_EQ(MIX_MAX_VOLUME / 2, Mix_VolumeMusic(-1));
  AudioManager::PausePlaylist();
  // SDL_mixer still counts paused music as playing, so the pause is checked with its own query.
  EXPECT_EQ(1, Mix_PausedMusic());
  AudioManager::ResumePlaylist();
  EXPECT_EQ(0, Mix_PausedMusic());
  AudioManager::StopAllPlaylists();
  EXPECT_EQ(0, Mix_PlayingMusic());
}

TEST_F(SdlAudioBackendTest, ReleasingFreesTheClipsNoVoiceIsPlaying) {
  ASSERT_TRUE(AudioManager::UseSdlBackend());
  // The counts below are exact, so the caches are emptied before the clip is loaded.
  AssetCaches::UnloadUnusedAssets();
  AssetCaches::UnloadUnusedAssets();  // whatever earlier code left in the other caches
  ASSERT_TRUE(AudioManager::PlaySound("Open box"));
  EXPECT_EQ(0, AssetCaches::UnloadUnusedAssets()) << "a clip that is playing stays";
  EXPECT_EQ(1, Mix_Playing(-1));
  AudioManager::StopAllSounds();
  EXPECT_EQ(1, AssetCaches::UnloadUnusedAssets()) << "the clip no voice plays is freed";
  EXPECT_EQ(0, AssetCaches::UnloadUnusedAssets());
  EXPECT_TRUE(AudioManager::PlaySound("Open box")) << "a freed clip is read again";
  EXPECT_EQ(1, Mix_Playing(-1));
  AudioManager::Reset();  // the back end goes: releasing no longer reaches it
  EXPECT_EQ(0, AssetCaches::UnloadUnusedAssets());
}

}  // namespace
}  // namespace engine::audio
