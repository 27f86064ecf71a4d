/*
 * Looks up the captions by key on every enable, so no text is cached here.
 */
#include "game/shop/PopupMoneyUI.h"

#include "game/services/Lang.h"

namespace game::shop {

void PopupMoneyUI::OnEnable() {
  const services::Lang* lang = services::Lang::getInstance();
  // An unset caption is skipped without stopping the others.
  if (langGem) langGem->text = lang->getString("gem");
  if (langBonusPack) langBonusPack->text = lang->getString("bonus_pack");
  if (langSpecialPack) langSpecialPack->text = lang->getString("special_pack");
}

}  // namespace game::shop
