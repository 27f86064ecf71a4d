/*
 * Checks the generated tone clips first as raw bytes, then through SDL's WAV reader and SDL_mixer.
 * The first two tests work on the string that Wav returns; the last uses Write to put files in a
 * temporary folder and loads them under the dummy audio driver.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/audio/PlaceholderTone.h"
#include "support/TempDir.h"

namespace engine::audio {
namespace {

namespace fs = std::filesystem;

TEST(PlaceholderToneTest, WritesAPcmWaveThatSdlReads) {
  const std::string bytes = PlaceholderTone::Wav("button_click", 0.3f);
  // A plain PCM WAV header takes 44 bytes, so a longer string holds sample data too. It must stop
  // the test here: substr(8, 4) throws on a string shorter than 8 bytes.
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_EQ("RIFF", bytes.substr(0, 4));
  EXPECT_EQ("WAVE", bytes.substr(8, 4));

  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 lets SDL close the stream itself. The sample buffer is SDL's own allocation and goes
  // back through SDL_FreeWAV.
  ASSERT_NE(nullptr, SDL_LoadWAV_RW(in, 1, &spec, &buffer, &length)) << SDL_GetError();
  EXPECT_EQ(PlaceholderTone::kSampleRate, spec.freq);
  EXPECT_EQ(1, spec.channels);
  EXPECT_EQ(AUDIO_S16LSB, spec.format);
  // SDL gives the length in bytes. The sample count is cut to a whole number, then doubled for
  // 16-bit mono.
  EXPECT_EQ(static_cast<Uint32>(0.3f * PlaceholderTone::kSampleRate) * 2, length);
  bool audible = false;
  for (Uint32 i = 0; i + 1 < length; i += 2) {
    int16_t sample;
    std::memcpy(&sample, buffer + i, 2);
    audible = audible || sample > 1000 || sample < -1000;
  }
  EXPECT_TRUE(audible);
  SDL_FreeWAV(buffer);
}

TEST(PlaceholderToneTest, SameNameGivesTheSameBytesAndNamesDiffer) {
  EXPECT_EQ(PlaceholderTone::Wav("Gnom die", 0.3f), PlaceholderTone::Wav("Gnom die", 0.3f));
  EXPECT_NE(PlaceholderTone::Wav("Gnom die", 0.3f), PlaceholderTone::Wav("wolf die", 0.3f));
  EXPECT_NE(PlaceholderTone::Wav("rock_impact_small_hit_01", 0.3f),
            PlaceholderTone::Wav("rock_impact_small_hit_02", 0.3f));
  EXPECT_EQ(PlaceholderTone::Wav("HomeMusic", 4.0f), PlaceholderTone::Wav("HomeMusic", 4.0f));
  // A length of zero is raised to kMinSeconds.
  EXPECT_EQ(PlaceholderTone::Wav("x", 0.0f).size(),
            PlaceholderTone::Wav("x", PlaceholderTone::kMinSeconds).size());
}

TEST(PlaceholderToneTest, MixerLoadsWrittenFilesAsEffectsAndAsMusic) {
  const fs::path folder = stonewatch::test::MakeTempDir("stonewatch-tone");
  PlaceholderTone::Write(folder / "You Win (5).wav", "You Win (5)", 0.3f);
  PlaceholderTone::Write(folder / "InGameMusic.wav", "InGameMusic", 3.0f);

  // SDL reads the driver name when audio starts, so this comes before the init call.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO)) << SDL_GetError();
  ASSERT_EQ(0, Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024)) << Mix_GetError();
  Mix_Chunk* chunk = Mix_LoadWAV((folder / "You Win (5).wav").c_str());
  EXPECT_NE(nullptr, chunk) << Mix_GetError();
  Mix_Music* music = Mix_LoadMUS((folder / "InGameMusic.wav").c_str());
  EXPECT_NE(nullptr, music) << Mix_GetError();
  // The checks above let the test go on after a failed load, hence the null tests. Both are freed
  // while the mixer is still open.
  if (chunk) Mix_FreeChunk(chunk);
  if (music) Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace engine::audio
