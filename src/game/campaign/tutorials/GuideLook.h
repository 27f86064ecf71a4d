#pragma once

#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::campaign {

class HomeGuide;

/// The one look of the home lessons' guides, until there is art: their chat bubble, pointing hands and
/// skip button, the same on every tab.
namespace GuideLook {

/// A pointing hand that takes no touches, hidden.
engine::ui::Image* MakeHand(const std::string& name, engine::Transform* parent, engine::Vector2 at = {});
/// A pointing hand that is also the button of the control it stands on, hidden.
engine::ui::Button* MakeHandButton(const std::string& name, engine::Transform* parent);
/// The guide's chat bubble "ChatBox" with its label "Text", coming up from below the screen to rest
/// at `rest` (its "ChatPos"); the chat number `chatStep` keys its text.
void MakeChat(HomeGuide& guide, engine::Transform* root, int chatStep, engine::Vector2 rest);
/// A title line along the top of the guide's bubble (made by `MakeChat`), named `name`.
engine::ui::Text* MakeChatTitle(HomeGuide& guide, const std::string& name);
/// The guide's skip button "ButtonSkip", hidden, along the tab's bottom edge where no tab keeps a
/// control of its own (the tops hold close buttons and sub-tabs).
void MakeSkip(HomeGuide& guide, engine::Transform* root);

}  // namespace GuideLook
}  // namespace game::campaign
