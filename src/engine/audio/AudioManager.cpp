/*
 * Resolves sound and playlist names to clips and files and passes them to the current back end,
 * keeping everything in one shared state. A sound gets its clip from its group, then its file from
 * a cache, then its final volume. Playlists run on a stored name and song index: starting one
 * plays its first song, and Update, polled regularly, moves on when the back end reports an end.
 * An empty playlist name means stopped, and the pause and update calls test for it first.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"

namespace engine::audio {
namespace {

// `next` matters only in Next mode and is the index of the clip to play next.
struct SoundGroup {
  std::vector<std::string> clips;
  SoundGroupMode mode = SoundGroupMode::Random;
  float volume = 1.0f;
  size_t next = 0;
};

struct Playlist {
  std::vector<std::string> songs;
  bool loop = true;
};

// `backend` is never null: it starts as a null back end, and each place that replaces it supplies
// an object.
struct State {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  std::map<std::string, SoundGroup> groups;
  std::map<std::string, Playlist> playlists;
  // Clips and songs already reported as missing. It is kept apart from `files` so that a change of
  // assets root does not repeat the warnings.
  std::set<std::string> warned;
  // Clip files found, by name, for the assets root they were looked up under.
  std::filesystem::path lookupRoot;
  std::map<std::string, std::optional<std::filesystem::path>> files;
  float listenerX = 0.0f;
  float listenerY = 0.0f;

  std::string playlist;  // "" when stopped
  // Index into the current playlist's songs; it must stay below their count, because StartSong and
  // CurrentSong index with it directly.
  size_t song = 0;
  bool paused = false;
  float playlistVolume = 1.0f;
};

State& Shared() {
  static State state;
  return state;
}

// NaN becomes 0 because std::clamp would hand it back unchanged.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

// Looks a clip up once per name and assets root. A failed lookup is remembered too, so a file
// added later is not noticed until the root changes or Reset runs.
std::optional<std::filesystem::path> ClipFile(State& state, const std::string& clip) {
  const std::filesystem::path& root = Resources::Root();
  if (root != state.lookupRoot) {
    state.files.clear();
    state.lookupRoot = root;
  }
  if (auto known = state.files.find(clip); known != state.files.end()) return known->second;

  std::optional<std::filesystem::path> file;
  std::string problem;
  // An exception from the lookup counts as a missing file: its text goes into the log and the
  // sound plays silent instead of interrupting the game.
  try {
    file = Resources::ResolveFile("Sounds/" + clip + ".wav");
    if (!file) problem = "no file Sounds/" + clip + ".wav under " + root.string();
  } catch (const std::exception& error) {
    problem = error.what();
  }
  // insert reports true only the first time a name goes in, which limits the error to one per
  // name.
  if (!file && state.warned.insert(clip).second) {
    engine::Log::Error("Audio: sound \"" + clip + "\" plays silent: " + problem);
  }
  state.files[clip] = file;
  return file;
}

// A group that is unregistered or has no clips falls back to its own name as the clip.
std::string PickClip(State& state, const std::string& group) {
  auto found = state.groups.find(group);
  if (found == state.groups.end() || found->second.clips.empty()) return group;
  SoundGroup& g = found->second;
  // A single clip needs no choice, so no random number is drawn for it.
  if (g.clips.size() == 1) return g.clips.front();
  if (g.mode == SoundGroupMode::Next) {
    const std::string& clip = g.clips[g.next % g.clips.size()];
    g.next = (g.next + 1) % g.clips.size();
    return clip;
  }
  // The index has to stay below the clip count, so this relies on Range leaving out its upper
  // bound.
  return g.clips[static_cast<size_t>(Random::Range(0, static_cast<int>(g.clips.size())))];
}

float GroupVolume(const State& state, const std::string& group) {
  auto found = state.groups.find(group);
  return found == state.groups.end() ? 1.0f : found->second.volume;
}

// Sounds without a file still go to the back end, so one that keeps records sees them as well.
bool Play(SoundPlay play) {
  State& state = Shared();
  play.clip = PickClip(state, play.group);
  play.file = ClipFile(state, play.clip);
  // Only the product is clamped: a volume of 2 in a group at 0.5 plays at 1, not 0.5.
  play.volume = Clamp01(play.volume * GroupVolume(state, play.group));
  state.backend->PlaySound(play);
  return play.file.has_value();
}

// Never returns an empty list, so index 0 is always valid. The reference points into the map and
// survives other playlists being added, but not this one being replaced or a Reset.
const std::vector<std::string>& SongsOf(State& state, const std::string& name, bool& loop) {
  auto found = state.playlists.find(name);
  if (found == state.playlists.end() || found->second.songs.empty()) {
    // An unregistered playlist is the one song of its name, looping.
    Playlist& single = state.playlists[name];
    single.songs = {name};
    single.loop = true;
    loop = true;
    return single.songs;
  }
  loop = found->second.loop;
  return found->second.songs;
}

// Expects `playlist` and `song` to be set already. Playlists of several songs are sent without
// looping so that each song can end and Update can move on.
void StartSong(State& state) {
  bool loop = true;
  const std::vector<std::string>& songs = SongsOf(state, state.playlist, loop);
  MusicPlay play;
  play.playlist = state.playlist;
  play.song = songs[state.song];
  play.file = ClipFile(state, play.song);
  play.loop = loop && songs.size() == 1;  // one song repeats on the stream itself, without a gap
  play.volume = state.playlistVolume;
  state.paused = false;
  state.backend->PlayMusic(play);
}

}  // namespace

bool AudioManager::UseSdlBackend() {
  auto backend = SdlAudioBackend::Open();
  // On failure the back end in use, and whatever it is playing, is left alone.
  if (!backend) return false;
  UseBackend(std::move(backend));
  return true;
}

void AudioManager::UseBackend(std::unique_ptr<AudioBackend> backend) {
  State& state = Shared();
  state.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // The new back end has no song running, so the old playlist must not count as current. Groups,
  // playlists and volume carry over.
  state.playlist.clear();
  state.paused = false;
  state.backend->SetMusicVolume(state.playlistVolume);
}

// The reference holds only until UseBackend or Reset replaces the back end.
AudioBackend& AudioManager::Backend() { return *Shared().backend; }

NullAudioBackend* AudioManager::Null() { return dynamic_cast<NullAudioBackend*>(Shared().backend.get()); }

void AudioManager::Reset() {
  State& state = Shared();
  state.backend = std::make_unique<NullAudioBackend>();
  state.groups.clear();
  state.playlists.clear();
  state.warned.clear();
  state.files.clear();
  state.lookupRoot.clear();
  state.listenerX = state.listenerY = 0.0f;
  state.playlist.clear();
  state.song = 0;
  state.paused = false;
  state.playlistVolume = 1.0f;
}

void AudioManager::AddSoundGroup(const std::string& name, std::vector<std::string> clips, SoundGroupMode mode,
                                 float volume) {
  SoundGroup& group = Shared().groups[name];
  group.clips = std::move(clips);
  group.mode = mode;
  group.volume = Clamp01(volume);
  // Restarts the turn order, since an index from the replaced clips could lie past the end of the
  // new ones.
  group.next = 0;
}

bool AudioManager::PlaySound(const std::string& group, float volume) {
  SoundPlay play;
  play.group = group;
  play.volume = volume;
  return Play(std::move(play));
}

bool AudioManager::PlaySoundAtPosition(const std::string& group, float x, float y, float volume) {
  const State& state = Shared();
  const float dx = x - state.listenerX;
  const float dy = y - state.listenerY;
  const float distance = std::sqrt(dx * dx + dy * dy);
  float fade = 1.0f;
  if (distance > kFullVolumeDistance) {
    // Fades linearly between the two distances: at 26 units it is 1 - 14 / 28 = 0.5, and from 40
    // on it is 0.
    fade = Clamp01(1.0f - (distance - kFullVolumeDistance) / (kSilentDistance - kFullVolumeDistance));
  }
  SoundPlay play;
  play.group = group;
  play.volume = volume * fade;
  // Only the sideways distance pans: 6 units to the right gives 0.5, whatever the height.
  play.pan = std::isnan(dx) ? 0.0f : std::clamp(dx / kFullPanDistance, -1.0f, 1.0f);
  play.positioned = true;
  play.x = x;
  play.y = y;
  return Play(std::move(play));
}

// Affects sounds started afterwards; those already playing are not panned or faded again.
void AudioManager::SetListenerPosition(float x, float y) {
  Shared().listenerX = x;
  Shared().listenerY = y;
}

void AudioManager::StopAllSounds() { Shared().backend->StopAllSounds(); }

void AudioManager::AddPlaylist(const std::string& name, std::vector<std::string> songs, bool loop) {
  State& state = Shared();
  Playlist& playlist = state.playlists[name];
  playlist.songs = std::move(songs);
  playlist.loop = loop;
  // Replacing the current playlist does not interrupt its song, but a shorter list could leave the
  // index out of range: at index 4 with 2 new songs it returns to 0.
  if (state.playlist == name && state.song >= playlist.songs.size()) state.song = 0;
}

void AudioManager::StartPlaylist(const std::string& name) {
  State& state = Shared();
  state.playlist = name;
  state.song = 0;
  StartSong(state);
}

void AudioManager::SetPlaylistVolume(float volume) {
  State& state = Shared();
  // Stored as well as sent, because StartSong passes it along with every song.
  state.playlistVolume = Clamp01(volume);
  state.backend->SetMusicVolume(state.playlistVolume);
}

float AudioManager::PlaylistVolume() { return Shared().playlistVolume; }

void AudioManager::PausePlaylist() {
  State& state = Shared();
  // Repeated pauses stop here, so the back end is told once.
  if (state.playlist.empty() || state.paused) return;
  state.paused = true;
  state.backend->PauseMusic();
}

void AudioManager::ResumePlaylist() {
  State& state = Shared();
  if (state.playlist.empty() || !state.paused) return;
  state.paused = false;
  state.backend->ResumeMusic();
}

void AudioManager::StopPlaylist() {
  State& state = Shared();
  state.playlist.clear();
  state.song = 0;
  state.paused = false;
  state.backend->StopMusic();
}

void AudioManager::StopAllPlaylists() { StopPlaylist(); }

std::string AudioManager::CurrentPlaylist() { return Shared().playlist; }

std::string AudioManager::CurrentSong() {
  State& state = Shared();
  if (state.playlist.empty()) return "";
  bool loop = true;
  return SongsOf(state, state.playlist, loop)[state.song];
}

bool AudioManager::IsPlaylistPaused() { return Shared().paused; }

void AudioManager::Update() {
  State& state = Shared();
  // A paused playlist never advances, even if its song has ended.
  if (state.playlist.empty() || state.paused || !state.backend->IsMusicFinished()) return;
  bool loop = true;
  const size_t count = SongsOf(state, state.playlist, loop).size();
  // Three looping songs run 0, 1, 2, 0. The count is read afresh, so a list replaced in the
  // meantime takes effect here.
  if (state.song + 1 < count) {
    ++state.song;
  } else if (loop) {
    state.song = 0;
  } else {
    // Clearing the playlist name makes later updates return early instead of handling the same
    // ending again.
    StopPlaylist();
    return;
  }
  StartSong(state);
}

}  // namespace engine::audio
