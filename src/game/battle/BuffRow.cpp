#include "game/battle/BuffRow.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BuffDebuffUIController.h"
#include "game/battle/BuffInfoUI.h"

namespace game::battle {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::UIFactory;

void BuildIcon(GameObject& root) {
  engine::ui::RectTransform* rect = engine::ui::EnsureRectTransform(&root);
  rect->SetSizeDelta({BuffRow::kIconSize, BuffRow::kIconSize});
  auto* frame = root.AddComponent<engine::ui::Image>();
  frame->color = Color::FromBytes(214, 176, 84);
  frame->raycastTarget = false;
  // The blink fades frame and picture together; the icons never take a touch from the field.
  auto* group = root.AddComponent<engine::ui::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;

  // Until a skill brings its own picture the icon shows a plain buff mark.
  engine::Sprite mark =
      engine::Sprite::Make(engine::SpriteShape::RoundedRect, Color::FromBytes(70, 120, 190), "buff");
  mark.labelColor = Color::White();
  engine::ui::Image* picture =
      UIFactory::CreateImage("Icon", root.transform(), {0.0f, 0.0f},
                             {BuffRow::kPictureSize, BuffRow::kPictureSize}, Color::White(), mark);
  picture->raycastTarget = false;
  root.AddComponent<BuffInfoUI>()->_skillIcon = picture;
}

}  // namespace

void RegisterBuffIconTemplate() { engine::Templates::Register(BuffRow::kIconTemplate, BuildIcon); }

BuffDebuffUIController* BuildBuffRow(engine::Transform* canvas) {
  if (!canvas) throw std::invalid_argument("BuildBuffRow: no canvas to put the buff row on");
  engine::ui::RectTransform* row = UIFactory::CreateRect(
      BuffRow::kRowName, canvas, {BuffRow::kRowX, BuffRow::kRowY}, {BuffRow::kRowWidth, BuffRow::kIconSize});
  auto* layout = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->spacing = BuffRow::kSpacing;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;

  // Beside the row, not in it, so the icons waiting in the pool take no place in the layout.
  auto* pool = GameObject::Create(BuffRow::kPoolName, canvas)->AddComponent<engine::SpawnPool>();
  pool->poolName = BuffRow::kPoolName;

  auto* controller = row->gameObject()->AddComponent<BuffDebuffUIController>();
  controller->_gridGroup = row->gameObject();
  controller->_buffUIPool = pool;
  controller->_buffUIPrefab = BuffRow::kIconTemplate;
  return controller;
}

}  // namespace game::battle
