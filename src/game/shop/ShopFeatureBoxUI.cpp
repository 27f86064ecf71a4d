/*
 * Drives the featured box from two stored values: the BuyStarterPack preference picks starter or
 * bonus mode, and the bonus row's numbOpen picks the bonus packs. Enabling the box and the end of
 * a badge's period both go through Refresh, while a purchase raises numbOpen and goes straight to
 * ShowBonusPacks. Start subscribes to the panels and badges, and OnDestroy undoes that with the
 * tokens kept in between. Panel and badge references may be empty, so each is tested before use.
 */
#include "game/shop/ShopFeatureBoxUI.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/BonusPackManager.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/PopupBonusPackUI.h"
#include "game/shop/StartPackUI.h"

namespace game::shop {
namespace {

constexpr int kStarterRow = 0;
constexpr int kBonusRow = 1;

// A starter pack stands alone on its panel: there is nothing to page to, so the paging buttons go.
void ShowStarterPack(PopupBonusPackUI& panel, ListIAPManager* catalogue, int packId) {
  panel.SetBonusPackData(catalogue->GetInAppModelWithPackID(packId));
  if (engine::ui::Button* button = panel.btnPrev.Get()) button->gameObject()->SetActive(false);
  if (engine::ui::Button* button = panel.btnNext.Get()) button->gameObject()->SetActive(false);
}

}  // namespace

void ShopFeatureBoxUI::Start() {
  if (PopupBonusPackUI* panel = iapPack1.Get())
    buy1_ = panel->SubscribeOnBuyBonusPakSuccess(engine::Bind(this, &ShopFeatureBoxUI::OnBuyBonusPakSuccess));
  if (PopupBonusPackUI* panel = iapPack2.Get())
    buy2_ = panel->SubscribeOnBuyBonusPakSuccess(engine::Bind(this, &ShopFeatureBoxUI::OnBuyBonusPakSuccess));
  if (StartPackUI* badge = startPackUI1.Get())
    end1_ = badge->OnTimeCounterEnd += engine::Bind(this, &ShopFeatureBoxUI::OnTimeCounterEnd);
  if (StartPackUI* badge = startPackUI2.Get())
    end2_ = badge->OnTimeCounterEnd += engine::Bind(this, &ShopFeatureBoxUI::OnTimeCounterEnd);
  // OnDestroy acts only when this is set, because the tokens mean nothing until Start has run.
  subscribed_ = true;
}

void ShopFeatureBoxUI::OnDestroy() {
  if (!subscribed_) return;
  if (PopupBonusPackUI* panel = iapPack1.Get()) panel->UnsubscribeOnBuyBonusPakSuccess(buy1_);
  if (PopupBonusPackUI* panel = iapPack2.Get()) panel->UnsubscribeOnBuyBonusPakSuccess(buy2_);
  if (StartPackUI* badge = startPackUI1.Get()) badge->OnTimeCounterEnd -= end1_;
  if (StartPackUI* badge = startPackUI2.Get()) badge->OnTimeCounterEnd -= end2_;
  subscribed_ = false;
}

void ShopFeatureBoxUI::OnEnable() { Refresh(false); }

// numbOpen is not changed here, only read again, so when both badges report the end, the second
// call asks for the same indexes.
void ShopFeatureBoxUI::OnTimeCounterEnd() { Refresh(true); }

void ShopFeatureBoxUI::Refresh(bool freshIndex) {
  // Nonzero selects the bonus packs. In starter mode the pack ids are fixed, so freshIndex has no
  // effect there.
  if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::BuyStarterPack) != 0) {
    if (freshIndex) {
      // -1 drops the index the panel held; this has to come before ShowBonusPacks, which offers
      // the row's index.
      if (PopupBonusPackUI* panel = iapPack1.Get()) panel->curBonusPack = -1;
      if (PopupBonusPackUI* panel = iapPack2.Get()) panel->curBonusPack = -1;
    }
    ShowBonusPacks();
    return;
  }
  ListIAPManager* catalogue = ListIAPManager::GetInstance();
  if (PopupBonusPackUI* panel = iapPack1.Get()) ShowStarterPack(*panel, catalogue, kFirstStarterPackID);
  if (PopupBonusPackUI* panel = iapPack2.Get()) ShowStarterPack(*panel, catalogue, kSecondStarterPackID);
  if (StartPackUI* badge = startPackUI1.Get()) badge->SetPackType(kStarterRow);
  if (StartPackUI* badge = startPackUI2.Get()) badge->SetPackType(kStarterRow);
}

void ShopFeatureBoxUI::ShowBonusPacks() {
  const auto& row = BonusPackManager::GetInstance()->bonusPack;
  // Without the bonus row there is no rotation to show; the panels keep what they showed.
  if (row) {
    if (PopupBonusPackUI* panel = iapPack1.Get()) panel->SetBonusPack(row->numbOpen);
    if (PopupBonusPackUI* panel = iapPack2.Get()) panel->SetBonusPack(row->numbOpen + 1);
  }
  // The badges go to the bonus row's timer even when the row is missing.
  if (StartPackUI* badge = startPackUI1.Get()) badge->SetPackType(kBonusRow);
  if (StartPackUI* badge = startPackUI2.Get()) badge->SetPackType(kBonusRow);
}

// With numbOpen at 4 the panels are asked for packs 4 and 5; a purchase makes that 5 and 6,
// whichever panel sold. The new count is saved before the panels are filled again.
void ShopFeatureBoxUI::OnBuyBonusPakSuccess() {
  BonusPackManager* rows = BonusPackManager::GetInstance();
  if (rows->bonusPack) {
    rows->bonusPack->numbOpen += 1;
    rows->SaveBonusPackDBModel(*rows->bonusPack);
  }
  if (PopupBonusPackUI* panel = iapPack1.Get()) panel->curBonusPack = -1;
  if (PopupBonusPackUI* panel = iapPack2.Get()) panel->curBonusPack = -1;
  ShowBonusPacks();
}

}  // namespace game::shop
