#pragma once

namespace game::services {

/// Names of the preference keys the game reads and writes. The texts are the keys in the players'
/// preference files, so they never change.
struct PlayerPreferDefined {
  /// Which side of the battle screen the skill buttons stand on.
  static constexpr const char* SKILL_AREA = "SKILL_AREA";
  /// The player's frame-rate choice.
  static constexpr const char* HIGH_FRAME_RATE = "HIGH_FRAME_RATE";
  /// The player's local-notification switch.
  static constexpr const char* REVICE_LOCAL_NOTIFICATION = "REVICE_LOCAL_NOTIFICATION";

  // ---- Settings and device ----

  /// The chosen language's name; kept across the data reset.
  static constexpr const char* save_language = "save_language";
  /// The music switch: 1 on (default), 0 off.
  static constexpr const char* music_enabled = "music_enabled";
  /// The sound-effects switch: 1 on (default), 0 off.
  static constexpr const char* sound_enabled = "sound_enabled";
  /// 1 on a notched screen: canvases then match the screen width.
  static constexpr const char* isIphoneX = "isIphoneX";
  /// 1 on a tablet layout.
  static constexpr const char* IsIpad = "IsIpad";
  /// The push-service token, as text.
  static constexpr const char* PushToken = "PushToken";
  /// 1 once the app was first opened.
  static constexpr const char* firstOpenApp = "firstOpenApp";
  /// 1 while a data reset is begun and not finished.
  static constexpr const char* DataResetPending = "DataResetPending";

  // ---- Battle ----

  /// The main hero's automatic attack: 1 on (default), 0 off.
  static constexpr const char* AutoAttack = "AutoAttack";
  /// The heroes' automatic skills: 1 on (default), 0 off.
  static constexpr const char* AutoSkill = "AutoSkill";

  // ---- Tutorial and arrival ----

  /// 1 while a home tutorial is pending.
  static constexpr const char* ReadyTutorial = "ReadyTutorial";
  /// 1 while the zone map's tutorial hand is to show.
  static constexpr const char* ShowMapTutorial = "ShowMapTutorial";
  /// 0 at every start of a returning player, 1 once the home arrival made its first offer.
  static constexpr const char* FirstPlay = "FirstPlay";
  /// 1 right after a new player's first battle.
  static constexpr const char* NewUserPlay = "NewUserPlay";
  /// 1 after a good moment (a win that may lead to the rate request).
  static constexpr const char* player_happy = "player_happy";
  /// 1 once the player has rated the game.
  static constexpr const char* isShowRating = "isShowRating";
  /// 1 after the player asked the rate request to come back later.
  static constexpr const char* Show_later = "Show_later";
  /// A number of gems given back for an old upgrade fault, shown once in an apology, then 0.
  static constexpr const char* gemFixBugUpgrade = "gemFixBugUpgrade";

  // ---- Daily login ----

