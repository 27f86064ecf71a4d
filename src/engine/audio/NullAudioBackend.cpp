/*
 * Records sound and music requests without playing them and mimics the state of a music stream.
 * Time does not pass here, so a song ends only through FinishSong, which raises the flag that
 * AudioManager::Update polls to move on.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine::audio {

namespace {

// Appends `play` to `record`, dropping the oldest entry once it holds as many as are kept.
template <class Play>
void Keep(std::deque<Play>& record, const Play& play) {
  // Entries are added one at a time through here, so testing for equality is enough to hold the
  // limit.
  if (record.size() == NullAudioBackend::kKeptPlays) record.pop_front();
  record.push_back(play);
}

}  // namespace

void NullAudioBackend::PlaySound(const SoundPlay& play) {
  Keep(sounds_, play);
  // Counted apart from the record, so dropping old entries does not lower it.
  ++clipCounts_[play.clip];
}

void NullAudioBackend::StopAllSounds() {}

void NullAudioBackend::PlayMusic(const MusicPlay& play) {
  Keep(musicStarts_, play);
  music_.playlist = play.playlist;
  music_.song = play.song;
  music_.playing = true;
  music_.paused = false;
  music_.volume = play.volume;
  loop_ = play.loop;
  // Left set, it would make the next update skip the song just started.
  finished_ = false;
}

void NullAudioBackend::SetMusicVolume(float volume) { music_.volume = volume; }

void NullAudioBackend::PauseMusic() {
  if (music_.playing) music_.paused = true;
}

void NullAudioBackend::ResumeMusic() { music_.paused = false; }

void NullAudioBackend::StopMusic() {
  music_.playlist.clear();
  music_.song.clear();
  music_.playing = false;
  music_.paused = false;
  finished_ = false;
}

bool NullAudioBackend::IsMusicFinished() { return finished_; }

std::vector<std::string> NullAudioBackend::PlayedClips() const {
  std::vector<std::string> names;
  names.reserve(sounds_.size());
  for (const SoundPlay& play : sounds_) names.push_back(play.clip);
  return names;
}

std::string NullAudioBackend::LastClip() const {
  return sounds_.empty() ? std::string() : sounds_.back().clip;
}

int NullAudioBackend::CountOf(const std::string& clip) const {
  const auto it = clipCounts_.find(clip);
  return it == clipCounts_.end() ? 0 : it->second;
}

void NullAudioBackend::FinishSong() {
  // The playlist and song names stay after an ending, unlike after StopMusic.
  if (!music_.playing || loop_) return;
  music_.playing = false;
  music_.paused = false;
  finished_ = true;
}

void NullAudioBackend::ClearRecords() {
  sounds_.clear();
  clipCounts_.clear();
  musicStarts_.clear();
}

}  // namespace engine::audio
