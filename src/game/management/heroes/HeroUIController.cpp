/*
 * Drives the hero panel by pushing one record through the stat calculator and from there into
 * slots, labels, buttons and previews. `SetHeroData` binds a new record in full, while
 * `ReloadData` repeats the cheaper part for the record already held. In both, the calculator is
 * bound before the slots are filled, because the slots read its item list, and the stat labels are
 * written after that, because filling the slots may add pack items to the same list. The private
 * helpers use `curHero` without a check, so their callers make sure it is set.
 */
#include "game/management/heroes/HeroUIController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/InAppModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/heroes/HeroCombatPower.h"
#include "game/management/heroes/HeroScreenViews.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroTiers.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/management/heroes/UpgradeHeroController.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/HeroPackUI.h"
#include "game/shop/ListIAPManager.h"
#include "platform/Analytics.h"

namespace game::management {
namespace {

using data::BonusItems;
using data::EvolutionLevel;
using data::ItemModel;
using data::ItemType;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

std::string Money(double amount) { return services::MPHelper::FormatGameMoney(amount); }

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const engine::ObjectRef<engine::Component>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

/// Shows a price group with `amount` in its label while the amount is above 0.
void ShowPrice(const engine::ObjectRef<engine::GameObject>& group, int32_t amount) {
  // The label is written even when the group is hidden, so a group shown later never carries the
  // amount of an earlier hero.
  if (!group) return;
  group->SetActive(amount > 0);
  if (auto* label = group->GetComponentInChildren<engine::ui::Text>(true)) label->text = Money(amount);
}

// The preview fields hold plain components, so the interface is reached by a cast. A component
// that does not implement it gives null, and the callers then leave the preview alone.
HeroPreviewWidget* PreviewOf(engine::Component* component) {
  return component ? dynamic_cast<HeroPreviewWidget*>(component) : nullptr;
}

/// Whether a pack entry gives a piece of equipment, which the preview can put on the hero; the hero
/// itself, currencies and boxes in the same pack are not items.
bool IsEquipment(const BonusItems& entry) {
  switch (entry.bonusItemTypes) {
    case BonusItems::BonusItemType::ItemWeapon:
    case BonusItems::BonusItemType::ItemArmor:
    case BonusItems::BonusItemType::ItemArtifact:
      return true;
    default:
      return false;
  }
}

}  // namespace

int HeroUIController::HeroPackID(int charID) {
  switch (charID) {
    case 3:
      return kPackHero3;
    case 4:
      return kPackHero4;
    default:
      return kPackOtherHeroes;
  }
}

void HeroUIController::OnEnable() {
  // The flag stays set until the delayed call runs, so switching the panel off and on within the
  // delay does not queue a second refresh. The labels below do not wait for it.
  if (!isReloadData) {
    isReloadData = true;
    Invoke("UpgradeDataOnEnable", kReloadOnEnableDelay, [this] { UpgradeDataOnEnable(); });
  }
  LoadLanguage();
}

void HeroUIController::UpgradeDataOnEnable() {
  // Cleared before anything else, so that the next time the panel is switched on a new refresh can
  // be queued.
  isReloadData = false;
  for (auto* slot : {&_itemEquipWeapon, &_itemEquipArmor, &_itemEquipArtifact})
    if (*slot) (*slot)->ResetItem(curHero);
  UpdateButtonUseState();
  // The panel may have been switched off again during the delay, or no hero given yet. The slots
  // and the use button are handled either way, but the full refresh is left out.
  if (curHero && gameObject()->activeInHierarchy()) {
    ReloadData();
    ReloadListSkill();
  }
}

void HeroUIController::LoadLanguage() {
  SetText(langEquip, Localized("equip"));
  SetText(langLevelUp, Localized("level_up"));
  SetText(langUpgradeMax, Localized("upgrade_max"));
  SetText(langEquipment, Localized("equipments"));
  SetText(langSkills, Localized("skills"));
  SetText(langEvolution, Localized("evolution"));
}

void HeroUIController::SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) {
  if (!hero) return;
  if (!heroDebugInfo) {
    if (auto* debug = gameObject()->GetComponentInChildren<HeroDebugView>(true)) {
      heroDebugInfo = dynamic_cast<engine::Component*>(debug);
      debug->SetHeroData(hero);
    }
  }
  const bool owned = hero_tiers::IsOwned(*hero);
  // Records are compared by pointer, so another copy of the same hero is bound anew. A hero not
  // owned also goes the long way each time, even when it is the record already shown.
  if (owned && hero == curHero) {
    ReloadData();
    return;
  }
  SetBuyGroups(owned);
  // Set before the helpers below, which all read `curHero` instead of taking the hero as an
  // argument.
  curHero = hero;
  ClearSlots();
  SetEquipButton();
  _heroData.SetHeroModel(hero);
  ReloadListSkill();
  ShowStars();
  // The preview takes the hero before the slots dress it with a weapon.
  ShowPreview();
  FillSlots(owned);
  UpdateHeroInfo();
  ShowLevelControls();
  if (upgradeHeroController) {
    // The level-up panel is visible only below the tier's level cap; a missing tier counts as no
    // room to level and hides it. It is given the hero even while hidden.
    const EvolutionLevel* tier = hero_tiers::CurrentTier(*hero);
    upgradeHeroController->gameObject()->SetActive(tier && hero->level < tier->maxLevel);
    upgradeHeroController->SetHeroData(hero, this);
  }
  // The use button follows the hero shown, not only the refresh after the panel is switched on.
  UpdateButtonUseState();
}