  /// 1 when today's daily gift is due.
  static constexpr const char* DailyGiftLogin = "DailyGiftLogin";
  /// 1 when the seven-day gift is due.
  static constexpr const char* Gift7DayLogin = "Gift7DayLogin";
  /// 1 when the VIP daily gift is due.
  static constexpr const char* VipUserDailyGift = "VipUserDailyGift";
  /// 1 while today's advert bonus after a battle is available.
  static constexpr const char* AdsDailyGift = "AdsDailyGift";
  /// 1 when today's daily events are to be drawn.
  static constexpr const char* DailyEvent = "DailyEvent";
  /// Free lucky-spin turns left.
  static constexpr const char* FreeSpin = "FreeSpin";
  /// Lucky-spin turns taken today.
  static constexpr const char* totalSpinToday = "totalSpinToday";
  /// Seconds counted online today, in steps of 30.
  static constexpr const char* TimeOnline = "TimeOnline";
  /// The longest time away not yet claimed, in whole minutes.
  static constexpr const char* OflineMinutes = "OflineMinutes";
  /// 1 while an active day is still to be reported.
  static constexpr const char* report_active_user = "report_active_user";
  /// The date of the last daily reset, as date text.
  static constexpr const char* DailyResetDate = "DailyResetDate";
  /// 1 when a day's reset ran offline and its online-only gifts are still owed.
  static constexpr const char* DailyGiftOwed = "DailyGiftOwed";
  /// The date, as date text, of the home arrival that last reset every stage's plays of the day.
  static constexpr const char* DailyPlayResetDate = "DailyPlayResetDate";
  /// The login day a daily-gift claim started from, kept until its grant is known to be written (a
  /// restart then tells from the player row whether the claim reached the database).
  static constexpr const char* DailyGiftClaimDay = "DailyGiftClaimDay";
  /// The same for a seven-day gift claim: the number of seven-day gifts claimed when it started.
  static constexpr const char* Gift7DayClaimDay = "Gift7DayClaimDay";
  /// When the offline coins were last claimed, as date-and-time text: the minutes away count from the
  /// later of this and the last play, so a restart never pays the same hours twice.
  static constexpr const char* OfflineCoinsClaimTime = "OfflineCoinsClaimTime";

  // ---- Push-message rewards ----

  /// Gems announced by a push message and not yet claimed.
  static constexpr const char* GemsBonusFromPushMsg = "GemsBonusFromPushMsg";
  /// Stamina announced by a push message and not yet claimed.
  static constexpr const char* StaminasBonusFromPushMsg = "StaminasBonusFromPushMsg";
  /// Coins announced by a push message and not yet claimed.
  static constexpr const char* CoinBonusFromPushMsg = "CoinBonusFromPushMsg";
  /// The id of an ally announced by a push message and not yet given.
  static constexpr const char* UnlockHeroFromPushMsg = "UnlockHeroFromPushMsg";
  /// The number of the ally copy a push grant took, kept until the grant is cleared (a restart then
  /// knows from that copy's database row that the ally was already given).
  static constexpr const char* UnlockHeroFromPushMsgRow = "UnlockHeroFromPushMsgRow";

  // ---- Leaderboard bests ----

  /// The best level number posted to the leaderboard.
  static constexpr const char* topLevel = "topLevel";
  /// The best star total posted to the leaderboard.
  static constexpr const char* topStar = "topStar";
  /// The best combat power posted to the leaderboard, as decimal text.
  static constexpr const char* topCombatPower = "topCombatPower";

  // ---- Spending and adverts ----

