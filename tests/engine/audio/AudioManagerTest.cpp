/*
 * Plays sounds and playlists through the static AudioManager and reads back what the null back end
 * recorded, so no sound device is needed. SetUp writes short generated tones into a temporary
 * folder, makes that folder the resource root and resets the manager. Clips are then found by file
 * name as in the game. Manager and root are shared by all tests, which is why TearDown puts both
 * back before it deletes the folder. Song changes take two steps: the back end is told that a song
 * finished, and the manager acts on it at its next Update.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PlaceholderTone.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "support/TempDir.h"

namespace engine::audio {
namespace {

namespace fs = std::filesystem;

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = stonewatch::test::MakeTempDir("stonewatch-audio");
    fs::create_directories(root_ / "Sounds");
    // These are the clips that exist; any other name counts as missing. The file name without its
    // ending is the name to play.
    for (const char* name :
         {"button_click", "Gnom die", "hit_a", "hit_b", "hit_c", "HomeMusic", "song_1", "song_2"}) {
      PlaceholderTone::Write(root_ / "Sounds" / (std::string(name) + ".wav"), name, 0.1f);
    }
    Resources::SetRoot(root_);
    AudioManager::Reset();
  }
  void TearDown() override {
    AudioManager::Reset();
    Resources::SetRoot({});
    fs::remove_all(root_);
  }
  // Valid only while the null back end is in use, since the pointer is dereferenced directly; the
  // first test asserts that it is there.
  NullAudioBackend& Null() { return *AudioManager::Null(); }

  fs::path root_;
};

TEST_F(AudioManagerTest, NullBackEndRecordsWhatWasPlayed) {
  ASSERT_NE(nullptr, AudioManager::Null());
  EXPECT_TRUE(AudioManager::PlaySound("button_click"));
  EXPECT_TRUE(AudioManager::PlaySound("Gnom die", 0.5f));
  EXPECT_TRUE(AudioManager::PlaySound("button_click", 3.0f));

  EXPECT_EQ((std::vector<std::string>{"button_click", "Gnom die", "button_click"}), Null().PlayedClips());
  EXPECT_EQ("button_click", Null().LastClip());
  EXPECT_EQ(2, Null().CountOf("button_click"));
  // The second play, "Gnom die" at half volume. It went through PlaySound, which takes no
  // position, so it must not be marked as positioned.
  const SoundPlay& gnoll = Null().Sounds()[1];
  EXPECT_EQ(0.5f, gnoll.volume);
  EXPECT_FALSE(gnoll.positioned);
  EXPECT_EQ(root_ / "Sounds" / "Gnom die.wav", gnoll.file);
  EXPECT_EQ(1.0f, Null().Sounds()[2].volume) << "volume is kept within 0..1";
}

TEST_F(AudioManagerTest, NullBackEndKeepsTheNewestPlaysAndCountsEveryOne) {
  // A headless game plays for hours: the record stops growing, the counts stay exact.
  constexpr size_t kKept = NullAudioBackend::kKeptPlays;
  // Kept even so that the plays that drop out end on a "hit_b". The loops also need kKept +
  // kBeyond to be even: only then do both clips get the same count and does the last play fall on
  // "hit_b".
  constexpr size_t kBeyond = 10;
  AudioManager::PlaySound("Gnom die");
  for (size_t i = 0; i < kKept + kBeyond; ++i) AudioManager::PlaySound(i % 2 == 0 ? "hit_a" : "hit_b");

  // kKept + 11 sounds were played, so 11 have gone: "Gnom die" and the loop's indices 0 to 9. The
  // oldest one left is index 10, a "hit_a".
  ASSERT_EQ(kKept, Null().Sounds().size());
  EXPECT_EQ(kKept, Null().PlayedClips().size());
  // The first play and the next `kBeyond` went; the oldest kept is the one played after them.
  EXPECT_EQ(kBeyond % 2 == 0 ? "hit_a" : "hit_b", Null().Sounds().front().clip);
  EXPECT_EQ("hit_b", Null().LastClip());
  EXPECT_EQ(1, Null().CountOf("Gnom die")) << "a play no longer kept still counts";
  EXPECT_EQ(static_cast<int>((kKept + kBeyond) / 2), Null().CountOf("hit_a"));
  EXPECT_EQ(static_cast<int>((kKept + kBeyond) / 2), Null().CountOf("hit_b"));

  // Playlist starts are kept in a record of their own with the same limit.
  for (size_t i = 0; i < kKept + kBeyond; ++i) AudioManager::StartPlaylist(i % 2 == 0 ? "song_1" : "song_2");
  ASSERT_EQ(kKept, Null().MusicStarts().size());
  EXPECT_EQ("song_2", Null().MusicStarts().back().playlist);

  Null().ClearRecords();
  EXPECT_TRUE(Null().Sounds().empty());
  EXPECT_TRUE(Null().MusicStarts().empty());
  EXPECT_EQ(0, Null().CountOf("Gnom die"));
  AudioManager::PlaySound("hit_a");
  EXPECT_EQ(1, Null().CountOf("hit_a")) << "counts start again after a clear";
}

TEST_F(AudioManagerTest, PositionedSoundsPanBySideAndFadeWithDistance) {
  AudioManager::SetListenerPosition(0.0f, 0.0f);
  struct Case {
    float x, y;
    float volume, pan;
  };
  // All cases ask for volume 0.5. The pans fit the x offset divided by 12: 6 gives 0.5 and -12
  // gives -1. At distance 26 half of the volume is left, 0.25. At 50 it is 0, yet the call still
  // returns true and the play is recorded.
  const Case cases[] = {
      {0.0f, 0.0f, 0.5f, 0.0f},     // at the listener
      {6.0f, 0.0f, 0.5f, 0.5f},     // right half of the screen
      {-12.0f, 0.0f, 0.5f, -1.0f},  // far left
      {0.0f, 26.0f, 0.25f, 0.0f},   // halfway between full volume and silence
      {0.0f, -50.0f, 0.0f, 0.0f},   // out of hearing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_TRUE(AudioManager::PlaySoundAtPosition("hit_a", c.x, c.y, 0.5f));
    const SoundPlay& play = Null().Sounds().back();
    EXPECT_TRUE(play.positioned);
    EXPECT_EQ(c.x, play.x);
    EXPECT_EQ(c.y, play.y);
    EXPECT_FLOAT_EQ(c.volume, play.volume);
    EXPECT_FLOAT_EQ(c.pan, play.pan);
  }
  // With the listener moved to x = 6, a sound at x = 6 is straight ahead; measured from the origin
  // its pan would be 0.5.
  AudioManager::SetListenerPosition(6.0f, 0.0f);
  AudioManager::PlaySoundAtPosition("hit_a", 6.0f, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(0.0f, Null().Sounds().back().pan) << "pan is measured from the listener";
}

TEST_F(AudioManagerTest, SoundGroupsPickTheirClips) {
  // Next mode goes through the clips in order and wraps round, so the fourth play is "hit_a"
  // again.
  AudioManager::AddSoundGroup("castle_hit", {"hit_a", "hit_b", "hit_c"}, SoundGroupMode::Next, 0.5f);
  for (int i = 0; i < 4; ++i) AudioManager::PlaySound("castle_hit", 1.0f);
  EXPECT_EQ((std::vector<std::string>{"hit_a", "hit_b", "hit_c", "hit_a"}), Null().PlayedClips());
  EXPECT_EQ("castle_hit", Null().Sounds()[0].group);
  EXPECT_EQ(0.5f, Null().Sounds()[0].volume) << "the group's volume scales the one asked for";

  Null().ClearRecords();
  // No mode is given, so the clips are drawn at random. The draw uses the engine's Random, which
  // is why seeding it fixes the sequence.
  AudioManager::AddSoundGroup("any_hit", {"hit_a", "hit_b", "hit_c"});
  Random::InitState(3);
  for (int i = 0; i < 60; ++i) AudioManager::PlaySound("any_hit");
  // A copy, because ClearRecords below empties the back end's own list.
  const std::vector<std::string> first = Null().PlayedClips();
  // 60 plays over three clips leave ample room for each to come up, and the fixed seed keeps the
  // outcome the same on each run.
  for (const char* clip : {"hit_a", "hit_b", "hit_c"}) EXPECT_GT(Null().CountOf(clip), 0) << clip;

  Null().ClearRecords();
  Random::InitState(3);
  for (int i = 0; i < 60; ++i) AudioManager::PlaySound("any_hit");
  EXPECT_EQ(first, Null().PlayedClips()) << "a seeded run picks the same clips";
}

TEST_F(AudioManagerTest, MissingClipIsSilentWithOneWarningPerName) {
  // Capturing has to start before the first call, as a name is warned about only the first time.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(AudioManager::PlaySound("You Win (5)"));
  EXPECT_FALSE(AudioManager::PlaySound("You Win (5)"));
  EXPECT_FALSE(AudioManager::PlaySoundAtPosition("You Win (5)", 1.0f, 1.0f));
  EXPECT_FALSE(AudioManager::PlaySound("../../etc/passwd"));
  EXPECT_FALSE(AudioManager::PlaySound(""));
  AudioManager::StartPlaylist("NoSuchMusic");
  AudioManager::StartPlaylist("NoSuchMusic");
  const std::string warnings = testing::internal::GetCapturedStderr();

  // Seven calls use four different names, and each name gives one line. The positioned call adds
  // none, so both ways of playing share the record of names already warned about.
  EXPECT_EQ(4, std::count(warnings.begin(), warnings.end(), '\n')) << warnings;
  EXPECT_NE(warnings.find("You Win (5)"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("NoSuchMusic"), std::string::npos) << warnings;
  // Still asked, so a test can see the game tried; no file, so nothing was heard.
  EXPECT_EQ(3, Null().CountOf("You Win (5)"));
  EXPECT_FALSE(Null().Sounds()[0].file.has_value());
  // A playlist without a playable song still becomes the current one.
  EXPECT_EQ("NoSuchMusic", AudioManager::CurrentPlaylist());
}

TEST_F(AudioManagerTest, PlaylistStartsPausesResumesAndStops) {
  AudioManager::SetPlaylistVolume(0.5f);
  // No playlist of this name was added, so the clip of that name serves as a playlist of one song.
  AudioManager::StartPlaylist("HomeMusic");
  EXPECT_EQ("HomeMusic", AudioManager::CurrentPlaylist());
  EXPECT_EQ("HomeMusic", AudioManager::CurrentSong());
  // A reference to the back end's live state, so the checks below see each change without fetching
  // it again.
  const auto& music = Null().Music();
  EXPECT_EQ("HomeMusic", music.playlist);
  EXPECT_TRUE(music.playing);
  EXPECT_FALSE(music.paused);
  EXPECT_EQ(0.5f, music.volume) << "the volume set before the start carries over";
  ASSERT_EQ(1u, Null().MusicStarts().size());
  EXPECT_TRUE(Null().MusicStarts()[0].loop) << "a one-song playlist loops its song";

  AudioManager::PausePlaylist();
  EXPECT_TRUE(AudioManager::IsPlaylistPaused());
  EXPECT_TRUE(music.paused);
  // Update is what moves a playlist on, so it is called here to show that a pause holds it back.
  AudioManager::Update();
  EXPECT_EQ(1u, Null().MusicStarts().size()) << "a paused playlist does not move on";

  AudioManager::ResumePlaylist();
  EXPECT_FALSE(AudioManager::IsPlaylistPaused());
  EXPECT_FALSE(music.paused);
  EXPECT_TRUE(music.playing);

  AudioManager::SetPlaylistVolume(0.4f);
  EXPECT_EQ(0.4f, music.volume);

  AudioManager::StopAllPlaylists();
  EXPECT_EQ("", AudioManager::CurrentPlaylist());
  EXPECT_FALSE(music.playing);
  AudioManager::ResumePlaylist();
  EXPECT_FALSE(music.playing) << "resume does not restart a stopped playlist";
  EXPECT_EQ(1u, Null().MusicStarts().size());
}

TEST_F(AudioManagerTest, PlaylistMovesToTheNextSongAndEndsOrLoops) {
  AudioManager::AddPlaylist("InGameMusic", {"song_1", "song_2"}, true);
  AudioManager::AddPlaylist("Once", {"song_1", "song_2"}, false);

  AudioManager::StartPlaylist("InGameMusic");
  // With two songs the back end must not loop the first one, or it would never end and the second
  // would never start.
  EXPECT_FALSE(Null().MusicStarts().back().loop);
  AudioManager::Update();
  EXPECT_EQ("song_1", AudioManager::CurrentSong()) << "nothing ended yet";
  // Stands for the song reaching its end. Without it, Update leaves the song alone, as the check
  // above shows.
  Null().FinishSong();
  AudioManager::Update();
  EXPECT_EQ("song_2", AudioManager::CurrentSong());
  Null().FinishSong();
  AudioManager::Update();
  EXPECT_EQ("song_1", AudioManager::CurrentSong()) << "a looping playlist starts over";

  // Started while "InGameMusic" is still playing; the new playlist takes its place and begins with
  // its own first song.
  AudioManager::StartPlaylist("Once");
  Null().FinishSong();
  AudioManager::Update();
  Null().FinishSong();
  AudioManager::Update();
  // The second song was the last and this playlist does not loop, so the manager drops it and no
  // playlist is current.
  EXPECT_EQ("", AudioManager::CurrentPlaylist());
  EXPECT_FALSE(Null().Music().playing);

  std::vector<std::string> songs;
  // The whole history in order: three starts from the looping playlist, two from the other, and
  // none added when that one ended.
  for (const MusicPlay& play : Null().MusicStarts()) songs.push_back(play.playlist + "/" + play.song);
  EXPECT_EQ((std::vector<std::string>{"InGameMusic/song_1", "InGameMusic/song_2", "InGameMusic/song_1",
                                      "Once/song_1", "Once/song_2"}),
            songs);
}

}  // namespace
}  // namespace engine::audio
