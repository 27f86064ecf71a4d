/*
 * Passes sound effects and music on to the engine's AudioManager, with two switches read from the
 * player preferences when the singleton is made. Effects go through PlaySound or PlaySoundAtPoint,
 * which drop the request while isPlaySound is false. For music, isPlayMusicHome remembers which of
 * the two playlists is chosen, and the methods that start music read it to decide what to play or
 * whether to change anything.
 */
#include "game/services/SoundManager.h"

#include <array>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"

namespace game::services {

namespace {

using engine::audio::AudioManager;
using Holder = SingletonHolder<SoundManager>;

constexpr float kShotVolume = 0.5f;
constexpr float kEnemyDieVolume = 0.5f;
// The playlist volumes are applied in PlayBgMusic alone; the two PlayBackgroundMusic methods leave
// the volume as it stands.
constexpr float kHomeMusicVolume = 1.0f;
constexpr float kBattleMusicVolume = 0.5f;

// A switch preference: 1 on; absent counts as on, anything else as off.
bool SwitchIsOn(const std::string& key) { return engine::PlayerPrefs::GetInt(key, 1) == 1; }

}  // namespace

SoundManager* SoundManager::GetInstance() {
  auto& holder = Holder::Held();
  // The preferences are read only while the handle is empty, so a later change to them shows here
  // after ResetInstance, or when the caller sets the fields itself.
  if (!holder) {
    holder = std::make_unique<SoundManager>();
    holder->isPlayMusic = SwitchIsOn(PlayerPreferDefined::music_enabled);
    holder->isPlaySound = SwitchIsOn(PlayerPreferDefined::sound_enabled);
  }
  return holder.get();
}

// Pointers from earlier GetInstance calls dangle after this; the playlist choice and the
// castle-hit count start over as well.
void SoundManager::ResetInstance() { Holder::Reset(); }

const std::string& SoundManager::EnemyDieSound(int enemyId) {
  // Element id − 1; the two orc riders share one sound.
  static const std::array<const std::string*, 20> table = {
      &GnollDie,       &Thorn_Die, &TurtleDie, &WolfDie,     &VultureDie,  &GiantSpider,   &GargoyleDie,
      &FrogDie,        &SnakeDie,  &GhoulDie,  &BanditDie,   &HarpydDie,   &Shadow_Archer, &SandWariordDie,
      &LizardRiderDie, &GoblinDie, &OrcdDie,   &OrcRiderDie, &OrcRiderDie, &GiantBatDie};
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  // Checked before the subtraction: id 0 would otherwise wrap to a huge index. Id 1 gives
  // GnollDie, 18 and 19 give OrcRiderDie, 20 gives GiantBatDie.
  if (enemyId < 1 || enemyId > static_cast<int>(table.size())) return none;
  return *table[static_cast<size_t>(enemyId - 1)];
}

void SoundManager::PlaySound(const std::string& soundName, float volume) {
  if (!isPlaySound) return;
  AudioManager::PlaySound(soundName, volume);
}

void SoundManager::PlaySoundAtPoint(const std::string& soundName, const engine::GameObject* target,
                                    float volume) {
  if (!isPlaySound) return;
  if (target == nullptr) {
    AudioManager::PlaySound(soundName, volume);
    return;
  }
  // Only the coordinates of this moment are handed over, so the target need not outlive the call.
  const engine::Vector2 at = target->transform()->position();
  AudioManager::PlaySoundAtPosition(soundName, at.x, at.y, volume);
}

void SoundManager::PlayButtonClick() { PlaySound(ButtonClick, 1.0f); }

void SoundManager::PlayShotOfClass(int characterType, const engine::GameObject* target) {
  if (!isPlaySound) return;
  // The hero classes by their record numbers.
  constexpr int kKnight = 0;
  constexpr int kArcher = 1;
  constexpr int kMagic = 2;
  switch (characterType) {
    case kKnight:
      PlaySoundAtPoint(KnightShoot, target, kShotVolume);
      break;
    case kArcher:
      PlaySoundAtPoint(Hero_01_attack_sfx, target, kShotVolume);
      break;
    case kMagic:
      PlaySoundAtPoint(MagicShoot, target, kShotVolume);
      break;
    default:
      break;
  }
}

void SoundManager::PlaySoundEnemyDie(int enemyId, const engine::GameObject* target) {
  if (!isPlaySound) return;
  const std::string& sound = EnemyDieSound(enemyId);
  if (sound.empty()) return;
  PlaySoundAtPoint(sound, target, kEnemyDieVolume);
}

void SoundManager::PlaySoundCastleAttack() {
  // Hits while sounds are off do not move the cycle on.
  if (!isPlaySound) return;
  ++numbCastlAttack;
  // The count is raised first, so hits 1, 2, 3 and 4 play CastleHit2, CastleHit3, CastleHit1 and
  // CastleHit2.
  switch (numbCastlAttack % 3) {
    case 1:
      PlaySound(CastleHit2, 1.0f);
      break;
    case 2:
      PlaySound(CastleHit3, 1.0f);
      break;
    default:
      PlaySound(CastleHit1, 1.0f);
      break;
  }
}

void SoundManager::PlayBackgroundMusicOutGame() {
  // Entering another menu scene keeps the home music going instead of starting it over.
  if (!isPlayMusic || isPlayMusicHome) return;
  isPlayMusicHome = true;
  // Stops whatever is running first, so that the battle playlist does not go on under the home
  // one.
  AudioManager::StopAllPlaylists();
  AudioManager::StartPlaylist(HomeMusic);
}

void SoundManager::PlayBackgroundMusicInGame() {
  if (!isPlayMusic || !isPlayMusicHome) return;
  isPlayMusicHome = false;
  AudioManager::StopAllPlaylists();
  AudioManager::StartPlaylist(InGameMusic);
}

// Does not look at isPlayMusic; the caller decides whether music may play.
void SoundManager::PlayBgMusic() {
  if (isPlayMusicHome) {
    AudioManager::SetPlaylistVolume(kHomeMusicVolume);
    AudioManager::StartPlaylist(HomeMusic);
  } else {
    AudioManager::StartPlaylist(InGameMusic);
    AudioManager::SetPlaylistVolume(kBattleMusicVolume);
  }
}

void SoundManager::PauseSound() { AudioManager::PausePlaylist(); }

void SoundManager::ResumeSound() {
  // Pausing is unconditional but resuming is not: music switched off during a pause stays silent
  // afterwards.
  if (!isPlayMusic) return;
  AudioManager::ResumePlaylist();
}

}  // namespace game::services
