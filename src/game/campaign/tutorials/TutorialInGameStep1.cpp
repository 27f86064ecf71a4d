/*
 * Walks the intro through one counter, `step`: NextAction raises it and reveals the path marker
 * and the hand on the way, and FinishAction reads it to decide whether a touch counts. Until that
 * touch the battle controller's object and the castle wait, and both are switched on before the
 * overlay goes.
 */
#include "game/campaign/tutorials/TutorialInGameStep1.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/battle/CastleIngameController.h"
#include "game/services/Lang.h"
#include "game/shell/popups/PopupController.h"

namespace game::campaign {
namespace {

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& key) {
  if (label) label->text = services::Lang::getInstance()->getString(key);
}

}  // namespace

void TutorialInGameStep1::Start() {
  Show(enemyLine, false);
  if (!listChattext.empty()) SetText(lblChatText, listChattext[0]);
  if (chatBox && chatPos) {
    engine::Tween::DOLocalMoveY(chatBox->transform(), chatPos->transform()->localPosition().y, kChatSlide)
        .SetDelay(kChatDelay);
  }
  SetText(langTouchScene, "touch_scene");
  SetText(langEnemyWay, "enemy_way");
}

void TutorialInGameStep1::NextAction() {
  step += 1;
  // The remainder keeps the index inside the list whatever its length: with three keys step 2
  // reads the third, with two it would read the first again.
  if (!listChattext.empty())
    SetText(lblChatText, listChattext[static_cast<size_t>(step) % listChattext.size()]);
  if (step == 1) Show(enemyLine, true);
  if (step == kLastText) {
    Show(hand, true);
    Show(btnNext, false);
  }
}

void TutorialInGameStep1::FinishAction() {
  if (step != kLastText) return;
  Show(gameController, true);
  if (_castle) _castle->enabled = true;
  if (_popup) _popup->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

}  // namespace game::campaign
