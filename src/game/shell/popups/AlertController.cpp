#include "game/shell/popups/AlertController.h"

#include <string_view>

#include "engine/render/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "game/services/Lang.h"
#include "platform/Device.h"

namespace game::shell {
namespace {

constexpr float kWidthMargin = 0.96f;

// Bytes of the UTF-8 character that starts at `text[at]`.
size_t CharacterLength(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
  return at + length <= text.size() ? length : text.size() - at;
}

float WidthOf(std::string_view text, int fontSize) { return engine::Fonts::Measure(text, fontSize).w; }

// `word` cut into lines no wider than `width`, one character at least per line.
std::string BrokenWord(std::string_view word, int fontSize, float width) {
  std::string broken;
  std::string line;
  for (size_t at = 0; at < word.size();) {
    const size_t length = CharacterLength(word, at);
    const std::string_view character = word.substr(at, length);
    if (!line.empty() && WidthOf(line + std::string(character), fontSize) > width) {
      broken += line + "\n";
      line.clear();
    }
    line += character;
    at += length;
  }
  return broken + line;
}

// The label's text wraps between words only, so a word wider than its box (a push token, an address)
// would run past the popup: such words are cut where the box ends. Words with rich-text tags are left
// whole, their width is not what the tags measure.
std::string FittedToWidth(std::string_view text, int fontSize, float width) {
  if (width <= 0.0f) return std::string(text);
  // Measured at canvas size, drawn at screen size: a little room keeps rounding from pushing a cut
  // line past the edge.
  width *= kWidthMargin;
  std::string fitted;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find_first_of(" \n", start);
    const std::string_view word =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const bool tagged = word.find('<') != std::string_view::npos;
    fitted +=
        (!tagged && WidthOf(word, fontSize) > width) ? BrokenWord(word, fontSize, width) : std::string(word);
    if (end == std::string_view::npos) break;
    fitted += text[end];
    start = end + 1;
  }
  return fitted;
}

float BoxWidth(const engine::ui::Text& label) {
  const auto* rect = label.gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect) return 0.0f;
  // Before its first layout a label has no computed rectangle yet; its own size stands for it.
  const float laidOut = rect->rect().width;
  return laidOut > 0.0f ? laidOut : rect->sizeDelta().x;
}

}  // namespace

void AlertController::ShowAlert(const std::string& title, const std::string& content) {
  if (engine::ui::Text* label = lblTitle.Get()) label->text = title;
  if (engine::ui::Text* label = lblContent.Get())
    label->text = label->wrap ? FittedToWidth(content, label->fontSize, BoxWidth(*label)) : content;
  if (engine::ui::Text* label = lblClose.Get())
    label->text = services::Lang::getInstance()->getString("close");
}

void AlertController::QuitGameAction() { platform::Device::Get().Quit(); }

}  // namespace game::shell
