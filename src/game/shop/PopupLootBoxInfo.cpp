#include "game/shop/PopupLootBoxInfo.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/services/Lang.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/ItemBonusUI.h"
#include "game/shop/LootBoxFreeClock.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {
namespace {

using engine::Color;
using engine::ui::UIFactory;

constexpr float kBoxOpeningVolume = 1.0f;

// Layout of the panel, in canvas units from its centre.
constexpr engine::Vector2 kPanelSize{860, 1240};
constexpr engine::Vector2 kBoxCellPosition{0, 360};
constexpr engine::Vector2 kBoxPictureSize{320, 320};
constexpr engine::Vector2 kResultsPosition{0, -150};
constexpr engine::Vector2 kResultsSize{820, 420};
constexpr engine::Vector2 kResultCellSize{150, 196};
constexpr float kResultSpacing = 12.0f;
constexpr int kResultColumns = 5;
constexpr engine::Vector2 kClosePosition{0, -520};
constexpr engine::Vector2 kOpenPosition{0, -150};
constexpr engine::Vector2 kBuySize{380, 170};
constexpr float kBuyX = 205.0f;
constexpr engine::Vector2 kFreeInfoPosition{0, -10};

const Color kGem = Color::FromBytes(230, 60, 130);
const Color kCoin = Color::FromBytes(240, 190, 40);
const Color kBuyFace = Color::FromBytes(60, 150, 90);

// The opening box swells, shakes and settles.
constexpr float kOpenSwell = 0.15f;
constexpr float kOpenShakeDegrees = 8.0f;
constexpr float kOpenShakes = 6.0f;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

void SetPicture(engine::ui::Image& image, const engine::Sprite* sprite) {
  image.sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}

void ShowIf(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

// A result cell's press shows what it gave. Copies of a cell are wired again: listeners are not copied.
void WireResultCell(ItemBonusUI& cell) {
  auto* button = cell.GetComponent<engine::ui::Button>();
  if (!button) return;
  const engine::ObjectRef<ItemBonusUI> ref(&cell);
  button->onClick.AddListener([ref] {
    if (ref) ref->SelectItemInfo();
  });
}

// A price under a buy button's caption: the currency's picture and the amount.
engine::GameObject* MakePrice(const std::string& name, engine::Transform* parent, Color color,
                              const std::string& picture, engine::ObjectRef<engine::ui::Text>& amount) {
  engine::ui::RectTransform* group = UIFactory::CreateRect(name, parent, {0, -32}, {340, 60});
  engine::ui::Image* mark =
      UIFactory::CreateImage("Icon", group->transform(), {-110, 0}, {48, 48}, color,
                             data::PlaceholderArt::Picture(picture, engine::SpriteShape::Diamond, color));
  mark->raycastTarget = false;
  amount = UIFactory::CreateText("Text", group->transform(), "", 40, {30, 0}, {220, 56},
                                 engine::TextAnchor::MiddleLeft);
  return group->gameObject();
}

// A buy button: the caption on top, the price in gems or in coins below it.
engine::ui::Button* MakeBuyButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                  engine::ObjectRef<engine::ui::Text>& caption,
                                  engine::ObjectRef<engine::GameObject>& gems,
                                  engine::ObjectRef<engine::ui::Text>& gemCost,
                                  engine::ObjectRef<engine::GameObject>& coins,
                                  engine::ObjectRef<engine::ui::Text>& coinCost) {
  engine::ui::Button* button = UIFactory::CreateButton(name, parent, "", at, kBuySize, kBuyFace);
  button->gameObject()->AddComponent<shell::ButtonSound>();
  caption = UIFactory::CreateText("TextCaption", button->transform(), "", 40, {0, 40}, {360, 60},
                                  engine::TextAnchor::MiddleCenter);
  gems = MakePrice("Gems", button->transform(), kGem, "Gem", gemCost);
  coins = MakePrice("Coins", button->transform(), kCoin, "Coins", coinCost);
  return button;
}

ItemBonusUI* MakeResultCell(const std::string& name, engine::Transform* parent) {
  engine::ui::RectTransform* rect = UIFactory::CreateRect(name, parent, {}, kResultCellSize);
  auto* cell = rect->gameObject()->AddComponent<ItemBonusUI>();
  engine::Transform* at = rect->transform();
  cell->imgCenter = UIFactory::CreateImage("Center", at, {0, 23}, {150, 150}, Color::White());
  cell->imgBoder = UIFactory::CreateImage("Border", at, {0, 23}, {146, 146}, Color::White());
  cell->imgItem = UIFactory::CreateImage("Item", at, {0, 23}, {116, 116}, Color::White());
  cell->lblNumb =
      UIFactory::CreateText("TextNumb", at, "", 28, {0, -30}, {146, 36}, engine::TextAnchor::MiddleRight);
  cell->lblName =
      UIFactory::CreateText("TextName", at, "", 22, {0, -76}, {150, 40}, engine::TextAnchor::MiddleCenter);
  rect->gameObject()->AddComponent<engine::ui::Button>();
  WireResultCell(*cell);
  rect->gameObject()->SetActive(false);
  return cell;
}

/// The results under the opening box: a grid of cells, five to a row, that scrolls when an opening
/// has more results than fit.
engine::Transform* MakeResultList(engine::Transform* parent) {
  engine::ui::Image* view =
      UIFactory::CreateImage("Results", parent, kResultsPosition, kResultsSize, Color::Clear());
  view->gameObject()->AddComponent<engine::ui::Mask>();
  engine::ui::RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  content->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {kResultsSize.x, 0}, {0, 0});
  auto* grid = content->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = kResultCellSize;
  grid->spacing = {kResultSpacing, kResultSpacing};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kResultColumns;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  return content->transform();
}

}  // namespace

