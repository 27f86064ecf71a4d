/*
 * Fills one stat line and formats the gain it shows. SetItemLineData skips labels that are not set
 * and sends a gain above 0 through FormatGain, which rounds, trims and only then applies the
 * number culture.
 */
#include "game/management/items/ItemLineUI.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/services/MPHelper.h"

namespace game::management {

void ItemLineUI::SetItemLineData(const std::string& name, float value, float gain) {
  if (lblName) lblName->text = name;
  if (lblIndex) lblIndex->text = services::MPHelper::FormatGameMoney(value);
  if (!lblLvUp) return;
  const bool grows = gain > 0;
  if (engine::Transform* badge = lblLvUp->transform()->parent()) badge->gameObject()->SetActive(grows);
  lblLvUp->text = grows ? std::string(kGainMark) + FormatGain(gain) : "0";
}

std::string ItemLineUI::FormatGain(float gain) {
  const double rounded = std::round(static_cast<double>(gain) * 100.0) / 100.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  // A whole number loses its zeros first and its point here: 2 prints as "2.00", shrinks to "2."
  // and ends as "2". The point also stops the loop above, so 10 keeps its own zero.
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  const services::NumberCulture& culture = services::MPHelper::CurrentCulture();
  std::string shown;
  for (const char c : text) {
    if (c == '.') {
      shown += culture.decimalSeparator;
    } else if (c == '-') {
      shown += culture.negativeSign;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace game::management
