/*
 * Builds the profile popup, the profile card and the account-conflict popup in code and binds
 * their buttons to the components that run them. Register hands two builders to the popup
 * registry. Opening the profile popup makes a frame, then a card through BuildCard, then the
 * statistics panel, which also receives the frame's title and the card's warning text. BuildCard
 * opens the conflict popup by name for the profile card, so Register has to run first. The card is
 * put together while inactive and switched on last.
 */
#include "game/live/ProfileScreens.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/live/LivePopupFrame.h"
#include "game/live/PopupConfirmAccountUI.h"
#include "game/live/UserDetailUI.h"
#include "game/live/UserStatisticUI.h"
#include "game/services/Lang.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::live {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Card and statistics share the panel without overlapping. Half the panel is 820; the card at 300
// covers -50 to 650 and the statistics at -440 cover -820 to -60, so they lie 10 apart and the
// lower one ends flush with the panel. A change to one height or position means recomputing the
// others.
constexpr Vector2 kPopupPanel{1000, 1640};
constexpr Vector2 kProfileCard{940, 700};
constexpr float kProfileCardY = 300;
constexpr Vector2 kStatisticsSize{940, 760};
constexpr float kStatisticsY = -440;
constexpr float kStatisticsRow = 96;
constexpr Vector2 kConfirmPanel{860, 560};
constexpr Vector2 kAvatarSize{200, 200};
constexpr Vector2 kLinkButton{280, 96};

const Color kDim = Color::FromBytes(0, 0, 0, 170);
const Color kCardFace = Color::FromBytes(48, 58, 80);
const Color kAvatarBack = Color::FromBytes(30, 34, 46);
const Color kVip = Color::FromBytes(240, 190, 60);
const Color kStar = Color::FromBytes(255, 214, 64);
const Color kLevel = Color::FromBytes(110, 200, 140);
const Color kSocial = Color::FromBytes(66, 103, 178);
const Color kPlatform = Color::FromBytes(219, 68, 55);
const Color kApple = Color::FromBytes(60, 60, 60);
const Color kWarning = Color::FromBytes(240, 170, 90);
const Color kOffline = Color::FromBytes(240, 110, 100);
const Color kRowFace = Color::FromBytes(52, 60, 78);

// The main heroes' default pictures, by hero id.
const std::array<const char*, 4> kHeroNames = {"Ranger", "Paladin", "Ice Priest", "Crimson Knight"};
// Matched to kHeroNames by index, so a hero added to one array needs an entry at the same place in
// the other.
const std::array<Color, 4> kHeroColors = {Color::FromBytes(80, 170, 90), Color::FromBytes(200, 170, 80),
                                          Color::FromBytes(110, 170, 230), Color::FromBytes(190, 70, 70)};