void PopupLootBoxInfo::RegisterAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>(kAnimatorController);
  engine::AnimatorState open;
  open.name = kOpenAnimState;
  open.length = kOpenLength;
  open.apply = [](engine::GameObject& box, float t) {
    // Swells and shakes harder towards the middle of the opening, and is back at rest at its end.
    const float strength = std::sin(std::numbers::pi_v<float> * t);
    const float scale = 1.0f + kOpenSwell * strength;
    box.transform()->SetLocalScale({scale, scale});
    box.transform()->SetLocalRotation(kOpenShakeDegrees * strength *
                                      std::sin(2.0f * std::numbers::pi_v<float> * kOpenShakes * t));
  };
  controller->AddState(std::move(open));
  engine::AnimatorController::Register(std::move(controller));
}

engine::GameObject* PopupLootBoxInfo::MakePanel(const std::string& name, engine::Transform* parent) {
  engine::ui::RectTransform* rect = UIFactory::CreateRect(name, parent, {0, 60}, kPanelSize);
  engine::GameObject* object = rect->gameObject();
  // Built inactive, so its components wake up with their fields set.
  object->SetActive(false);
  auto* popup = object->AddComponent<PopupLootBoxInfo>();
  engine::Transform* at = rect->transform();

  engine::ui::RectTransform* cellRect =
      UIFactory::CreateRect("LootBoxItem", at, kBoxCellPosition, {420, 520});
  auto* cell = cellRect->gameObject()->AddComponent<LootBoxItemUI>();
  cell->imgLootBox =
      UIFactory::CreateImage("Picture", cellRect->transform(), {}, kBoxPictureSize, Color::White());
  cell->lblName = UIFactory::CreateText("TextName", cellRect->transform(), "", 48, {0, -210}, {420, 80},
                                        engine::TextAnchor::MiddleCenter);
  popup->lootBoxItemUI = cell;

  engine::ui::RectTransform* opening = UIFactory::CreateRect("OpenLootBox", at, {}, kPanelSize);
  popup->openLootBoxObj = opening->gameObject();
  engine::ui::Image* box = UIFactory::CreateImage("ImageLootBoxOpen", opening->transform(), kBoxCellPosition,
                                                  kBoxPictureSize, Color::White());
  auto* animator = box->gameObject()->AddComponent<engine::Animator>();
  animator->controllerName = kAnimatorController;
  popup->imgLootBoxOpen = box;
  popup->_lootBoxOpenAnim = animator;
  engine::Transform* results = MakeResultList(opening->transform());
  for (int k = 0; k < kResultCells; ++k)
    popup->listItemRevice.emplace_back(MakeResultCell("Result" + std::to_string(k), results));
  opening->gameObject()->SetActive(false);

  engine::ui::Button* close =
      UIFactory::CreateButton("ButtonClose", at, Localized("claim"), kClosePosition, {380, 110});
  close->gameObject()->AddComponent<shell::ButtonSound>();
  const engine::ObjectRef<PopupLootBoxInfo> self = popup;
  close->onClick.AddListener([self] {
    if (self) self->ClosePopupReward();
  });
  popup->btnClose = close;
  popup->langClaim = close->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  close->gameObject()->SetActive(false);

  // Where the results will stand: the tutorial's opening waits here for the press.
  engine::ui::Button* open =
      UIFactory::CreateButton("ButtonOpen", at, Localized("open"), kOpenPosition, {380, 110});
  open->gameObject()->AddComponent<shell::ButtonSound>();
  open->onClick.AddListener([self] {
    if (self) self->OpenTutorialLootBox();
  });
  popup->btnOpen = open;
  open->gameObject()->SetActive(false);

  // The buy buttons belong to the popup's own cell, which draws their prices and asks before a gem
  // price is taken.
  cell->popupLootBoxInfo = popup;
  engine::ui::Button* one =
      MakeBuyButton("ButtonOpenX1", at, {-kBuyX, kOpenPosition.y}, cell->lblOpenBoxesX1, cell->gemObj,
                    cell->_txtGemCost, cell->CoinsObj, cell->_txtCoinCost);
  engine::ui::Button* ten =
      MakeBuyButton("ButtonOpenX10", at, {kBuyX, kOpenPosition.y}, cell->lblOpenBoxesX10, cell->gemX10Obj,
                    cell->_txtGemCostx10, cell->coinX10Obj, cell->_txtCoinCostx10);
  const engine::ObjectRef<LootBoxItemUI> own = cell;
  one->onClick.AddListener([own] {
    if (own) own->OpenLootBox(1);
  });
  ten->onClick.AddListener([own] {
    if (own) own->OpenLootBox(10);
  });
  popup->btnOpenX1 = one;
  popup->btnOpenX10 = ten;
  one->gameObject()->SetActive(false);
  ten->gameObject()->SetActive(false);
  popup->lblFreeInfo = UIFactory::CreateText("TextFreeInfo", at, "", 34, kFreeInfoPosition, {800, 56},
                                             engine::TextAnchor::MiddleCenter);
  popup->lblFreeInfo->gameObject()->SetActive(false);
  return object;
}

