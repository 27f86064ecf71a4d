#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::data {
struct BonusMaterial;
struct BonusRecipe;
}  // namespace game::data

namespace game::campaign {

/// One cell of the raid reward popup: a frame on a backdrop and, hidden until the presenter lands the
/// reward in it, the reward's picture and amount. Cells are pooled by the popup and reused between
/// raids; `Show` marks a cell taken by the current show.
class RaidRewardCell : public engine::ComponentOf<RaidRewardCell> {
 public:
  /// Name of the cell's object template.
  static constexpr const char* kTemplateName = "RaidRewardCell";

  /// Coins or gems: "X" and the value with the coin or gem picture on the default backdrop and frame.
  void SetData(bool isGem, int value);
  /// A recipe: the count; when the recipe exists, "X" and the count with the recipe's picture, backdrop
  /// and frame by its rarity. A recipe id without a record keeps the plain count and the old pictures.
  void SetData(const data::BonusRecipe& recipe);
  /// A material: the same with the material's item record.
  void SetData(const data::BonusMaterial& material);
  /// Shows or hides the picture and the amount.
  void ShowAllUI(bool show);
  /// Shows or hides the whole cell; only a change of visibility also marks the cell taken or free.
  void Show(bool show);
  /// Hides the cell and its content and frees it.
  void Reset();
  /// True while the cell is taken by the current show.
  bool IsUsed() const { return _isUsed; }

  /// What the presenter copies into its large copy of the reward.
  std::optional<engine::Sprite> GetCurrentBG() const;
  std::optional<engine::Sprite> GetCurrentBorder() const;
  std::optional<engine::Sprite> GetCurrentIcon() const;
  std::string GetCurrentAmountText() const;

  engine::ObjectRef<engine::ui::Image> _imgBg;
  engine::ObjectRef<engine::ui::Image> _imgBorder;
  /// The part hidden until the reward lands.
  engine::ObjectRef<engine::GameObject> _content;
  engine::ObjectRef<engine::ui::Image> _imgItemIcon;
  engine::ObjectRef<engine::ui::Text> _txtAmount;
  engine::Sprite _coinSprite;
  engine::Sprite _gemSprite;
  engine::Sprite _defaultBGSprite;
  engine::Sprite _defaultBorderSprite;

 private:
  void SetAmount(const std::string& text);
  /// Picture, backdrop and frame of a reward of `rarity`, each left as it is when the picture
  /// registry has none for it.
  void SetPictures(const engine::Sprite* icon, int rarity);

  bool _isUsed = false;
};

}  // namespace game::campaign
