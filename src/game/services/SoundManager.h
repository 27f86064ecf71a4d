#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace game::services {

/// The game's one entry point for sound effects and music, over the engine's audio manager. Holds the
/// player's sound and music switches and plays nothing while the matching switch is off; picks the
/// sound of a hero's shot, an enemy's death and a hit on the castle; switches between the home and
/// the battle playlists. Created on first use and kept for the run. Main thread only.
class SoundManager {
 public:
  // Sound names, as the audio set-up names its sound groups; other screens pass these.
  static inline const std::string ButtonClick = "button_click";
  static inline const std::string EndPieceSound = "Shuffer";
  static inline const std::string PieacePick = "PieacePick";
  static inline const std::string OnBottom = "on_bottom";
  static inline const std::string StarExplore = "StarExplore";
  static inline const std::string LevelFinish = "levelFinish";
  static inline const std::string LevelReplay = "replay";
  static inline const std::string PieaceSelect = "select_piece";
  static inline const std::string Shoot_test = "Hand2";
  static inline const std::string Enemy_Normal_Move = "foot_step";
  static inline const std::string Arrow_Shoot = "arrow_shoot";
  static inline const std::string EnterGame = "Enter_game_Sfx";
  static inline const std::string Back = "Back";
  static inline const std::string BeingHit = "beinghit";
  static inline const std::string BonusVideo = "BonusVideo";
  static inline const std::string Buy = "buy";
  static inline const std::string Change_tab = "Change_tab";
  static inline const std::string Close_screen_sfx = "Close_screen_sfx";
  static inline const std::string Close_sfx = "Close_sfx";
  static inline const std::string CoinInGame = "Coins ingame";
  static inline const std::string CollectReward = "Collect reward";
  static inline const std::string Craft_Hit_sfx = "craft_hit_sfx";
  static inline const std::string Craft_sfx = "Craft_sfx";
  static inline const std::string Equip_Ally_sfx = "Equip_Ally_sfx";
  static inline const std::string Equip_sfx = "Equip_sfx";
  static inline const std::string EvolutionSound = "Evolution Sound";
  static inline const std::string Failed_Equip_sfx = "Failed_Equip_sfx";
  static inline const std::string Hero_01_attack_sfx = "hero_01_attack_sfx";
  static inline const std::string LevelUpItem = "Level up item";
  static inline const std::string OpenBox = "Open box";
  static inline const std::string Open_Screen_sfx = "Open_Screen_sfx";
  static inline const std::string Raid = "Raid";
  static inline const std::string Sell = "Sell";
  static inline const std::string skill_1_02 = "skill 1_ 02";
  static inline const std::string YouLose = "You Lose (3)";
  static inline const std::string YouWin = "You Win (5)";
  static inline const std::string GnollDie = "Gnom die";
  static inline const std::string CastleHit1 = "rock_impact_small_hit_01";
  static inline const std::string CastleHit2 = "rock_impact_small_hit_02";
  static inline const std::string CastleHit3 = "rock_impact_small_hit_03";
  static inline const std::string Thorn_Attack = "Thorn attack";
  static inline const std::string Thorn_Die = "thorn die";
  static inline const std::string TurtleDie = "Tutle die";
  static inline const std::string VultureDie = "Vulture die";
  static inline const std::string WolfDie = "wolf die";
  static inline const std::string BanditDie = "Bandit die";
  static inline const std::string FrogDie = "Frog die";
  static inline const std::string GargoyleDie = "Gargoyle die";
  static inline const std::string GhoulDie = "Ghoul die";
  static inline const std::string GiantBatDie = "Giant bat die";
  static inline const std::string GiantSpider = "Giant spider";
  static inline const std::string GoblinDie = "Goblin die";
  static inline const std::string HarpydDie = "harpy die";
  static inline const std::string LizardRiderDie = "lizard_rider die";
  static inline const std::string OrcdDie = "Orc die";
  static inline const std::string OrcRiderDie = "orc rider die";
  static inline const std::string SandWariordDie = "sand warior die";
  static inline const std::string SnakeDie = "snake_die";
  static inline const std::string Shadow_Archer = "shadow archer";

  /// Shot sounds of the knight and mage heroes (the archer's is `Hero_01_attack_sfx`).
  static inline const std::string KnightShoot = "Seraph";
  static inline const std::string MagicShoot = "frostimpact";

  /// The playlist controller the music plays on, and its two playlists.
  static inline const std::string PlaylistController = "PlaylistController";
  static inline const std::string HomeMusic = "HomeMusic";
  static inline const std::string InGameMusic = "InGameMusic";

  /// The singleton; the first call creates it and reads "music_enabled" and "sound_enabled".
  static SoundManager* GetInstance();
  /// Forgets the singleton, so the next `GetInstance` reads the switches again (tests).
  static void ResetInstance();

  /// The death sound of an enemy record id, or "" for an id without one.
  static const std::string& EnemyDieSound(int enemyId);

  /// Plays the named sound at `volume`, not positioned.
  void PlaySound(const std::string& soundName, float volume);
  /// Plays the named sound at the object's world position (unpositioned when the object is null).
  void PlaySoundAtPoint(const std::string& soundName, const engine::GameObject* target, float volume);
  /// Plays the button click at full volume.
  void PlayButtonClick();
  /// Plays the shot of the hero's class (its record's `characterTypes`) at the object's position at
  /// half volume; silent for other classes and for a null hero. A template over the hero record, so
  /// the sound layer needs nothing of the content records.
  template <class HeroRecord>
  void PlaySoundShoot(const HeroRecord* hero, const engine::GameObject* target) {
    if (hero != nullptr) PlayShotOfClass(static_cast<int>(hero->characterTypes), target);
  }
  void PlaySoundShoot(std::nullptr_t, const engine::GameObject*) {}
  /// Plays the shot of a hero class by its number (Knight 0, Archer 1, Magic 2) at the object's
  /// position at half volume; silent for other numbers.
  void PlayShotOfClass(int characterType, const engine::GameObject* target);
  /// Plays the death sound of the enemy record id at the object's position at half volume; silent
  /// for an id without one.
  void PlaySoundEnemyDie(int enemyId, const engine::GameObject* target);
  /// Plays the next of the three castle-hit sounds at full volume.
  void PlaySoundCastleAttack();
  /// Chooses and starts the home playlist, unless music is off or it is already the chosen one.
  void PlayBackgroundMusicOutGame();
  /// Chooses and starts the battle playlist, unless music is off or it is already the chosen one.
  void PlayBackgroundMusicInGame();
  /// Restarts the chosen playlist (the settings screen calls it when music is switched on).
  void PlayBgMusic();
  /// Pauses the music (the battle's pause popup).
  void PauseSound();
  /// Goes on with the paused music when music is on.
  void ResumeSound();

  /// Music switch.
  bool isPlayMusic = true;
  /// Sound-effect switch.
  bool isPlaySound = true;
  /// True while the home playlist is the chosen one.
  bool isPlayMusicHome = false;
  /// Castle hits played so far in this run.
  int numbCastlAttack = 0;
};

}  // namespace game::services
