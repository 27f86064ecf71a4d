#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

class NullAudioBackend;

/// How a sound group picks its clip each time it is played.
enum class SoundGroupMode {
  Random,  // any clip of the group, drawn from engine::Random
  Next,    // the clips in turn, starting over after the last
};

/// The game's audio manager: named sound groups played at a volume or at a world position, and
/// named playlists on one music stream. A clip is the file "Sounds/<clip>.wav" under the assets
/// root; a name played without a registered group is a group of the one clip of that name, and a
/// playlist started without being registered is the one song of that name, looping. A clip with no
/// file plays silent, with one warning per name on stderr. Main thread only.
/// The back end is the silent `NullAudioBackend` until `UseSdlBackend()` or `UseBackend()`.
class AudioManager {
 public:
  /// Plays through SDL2_mixer; when the audio device cannot be opened, says so in one line on
  /// stderr, keeps the null back end and returns false.
  static bool UseSdlBackend();
  /// Plays through `backend`; an empty pointer selects a fresh null back end.
  static void UseBackend(std::unique_ptr<AudioBackend> backend);
  /// The back end in use.
  static AudioBackend& Backend();
  /// The null back end when it is the one in use (what headless runs and tests read), else null.
  static NullAudioBackend* Null();
  /// Back to a fresh null back end with no groups, no playlists, no warnings given, full volume.
  static void Reset();

  /// Registers (or replaces) a sound group: its clips, how it picks one and its volume (0 to 1).
  static void AddSoundGroup(const std::string& name, std::vector<std::string> clips,
                            SoundGroupMode mode = SoundGroupMode::Random, float volume = 1.0f);
  /// Plays a clip of the group at `volume` (0 to 1), not positioned; false when it has no file.
  static bool PlaySound(const std::string& group, float volume = 1.0f);
  /// Plays a clip of the group at world position (x, y): panned by its side of the listener and
  /// fading out with distance; false when it has no file.
  static bool PlaySoundAtPosition(const std::string& group, float x, float y, float volume = 1.0f);
  /// Where positioned sounds are heard from (the camera's centre); (0, 0) at first.
  static void SetListenerPosition(float x, float y);
  /// Silences every sound effect that is playing (music goes on).
  static void StopAllSounds();

  /// Registers (or replaces) a playlist: its songs in order, and whether it starts over after the last.
  static void AddPlaylist(const std::string& name, std::vector<std::string> songs, bool loop = true);
  /// Starts a playlist from its first song, in place of whatever played.
  static void StartPlaylist(const std::string& name);
  /// Sets the playlist volume (0 to 1); it carries over to playlists started later.
  static void SetPlaylistVolume(float volume);
  /// The playlist volume.
  static float PlaylistVolume();
  /// Pauses the playlist where it is.
  static void PausePlaylist();
  /// Goes on with a paused playlist.
  static void ResumePlaylist();
  /// Stops the playlist.
  static void StopPlaylist();
  /// Stops every playlist (there is one music stream, so the same as `StopPlaylist`).
  static void StopAllPlaylists();
  /// The playlist started and not stopped ("" when none).
  static std::string CurrentPlaylist();
  /// The song of the current playlist ("" when none).
  static std::string CurrentSong();
  /// True while a playlist is paused.
  static bool IsPlaylistPaused();

  /// Moves a playlist on to its next song when one ends; call once a frame.
  static void Update();

  /// Volume is full within this distance of the listener (world units; the screen is about 20 high).
  static constexpr float kFullVolumeDistance = 12.0f;
  /// Volume is zero from this distance on.
  static constexpr float kSilentDistance = 40.0f;
  /// A sound this far to one side is panned fully to that side.
  static constexpr float kFullPanDistance = 12.0f;
};

}  // namespace engine::audio
