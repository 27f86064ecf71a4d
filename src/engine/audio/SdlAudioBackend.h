#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Event.h"

namespace engine::audio {

/// Sound through SDL2_mixer: effects on a pool of voices, playlists on its music stream.
class SdlAudioBackend : public AudioBackend {
 public:
  /// Opens the audio device; null (and one line on stderr) when there is none to open.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void PlaySound(const SoundPlay& play) override;
  void StopAllSounds() override;
  void PlayMusic(const MusicPlay& play) override;
  void SetMusicVolume(float volume) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  bool IsMusicFinished() override;

  /// Voices for sound effects; a sound asked for while all are busy is dropped.
  static constexpr int kVoices = 32;

 private:
  SdlAudioBackend() = default;
  Mix_Chunk* Chunk(const std::string& file);
  /// Frees the clips no voice is playing (the asset caches' release call).
  int DropIdleChunks();

  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };
  struct MusicFree {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
  std::set<std::string> unreadable_;
  std::unique_ptr<Mix_Music, MusicFree> music_;
  bool musicStarted_ = false;
  EventToken releaseToken_;
};

}  // namespace engine::audio