void PopupLootBoxInfo::CloseConfirm() {
  shell::MainController* app = shell::MainController::GetInstance();
  engine::GameObject* confirm = app ? app->popupConfirm.Get() : nullptr;
  if (!confirm || !confirm->activeSelf()) return;
  if (auto* popup = confirm->GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    confirm->SetActive(false);
  }
}

void PopupLootBoxInfo::OnEnable() {
  if (langClaim) langClaim->text = Localized("claim");
}

void PopupLootBoxInfo::SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen,
                                      bool isTutorial) {
  // A box shown while another opening is still being shown ends that showing; its results were
  // granted when it started.
  StopRoutine(opening_);
  isOpenFreelootbox = false;
  _lootBoxFree = {};
  CountItem = 0;
  ShowIf(openLootBoxObj.Get(), false);
  const bool tutorialWaits = isTutorial && numbOpen > 0;
  lootBoxTutorial = isTutorial;
  numbLootBoxOpen = tutorialWaits ? numbOpen : 0;
  if (btnClose) btnClose->gameObject()->SetActive(false);
  if (lblFreeInfo) lblFreeInfo->gameObject()->SetActive(false);
  HideResults();
  ShowBox(lootBox);
  ShowButtons(!tutorialWaits && lootBox, tutorialWaits);
  if (numbOpen > 0 && !isTutorial) OpenLootBox(numbOpen);
}

