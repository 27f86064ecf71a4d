#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

/// The back end of headless runs and tests: silent, but it keeps what was asked so a test can
/// check "this sound played" (`PlayedClips()`, `Sounds()`, `CountOf()`) and the music state
/// (`Music()`, `MusicStarts()`). Reach it through `AudioManager::Null()`. A headless game plays for
/// hours on it, so it keeps only the newest `kKeptPlays` sounds and song starts; the count of each
/// clip covers every sound since the last `ClearRecords()`.
class NullAudioBackend : public AudioBackend {
 public:
  /// How many of the newest sounds (and, apart, song starts) are kept.
  static constexpr size_t kKeptPlays = 1024;

  /// The music stream as the game left it.
  struct MusicState {
    std::string playlist;  // "" when stopped
    std::string song;
    bool playing = false;  // started and not stopped (true while paused too)
    bool paused = false;
    float volume = 1.0f;
  };

  void PlaySound(const SoundPlay& play) override;
  void StopAllSounds() override;
  void PlayMusic(const MusicPlay& play) override;
  void SetMusicVolume(float volume) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  bool IsMusicFinished() override;

  /// The newest sounds asked for (at most `kKeptPlays`), oldest first, whether they had a file or not.
  const std::deque<SoundPlay>& Sounds() const { return sounds_; }
  /// The clip names of `Sounds()`, oldest first.
  std::vector<std::string> PlayedClips() const;
  /// The clip name of the newest sound ("" before any).
  std::string LastClip() const;
  /// How many times a clip was asked for, including sounds no longer kept in `Sounds()`.
  int CountOf(const std::string& clip) const;
  /// The newest songs started (at most `kKeptPlays`), oldest first.
  const std::deque<MusicPlay>& MusicStarts() const { return musicStarts_; }
  /// The music stream now.
  const MusicState& Music() const { return music_; }
  /// Ends the current song as if it had played to its end (a looping song starts over instead).
  void FinishSong();
  /// Forgets the recorded sounds and song starts (the music state stays).
  void ClearRecords();

 private:
  std::deque<SoundPlay> sounds_;
  std::map<std::string, int, std::less<>> clipCounts_;
  std::deque<MusicPlay> musicStarts_;
  MusicState music_;
  bool loop_ = false;
  bool finished_ = false;
};

}  // namespace engine::audio
