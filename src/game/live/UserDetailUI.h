#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/SingletonHolder.h"

namespace game::live {

/// The profile card: the player's total stars, level, VIP mark, name and picture, and the account
/// actions: link the game to a social-network or platform account, unlink it, and, once a log-in has
/// found that the account already has a cloud copy, take that copy or overwrite it (the card's
/// account-conflict popup). The profile popup holds one card; the leaderboard popup holds another,
/// marked `profileOnTopUser`, which invites the player to join the leaderboard and never asks the
/// account question. Every label and button is optional. The card keeps no state of its own: each
/// refresh reads the rows again.
class UserDetailUI : public engine::ComponentOf<UserDetailUI> {
 public:
  /// The notes of the leaderboard card while the player is not logged in.
  static constexpr const char* kJoinTopUser = "Join Top User Now";
  /// The rank shown while the player is not logged in.
  static constexpr const char* kNotRank = "Not Rank";

  /// The card that receives the account question: the most recently shown or started card other than
  /// the leaderboard card. Null when none lives.
  static services::ResetOnNewRun<engine::ObjectRef<UserDetailUI>> instance;

  /// Listens to the log-in changes (refresh) and to the account question while the card exists.
  void Awake() override;
  /// Registers the card as `instance` (not the leaderboard card).
  void Start() override;
  /// Refreshes, registers, and asks a pending account question (logged in only); shows the social
  /// picture when due.
  void OnEnable() override;
  /// Stops listening; a registered card unregisters.
  void OnDestroy() override;

  /// Reads the rows again and shows them: stars, level, VIP mark, name, notes, picture and buttons.
  void ReloadUserData();

  // ---- Button actions ----

  /// Links through the social network: only when not logged in and the game service is configured.
  void LinkAccountWithFb();
  /// Links through the platform account sign-in: only when not logged in and the service is configured.
  void LinkAccountWithGG();
  /// Asks, through the app-wide confirm popup, whether to unlink; yes runs `UnlinkStep`.
  void UnLinkAccount();
  /// The unlink itself: the log-in row cleared (its `userName` kept) and saved, a pending cloud choice
  /// dropped, the cloud save off, the confirm popup closed, every card refreshed, the platform account
  /// signed out.
  void UnlinkStep();
  /// Opens the profile popup.
  void ShowPopupProfile();
  /// The conflict popup's "take the cloud copy": downloads every table and restarts the game.
  void GetNewDataAction();
  /// The conflict popup's "overwrite": uploads every local table over the cloud copy.
  void OverWriteAction();

  /// Shows the account-conflict popup, refreshed, when the card is shown and has one; else nothing.
  void ShowPopupConfirm();

  /// True when the log-in row says the player is logged in to the game service.
  static bool IsLoggedIn();
  /// True when `fbId` is a social-network account id: the platform accounts' ids start with "g".
  static bool IsSocialId(const std::string& fbId);
  /// The index among `count` default pictures of main hero `mainHero` (1 = the first); -1 for no hero
  /// or no pictures.
  static int AvatarIndex(int mainHero, int count);

  // ---- Set with the scene ----
  engine::ObjectRef<engine::ui::Text> lblUserName;
  engine::ObjectRef<engine::ui::Text> lblUserName2;
  engine::ObjectRef<engine::ui::Text> lblNotes;
  /// Why the game cannot reach the game service, shown only while it cannot.
  engine::ObjectRef<engine::ui::Text> lblOffline;
  engine::ObjectRef<engine::ui::Image> imgAvatar;
  /// The main heroes' pictures, by hero (the first for hero 1).
  std::vector<engine::Sprite> avatarDefault;
  engine::ObjectRef<engine::GameObject> btnUnlink;
  engine::ObjectRef<engine::GameObject> lblWarning;
  engine::ObjectRef<engine::GameObject> iconVip;
  /// The account-conflict popup (with its popup component).
  engine::ObjectRef<engine::GameObject> popupConfirmp;
  engine::ObjectRef<engine::ui::Button> btnLinkFb;
  engine::ObjectRef<engine::ui::Button> btnLinkGoogle;
  engine::ObjectRef<engine::ui::Button> btnLinkApple;
  /// This is the leaderboard's card.
  bool profileOnTopUser = false;
  engine::ObjectRef<engine::ui::Text> lblLevel;
  engine::ObjectRef<engine::ui::Text> lblTotalStar;
  engine::ObjectRef<engine::ui::Text> lblRank;
  engine::ObjectRef<engine::ui::Text> langUnlink;

 private:
  /// Makes this card `instance`, unless it is the leaderboard card.
  void Register();
  /// The log-in question of the game service: asked only by the registered card.
  void OnAskCloudChoice();
  /// The default picture of the player's main hero, when there is one.
  void ShowDefaultAvatar(int mainHero);
  /// Starts the download of the social picture of `fbId` (replacing one under way) when it is a
  /// social-network id, the card is shown and the network is reachable.
  void LoadSocialAvatar(const std::string& fbId);
  /// Closes the conflict popup through its popup component.
  void CloseConfirmPopup();
};

}  // namespace game::live