  /// All coins ever earned.
  static constexpr const char* totalCoins = "totalCoins";
  /// All gems ever earned.
  static constexpr const char* totalDiamond = "totalDiamond";
  /// All coins ever spent.
  static constexpr const char* totalCoinsUsed = "totalCoinsUsed";
  /// All gems ever spent.
  static constexpr const char* diamondUsed = "diamondUsed";
  /// The dollars spent on purchases (float); above 0 marks a paying player.
  static constexpr const char* totalMoneyBuy = "totalMoneyBuy";
  /// Purchases paid so far (integer).
  static constexpr const char* numbInApp = "numbInApp";
  /// 1 once the player has paid for anything.
  static constexpr const char* PurchasePlayer = "PurchasePlayer";
  /// 0 until the first gem-pack or remove-ads purchase, then 1.
  static constexpr const char* FirstPurchase = "FirstPurchase";
  /// Non-zero once the starter pack was bought.
  static constexpr const char* BuyStarterPack = "BuyStarterPack";
  /// The ids of the bonus packs (30 to 39) bought, joined by "#"; the rotation skips them.
  static constexpr const char* BuyBonusPack = "BuyBonusPack";
  /// The ids of the bonus packs bought, joined by "#".
  static constexpr const char* BonusPackHasBuy = "BonusPackHasBuy";
  /// Battles won since the tutorial, for the pack offers.
  static constexpr const char* NumbWin = "NumbWin";
  /// Battles lost while online, for the pack offers.
  static constexpr const char* NumbLose = "NumbLose";
  /// Times the coin shop was opened.
  static constexpr const char* NumbOpenShop = "NumbOpenShop";
  /// Times the gem exchange popup was opened.
  static constexpr const char* ShowPopupExchange = "ShowPopupExchange";
  /// Times the not-enough-gems alert was shown.
  static constexpr const char* NoGemCount = "NoGemCount";
  /// Times the not-enough-coins alert was shown.
  static constexpr const char* NoCoinsCount = "NoCoinsCount";
  /// Lucky spins made.
  static constexpr const char* luckySpinNumb = "luckySpinNumb";
  /// Win rewards doubled with a video.
  static constexpr const char* x2CoinsOnWin = "x2CoinsOnWin";
  /// Loss rewards doubled with a video.
  static constexpr const char* x2CoinsOnLose = "x2CoinsOnLose";
  /// Doubled offline earnings taken.
  static constexpr const char* x2CoinsOffline = "x2CoinsOffline";
  /// Doubled push rewards taken (nothing writes it).
  static constexpr const char* x2CoinsPush = "x2CoinsPush";
  /// The placement of the last rewarded video asked for.
  static constexpr const char* RewardKey = "RewardKey";
  /// The player's advert consent (`UserConsent`: accept or deny); absent until asked.
  static constexpr const char* userConsent = "UserConsent";
  /// The player's CCPA consent (`UserConsent`: accept or deny); absent until asked.
  static constexpr const char* ccpaConsent = "CcpaConsent";
  /// The advert switch: absent or 0 lets interstitials and banners show, 1 removes them.
  static constexpr const char* removeAds = "RemoveAds";

  // ---- Remote settings, mirrored under the key the remote-settings service uses ----

  /// Whether the battle's speed-up button exists (above 0 on; default 1).
  static constexpr const char* SpeedX2 = "SpeedX2";
  /// Whether local notifications are scheduled (above 0 on; default 1).
  static constexpr const char* PushLocal = "PushLocal";
  /// The level number from which the speed-up works (default 20).
  static constexpr const char* SpeedUpLevel = "SpeedUpLevel";
  /// Whether the lucky spin's turn allowance and the counted x2 rule apply (above 0 on; default 1).
  static constexpr const char* AdsHardCorePlayer = "AdsHardCorePlayer";
  /// The lucky-spin prize value of paying players (float).
  static constexpr const char* LuckySpinPurchaseUser = "LuckySpinPurchaseUser";
  /// The lucky-spin prize value of ordinary players (float).
  static constexpr const char* LuckySpinNormalUser = "LuckySpinNormalUser";
  /// The lucky-spin prize value of advert watchers (float).
  static constexpr const char* LuckySpinADSUser = "LuckySpinADSUser";
  /// The lucky-spin prize value of hard-core players (float).
  static constexpr const char* LuckySpinHardCoreUser = "LuckySpinHardCoreUser";
  /// The lucky-spin prize value of players who play little (float).
  static constexpr const char* LuckySpinPlayLessUser = "LuckySpinPlayLessUser";
  /// The interstitial count setting (default 3; read by nobody).
  static constexpr const char* NumbAdsInterstitial = "NumbAdsInterstitial";
  /// The remote advert switch (above 0 on; default 1; read by nobody).
  static constexpr const char* AdsSwitch = "AdsSwitch";
  /// The ad-unit network's advert count (default 5; read by nobody).
  static constexpr const char* NumbAdsAdmob = "NumbAdsAdmob";
  /// The placement network's advert count (default 2; read by nobody).
  static constexpr const char* NumbAdsBrask = "NumbAdsBrask";
  /// Whether the sale-off offer runs (above 0 on; default 0).
  static constexpr const char* SaleOff = "SaleOff";
  /// Whether paying players still see the sale-off offer (above 0 on; default 1).
  static constexpr const char* SpendUserSaleOff = "SpendUserSaleOff";
  /// Whether the battle tab shows the daily-events button (above 0 on; default 0).
  static constexpr const char* showEvent = "showEvent";
  /// Whether the battle tab shows the top-user button (above 0 on; default 0).
  static constexpr const char* showTopUser = "showTopUser";
  /// Whether offline earnings are offered (above 0 on; default 1).
  static constexpr const char* showOfflineCoins = "showOfflineCoins";
  /// The factor of the replay coin divisor (float; default 1).
  static constexpr const char* replayValue = "replayValue";
  /// Boss-hunter battles a day (default 3).
  static constexpr const char* bossHunterDaily = "bossHunterDaily";
  /// The gem price of a boss-hunter reset (default 100).
  static constexpr const char* gemResetBossHunter = "gemResetBossHunter";
  /// Videos a day for extra boss-hunter battles (default 2).
  static constexpr const char* numbAdsBossHunter = "numbAdsBossHunter";
  /// The coins of the first day's gift (default 20000).
  static constexpr const char* day1CoinsGift = "day1CoinsGift";
  /// Whether the battle tab shows the boss-hunter button (1 on; default 0).
  static constexpr const char* bossHunterEnable = "bossHunterEnable";
  /// The interstitial switch (1 on; default 0; read by nobody).
  static constexpr const char* AdsInterstitial = "AdsInterstitial";
  // ---- Shop ----