void HeroUIController::ReloadData() {
  if (!curHero) return;
  // Slots are emptied first because `FillSlots` only writes the slots that have an item; a piece
  // taken off would otherwise stay visible.
  ClearSlots();
  const bool owned = hero_tiers::IsOwned(*curHero);
  _heroData.SetHeroModel(curHero);
  FillSlots(owned);
  UpdateHeroInfo();
  SetBuyGroups(owned);
  ShowLevelControls();
  if (upgradeHeroController) upgradeHeroController->SetHeroData(curHero, this);
  SetEquipButton();
  ShowStars();
  UpdateButtonUseState();
}

void HeroUIController::UpdateHeroInfo() {
  if (!curHero) return;
  const data::CharacterModel& hero = *curHero;
  SetText(_txtHeroName, hero.name);
  SetText(_txtHeroName2, hero.name);
  SetText(lblHeroDes, hero.description);
  if (_imgClassBagde) {
    const engine::Sprite* badge = _classSprites.GetSprite(ItemArt::ClassName(hero.characterTypes));
    // Without a picture for the class the image is made fully transparent. White is set again on a
    // match, so a hero shown after such a one gets its badge back.
    _imgClassBagde->sprite = badge ? std::optional<engine::Sprite>(*badge) : std::nullopt;
    _imgClassBagde->color = badge ? engine::Color::White() : engine::Color::Clear();
  }
  // The stats come from the calculator, not the record, so they include the items it currently
  // holds. An attack rate of 1.25 is shown as 125.
  SetText(lblDamage, Money(_heroData.GetHeroDamage()));
  SetText(lblAttachSpeed, Money(_heroData.GetHeroAtkRate() * 100.0f));
  SetText(lblAmor, Money(_heroData.GetHeroArmor()));
  SetText(lblBlood, Money(_heroData.GetHeroBlood()));
  SetText(lblCrit, Money(_heroData.GetHeroCritRate()) + "%");
  if (_txtCP)
    _txtCP->text = "CP " + services::MPHelper::FormatNumber(static_cast<double>(HeroCombatPower(_heroData)));
  SetText(_txtLevel, "Level " + std::to_string(hero.level));
  SetText(_txtLevel2, std::to_string(hero.level));
}

void HeroUIController::ReloadListSkill() {
  if (auto* skills = listSkillUI ? dynamic_cast<SkillListWidget*>(listSkillUI.Get()) : nullptr)
    skills->SetListSkillData(curHero);
}

std::shared_ptr<ItemModel> HeroUIController::GetCurWeapon() const {
  return _itemEquipWeapon ? _itemEquipWeapon->GetItemEquip() : nullptr;
}

std::shared_ptr<ItemModel> HeroUIController::GetCurArmor() const {
  return _itemEquipArmor ? _itemEquipArmor->GetItemEquip() : nullptr;
}

std::shared_ptr<ItemModel> HeroUIController::GetCurArtifact() const {
  return _itemEquipArtifact ? _itemEquipArtifact->GetItemEquip() : nullptr;
}

