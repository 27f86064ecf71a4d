#pragma once

namespace game::shop {

/// Registers the "vip" pack kind (the subscription, pack 100) with the grant router: the pack's
/// coins and gems, VIP level 2, no adverts, and today's VIP gift counted as given (the first daily
/// gift comes the next day).
void RegisterVipKind();

}  // namespace game::shop
