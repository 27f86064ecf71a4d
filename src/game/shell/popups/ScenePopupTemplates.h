#pragma once

namespace game::shell {

/// The templates of a menu scene's popups and of its popup canvas, registered in one call so scenes
/// and tests set them up alike.
class ScenePopupTemplates {
 public:
  /// Object template (`engine::Instantiate`) of a scene's popup canvas: a canvas drawn above the
  /// scene's own, carrying the `GamePopupController`, with its dark filter "BlackFilter" as the first
  /// child (hidden), then the scene's item popup "PopupItems" (hidden) as the host's `popupItemDetail`.
  /// Popups the host makes go below it, after the filter, so they draw above it.
  static constexpr const char* kPopupCanvasTemplate = "GamePopupController";
  /// Drawing order of the popup canvas among the scene's canvases.
  static constexpr int kPopupCanvasSortingOrder = 10;

  /// Registers the popup canvas template, the item screens' templates ("PopupItems",
  /// "PopupItemUpgrade", the level-up effect) and the popup templates "PopupItemDetail", "PopupRate",
  /// "PopupCraftReward" and "PopupEvolutionHero" (registering again replaces them).
  static void Register();
};

}  // namespace game::shell
