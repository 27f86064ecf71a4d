#pragma once

namespace game::shop {

/// Registers the "ally" pack kind (ally packs 200 to 299, the ally being the pack id − 200) with the
/// grant router: the pack's coins, gems and stamina, three level-1 copies of its ally, no adverts, and
/// "InAppPurchase" and "IapSuccess" logged. The router pays it once per transaction, whether or not the
/// ally-pack popup is open.
void RegisterAllyPackKind();

}  // namespace game::shop
