#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::shell {

/// The rate-the-game popup: five stars, a coloured message for each star count, and the game's store
/// page for five stars. Whatever the stars, rating thanks the player and is never asked again.
class PopupRateGame : public engine::ComponentOf<PopupRateGame> {
 public:
  /// Name of the popup's template in `engine::ui::PopupRegistry`.
  static constexpr const char* kTemplateName = "PopupRate";
  /// Setting: the store address before the application identifier.
  static constexpr const char* kStoreAddressSetting = "STONEWATCH_STORE_ADDRESS";
  /// Setting: the application identifier on the store.
  static constexpr const char* kAppIdSetting = "STONEWATCH_APP_ID";
  /// The store address used when `kStoreAddressSetting` is unset or empty.
  static constexpr const char* kDefaultStoreAddress = "https://play.google.com/store/apps/details?id=";
  /// The application identifier used when `kAppIdSetting` is unset or empty.
  static constexpr const char* kDefaultAppId = "tavrel.linesorve";
  /// Title and text of the thank-you alert.
  static constexpr const char* kThanksTitle = "Thanks you";
  static constexpr const char* kThanksText =
      "Thank you for your feedback. We will use your feedback for future improvement";

  /// Registers the template `kTemplateName`: five star buttons, the message, the rate and later buttons.
  static void RegisterTemplate();
  /// The game's store page: the store address setting followed by the application identifier setting.
  static std::string StoreAddress();

  /// Captions the rate and later buttons, each time the popup is shown.
  void OnEnable() override;

  /// The star buttons (0 to 4): lights the stars up to `star`, shows its message, remembers it.
  void SelectStar(int star);
  /// The rate button: for five stars opens the store page; then closes the popup, thanks the player
  /// and stores "isShowRating" = 1.
  void RateAction();
  /// The later button: stores "Show_later" = 1 (the popup stays open).
  void LaterAction();

  /// The star images, left to right.
  std::array<engine::ObjectRef<engine::ui::Image>, 5> imgStar;
  /// Element 0 a lit star, element 1 an unlit one.
  std::array<engine::Sprite, 2> sprStar;
  /// The message under the stars (rich text).
  engine::ObjectRef<engine::ui::Text> lblAllert;
  /// Captions of the rate and later buttons (may be absent).
  engine::ObjectRef<engine::ui::Text> langRate;
  engine::ObjectRef<engine::ui::Text> langLater;
  /// The chosen star (4 is five stars): rating without touching a star counts as five.
  int curStar = 4;
  /// Message key by star index.
  std::array<std::string, 5> msg = {"rate_msg_1", "rate_msg_1", "rate_msg_2", "rate_msg_3", "rate_msg_4"};
};

}  // namespace game::shell