std::vector<Sprite> HeroPictures() {
  std::vector<Sprite> pictures;
  for (size_t i = 0; i < kHeroNames.size(); ++i) {
    Sprite picture = Sprite::Make(SpriteShape::Circle, kHeroColors[i], kHeroNames[i]);
    // The label given to Make is the hero's name, but the sprite is then renamed by position,
    // counted from one: index 0 becomes avatar_1 and index 3 avatar_4. The order of the list
    // therefore has to follow the hero ids.
    picture.name = std::string("avatar_") + std::to_string(i + 1);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

Text* Label(const std::string& name, Transform* parent, int fontSize, Vector2 position, Vector2 box,
            Color color = Color::White(), TextAnchor alignment = TextAnchor::MiddleCenter) {
  return MenuLook::MakeText(name, parent, "", fontSize, position, box, color, alignment);
}

Image* Mark(const std::string& name, Transform* parent, Vector2 position, Vector2 size, SpriteShape shape,
            Color color, const std::string& label) {
  Image* mark =
      UIFactory::CreateImage(name, parent, position, size, Color::White(), Sprite::Make(shape, color, label));
  mark->raycastTarget = false;
  return mark;
}

// The text of `key` now, for a label its component words again each time it shows.
std::string Plain(const char* key) { return services::Lang::getInstance()->getString(key); }

// Finds the text under the button. Its callers run while the popup or card is still inactive, so
// the search is told to include inactive children.
Text* CaptionOf(Button* button) { return button->gameObject()->GetComponentInChildren<Text>(true); }

// The account-conflict popup: the question over the card, with its two answers. Built hidden; the card
// wires the answers.
GameObject* BuildConfirmAccount(Transform* parent) {
  GameObject* root = GameObject::Create(PopupConfirmAccountUI::kTemplateName, parent);
  // Inactive before the components are added, so none of them wakes with half its fields unset.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<Image>()->color = kDim;
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  auto* words = root->AddComponent<PopupConfirmAccountUI>();
  // BuildCard finds this panel and its two buttons by name to attach the handlers, so Panel,
  // ButtonGetData and ButtonOverWrite must stay the same in both places.
  Transform* panel = UIFactory::CreateImage("Panel", root->transform(), {}, kConfirmPanel, Color::White(),
                                            Sprite::Make(SpriteShape::RoundedRect, MenuLook::kPanel))
                         ->transform();
  words->langContent =
      Label("TextContent", panel, 38, {0, 90}, {kConfirmPanel.x - 80, kConfirmPanel.y - 220});
  // Two answers side by side: (860 - 100) / 2 gives a width of 380, and centres at -205 and 205
  // leave 30 between them and 35 to the panel's edges.
  const Vector2 answer{(kConfirmPanel.x - 100) / 2, 110};
  // The captions are put in by the popup each time it shows, in the player's language.
  Button* getData = MenuLook::MakeButton("ButtonGetData", panel, Plain("get_data"),
                                         {-(answer.x / 2 + 15), -190}, answer, LiveLook::kClaim, 36);
  Button* overwrite = MenuLook::MakeButton("ButtonOverWrite", panel, Plain("overwrite_data"),
                                           {answer.x / 2 + 15, -190}, answer, MenuLook::kCloseButton, 36);
  words->langGetdata = CaptionOf(getData);
  words->langOverwrite = CaptionOf(overwrite);
  return root;
}

// The statistics panel: a header, then one row per figure, caption on the left and value on the right.
UserStatisticUI* BuildStatistics(Transform* parent, Text* title, Text* warning) {
  Image* back = UIFactory::CreateImage("Statistics", parent, {0, kStatisticsY}, kStatisticsSize,
                                       Color::White(), Sprite::Make(SpriteShape::RoundedRect, kCardFace));
  back->raycastTarget = false;
  auto* stats = back->gameObject()->AddComponent<UserStatisticUI>();
  // These two texts belong to the popup's frame and the profile card, not to this panel; the
  // component gets references to them here. The warning is null when the card has none.
  stats->langProfile = title;
  stats->langWarning = warning;
  Transform* at = back->transform();
  const float top = kStatisticsSize.y / 2;
  stats->langStatics =
      Label("TextStatistics", at, 46, {0, top - 60}, {kStatisticsSize.x - 60, 70}, MenuLook::kTitle);
  // One line of the table: the object's name and two pointers to members of UserStatisticUI, which
  // let a single loop build the rows and store each caption and value in its own field.
  struct Row {
    const char* name;
    engine::ObjectRef<Text> UserStatisticUI::*caption;
    engine::ObjectRef<Text> UserStatisticUI::*value;
  };
  // Listed from top to bottom. Row centres start at 230 and step down by 96 to -250, so the last
  // face ends at -292, inside the panel's edge at -380; a seventh would reach -388 and stick out.
  const std::array<Row, 6> rows = {
      {{"RowLevelPass", &UserStatisticUI::langLevelPass, &UserStatisticUI::lblLevelPass},
       {"RowStar", &UserStatisticUI::langStarCollect, &UserStatisticUI::lblStar},
       {"RowEnemyKill", &UserStatisticUI::langEnemyKill, &UserStatisticUI::lblEnemyKill},
       {"RowBossKill", &UserStatisticUI::langBossKill, &UserStatisticUI::lblBossKill},
       {"RowCP", &UserStatisticUI::langCombatPower, &UserStatisticUI::lblCP},
       {"RowHeroCollect", &UserStatisticUI::langHeroesCollect, &UserStatisticUI::lblHeroCollect}}};
  const Vector2 rowSize{kStatisticsSize.x - 60, kStatisticsRow - 12};
  float y = top - 150;
  for (const Row& row : rows) {
    Image* face = UIFactory::CreateImage(row.name, at, {0, y}, rowSize, Color::White(),
                                         Sprite::Make(SpriteShape::RoundedRect, kRowFace));
    face->raycastTarget = false;
    Transform* r = face->transform();
    stats->*row.caption = Label("TextCaption", r, 36, {-rowSize.x / 4 + 10, 0},
                                {rowSize.x / 2 - 40, rowSize.y}, LiveLook::kCaption, TextAnchor::MiddleLeft);
    stats->*row.value = Label("TextValue", r, 40, {rowSize.x / 4 - 10, 0}, {rowSize.x / 2 - 40, rowSize.y},
                              Color::White(), TextAnchor::MiddleRight);
    y -= kStatisticsRow;
  }
  return stats;
}

// The profile popup: the card over the statistics, with a close button.
GameObject* BuildProfilePopup(Transform* parent) {
  LivePopupFrame frame = LivePopupFrame::Make(ProfileScreens::kPopupProfile, parent,
                                              MenuLook::LocalizedCaps("profile"), kPopupPanel);
  // ClosePopup is overloaded, and the cast picks the version without arguments.
  frame.close->onClick.AddListener(engine::Bind(
      frame.popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));
  UserDetailUI* card = ProfileScreens::BuildCard(frame.panel, kProfileCard, false);
  card->GetComponent<RectTransform>()->SetAnchoredPosition({0, kProfileCardY});
  // Taken from the frame by name, so the title object there has to go on being called TextTitle.
  Text* title = frame.panel->Find("TextTitle")->gameObject()->GetComponent<Text>();
  Text* warning = card->lblWarning ? card->lblWarning->GetComponent<Text>() : nullptr;
  BuildStatistics(frame.panel, title, warning);
  return frame.root;
}

}  // namespace

void ProfileScreens::Register() {
  engine::ui::PopupRegistry::Register(kPopupProfile, BuildProfilePopup);
  engine::ui::PopupRegistry::Register(PopupConfirmAccountUI::kTemplateName, BuildConfirmAccount);
}

// Positions are measured from the card's centre, so they derive from half the size: for 940 by 700
// the left edge is -470, the top 350 and the bottom -350. A false onTopUser adds the conflict
// popup, a true one the button that opens the profile popup.
UserDetailUI* ProfileScreens::BuildCard(Transform* parent, Vector2 size, bool onTopUser) {
  Image* face = UIFactory::CreateImage(onTopUser ? "UserDetailTop" : "UserDetail", parent, {}, size,
                                       Color::White(), Sprite::Make(SpriteShape::RoundedRect, kCardFace));
  face->raycastTarget = false;
  GameObject* object = face->gameObject();
  // Built asleep, so the card wakes with its fields set.
  object->SetActive(false);
  auto* card = object->AddComponent<UserDetailUI>();
  card->profileOnTopUser = onTopUser;
  card->avatarDefault = HeroPictures();
  Transform* at = object->transform();
  const float left = -size.x / 2;
  const float top = size.y / 2;
  const float bottom = -size.y / 2;

  // The picture and the name tag beneath it.
  const Vector2 avatarAt{left + 30 + kAvatarSize.x / 2, top - 30 - kAvatarSize.y / 2};
  // On the profile card the picture's centre comes out at (-340, 220), which leaves 30 to the left
  // and top edges. The backing is 12 larger, so it shows as a rim 6 wide, and it is made first so
  // that the picture is drawn over it.
  Mark("AvatarBack", at, avatarAt, {kAvatarSize.x + 12, kAvatarSize.y + 12}, SpriteShape::Circle, kAvatarBack,
       "");
  Image* avatar = MenuLook::MakePicture("ImgAvatar", at, avatarAt, kAvatarSize);
  card->imgAvatar = avatar;
  card->lblUserName2 = Label("TextUserName2", at, 26, {avatarAt.x, avatarAt.y - kAvatarSize.y / 2 - 26},
                             {kAvatarSize.x + 40, 40}, LiveLook::kCaption);
  // With rich text off, markup-like characters in this text are drawn as they are instead of being
  // read as formatting.
  card->lblUserName2->supportRichText = false;

  // The name, the VIP mark, and the level, stars and rank beside the picture.
  const float infoLeft = left + 60 + kAvatarSize.x;
  const float infoWidth = size.x / 2 - infoLeft - 30 + size.x / 2;
  card->lblUserName = Label("TextUserName", at, 46, {infoLeft + (infoWidth - 120) / 2, top - 70},
                            {infoWidth - 120, 70}, Color::White(), TextAnchor::MiddleLeft);
  card->iconVip =
      Mark("IconVip", at, {size.x / 2 - 80, top - 70}, {100, 60}, SpriteShape::RoundedRect, kVip, "VIP")
          ->gameObject();
  // Level and stars share one line, each icon followed by its number. On the profile card the
  // boxes run from -210 to -140, -130 to 10, 20 to 90 and 100 to 240, a gap of 10 between
  // neighbours.
  const float rowY = top - 160;
  Mark("IconLevel", at, {infoLeft + 35, rowY}, {70, 70}, SpriteShape::Circle, kLevel, "Lv");
  card->lblLevel = Label("TextLevel", at, 40, {infoLeft + 80 + 70, rowY}, {140, 60}, Color::White(),
                         TextAnchor::MiddleLeft);
  Mark("IconStar", at, {infoLeft + 265, rowY}, {70, 70}, SpriteShape::Star, kStar, "")->sprite->name = "star";
  card->lblTotalStar = Label("TextTotalStar", at, 40, {infoLeft + 310 + 70, rowY}, {140, 60}, Color::White(),
                             TextAnchor::MiddleLeft);
  card->lblRank = Label("TextRank", at, 34, {infoLeft + (infoWidth) / 2, top - 240}, {infoWidth, 56},
                        LiveLook::kCaption, TextAnchor::MiddleLeft);

  // The notes, the offline reason and the warning across the card.
  const float middle = (top - 300 + bottom + 130) / 2;
  // The three lines are stacked around middle, which is -85 on the profile card. Their boxes run
  // from -7 to -63, -63 to -111 and -111 to -167, so they touch without overlapping.
  card->lblNotes = Label("TextNotes", at, 36, {0, middle + 50}, {size.x - 60, 56});
  card->lblOffline = Label("TextOffline", at, 28, {0, middle - 2}, {size.x - 60, 48}, kOffline);
  Text* warning = MenuLook::MakeText("TextWarning", at, MenuLook::Localized("account_warning"), 28,
                                     {0, middle - 54}, {size.x - 60, 56}, kWarning);
  card->lblWarning = warning->gameObject();

  // The account buttons along the bottom: the link buttons while not logged in, unlink once linked.
  const float buttonsY = bottom + 30 + kLinkButton.y / 2;
  Button* facebook = MenuLook::MakeButton("ButtonLinkFb", at, "Facebook",
                                          {-(kLinkButton.x / 2 + 15), buttonsY}, kLinkButton, kSocial, 36);
  facebook->onClick.AddListener(engine::Bind(card, &UserDetailUI::LinkAccountWithFb));
  card->btnLinkFb = facebook;
  Button* google = MenuLook::MakeButton("ButtonLinkGoogle", at, "Google", {kLinkButton.x / 2 + 15, buttonsY},
                                        kLinkButton, kPlatform, 36);
  google->onClick.AddListener(engine::Bind(card, &UserDetailUI::LinkAccountWithGG));
  card->btnLinkGoogle = google;
  // The platform of this build has no Apple sign-in: the button is there for the layout and stays hidden.
  Button* apple =
      MenuLook::MakeButton("ButtonLinkApple", at, "Apple", {size.x / 2 - 30 - kLinkButton.x / 2, buttonsY},
                           kLinkButton, kApple, 36);
  apple->gameObject()->SetActive(false);
  card->btnLinkApple = apple;
  // Centred and 400 wide, this button covers -200 to 200, while the two link buttons cover -295 to
  // -15 and 15 to 295. They share one strip, so the card has to show either the link buttons or
  // this one.
  Button* unlink = MenuLook::MakeButton("ButtonUnlink", at, Plain("account_unlink"), {0, buttonsY},
                                        {kLinkButton.x + 120, kLinkButton.y}, MenuLook::kCloseButton, 34);
  unlink->onClick.AddListener(engine::Bind(card, &UserDetailUI::UnLinkAccount));
  unlink->gameObject()->SetActive(false);
  card->btnUnlink = unlink->gameObject();
  card->langUnlink = CaptionOf(unlink);

  if (onTopUser) {
    // The leaderboard's card opens the profile popup; it never asks the account question.
    Button* profile =
        MenuLook::MakeButton("ButtonProfile", at, MenuLook::Localized("profile"),
                             {size.x / 2 - 30 - 110, top - 150}, {220, 80}, MenuLook::kButton, 34);
    profile->onClick.AddListener(engine::Bind(card, &UserDetailUI::ShowPopupProfile));
  } else {
    // The conflict popup becomes a child of this card, and its handlers lead back to the same
    // card. Its template must already be registered, since the result is used at once.
    GameObject* confirm = engine::ui::PopupRegistry::Open(PopupConfirmAccountUI::kTemplateName, at);
    Transform* panel = confirm->transform()->Find("Panel");
    panel->Find("ButtonGetData")
        ->gameObject()
        ->GetComponent<Button>()
        ->onClick.AddListener(engine::Bind(card, &UserDetailUI::GetNewDataAction));
    panel->Find("ButtonOverWrite")
        ->gameObject()
        ->GetComponent<Button>()
        ->onClick.AddListener(engine::Bind(card, &UserDetailUI::OverWriteAction));
    card->popupConfirmp = confirm;
  }
  // This has to come after the rest: the card may wake on this line, and it then finds its fields,
  // pictures and listeners in place. A field set later could miss the wake-up.
  object->SetActive(true);
  return card;
}

}  // namespace game::live
