#pragma once

namespace game::shop {

/// The player's spending classes that the offers use, recomputed whenever asked.
class UserDetailManager {
 public:
  enum class UserGroupTypeDetail : int {
    NoPaySub1 = 0, NoPaySub2 = 1, NoPaySub3 = 2, PaySub1 = 3, PaySub2 = 4, PaySub3 = 5,
    MuchPaySub1 = 6, MuchPaySub2 = 7, MuchPaySub3 = 8
  };
  /// The singleton; the first call classifies at once.
  static UserDetailManager* GetInstance();
  /// Classifies again.
  void GetUserDetail();

  UserGroupTypeDetail userGroupTypeDetail = UserGroupTypeDetail::NoPaySub1;
};

}  // namespace game::shop
