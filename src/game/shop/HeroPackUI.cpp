#include "game/shop/HeroPackUI.h"

#include <cmath>
#include <cstdio>

#include "game/data/records/InAppModel.h"

namespace game::shop {

void HeroPackUI::SetHeroPack(const std::shared_ptr<data::InAppModel>& pack) {
  curPack = pack;
  if (!pack || !lblPrice) return;
  std::string price;
  if (localizedPrice) price = localizedPrice(pack->storePackName);
  lblPrice->text = price.empty() ? ListPriceText(pack->priceUSD) : price;
}

std::string HeroPackUI::ListPriceText(float priceUSD) {
  // Cents first, so a float just under a cent boundary (9.99f is 9.98999…) reads as the price meant.
  const double cents = std::round(static_cast<double>(priceUSD) * 100.0);
  char text[48];
  std::snprintf(text, sizeof(text), "%.2f", cents / 100.0);
  std::string shown = text;
  while (!shown.empty() && shown.back() == '0') shown.pop_back();
  if (!shown.empty() && shown.back() == '.') shown.pop_back();
  if (shown == "-0") shown = "0";
  return "$" + shown;
}

}  // namespace game::shop
