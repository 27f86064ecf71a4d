#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/services/SingletonHolder.h"

namespace game::data {
struct InAppModel;
}

namespace game::shop {

/// The hero-pack panel of the hero panel's buy group: the pack that sells a hero not owned yet, and
/// its store price. Buying comes with the shop's purchase flow; until then the panel only shows.
class HeroPackUI : public engine::ComponentOf<HeroPackUI> {
 public:
  /// Binds the panel to `pack` and shows its price: the store's localized price when the store gives
  /// one, else "$" and the list price with up to two decimals. With no pack it only unbinds, and the
  /// price label keeps what it read.
  void SetHeroPack(const std::shared_ptr<data::InAppModel>& pack);

  /// The list price as the panel shows it without a store price: "$" and `priceUSD` rounded to cents,
  /// without trailing zeros ("$9.99", "$4.5", "$5").
  static std::string ListPriceText(float priceUSD);

  /// The store's localized price of a product (by its store name); empty text or no call when the
  /// store has none. Set by the purchase flow once it exists.
  static inline services::ResetOnNewRun<std::function<std::string(const std::string& storePackName)>>
      localizedPrice;

  /// The pack shown, or null.
  std::shared_ptr<data::InAppModel> curPack;
  /// The price label.
  engine::ObjectRef<engine::ui::Text> lblPrice;
};

}  // namespace game::shop
