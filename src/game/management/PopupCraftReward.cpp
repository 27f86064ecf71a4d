/*
 * Builds a reward popup in code and fills it for one item or one ally. RegisterTemplate hands the
 * builder to the popup registry; the builder creates the parts, assigns them to the component's
 * fields and activates the root last, and Awake connects the claim button. UpdateData and
 * ShowAlliesHero fill the parts, share ShowRarity for the colour and card art, and call Show when
 * asked. UI parts are tested before use, while a rarity without a card picture or with an
 * unreadable colour throws.
 */
#include "game/management/PopupCraftReward.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameConstant.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/TextCase.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupViews.h"

namespace game::management {
namespace {

using data::GameConstant;
using data::ItemType;

/// The picture of `rarity` in a rarity list of the picture registry; a list too short for the rarity is
/// a fault of the registry's content and stops the popup naming the list.
const engine::Sprite& RarityPicture(const std::vector<engine::Sprite>& list, const char* listName,
                                    int rarity) {
  // Tested as a signed int before the cast, so a negative rarity is caught and reported with its
  // own number.
  if (rarity < 0 || rarity >= static_cast<int>(list.size())) {
    throw std::out_of_range(std::string("PopupCraftReward: GamePrefabsManager::") + listName +
                            " has no picture for rarity " + std::to_string(rarity));
  }
  return list[static_cast<size_t>(rarity)];
}

/// The rarity colour: the HTML colour text of `colorItemBoder` at the rarity.
engine::Color RarityColor(int rarity) {
  const std::string& text = GameConstant::ByRarity(GameConstant::colorItemBoder, "colorItemBoder", rarity);
  const std::optional<engine::Color> color = engine::Color::Parse(text);
  if (!color) throw std::invalid_argument("GameConstant::colorItemBoder: \"" + text + "\" is not a colour");
  return *color;
}

/// One row of the stat line: icon key, localization key of its name, value.
struct StatLine {
  // Both pointers refer to string literals, so a line can be returned by value without owning any
  // text.
  const char* icon;
  const char* nameKey;
  float value;
};

// Picks the one stat that represents the item at its own level. Artifacts and armour have a first
// choice and a fallback: an artifact with attack rate 0 and crit 5 shows crit, and armour with an
// armour value of 0 shows blood. Other types show damage; ShowMainStat returns for materials and
// recipes before calling this.
StatLine MainStat(const data::ItemModel& item) {
  const int level = item.level;
  switch (item.itemType) {
    case ItemType::Artifact:
      if (item.GetItemAtkRate(level) > 0) return {"Rate", "rate", item.GetItemAtkRate(level)};
      return {"Crit", "crit", item.GetItemCrit(level)};
    case ItemType::Armor:
      if (item.GetItemArmorBulf(level) != 0) return {"Armor", "armor", item.GetItemArmorBulf(level)};
      return {"Blood", "blood", item.GetItemBloodBulf(level)};
    default:
      return {"Damage", "damage", item.GetItemDamage(level)};
  }
}

void SetActive(const engine::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}

engine::GameObject* BuildPopupCraftReward(engine::Transform* parent) {
  using engine::Color;
  using engine::ui::UIFactory;
  engine::ui::Image* background =
      UIFactory::CreatePanel(PopupCraftReward::kTemplateName, parent, {0, 0, 0, 0.7f});
  engine::GameObject* root = background->gameObject();
  // Built inactive, so its components wake up with their fields set.
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  root->AddComponent<shell::PopupController>();
  auto* popup = root->AddComponent<PopupCraftReward>();
  engine::Transform* at = root->transform();

  popup->_imgGlow =
      UIFactory::CreateImage("Glow", at, {0, 300}, {720, 720}, Color::White(),
                             engine::Sprite::Make(engine::SpriteShape::Circle, {1, 1, 1, 0.35f}));
  popup->_imgItemBG = UIFactory::CreateImage("CardFace", at, {0, 300}, {420, 420}, Color::White());
  popup->_imgItemBorder = UIFactory::CreateImage("CardFrame", at, {0, 300}, {440, 440}, Color::White());
  // Drawn clear until a picture is set, so the ally copy of the popup shows only its preview there.
  engine::Sprite clear = engine::Sprite::Make(engine::SpriteShape::Rect, Color::Clear());
  clear.outline = 0;
  popup->_imgItemIcon = UIFactory::CreateImage("ItemIcon", at, {0, 300}, {320, 320}, Color::White(), clear);

  // Kept as a plain component; ShowAlliesHero reaches the preview interface on it through a cast.
  popup->_alliesUI = static_cast<engine::Component*>(
      HeroPreviewScreens::BuildHeroPreview("AllyPreview", at, {0, 300}, {420, 420}));

  popup->_txtRarity =
      UIFactory::CreateText("Rarity", at, "", 52, {0, 630}, {900, 80}, engine::TextAnchor::MiddleCenter);
  popup->_txtItemName =
      UIFactory::CreateText("ItemName", at, "", 60, {0, -20}, {900, 90}, engine::TextAnchor::MiddleCenter);
  popup->_imgStatIcon = UIFactory::CreateImage("StatIcon", at, {-260, -150}, {90, 90}, Color::White());
  popup->_txtStatName =
      UIFactory::CreateText("StatName", at, "", 44, {-20, -150}, {340, 80}, engine::TextAnchor::MiddleLeft);
  popup->_txtStatValue =
      UIFactory::CreateText("StatValue", at, "", 44, {260, -150}, {240, 80}, engine::TextAnchor::MiddleRight);
  // The stat line waits for an item; an ally copy never switches it on.
  for (const engine::Component* part : {static_cast<const engine::Component*>(popup->_imgStatIcon.Get()),
                                        static_cast<const engine::Component*>(popup->_txtStatName.Get()),
                                        static_cast<const engine::Component*>(popup->_txtStatValue.Get())}) {
    SetActive(part, false);
  }
  // These keys must cover the icon names MainStat returns, so a new stat there needs an entry here
  // as well.
  for (const char* key : {"Rate", "Crit", "Armor", "Blood", "Damage"}) {
    popup->_statIcons.Sprites.push_back(
        {key, engine::Sprite::Make(engine::SpriteShape::Diamond, Color::FromBytes(230, 200, 90), key)});
  }

  engine::ui::Button* claim = UIFactory::CreateButton("ButtonClaim", at, "Claim", {0, -420}, {420, 140});
  claim->gameObject()->AddComponent<shell::ButtonSound>();
  // Awake reads this field, so it has to be set before the root is activated below.
  popup->_btnClaim = claim;
  popup->langClaim = claim->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  root->SetActive(true);
  return root;
}

}  // namespace

void PopupCraftReward::RegisterTemplate() {
  engine::ui::PopupRegistry::Register(kTemplateName, BuildPopupCraftReward);
}

std::string PopupCraftReward::FormatStatValue(float value) {
  if (value == 0.0f) return "0";  // no "-0"
  // Fixed notation can be long: the largest float has 39 digits before the point, and tiny ones
  // have dozens of zeros after it. Both fit in 64 characters. No terminator is written, so the
  // loop below stops at `end`.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return "?";
  const services::NumberCulture& culture = services::MPHelper::CurrentCulture();
  std::string text;
  // to_chars writes '-' and '.' whatever the locale, so replacing these two marks is enough. With
  // a comma as decimal separator, 12.5 becomes 12,5. No digit grouping is added, so 1500 stays
  // 1500.
  for (const char* c = buffer; c != end; ++c) {
    if (*c == '-') {
      text += culture.negativeSign;
    } else if (*c == '.') {
      text += culture.decimalSeparator;
    } else {
      text += *c;
    }
  }
  return text;
}

void PopupCraftReward::Awake() {
  if (_btnClaim) _btnClaim->onClick.AddListener(engine::Bind(this, &PopupCraftReward::OnButtonClaimClicked));
}

void PopupCraftReward::UpdateData(const std::shared_ptr<data::ItemModel>& item, bool show) {
  // Returning before any change leaves the popup as it was, visible or not.
  if (!item) {
    engine::Log::Error("PopupCraftReward: no item given; nothing shown");
    return;
  }
  CaptionClaim();
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance(); art && _imgItemIcon) {
    const engine::Sprite* icon = art->GetItemSprite(item.get());
    // An item without a picture clears the sprite, so the previous item's icon does not remain.
    _imgItemIcon->sprite = icon ? std::optional<engine::Sprite>(*icon) : std::nullopt;
  }
  if (_txtItemName) _txtItemName->text = item->name;
  transform()->SetAsLastSibling();
  // Throws when the rarity has no usable content. Show comes later, so in that case this call does
  // not open a half-filled popup.
  ShowRarity(item->gameItemType);
  ShowMainStat(*item);
  if (show) Show(true);
}