  /// Prefix of the count of boxes of one kind opened in the tutorial: followed by the box's id.
  static constexpr const char* open_lootBox_ = "open_lootBox_";

  /// The lucky-spin turn allowance of each zone, as text: whole numbers joined by "#".
  static constexpr const char* NumbLuckySpinByZone = "NumbLuckySpinByZone";
  // ---- Online ----

  /// 1 once a social-network profile name query has been answered; 0 after unlinking.
  static constexpr const char* loginfacebooked = "loginfacebooked";
  /// 1 after a successful platform sign-in (the next start signs in silently).
  static constexpr const char* last_signin_gg = "last_signin_gg";
  /// 1 while a log-in to an account with a cloud copy waits for the player to take or overwrite it.
  static constexpr const char* CloudChoicePending = "CloudChoicePending";
  /// The cloud-saved tables changed since their last upload: table names joined by "#".
  static constexpr const char* CloudSaveChangedTables = "CloudSaveChangedTables";
  // Sign-in: the social network and the hosted backend's authentication.
  /// 1 once a social-network log-in succeeded.
  static constexpr const char* Facebook_Logged = "Facebook_Logged";
  /// The hosted backend's id of the signed-in user; "" after a sign-out.
  static constexpr const char* firebase_uid = "firebase_uid";
  /// The sign-in kind of the next start: 0 guest, 1 social network, 2 platform account.
  static constexpr const char* firebase_login_type = "firebase_login_type";
  /// 1 after an account switch replaced the local progress; 0 after a log-out that wiped it again.
  static constexpr const char* firebase_login_type_exits = "firebase_login_type_exits";
  // Local notifications:
  /// When the app was last started, as "MM/dd/yyyy HH:mm" (local time): the come-back reminders count
  /// their days from it.
  static constexpr const char* LastTimeOpenApp = "LastTimeOpenApp";
  /// 1 when the daily gift reminder is to be made at most once a day.
  static constexpr const char* PushGift = "PushGift";
  /// The day of the month on which the last daily gift reminder was made (older builds' once-a-day
  /// mark, still written for them).
  static constexpr const char* dayPushGift = "dayPushGift";
  /// The date, as "yyyy-MM-dd", on which the last daily gift reminder was made.
  static constexpr const char* datePushGift = "datePushGift";
  // Hosted database mirror.
  /// 1 once the hosted database mirror's first sync has finished on this device.
  static constexpr const char* KEY_SYN_FIREBASE = "is_syn_firebase";
};

}  // namespace game::services