void PopupLootBoxInfo::ShowBox(const std::shared_ptr<TreaSureModel>& lootBox) {
  curLootBox = lootBox;
  if (lootBoxItemUI) lootBoxItemUI->SetLootBoxData(lootBox);
  if (imgLootBoxOpen) {
    SetPicture(*imgLootBoxOpen, lootBox ? LootBoxItemUI::ClosedPicture(*lootBox) : nullptr);
    if (lootBoxItemUI) imgLootBoxOpen->transform()->SetPosition(lootBoxItemUI->transform()->position());
  }
}

void PopupLootBoxInfo::ShowButtons(bool buy, bool free) {
  // A prize box costs nothing: buying more of it here would be boxes for nothing.
  const bool priced = curLootBox && (LootBoxItemUI::PriceOf(*curLootBox, 1).amount > 0 ||
                                     LootBoxItemUI::PriceOf(*curLootBox, 10).amount > 0);
  if (btnOpenX1) btnOpenX1->gameObject()->SetActive(buy && priced);
  if (btnOpenX10) btnOpenX10->gameObject()->SetActive(buy && priced);
  if (btnOpen) btnOpen->gameObject()->SetActive(free);
}

void PopupLootBoxInfo::OpenLootBox(int numb) {
  if (!curLootBox) {
    engine::Log::Error("PopupLootBoxInfo: no box is shown; nothing bought");
    return;
  }
  if (numb <= 0) {
    engine::Log::Error("PopupLootBoxInfo: cannot buy " + std::to_string(numb) + " boxes");
    return;
  }
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  if (!manager || !manager->_playerdata) {
    engine::Log::Error("PopupLootBoxInfo: no player is loaded; nothing bought");
    return;
  }
  numbLootBoxOpen = numb;
  // Asked again here: coins or gems spent while the question was up can't pay now.
  const LootBoxItemUI::Price price = LootBoxItemUI::PriceOf(*curLootBox, numb);
  if (!LootBoxItemUI::CanPay(*manager->_playerdata, price)) {
    LootBoxItemUI::ShowNotEnough(price);
    return;
  }
  CloseConfirm();
  const auto kind = static_cast<int>(curLootBox->treasureType);
  StartOpening(curLootBox, numb, [price, kind, numb](data::PlayerManager& players) {
    data::PlayerDataModel& player = *players._playerdata;
    if (price.gems) {
      player.DecreaseDiamond(price.amount, data::CurrencyDestination::Lootbox);
    } else {
      player.DecreaseMoney(price.amount, data::CurrencyDestination::Lootbox);
    }
    players.SaveCurrentChestQuest(kind, numb);
    players.SavePlayerData();
  });
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
}

