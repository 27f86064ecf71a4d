#pragma once

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
}
namespace game::shell {
class GameTabbar;
class HomeController;
}  // namespace game::shell

namespace game::campaign {

class MapController;

/// What the home lessons are laid over: the home scene's parts, once the scene has built them.
struct HomeLessonAnchors {
  shell::HomeController* home = nullptr;
  shell::GameTabbar* tabbar = nullptr;
  /// The scene's canvas and its popup canvas.
  engine::Transform* canvas = nullptr;
  engine::Transform* popups = nullptr;
  // The five panels of the tab bar.
  engine::Transform* shopTab = nullptr;
  engine::Transform* craftTab = nullptr;
  engine::Transform* fightTab = nullptr;
  engine::Transform* heroesTab = nullptr;
  engine::Transform* upgradeTab = nullptr;
  /// The fight tab's map and its quest button.
  MapController* map = nullptr;
  engine::ui::Button* questButton = nullptr;
};

}  // namespace game::campaign
