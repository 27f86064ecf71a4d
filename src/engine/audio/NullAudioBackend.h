#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

/// The back end of headless runs and tests: silent, but it keeps what was asked so a test can
/// check "this sound played" (`PlayedClips()`, `Sounds()`) and the music state (`Music()`,
/// `MusicStarts()`). Reach it through `AudioManager::Null()`.
class NullAudioBackend : public AudioBackend {
 public:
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

  /// Every sound asked for, oldest first, whether it had a file or not.
  const std::vector<SoundPlay>& Sounds() const { return sounds_; }
  /// The clip names of `Sounds()`, oldest first.
  std::vector<std::string> PlayedClips() const;
  /// The clip name of the newest sound ("" before any).
  std::string LastClip() const;
  /// How many times a clip was asked for.
  int CountOf(const std::string& clip) const;
  /// Every song started, oldest first.
  const std::vector<MusicPlay>& MusicStarts() const { return musicStarts_; }
  /// The music stream now.
  const MusicState& Music() const { return music_; }
  /// Ends the current song as if it had played to its end (a looping song starts over instead).
  void FinishSong();
  /// Forgets the recorded sounds and song starts (the music state stays).
  void ClearRecords();

 private:
  std::vector<SoundPlay> sounds_;
  std::vector<MusicPlay> musicStarts_;
  MusicState music_;
  bool loop_ = false;
  bool finished_ = false;
};

}  // namespace engine::audio