void PopupCraftReward::ShowAlliesHero(const std::shared_ptr<data::CharacterModel>& ally, bool show) {
  if (!ally) {
    engine::Log::Error("PopupCraftReward: no ally given; nothing shown");
    return;
  }
  CaptionClaim();
  ShowRarity(ally->gameItemType);
  // The cast gives null both when no preview is set and when the component does not implement the
  // interface; the rarity and name are shown either way.
  if (auto* preview = dynamic_cast<shell::HeroPreviewView*>(_alliesUI.Get())) preview->setHeroData(ally);
  if (_txtItemName) _txtItemName->text = ally->name;
  if (show) Show(true);
}

void PopupCraftReward::Show(bool show) {
  if (show) {
    // Show can be called without a fill before it, so the caption is looked up here too, even when
    // the popup is already visible.
    CaptionClaim();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  } else if (gameObject()->activeSelf()) {
    gameObject()->SetActive(false);
  }
}

// The object is hidden, not destroyed, so its parts keep their content until the next fill.
void PopupCraftReward::OnButtonClaimClicked() { Show(false); }

void PopupCraftReward::ShowRarity(data::GameItemsType rarity) {
  const int index = static_cast<int>(rarity);
  // Resolved before any part is touched, so an unreadable colour throws with the card unchanged.
  const engine::Color color = RarityColor(index);
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance()) {
    if (_imgItemBG) _imgItemBG->sprite = RarityPicture(art->GetListImgRareBg(), "listImgRareBg", index);
    if (_imgItemBorder)
      _imgItemBorder->sprite = RarityPicture(art->GetListImgRareBoder(), "listImgRareBoder", index);
  }
  if (_imgGlow) _imgGlow->color = color;
  if (_txtRarity) {
    const std::string& key = GameConstant::ByRarity(GameConstant::RarityText, "RarityText", index);
    // Translated first and upper-cased afterwards, so the lookup gets the key unchanged.
    _txtRarity->text = services::UpperCase(services::Lang::getInstance()->getString(key));
    _txtRarity->color = color;
  }
}

void PopupCraftReward::ShowMainStat(const data::ItemModel& item) {
  const bool hasStat = item.itemType != ItemType::Material && item.itemType != ItemType::Recipe;
  // Set in both directions, because the same popup may show a material after an item with a stat,
  // and then such an item again. Hidden parts keep their old text and icon.
  SetActive(_imgStatIcon.Get(), hasStat);
  SetActive(_txtStatName.Get(), hasStat);
  SetActive(_txtStatValue.Get(), hasStat);
  if (!hasStat) return;
  const StatLine line = MainStat(item);
  if (_imgStatIcon) {
    const engine::Sprite* icon = _statIcons.GetSprite(line.icon);
    _imgStatIcon->sprite = icon ? std::optional<engine::Sprite>(*icon) : std::nullopt;
  }
  if (_txtStatName) _txtStatName->text = services::Lang::getInstance()->getString(line.nameKey);
  if (_txtStatValue) _txtStatValue->text = FormatStatValue(line.value);
}

void PopupCraftReward::CaptionClaim() {
  if (langClaim) langClaim->text = services::Lang::getInstance()->getString("claim");
}

}  // namespace game::management