void HeroUIController::EquipItem(const std::shared_ptr<ItemModel>& newItem,
                                 const std::shared_ptr<ItemModel>& oldItem) {
  // The weapon goes to the hero's own preview only when the panel has one; otherwise the shared
  // preview is dressed.
  const bool ownPreview = curHero && curHero->charID == kHeroWithOwnPreview && _hero3UI;
  if (newItem && curHero) {
    platform::Analytics::Get().LogEvent(curHero->isSupport ? "item_allies_equipment" : "item_hero_equipment",
                                        {{"id", std::to_string(newItem->itemID)},
                                         {"hero_id", std::to_string(curHero->charID)},
                                         {" item_rare", ItemArt::RarityName(newItem->gameItemType)}});
    // The new item is added before the old one is taken out. Swapping weapon A for B gives a list
    // with both, then B alone, so the check below still finds a weapon and the preview keeps B
    // instead of falling back to the default.
    _heroData.listItems.push_back(newItem);
    if (newItem->itemType == ItemType::Weapon) {
      if (HeroPreviewWidget* preview = PreviewOf(ownPreview ? _hero3UI.Get() : _heroUI.Get()))
        preview->UpdateAnimationWithItem(newItem, true);
    }
  }
  if (oldItem) {
    // Matches by pointer, so only this very item object is removed, not another one with the same
    // id.
    std::erase(_heroData.listItems, oldItem);
    const bool weaponLeft =
        std::any_of(_heroData.listItems.begin(), _heroData.listItems.end(),
                    [](const auto& item) { return item && item->itemType == ItemType::Weapon; });
    if (oldItem->itemType == ItemType::Weapon && !weaponLeft) {
      if (ownPreview) {
        SetShown(_hero3UI, true);
        if (HeroPreviewWidget* preview = PreviewOf(_hero3UI.Get())) preview->UpdateToDefaultWeapon();
      } else {
        SetShown(_hero3UI, false);
        if (HeroPreviewWidget* preview = PreviewOf(_heroUI.Get())) preview->UpdateToDefaultWeapon();
      }
    }
  }
  ReloadData();
}

void HeroUIController::UpdateButtonUseState() {
  if (!curHero) return;
  // The button is looked up once, from the parent of its caption, and kept. It stays null if the
  // caption has no parent or the parent has no button, and then only the text changes.
  if (!_btnUseState && btnUsed) {
    if (engine::Transform* parent = btnUsed->transform()->parent())
      _btnUseState = parent->gameObject()->GetComponent<engine::ui::Button>();
  }
  // Compared by hero id, so any record with the main hero's id reads as in use.
  const bool using_ =
      data::GameDataManager::GetInstance()->playerData->_playerdata->mainHero == curHero->charID;
  SetText(btnUsed, using_ ? kUsingText : kUseText);
  if (_btnUseState) _btnUseState->interactable = !using_;
}

void HeroUIController::UsedHeroAction() {
  if (!curHero) return;
  // The choice is stored and saved before the buttons are redrawn, since they read it back from
  // the player data. The list view, when the scene has one, then refreshes the other panels, so
  // the hero used before stops reading "Using".
  data::GameDataManager::GetInstance()->playerData->_playerdata->mainHero = curHero->charID;
  data::PlayerManager::GetInstance()->SavePlayerData();
  UpdateButtonUseState();
  if (auto* heroes = FindSceneView<HeroUseStatesView>()) heroes->UpdateHeroUIStates();
}

void HeroUIController::EvolutionHero() {
  if (!curHero) return;
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) {
    host->ShowPopupEvolutionHero(curHero, gameObject());
  } else {
    engine::Log::Error("HeroUIController: the scene has no popup host; no evolution popup");
  }
}

void HeroUIController::HeroInfoAction() {
  if (curHero) shell::MainController::GetInstance()->ShowPopupAlliesDetail(curHero);
}

void HeroUIController::EvolutionSuccess() {
  if (!evolutionParticle) return;
  engine::Transform* original = evolutionParticle->transform();
  // The original stays as a template and only the copy is activated and destroyed, so each
  // evolution can play the effect afresh, even when the last copy is still there.
  engine::GameObject* copy = engine::Instantiate(evolutionParticle.Get(), original->parent());
  copy->transform()->SetLocalPosition(original->localPosition());
  copy->SetActive(true);
  engine::Destroy(copy, kEvolutionEffectSeconds);
}

void HeroUIController::ClearSlots() {
  // The hero is passed along with the null item, so `curHero` must already be the hero to show
  // when this runs.
  for (auto* slot : {&_itemEquipWeapon, &_itemEquipArmor, &_itemEquipArtifact})
    if (*slot) (*slot)->EquipItem2(nullptr, curHero);
}

ItemEquipController* HeroUIController::SlotOf(const ItemModel& item) const {
  switch (item.itemType) {
    case ItemType::Weapon:
      return _itemEquipWeapon.Get();
    case ItemType::Armor:
      return _itemEquipArmor.Get();
    case ItemType::Artifact:
      return _itemEquipArtifact.Get();
    default:
      return nullptr;
  }
}

void HeroUIController::FillSlots(bool owned) {
  // An ally never gets a pack preview, owned or not; its slots come from the calculator's items.
  // Passing a null pack here replaces whatever pack an earlier hero left in the panel.
  if (owned || curHero->isSupport) {
    if (shop::HeroPackUI* pack = PackPanel()) pack->SetHeroPack(nullptr);
    for (const std::shared_ptr<ItemModel>& item : _heroData.listItems)
      if (item) ShowInSlot(item);
    return;
  }
  PreviewPack();
}

