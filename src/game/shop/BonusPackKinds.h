#pragma once

namespace game::shop {

/// Registers the pack kinds of the pack-offer popup with the grant router: "starter" (20 to 29),
/// "bonus" (30 to 39, the hero screen's hero packs among them), "special" (40 to 99) and "saleoff"
/// (300 to 399). Each pays the tariff's goods and the pack's items without popups, books the pack's
/// purchase in the preferences (and the sale-off row), removes adverts and logs its success event.
/// Registering again replaces them.
void RegisterBonusPackKinds();

}  // namespace game::shop
