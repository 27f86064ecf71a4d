#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace game::shell {

/// Keeps the label on its object in the current language: it remembers the Lang key the label was
/// made from and, when the player picks another language, writes the key's new text, so a screen
/// that is open does not stay half in the old language. A label whose text a screen has set since
/// (a count, a name) is left alone; that screen writes it again the next time it sets its labels.
class LocalizedText : public engine::ComponentOf<LocalizedText> {
 public:
  LocalizedText();
  LocalizedText(const LocalizedText& other);
  ~LocalizedText() override;

  /// The Lang key of the label.
  std::string key;
  /// The text is shown in capitals.
  bool upperCase = false;
  /// Written after the key's text as it is ("Zone" and " 3").
  std::string suffix;

  /// Shows `key`'s text on `text` now and keeps it in the current language from then on; returns
  /// `text`.
  static engine::ui::Text* Attach(engine::ui::Text* text, const std::string& key, bool upperCase = false,
                                  const std::string& suffix = {});
  /// Writes the current language's text on every label that still shows its key's text (the
  /// settings call it once the new language is loaded).
  static void RefreshAll();

 private:
  void Show();
  static std::vector<LocalizedText*>& Registry();
  std::string shown_;  // the text this label last wrote
};

}  // namespace game::shell
