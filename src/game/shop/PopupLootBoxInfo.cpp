#include "game/shop/PopupLootBoxInfo.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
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
#include "game/data/database/SQLiteTransaction.h"
#include "game/services/Lang.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/SoundManager.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/ItemBonusUI.h"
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
  return object;
}

void PopupLootBoxInfo::OnEnable() {
  if (langClaim) langClaim->text = Localized("claim");
}

void PopupLootBoxInfo::SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen,
                                      bool isTutorial) {
  // A box shown while another opening is still being shown ends that showing; its results were
  // granted when it started.
  StopRoutine(opening_);
  CountItem = 0;
  ShowIf(openLootBoxObj.Get(), false);
  lootBoxTutorial = isTutorial;
  numbLootBoxOpen = isTutorial ? numbOpen : 0;
  if (btnClose) btnClose->gameObject()->SetActive(false);
  if (btnOpen) btnOpen->gameObject()->SetActive(isTutorial && numbOpen > 0);
  HideResults();

  curLootBox = lootBox;
  if (lootBoxItemUI) lootBoxItemUI->SetLootBoxData(lootBox);
  if (imgLootBoxOpen) {
    SetPicture(*imgLootBoxOpen, lootBox ? LootBoxItemUI::ClosedPicture(*lootBox) : nullptr);
    if (lootBoxItemUI) imgLootBoxOpen->transform()->SetPosition(lootBoxItemUI->transform()->position());
  }
  if (numbOpen > 0 && !isTutorial) {
    engine::Log::Error("PopupLootBoxInfo: buying " + std::to_string(numbOpen) + " boxes of \"" +
                       (lootBox ? lootBox->name : std::string("no box")) +
                       "\" is not available yet; the box is only shown");
  }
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
  if (btnOpen) btnOpen->gameObject()->SetActive(false);
  StartOpening(curLootBox, numbLootBoxOpen);
}

void PopupLootBoxInfo::StartOpening(const std::shared_ptr<TreaSureModel>& lootBox, int numbOpen) {
  numbLootBoxOpen = numbOpen;
  // Every box is rolled and granted now, before the routine shows anything, rather than each result
  // as it appears: the grant that gave the boxes (a star chest's claim, a quest, a pack) and what the
  // boxes hold then reach the file in the same transaction, and closing the popup, leaving the scene
  // or a crash during the seconds of the opening can no longer take away results the player was
  // owed. The routine only shows them.
  results_ = RollAndGrant(*lootBox, numbOpen);
  opening_ = StartRoutine(OpenLootBox(0.0f));
}

std::vector<data::TreasureItemModel> PopupLootBoxInfo::RollAndGrant(TreaSureModel& lootBox, int numbOpen) {
  std::vector<data::TreasureItemModel> results;
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // The rolls' counter rows are written at once, the grants are queued: both in this transaction,
  // which becomes part of the caller's when there is one.
  data::SQLiteTransaction transaction = players->ds->BeginTransaction();
  {
    data::PlayerManager::SaveBatch batch(*players);
    data::GameItemManager* items = data::GameItemManager::GetInstance();
    for (int k = 0; k < numbOpen; ++k) {
      results.push_back(lootBox.GetItemLootBox());
      items->ClaimTreasureItem(results.back());
    }
  }
  // Queued saves run at the next frame; the opening's run here instead, inside its transaction.
  services::MainThreadDispatcher::RunQueued();
  transaction.Commit();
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