void PopupLootBoxInfo::SetLootBoxFreeData(const std::shared_ptr<TreaSureModel>& lootBox,
                                          engine::GameObject* lootBoxFree) {
  LootBoxItemUI* cell = lootBoxFree ? lootBoxFree->GetComponent<LootBoxItemUI>() : nullptr;
  SetLootBoxData(lootBox, 0, false);
  if (!lootBox || !cell || !cell->OffersFreeBoxes()) {
    engine::Log::Error(
        "PopupLootBoxInfo: a free box needs a box and the shop cell of its kind; nothing opened");
    return;
  }
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  if (!manager || !manager->_playerdata) {
    engine::Log::Error("PopupLootBoxInfo: no player is loaded; no free box opened");
    return;
  }
  const bool gemKind = cell->curLootboxType != LootBoxItemUI::LootBoxType::Coins;
  if (lblFreeInfo) {
    lblFreeInfo->text = gemKind ? kFreeGemInfo : kFreeCoinsInfo;
    lblFreeInfo->gameObject()->SetActive(true);
  }
  ShowButtons(false, true);
  const engine::Clock::TimePoint now = engine::Clock::Now();
  // The cell's button may be pressed while its state is old (another scene opened a box meanwhile).
  if (LootBoxFreeClock::Left(*manager->_playerdata, gemKind) <= 0 ||
      LootBoxFreeClock::SecondsLeft(*manager->_playerdata, gemKind, cell->FreeCoolDown(), now) > 0) {
    engine::Log::Error("PopupLootBoxInfo: no free box of this kind is ready; nothing opened");
    cell->ReloadData();
    return;
  }
  _lootBoxFree = cell;
  isOpenFreelootbox = true;
  const auto kind = static_cast<int>(lootBox->treasureType);
  // The free box and its time are taken with the box's results, so an opening cut short by a crash
  // leaves no granted box still free.
  StartOpening(lootBox, 1, [gemKind, now, kind](data::PlayerManager& players) {
    LootBoxFreeClock::Take(*players._playerdata, gemKind, now);
    players.SaveCurrentChestQuest(kind, 1);
    players.SavePlayerData();
  });
  cell->ReloadData();
}

void PopupLootBoxInfo::OpenLootBox(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen) {
  if (!lootBox) {
    engine::Log::Error("PopupLootBoxInfo: no loot box given; nothing opened");
    return;
  }
  if (langClaim) langClaim->text = Localized("claim");
  SetLootBoxData(lootBox, 0, false);
  StartOpening(lootBox, numbOpen);
}

void PopupLootBoxInfo::OpenTutorialLootBox() {
  if (!lootBoxTutorial || !curLootBox || numbLootBoxOpen <= 0) return;
  StartOpening(curLootBox, numbLootBoxOpen);
}

void PopupLootBoxInfo::StartOpening(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen,
                                    const Payment& pay) {
  numbLootBoxOpen = numbOpen;
  // Every box is rolled and granted now, before the routine shows anything, rather than each result
  // as it appears: the grant that gave the boxes (a star chest's claim, a quest, a pack) and what the
  // boxes hold then reach the file in the same transaction, and closing the popup, leaving the scene
  // or a crash during the seconds of the opening can no longer take away results the player was
  // owed. The routine only shows them.
  results_ = RollAndGrant(*lootBox, numbOpen, lootBoxTutorial, pay);
  // No second opening can be started while this one plays.
  ShowButtons(false, false);
  opening_ = StartRoutine(OpenLootBox(0.0f));
}

std::vector<data::TreasureItemModel> PopupLootBoxInfo::RollAndGrant(TreaSureModel& lootBox, int numbOpen,
                                                                    bool tutorial, const Payment& pay) {
  std::vector<data::TreasureItemModel> results;
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // The rolls' counter rows are written at once, the grants are queued: both in this transaction,
  // which becomes part of the caller's when there is one.
  data::SQLiteTransaction transaction = players->ds->BeginTransaction();
  // What the payment and the grants changed in the player row is given back with the transaction.
  const data::PlayerDataModel wallet = *players->_playerdata;
  try {
    {
      data::PlayerManager::SaveBatch batch(*players);
      if (pay) pay(*players);
      data::GameItemManager* items = data::GameItemManager::GetInstance();
      for (int k = 0; k < numbOpen; ++k) {
        results.push_back(tutorial ? TreaSureModel::GetItemLootBoxTutorial() : lootBox.GetItemLootBox());
        items->ClaimTreasureItem(results.back());
      }
    }
    // Queued saves run at the next frame; the opening's run here instead, inside its transaction.
    services::MainThreadDispatcher::RunQueued();
    transaction.Commit();
  } catch (...) {
    *players->_playerdata = wallet;
    throw;
  }
  return results;
}

