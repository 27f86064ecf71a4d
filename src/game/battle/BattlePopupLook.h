#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::management {
class ItemEndGameRewardUI;
}

namespace game::battle {

/// The placeholder look the battle's popups share (win, loss, pause, ally unlock): a full-screen root
/// that takes every touch meant for the battle beneath, the popup animator and controller, and a
/// centred panel with a title. The popups' templates build themselves from these parts so they read
/// alike and a test finds their parts by the same names.
class BattlePopupLook {
 public:
  static inline const engine::Color kPanel = engine::Color::FromBytes(38, 44, 58);
  static inline const engine::Color kTitle = engine::Color::FromBytes(255, 211, 77);
  static inline const engine::Color kButton = engine::Color::FromBytes(70, 130, 200);
  static inline const engine::Color kAdvertButton = engine::Color::FromBytes(60, 160, 90);
  static inline const engine::Color kHomeButton = engine::Color::FromBytes(150, 70, 70);
  static constexpr engine::Vector2 kButtonSize{300, 120};
  static constexpr int kTitleSize = 64;
  static constexpr int kTextSize = 44;

  struct Frame {
    engine::GameObject* root = nullptr;
    engine::Transform* panel = nullptr;
    engine::ui::Text* title = nullptr;
  };

  /// A popup root named `name` under `parent`, built hidden so its components wake when first shown:
  /// stretched over the screen with a clear touch-catching image, the "Popup" animator and a
  /// `PopupController` of the centre kind; a panel "Panel" of `panelSize` with the title "TextTitle"
  /// near its top showing `title`.
  static Frame MakeFrame(const std::string& name, engine::Transform* parent, engine::Vector2 panelSize,
                         const std::string& title);
  /// A text named `name`, centred on `position`, not catching touches.
  static engine::ui::Text* MakeText(const std::string& name, engine::Transform* parent,
                                    const std::string& text, int fontSize, engine::Vector2 position,
                                    engine::Vector2 size);
  /// A button named `name` that clicks with the game's sound; its caption is its child "Text".
  static engine::ui::Button* MakeButton(const std::string& name, engine::Transform* parent,
                                        const std::string& caption, engine::Vector2 position,
                                        engine::Color color = kButton, engine::Vector2 size = kButtonSize);
  /// The caption text of a button made by `MakeButton`.
  static engine::ui::Text* CaptionOf(engine::ui::Button* button);
  /// A reward cell named `name` (picture "ImgItem", count "TextNumb", name "TextName", rarity face
  /// "ImgCenter" and frame "ImgBoder", pressed to show its detail), hidden until a popup shows it.
  static management::ItemEndGameRewardUI* MakeRewardCell(const std::string& name, engine::Transform* parent,
                                                         engine::Vector2 position, const std::string& label);
  /// A reward cell of coins, gems or a star: the same look, but it only shows (there is no detail
  /// of an amount to open), so a press on it is not a press on a control that answers nothing.
  static management::ItemEndGameRewardUI* MakeAmountCell(const std::string& name, engine::Transform* parent,
                                                         engine::Vector2 position, const std::string& label);
};

}  // namespace game::battle
