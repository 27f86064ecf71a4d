#pragma once

#include <memory>

namespace game::data {
class CharacterModel;
struct CraftModel;
class ItemModel;
}  // namespace game::data

namespace game::shop {
class TreaSureModel;
}

// What the popup hosts ask of the screens that the hero, item, recipe and loot-box work owns. The
// hosts find these on the popup objects they show (`GetComponent<ItemPopupView>()`), so they branch
// and pass data without knowing the screens' own classes; each screen component implements the view
// it is shown as.
namespace game::shell {

/// The scene's item popup: the three ways it shows an item.
class ItemPopupView {
 public:
  virtual ~ItemPopupView() = default;
  /// An item a hero wears.
  virtual void showItemEquipDetail(const std::shared_ptr<data::ItemModel>& item) = 0;
  /// An item beside the one the hero wears in the same slot.
  virtual void showItemDetailWithCurEquip(const std::shared_ptr<data::ItemModel>& item,
                                          const std::shared_ptr<data::ItemModel>& worn) = 0;
  /// An item on its own.
  virtual void showItemDetail(const std::shared_ptr<data::ItemModel>& item) = 0;
};

/// A hero screen's equipment slots: the item worn in each, or null for an empty slot.
class HeroSlotsView {
 public:
  virtual ~HeroSlotsView() = default;
  virtual std::shared_ptr<data::ItemModel> GetCurWeapon() const = 0;
  virtual std::shared_ptr<data::ItemModel> GetCurArmor() const = 0;
  virtual std::shared_ptr<data::ItemModel> GetCurArtifact() const = 0;
};

/// The item panel of the item-detail popup.
class ItemDetailPanel {
 public:
  virtual ~ItemDetailPanel() = default;
  /// Shows `item`, compared with `compared` when given.
  virtual void SetItemDetail(const std::shared_ptr<data::ItemModel>& item,
                             const std::shared_ptr<data::ItemModel>& compared) = 0;
};

/// The main-hero panel of the item-detail popup.
class HeroDetailPanel {
 public:
  virtual ~HeroDetailPanel() = default;
  virtual void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) = 0;
};

/// The ally panel of the item-detail popup.
class AllyDetailPanel {
 public:
  virtual ~AllyDetailPanel() = default;
  virtual void SetHeroData(const std::shared_ptr<data::CharacterModel>& ally, int evolution) = 0;
};

/// The loot-box panel of the item-detail popup.
class LootBoxPanel {
 public:
  virtual ~LootBoxPanel() = default;
  /// Shows what the box holds (`count` boxes; `tutorial` for the tutorial's box).
  virtual void SetLootBoxData(const std::shared_ptr<shop::TreaSureModel>& box, int count, bool tutorial) = 0;
  /// Opens `count` boxes.
  virtual void OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count) = 0;
};

/// The recipe panel of the item-detail popup.
class RecipeDetailPanel {
 public:
  virtual ~RecipeDetailPanel() = default;
  virtual void SetRecipeDetail(const std::shared_ptr<data::CraftModel>& recipe) = 0;
};

/// The animated preview of a hero outside battle.
class HeroPreviewView {
 public:
  virtual ~HeroPreviewView() = default;
  virtual void setHeroData(const std::shared_ptr<data::CharacterModel>& hero) = 0;
};

}  // namespace game::shell