engine::Routine PopupLootBoxInfo::OpenLootBox(float delay) {
  co_await engine::Wait(delay);
  if (btnClose) btnClose->gameObject()->SetActive(false);
  HideResults();
  co_await engine::Wait(kBeforeOpen);

  ShowIf(openLootBoxObj.Get(), true);
  if (imgLootBoxOpen) {
    imgLootBoxOpen->transform()->SetLocalScale({1.0f, 1.0f});
    if (lootBoxItemUI) imgLootBoxOpen->transform()->SetPosition(lootBoxItemUI->transform()->position());
  }
  if (_lootBoxOpenAnim) _lootBoxOpenAnim->Play(kOpenAnimState);
  co_await engine::Wait(kOpenLength);

  if (imgLootBoxOpen && curLootBox) SetPicture(*imgLootBoxOpen, LootBoxItemUI::OpenedPicture(*curLootBox));
  for (CountItem = 0; CountItem < static_cast<int>(results_.size()); ++CountItem) {
    const data::TreasureItemModel& result = results_[static_cast<size_t>(CountItem)];
    if (ItemBonusUI* cell = ResultCell(static_cast<size_t>(CountItem))) {
      cell->SetLootBoxData(result, result.itemRates);
      cell->gameObject()->SetActive(true);
    }
    services::SoundManager::GetInstance()->PlaySound(services::SoundManager::OpenBox, kBoxOpeningVolume);
    engine::ui::Canvas::ForceUpdateCanvases();
    co_await engine::Wait(kResultStep);
  }
  co_await engine::Wait(kBeforeClose);
  if (btnClose) btnClose->gameObject()->SetActive(true);
}

void PopupLootBoxInfo::ClosePopupReward() {
  const bool afterTutorial = lootBoxTutorial;
  // The free box was taken when it opened; its cell shows its new state.
  if (isOpenFreelootbox && _lootBoxFree) _lootBoxFree->ReloadData();
  isOpenFreelootbox = false;
  _lootBoxFree = {};
  lootBoxTutorial = false;
  auto* popup = GetComponentInParent<shell::PopupController>(true);
  // Through the scene's popup host when this is its current popup, so its dark filter goes too.
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  if (host && popup && host->curPopup.Get() == popup->gameObject()) {
    host->ClosePopup();
  } else if (popup) {
    popup->ClosePopup();
  } else {
    gameObject()->SetActive(false);
  }
  if (afterTutorial && host) host->ShowPopupCastle();
}

ItemBonusUI* PopupLootBoxInfo::ResultCell(size_t k) {
  if (k < listItemRevice.size()) return listItemRevice[k].Get();
  if (listItemRevice.empty() || !listItemRevice.front()) return nullptr;
  const size_t extra = k - listItemRevice.size();
  while (listItemBonus.size() <= extra) {
    const ItemBonusUI* model = listItemRevice.front().Get();
    ItemBonusUI* made = engine::Instantiate(model, model->transform()->parent());
    made->gameObject()->name = "Result" + std::to_string(listItemRevice.size() + listItemBonus.size());
    made->gameObject()->SetActive(false);
    WireResultCell(*made);
    listItemBonus.emplace_back(made);
  }
  return listItemBonus[extra].Get();
}

void PopupLootBoxInfo::HideResults() {
  for (const auto* cells : {&listItemRevice, &listItemBonus}) {
    for (const engine::ObjectRef<ItemBonusUI>& cell : *cells) {
      if (cell) cell->gameObject()->SetActive(false);
    }
  }
}

}  // namespace game::shop