void HeroUIController::PreviewPack() {
  std::shared_ptr<data::InAppModel> pack =
      shop::ListIAPManager::GetInstance()->GetInAppModelWithPackID(HeroPackID(curHero->charID));
  // The panel is told about the pack even when none was found, before the early return, so it does
  // not go on offering the previous hero's pack.
  if (shop::HeroPackUI* panel = PackPanel()) panel->SetHeroPack(pack);
  if (!pack) return;
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  for (const BonusItems& entry : pack->listBonusItems) {
    if (!IsEquipment(entry)) continue;
    std::shared_ptr<ItemModel> definition = hub->GetItemWithId(entry.itemID);
    if (!definition) continue;
    // A copy only for the preview: it counts in the stats shown and has no row.
    auto item = std::make_shared<ItemModel>();
    // The level and the test mark are set after the copy, so nothing carried over from the
    // definition can replace them, and the shared definition itself stays unchanged. An entry with
    // `levelBonus` 5 is shown at level 5.
    item->CopyFromOther(*definition);
    item->level = entry.levelBonus;
    item->isTest = true;
    // Added to the calculator's list so that `UpdateHeroInfo`, called after the slots are filled,
    // counts the item in the stats.
    _heroData.listItems.push_back(item);
    ShowInSlot(item);
  }
}

void HeroUIController::ShowInSlot(const std::shared_ptr<ItemModel>& item) {
  // A panel without this slot skips only the slot; a weapon is still put on the preview.
  if (ItemEquipController* slot = SlotOf(*item)) slot->EquipItem2(item, curHero);
  if (item->itemType == ItemType::Weapon) {
    if (HeroPreviewWidget* preview = PreviewOf(ShownPreview())) preview->UpdateAnimationWithItem(item, false);
  }
}

engine::Component* HeroUIController::ShownPreview() const {
  if (curHero && curHero->charID == kHeroWithOwnPreview && _hero3UI) return _hero3UI.Get();
  return _heroUI.Get();
}

void HeroUIController::ShowPreview() {
  // `_heroUI` is the condition for choosing a preview at all: without it neither preview is
  // switched or given the hero.
  if (!_heroUI) return;
  const bool ownPreview = curHero->charID == kHeroWithOwnPreview && _hero3UI;
  SetShown(_hero3UI, ownPreview);
  SetShown(_heroUI, !ownPreview);
  if (HeroPreviewWidget* preview = PreviewOf(ShownPreview())) preview->setHeroData(curHero);
}

void HeroUIController::ShowLevelControls() {
  const data::CharacterModel& hero = *curHero;
  const EvolutionLevel* tier = hero_tiers::CurrentTier(hero);
  // Without a tier there is no level cap to compare with and no known next step, so both buttons
  // are hidden rather than offering something that cannot be priced.
  if (!tier) {
    engine::Log::Error("HeroUIController: hero " + std::to_string(hero.charID) + " has no evolution tier " +
                       std::to_string(hero.evolutionLevel) + "; no level-up or evolution offered");
    SetShown(btnLevelUp, false);
    SetShown(btnEvolution, false);
    return;
  }
  // With a cap of 20, a hero at level 19 gets the level-up button and no evolution; at level 20 it
  // falls through to the evolution part below.
  if (hero.level < tier->maxLevel) {
    SetShown(btnLevelUp, true);
    SetText(lblUpgradeTitle, Localized("upgrade"));
    SetShown(btnEvolution, false);
    return;
  }
  // At the cap the button stays visible for an ally, or when the panel has a title label that can
  // say the maximum is reached.
  SetShown(btnLevelUp, hero.isSupport || lblUpgradeTitle);
  SetText(lblUpgradeTitle, Localized("max_level"));
  const EvolutionLevel* next = hero_tiers::NextTier(hero);
  SetShown(btnEvolution, next != nullptr);
  // The price is stored on the tier being reached, not the one being left. At the last tier the
  // price groups are left as they were, since the evolution button is hidden.
  if (next) {
    ShowPrice(goldEvolution, next->goldEvolution);
    ShowPrice(gemEvolution, next->gemEvolution);
  }
}

void HeroUIController::ShowStars() {
  // Index 0 stands for tier 1: at `evolutionLevel` 3 the stars 0, 1 and 2 are shown and the rest
  // hidden. A tier above the number of stars simply shows them all.
  for (size_t i = 0; i < _evolutionStars.size(); ++i)
    SetShown(_evolutionStars[i], static_cast<int32_t>(i) < curHero->evolutionLevel);
}

void HeroUIController::SetEquipButton() {
  if (btnEquip) btnEquip->interactable = !curHero->equip;
}

void HeroUIController::SetBuyGroups(bool owned) {
  SetShown(listBtnUpgrade, owned);
  SetShown(listBtnBuy, !owned);
}

shop::HeroPackUI* HeroUIController::PackPanel() const {
  return listBtnBuy ? listBtnBuy->GetComponentInChildren<shop::HeroPackUI>(true) : nullptr;
}

}  // namespace game::management
