/*
 * Builds the item-detail popup in code and registers the builder under the popup's template name.
 * The builder assembles the root while it is inactive, fills the panel fields of
 * DetailGameItemController, and activates the root last; the five panels start hidden, and that
 * controller later picks the one to show. The hero and ally panels are simple placeholders, which
 * turn a character record into a portrait and one line of text through a shared Present.
 */
#include "game/shell/popups/DetailPanels.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/crafting/RecipeDetailUI.h"
#include "game/management/crafting/RecipeListScreens.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemPopupTemplates.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/PopupLootBoxInfo.h"

namespace game::shell {
namespace {

using data::GamePrefabsManager;

/// Element `index` of a picture list, or null past its ends: a placeholder panel draws no picture
/// rather than stop the popup.
const engine::Sprite* PictureAt(const std::vector<engine::Sprite>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  // The pointer refers into the list itself; Present copies the sprite out of it instead of
  // keeping the pointer.
  return &list[static_cast<size_t>(index)];
}

/// "Name Lv.3".
std::string WithLevel(const std::string& name, int level) { return name + " Lv." + std::to_string(level); }

/// A hero's portrait: allies from the ally list, main heroes from the main-hero list.
const engine::Sprite* HeroPortrait(const data::CharacterModel& hero, bool ally) {
  // Without the art manager the panel still shows its text, only without a portrait.
  const GamePrefabsManager* art = GamePrefabsManager::GetInstance();
  if (!art) return nullptr;
  // Character ids count from 1 and the lists from 0: id 3 takes element 2, while id 0 gives -1,
  // which PictureAt answers with null.
  return PictureAt(ally ? art->GetListImgSupport() : art->GetListImgMainHero(), hero.charID - 1);
}

/// Adds one panel object under `parent` with its picture and label, hidden until the popup shows it.
template <class Panel>
engine::GameObject* AddPanel(const std::string& name, engine::Transform* parent) {
  engine::ui::RectTransform* rect = engine::ui::UIFactory::CreateRect(name, parent, {0, 120}, {800, 700});
  engine::GameObject* object = rect->gameObject();
  // Panel has to offer the picture and label fields, as the classes derived from
  // DetailPanelPlaceholder do.
  auto* panel = object->AddComponent<Panel>();
  panel->picture = engine::ui::UIFactory::CreateImage("Picture", rect->transform(), {0, 120}, {360, 360},
                                                      engine::Color::White());
  panel->label = engine::ui::UIFactory::CreateText("Label", rect->transform(), "", 48, {0, -180}, {780, 120},
                                                   engine::TextAnchor::MiddleCenter);
  object->SetActive(false);
  return object;
}

/// The item panel: the detail panel of the item screens, hidden until the popup shows it.
engine::GameObject* AddItemPanel(engine::Transform* parent) {
  constexpr float kWidth = 860.0f;
  constexpr float kY = 90.0f;  // clear of the close button below
  engine::GameObject* panel =
      management::ItemPopupTemplates::BuildItemDetailPanel("ItemDetail", parent, {0, kY}, kWidth,
                                                           {.buttons = false, .sellPrice = false})
          ->gameObject();
  panel->SetActive(false);
  return panel;
}

// Both components that run the popup sit on the root: PopupController opens and closes it,
// DetailGameItemController chooses the panel. The panel fields must all be set here, because a
// panel left unset is logged as not available when an entry asks for it.
engine::GameObject* BuildPopupItemDetail(engine::Transform* parent) {
  using engine::ui::UIFactory;
  engine::ui::Image* background = UIFactory::CreatePanel(kPopupItemDetailTemplate, parent, {0, 0, 0, 0.6f});
  engine::GameObject* root = background->gameObject();
  // Built inactive, so its components wake up with their fields set.
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = PopupController::kAnimatorController;
  auto* popup = root->AddComponent<PopupController>();
  auto* detail = root->AddComponent<DetailGameItemController>();

  // Later siblings are drawn over earlier ones, so the frame is created before the panels and the
  // button that lie on it.
  UIFactory::CreateImage("Frame", root->transform(), {0, 0}, {900, 1400},
                         engine::Color::FromBytes(40, 44, 60));
  detail->itemDetailObj = AddItemPanel(root->transform());
  detail->heroDetailObj = AddPanel<HeroDetailPlaceholder>("HeroDetail", root->transform());
  detail->alliesDetailObj = AddPanel<AllyDetailPlaceholder>("AlliesDetail", root->transform());
  detail->lootBoxDetail = shop::PopupLootBoxInfo::MakePanel("LootBoxDetail", root->transform());
  detail->recipeDetail =
      management::RecipeListScreens::BuildRecipeDetailPanel("RecipeDetail", root->transform());

  // The button belongs to the root and not to a panel, so it stays visible whichever panel is
  // shown.
  engine::ui::Button* close =
      UIFactory::CreateButton("ButtonClose", root->transform(), "Close", {0, -600}, {360, 120});
  close->gameObject()->AddComponent<ButtonSound>();
  // The recipe panel captions the popup's close button in the player's language.
  detail->recipeDetail->GetComponent<management::RecipeDetailUI>()->lblClose =
      close->transform()->Find("Text")->gameObject()->GetComponent<engine::ui::Text>();
  // The listener keeps a handle and tests it at the click, so a click after the controller is gone
  // does nothing.
  engine::ObjectRef<PopupController> closing = popup;
  close->onClick.AddListener([closing] {
    if (closing) closing->ClosePopup();
  });
  // Only the root wakes up here; each panel was switched off by itself and stays hidden until the
  // popup shows it.
  root->SetActive(true);
  return root;
}

}  // namespace

// Hands over the builder only, so no popup object is created at this point. GamePopupController
// and other users reach it through the registry by the template name, which is also the name of
// the root object.
void RegisterPopupItemDetail() {
  shop::PopupLootBoxInfo::RegisterAnimations();
  engine::ui::PopupRegistry::Register(kPopupItemDetailTemplate, BuildPopupItemDetail);
}

void DetailPanelPlaceholder::Present(const engine::Sprite* sprite, const std::string& line) {
  if (picture) {
    // An image without a sprite is drawn as a plain coloured rectangle, as the popup's frame is,
    // so a missing picture also needs the clear colour. White is set again with a sprite, since an
    // earlier record may have left the image clear.
    picture->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
    picture->color = sprite ? engine::Color::White() : engine::Color::Clear();
  }
  if (label) label->text = line;
}

void HeroDetailPlaceholder::SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) {
  // Blanks the panel, so the record shown before does not stay on screen.
  if (!hero) return Present(nullptr, "");
  Present(HeroPortrait(*hero, false), WithLevel(hero->name, hero->level));
}

// Same path as the hero panel, but the portrait comes from the ally list; the same charID
// therefore means a different picture here.
void AllyDetailPlaceholder::SetHeroData(const std::shared_ptr<data::CharacterModel>& ally, int) {
  if (!ally) return Present(nullptr, "");
  Present(HeroPortrait(*ally, true), WithLevel(ally->name, ally->level));
}

}  // namespace game::shell
