#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::audio {

/// One sound asked of the audio manager, as it reaches the back end.
struct SoundPlay {
  std::string group;                          // the name the game asked for
  std::string clip;                           // the clip chosen from the group
  std::optional<std::filesystem::path> file;  // empty when the clip has no file: nothing is heard
  float volume = 1.0f;                        // final volume, 0 to 1, distance included
  float pan = 0.0f;                           // -1 left to 1 right
  bool positioned = false;                    // played at a world position
  float x = 0.0f;
  float y = 0.0f;
};

/// One song of a playlist, started on the back end's music stream.
struct MusicPlay {
  std::string playlist;
  std::string song;
  std::optional<std::filesystem::path> file;  // empty when the song has no file
  bool loop = false;                          // repeat this song until told otherwise
  float volume = 1.0f;
};

/// What the audio manager needs of a sound system: short sounds on many voices and one music
/// stream. The manager picks clips, finds files and keeps playlist state; a back end only plays.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Plays a sound once (nothing when `play.file` is empty).
  virtual void PlaySound(const SoundPlay& play) = 0;
  /// Silences every sound that is playing.
  virtual void StopAllSounds() = 0;
  /// Replaces the music stream's song.
  virtual void PlayMusic(const MusicPlay& play) = 0;
  /// Sets the music stream's volume (0 to 1).
  virtual void SetMusicVolume(float volume) = 0;
  /// Pauses the music stream where it is.
  virtual void PauseMusic() = 0;
  /// Goes on from where the music stream was paused.
  virtual void ResumeMusic() = 0;
  /// Stops the music stream.
  virtual void StopMusic() = 0;
  /// True when the last song started has come to its end by itself.
  virtual bool IsMusicFinished() = 0;
};

}  // namespace engine::audio
