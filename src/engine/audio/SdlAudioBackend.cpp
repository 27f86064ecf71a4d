/*
 * Plays effects and one piece of music through SDL_mixer. Open sets up the device and registers a
 * release call with AssetCaches, which the destructor takes back. PlaySound gets its clip from
 * Chunk, which loads a file on first use and keeps it until DropIdleChunks finds no voice playing
 * it. Music is held apart in music_, one piece at a time, and musicStarted_ tells a piece that ran
 * out from one that never began.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/AssetCaches.h"

namespace engine::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Error(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silent");
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    engine::Log::Error(std::string("Audio: cannot open the sound device (") + Mix_GetError() +
                       "); playing silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kVoices);
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  SdlAudioBackend* self = backend.get();
  backend->releaseToken_ = AssetCaches::Add([self] { return self->DropIdleChunks(); });
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  // First, so that no release call can reach a half-destroyed object through the bare pointer the
  // callback holds.
  AssetCaches::Remove(releaseToken_);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Left to themselves, the members would be destroyed after this body, freeing music and clips
  // once the mixer is already closed.
  music_.reset();
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& file) {
  if (auto found = chunks_.find(file); found != chunks_.end()) return found->second.get();
  // A failed file is not tried again here, so it is logged once. PlayMusic shares the set but only
  // to quiet its log; it still tries the load each time.
  if (unreadable_.count(file)) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    engine::Log::Error("Audio: cannot read " + file + " (" + Mix_GetError() + "); it plays silent");
    unreadable_.insert(file);
    return nullptr;
  }
  chunks_.emplace(file, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk));
  return chunk;
}

int SdlAudioBackend::DropIdleChunks() {
  int dropped = 0;
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    // Mix_GetChunk still names the last clip of a voice that has finished, hence the Mix_Playing
    // test. Freeing a clip that is playing would cut it off.
    bool playing = false;
    for (int voice = 0; voice < kVoices && !playing; ++voice)
      playing = Mix_Playing(voice) && Mix_GetChunk(voice) == it->second.get();
    if (playing) {
      ++it;
    } else {
      it = chunks_.erase(it);
      ++dropped;
    }
  }
  return dropped;
}

void SdlAudioBackend::PlaySound(const SoundPlay& play) {
  if (!play.file || play.volume <= 0.0f) return;
  Mix_Chunk* chunk = Chunk(play.file->string());
  if (!chunk) return;
  const int voice = Mix_PlayChannel(-1, chunk, 0);
  if (voice < 0) return;  // every voice busy: a burst of effects drops its excess, by design
  // A voice keeps the volume of its last sound, so it is set afresh each time.
  Mix_Volume(voice, MixerVolume(play.volume));
  const float pan = std::clamp(play.pan, -1.0f, 1.0f);
  // Only the far side is turned down: pan 0.5 gives left 128 and right 255, pan 0 gives 255 on
  // both.
  const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
  const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
  Mix_SetPanning(voice, left, right);
}

void SdlAudioBackend::StopAllSounds() { Mix_HaltChannel(-1); }

void SdlAudioBackend::PlayMusic(const MusicPlay& play) {
  Mix_HaltMusic();
  music_.reset();
  musicStarted_ = false;
  Mix_VolumeMusic(MixerVolume(play.volume));
  if (!play.file) return;
  Mix_Music* music = Mix_LoadMUS(play.file->c_str());
  if (!music) {
    if (unreadable_.insert(play.file->string()).second) {
      engine::Log::Error("Audio: cannot read " + play.file->string() + " (" + Mix_GetError() +
                         "); it plays silent");
    }
    return;
  }
  music_.reset(music);
  // loops: -1 repeats for ever, 1 plays the song once.
  if (Mix_PlayMusic(music, play.loop ? -1 : 1) != 0) {
    engine::Log::Error("Audio: cannot play " + play.file->string() + " (" + Mix_GetError() + ")");
    music_.reset();
    return;
  }
  musicStarted_ = true;
}

void SdlAudioBackend::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

void SdlAudioBackend::PauseMusic() { Mix_PauseMusic(); }

void SdlAudioBackend::ResumeMusic() { Mix_ResumeMusic(); }

void SdlAudioBackend::StopMusic() {
  Mix_HaltMusic();
  music_.reset();
  musicStarted_ = false;
}

// SDL_mixer counts paused music as playing, so it is not finished. After StopMusic or a failed
// load musicStarted_ is false, and so is the answer.
bool SdlAudioBackend::IsMusicFinished() { return musicStarted_ && !Mix_PlayingMusic(); }

}  // namespace engine::audio
