/*
 * Builds the popup that sells copies of one item and carries out the sale. `RegisterTemplate`
 * gives the registry the build function, whose buttons call back into the component.
 * `SetItemDetail` has to come before the buttons are used: it stores the item and its prices and
 * resets the amount to 1, which the step buttons then change and `ShowPrice` redraws. `SellItem`
 * checks that amount against the player's own row, pays the wallet, takes the copies away, saves,
 * and then closes the popups.
 */
#include "game/management/items/PopupSellItem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::management {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

constexpr Vector2 kPanelSize{940, 1400};
constexpr int kTextSize = 44;
const Color kSellButton = Color::FromBytes(60, 160, 90);
const Color kCardFace = Color::FromBytes(70, 78, 96);

std::string Localized(const std::string& key) { return services::Lang::getInstance()->getString(key); }

void SetText(const engine::ObjectRef<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// A wallet holds 32 bits: a larger payment is the most it can take, never wrapped around.
int Saturated(int64_t amount) {
  // Callers multiply in 64 bits first, so the product arrives whole: 3 copies at 1,000,000,000
  // make 3,000,000,000 and are paid as 2,147,483,647. A negative amount becomes 0.
  return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

GameObject* BuildPopup(Transform* parent) {
  GameObject* root = GameObject::Create(PopupSellItem::kTemplateName, parent);
  // Built hidden, so its components wake when it is first shown, with every field set.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  // A dim screen that takes every touch meant for what lies beneath.
  root->AddComponent<Image>()->color = Color::FromBytes(0, 0, 0, 150);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* controller = root->AddComponent<shell::PopupController>();
  controller->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  auto* popup = root->AddComponent<PopupSellItem>();
  Transform* at = root->transform();
  UIFactory::CreateImage("Panel", at, {0, 0}, kPanelSize, MenuLook::kPanel);
  // The listeners hold this reference and not the raw pointer, and test it before each call,
  // because it reads as null once the popup is destroyed.
  engine::ObjectRef<PopupSellItem> target = popup;

  engine::ui::Button* close =
      MenuLook::MakeButton("ButtonClose", at, "X", {390, 620}, {110, 110}, MenuLook::kCloseButton);
  engine::ObjectRef<shell::PopupController> closer = controller;
  close->onClick.AddListener([closer] {
    if (closer) closer->ClosePopup();
  });
  MenuLook::MakeText("TextTitle", at, MenuLook::Localized("sell"), 60, {0, 620}, {600, 100},
                     MenuLook::kTitle);

  // The item's card.
  popup->imgCenter = UIFactory::CreateImage("ImgCenter", at, {-230, 330}, {300, 300}, kCardFace);
  // The frame starts fully transparent, so no blank square shows before `SetItemDetail` gives it a
  // sprite and an opaque colour.
  popup->imgBoder = UIFactory::CreateImage("ImgBoder", at, {-230, 330}, {320, 320}, Color{1, 1, 1, 0});
  popup->imgItems = UIFactory::CreateImage("ImgItem", at, {-230, 330}, {240, 240}, Color::White());
  for (Image* image : {popup->imgCenter.Get(), popup->imgBoder.Get(), popup->imgItems.Get()})
    image->raycastTarget = false;
  const engine::TextAnchor left = engine::TextAnchor::MiddleLeft;
  popup->lblName = MenuLook::MakeText("TextName", at, "", 48, {170, 440}, {440, 70}, Color::White(), left);
  popup->lvlLevel =
      MenuLook::MakeText("TextLevel", at, "", kTextSize, {170, 370}, {440, 60}, Color::White(), left);
  popup->lblHeroType =
      MenuLook::MakeText("TextHeroType", at, "", kTextSize, {170, 300}, {440, 60}, Color::White(), left);
  popup->lblRare =
      MenuLook::MakeText("TextRare", at, "", kTextSize, {170, 230}, {440, 60}, Color::White(), left);

  // The amount: its caption, the buttons around it and the count owned.
  popup->langAmount =
      MenuLook::MakeText("TextAmountCaption", at, "", kTextSize, {0, 80}, {600, 60}, MenuLook::kTitle);
  struct Step {
    const char* name;
    const char* caption;
    int change;
    float x;
  };
  // `change` is what the button adds to the amount and `x` is its horizontal place; two steps
  // stand on each side of the amount text at 0.
  constexpr Step kSteps[] = {{"ButtonMinus10", "-10", -10, -360},
                             {"ButtonMinus1", "-1", -1, -210},
                             {"ButtonPlus1", "+1", 1, 210},
                             {"ButtonPlus10", "+10", 10, 360}};
  for (const Step& step : kSteps) {
    engine::ui::Button* button = MenuLook::MakeButton(step.name, at, step.caption, {step.x, -40}, {130, 110});
    // `change` is copied into the listener, because the click comes long after this loop and its
    // `step` reference are gone.
    button->onClick.AddListener([target, change = step.change] {
      if (target) target->ChangeAmount(change);
    });
  }
  popup->lblAmount = MenuLook::MakeText("TextAmount", at, "1", 56, {0, -40}, {250, 100});
  popup->lblMaxAmount = MenuLook::MakeText("TextMaxAmount", at, "", kTextSize, {-150, -170}, {360, 60});
  engine::ui::Button* max = MenuLook::MakeButton("ButtonMax", at, "Max", {200, -170}, {200, 100});
  max->onClick.AddListener([target] {
    if (target) target->MaxItemSellAction();
  });

  // The price of the amount.
  popup->titleMoney = MenuLook::MakeText("TextMoneyTitle", at, "", kTextSize, {-250, -300}, {240, 70});
  // The order matters: `ShowPrice` takes index 0 for coins and index 1 for gems.
  popup->sprCoinsGem = {
      engine::Sprite::Make(engine::SpriteShape::Circle, Color::FromBytes(250, 210, 50), "Coin"),
      engine::Sprite::Make(engine::SpriteShape::Diamond, Color::FromBytes(230, 60, 130), "Gem")};
  popup->imgCoinsGems = UIFactory::CreateImage("ImgCoinsGems", at, {-70, -300}, {80, 80}, Color::White(),
                                               popup->sprCoinsGem[0]);
  popup->imgCoinsGems->raycastTarget = false;
  popup->lblMoney = MenuLook::MakeText("TextMoney", at, "", 52, {170, -300}, {360, 80}, Color::White(), left);
  popup->lblNotes = MenuLook::MakeText("TextNotes", at, "", 34, {0, -410}, {860, 90});

  // The button is made without a caption; the label placed over it is kept in `lblSell`, so that
  // `SetItemDetail` can fill in the text.
  engine::ui::Button* sell = MenuLook::MakeButton("ButtonSell", at, "", {0, -560}, {420, 130}, kSellButton);
  sell->onClick.AddListener([target] {
    if (target) target->SellItem();
  });
  popup->lblSell = MenuLook::MakeText("Text", sell->transform(), "", kTextSize, {0, 0}, {420, 130});
  return root;
}

}  // namespace

void PopupSellItem::RegisterTemplate() { engine::ui::PopupRegistry::Register(kTemplateName, &BuildPopup); }

// Takes the lower of two counts, since the item shown may be a different object from the row in
// `listAllItemsDB`: a row of 5 against an item of 8 gives 5. No item, no player, no row or a
// negative count gives 0, which `SellItem` treats as nothing to sell.
int PopupSellItem::OwnedCount() const {
  if (!curItem) return 0;
  const data::PlayerModel* player = data::GameDataManager::GetInstance()->playerData.get();
  if (!player) return 0;
  auto found = player->listAllItemsDB.find(curItem->counterID);
  if (found == player->listAllItemsDB.end() || !found->second) return 0;
  return std::max(std::min(found->second->numb, curItem->numb), 0);
}

void PopupSellItem::SetItemDetail(const std::shared_ptr<data::ItemModel>& item, int gemPrice, int coinPrice) {
  SetText(lblSell, Localized("sell"));
  SetText(lblNotes, Localized("sell_notes"));
  SetText(langAmount, Localized("amount"));
  // An amount chosen for an earlier item must not carry over to this one.
  numbItem = 1;
  curItem = item;
  // A price below 0 (a reduction larger than the price) is no price at all.
  sellGems = std::max(gemPrice, 0);
  sellCoins = std::max(coinPrice, 0);
  // With no item only the captions, amount and prices are set; `SellItem` then finds nothing owned
  // and just closes the popup.
  if (!item) return;
  if (imgItems) imgItems->sprite = ItemArt::ItemPicture(*item);
  if (imgCenter) {
    imgCenter->sprite = ItemArt::RarityBackdrop(item->gameItemType);
    // Replaces the plain card colour given at build, which would otherwise tint the backdrop
    // sprite.
    imgCenter->color = Color::White();
  }
  if (imgBoder) {
    imgBoder->sprite = ItemArt::RarityFrame(item->gameItemType);
    imgBoder->color = Color::White();
  }
  if (lblRare) {
    lblRare->text = Localized(ItemArt::RarityName(item->gameItemType));
    lblRare->color = ItemArt::RarityColor(item->gameItemType);
  }
  SetText(lblName, item->name);
  SetText(lvlLevel, "Lv " + services::MPHelper::FormatGameMoney(item->level));
  // Materials are told apart by item type and not by class. An empty class name leaves the label
  // blank and is never looked up as a language key.
  const std::string className = ItemArt::ClassName(item->characterType);
  SetText(lblHeroType, item->itemType == data::ItemType::Material ? "Material"
                       : className.empty()                        ? ""
                                                                  : Localized(className));
  SetText(lblMaxAmount, "Max " + std::to_string(item->numb));
  ShowPrice();
}

void PopupSellItem::ShowPrice() {
  SetText(lblAmount, std::to_string(numbItem));
  const bool gems = PaysGems();
  SetText(titleMoney, gems ? "Gem" : "Coins");
  // The size test covers both indexes, so a shorter sprite list keeps the current icon.
  if (imgCoinsGems && sprCoinsGem.size() > 1) imgCoinsGems->sprite = sprCoinsGem[gems ? 1 : 0];
  const double price = gems ? sellGems : sellCoins;
  // Multiplying as double keeps a large amount at a large price from overflowing an int.
  SetText(lblMoney, services::MPHelper::FormatGameMoney(static_cast<double>(numbItem) * price));
}

void PopupSellItem::ChangeAmount(int change) {
  // The sum is made in 64 bits so that adding a large count cannot overflow. With 5 owned, 1 and
  // +10 give 11, cut to 5; a following -10 gives -5, raised to 1. The upper limit comes last, so
  // an item with a count of 0 ends at 0 and not at 1.
  int64_t amount = static_cast<int64_t>(numbItem) + change;
  if (amount <= 0) amount = 1;
  if (curItem && amount > curItem->numb) amount = curItem->numb;
  numbItem = static_cast<int32_t>(amount);
  ShowPrice();
}

void PopupSellItem::MaxItemSellAction() {
  // Adds the full count to the present amount and lets the upper limit cut it back: 3 chosen of 20
  // gives 23, then 20.
  if (curItem) ChangeAmount(curItem->numb);
}

void PopupSellItem::SellItem() {
  auto* popup = GetComponent<shell::PopupController>();
  // Used by both ways out of the sale; a popup object without a `PopupController` is simply
  // hidden.
  auto closeThis = [this, popup] {
    if (popup) {
      popup->ClosePopup();
    } else {
      gameObject()->SetActive(false);
    }
  };
  const data::PlayerModel* player = data::GameDataManager::GetInstance()->playerData.get();
  // Never more than the copy's own row still holds, whatever the amount was when it was chosen.
  const int amount = std::min(numbItem, OwnedCount());
  // Nothing can be sold here, so both popups close and the crafting view is refreshed, with no
  // payment and no save. The tests on the item and the player also protect the dereferences that
  // follow them.
  if (!curItem || !player || !player->GetItemModelWithID(curItem->itemID) || curItem->numb == 0 ||
      amount <= 0) {
    closeThis();
    if (curItem) curItem->numb = 0;
    CloseConfirm();
    ReloadCraftRing();
    return;
  }
  data::PlayerDataModel& wallet = *data::PlayerManager::GetInstance()->_playerdata;
  // One currency is paid, never both. `amount` was fixed above, so the payment and the removal
  // below use the same number.
  if (PaysGems()) {
    wallet.IncreaseDiamond(Saturated(static_cast<int64_t>(amount) * sellGems),
                           data::CurrencyDestination::SellItem);
  } else {
    wallet.IncreaseMoney(Saturated(static_cast<int64_t>(sellCoins) * amount),
                         data::CurrencyDestination::SellItem);
  }
  data::GameItemManager::GetInstance()->SellItem(*curItem, amount);
  CloseConfirm();
  // Saved after both the payment and the removal, so the stored data holds the two together.
  data::PlayerManager::GetInstance()->SavePlayerData();
  // The refresh is a hook that may be unset, so it is tested before the call. It runs after the
  // wallet and the items have changed, so a screen redrawn by it can read the new values.
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  ReloadCraftRing();
  services::SoundManager::GetInstance()->PlaySound("Sell", 1.0f);
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) host->ClosePopup();
  closeThis();
}

void PopupSellItem::CloseConfirm() {
  // `Exists` is asked before `GetInstance`, so a scene without the main controller leaves here. A
  // missing or already hidden confirm popup is left alone too, which lets both paths of `SellItem`
  // call this unconditionally.
  if (!shell::MainController::Exists()) return;
  engine::GameObject* confirm = shell::MainController::GetInstance()->popupConfirm.Get();
  if (!confirm || !confirm->activeSelf()) return;
  if (auto* controller = confirm->GetComponent<shell::PopupController>()) {
    controller->ClosePopup();
  } else {
    confirm->SetActive(false);
  }
}

void PopupSellItem::ReloadCraftRing() {
  // A scene without a crafting view gives null, and there is then nothing to refresh.
  if (auto* ring = FindSceneView<CraftRingView>()) ring->ReLoadItem();
}

}  // namespace game::management
