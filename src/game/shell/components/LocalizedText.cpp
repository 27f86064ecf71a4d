/*
 * Keeps labels in the current language through a static list of the live instances. The
 * constructors add to it and the destructor removes from it, Attach sets up a label and shows it,
 * and RefreshAll rewrites the labels whose text is still what Show last wrote.
 */
#include "game/shell/components/LocalizedText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/Lang.h"
#include "game/services/TextCase.h"

namespace game::shell {

std::vector<LocalizedText*>& LocalizedText::Registry() {
  static std::vector<LocalizedText*> all;
  return all;
}

LocalizedText::LocalizedText() { Registry().push_back(this); }

LocalizedText::LocalizedText(const LocalizedText& other)
    : ComponentOf<LocalizedText>(other),
      key(other.key),
      upperCase(other.upperCase),
      suffix(other.suffix),
      shown_(other.shown_) {
  // A copy is an object of its own and needs its own entry, or RefreshAll would never reach it.
  Registry().push_back(this);
}

LocalizedText::~LocalizedText() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

engine::ui::Text* LocalizedText::Attach(engine::ui::Text* text, const std::string& key, bool upperCase,
                                        const std::string& suffix) {
  if (!text) return text;
  LocalizedText* label = text->GetComponent<LocalizedText>();
  if (!label) label = text->gameObject()->AddComponent<LocalizedText>();
  label->key = key;
  label->upperCase = upperCase;
  label->suffix = suffix;
  label->Show();
  return text;
}

void LocalizedText::RefreshAll() {
  // Copied first: a label's text change runs no game code, but the list must not move under the walk.
  const std::vector<LocalizedText*> labels = Registry();
  for (LocalizedText* label : labels) {
    engine::ui::Text* text = label->gameObject() ? label->GetComponent<engine::ui::Text>() : nullptr;
    // A label that wrote "Zone 3" but now reads "7" has been taken over by a screen and is
    // skipped.
    if (text && text->text == label->shown_) label->Show();
  }
}

void LocalizedText::Show() {
  engine::ui::Text* text = GetComponent<engine::ui::Text>();
  if (!text) return;
  const std::string word = services::Lang::getInstance()->getString(key);
  // The suffix joins after the case change, so "Zone" with " x2" in capitals gives "ZONE x2".
  shown_ = (upperCase ? services::UpperCase(word) : word) + suffix;
  text->text = shown_;
}

}  // namespace game::shell
