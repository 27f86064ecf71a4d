#pragma once

#include <memory>
#include <string>

namespace game::shop {

/// The player's spending classes that the offers use: six catalog slots (kind of payer, advert
/// watcher, play style, shop interest, shortage of gems, shortage of coins) and one spending group.
/// Everything is recomputed from the preferences, the player row and the statistics row whenever it is
/// asked; nothing is stored. Main thread only.
class UserDetailManager {
 public:
  enum class UserCatalogDetail : int {
    VipUser = 0,
    IAPUser = 1,
    AdsUser = 2,
    HardCodeUSer = 3,
    PlayLessUser = 4,
    LowDevice = 5,
    HightDevice = 6,
    TableUser = 7,
    TrendIAP = 8,
    TrendADS = 9,
    NewUser = 10,
    OldUser = 11,
    Normal = 12,
    Other = 13,
    NoGem = 14,
    NoCoins = 15,
    LessAllies = 16,
    LessItems = 17
  };
  /// Groups above `NoPaySub3` are paying players.
  enum class UserGroupTypeDetail : int {
    NoPaySub1 = 0,
    NoPaySub2 = 1,
    NoPaySub3 = 2,
    PaySub1 = 3,
    PaySub2 = 4,
    PaySub3 = 5,
    MuchPaySub1 = 6,
    MuchPaySub2 = 7,
    MuchPaySub3 = 8
  };

  /// The singleton; the first call makes it with every slot `Other` and classifies at once.
  static UserDetailManager* GetInstance();
  /// Forgets the singleton, so the next `GetInstance` starts from `Other` again (a test's new run).
  static void ResetInstance();

  /// Classifies again from the current counters and writes the result to the debug log. Absent
  /// preferences and rows count as 0.
  void GetUserDetail();
  /// Classifies again and returns the lucky-spin prize value of the player's class from the remote
  /// settings.
  float GetLuckySpinValue();
  /// True for the paying groups (`PaySub1` and above).
  static bool IsPayingGroup(UserGroupTypeDetail group);
  /// The enumerator's name ("HardCodeUSer"), as the debug log writes it.
  static std::string NameOf(UserCatalogDetail detail);

  UserCatalogDetail _userCatalog1 = UserCatalogDetail::Other;
  UserCatalogDetail _userCatalog2 = UserCatalogDetail::Other;
  UserCatalogDetail _userCatalog3 = UserCatalogDetail::Other;
  UserCatalogDetail _userCatalog4 = UserCatalogDetail::Other;
  UserCatalogDetail _userCatalog5 = UserCatalogDetail::Other;
  UserCatalogDetail _userCatalog6 = UserCatalogDetail::Other;
  UserGroupTypeDetail userGroupTypeDetail = UserGroupTypeDetail::NoPaySub1;
  /// Rewarded adverts taken and lucky spins made, as last counted.
  int totalUserAds = 0;
};

}  // namespace game::shop
