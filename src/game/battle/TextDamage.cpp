#include "game/battle/TextDamage.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace game::battle {
namespace {

/// The pool the texts come from and go back to.
constexpr const char* kPool = "IngameItems";

}  // namespace

void TextDamage::Awake() {
  if (!_txtNumber) _txtNumber = GetComponent<engine::SpriteRenderer>();
  if (!_txtNumber) return;
  // Only the label shows: the field has no canvas text, so the number rides on a bare sprite whose
  // tint alone colours it.
  engine::Sprite& look = _txtNumber->sprite;
  look.color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
  look.outline = 0.0f;
  look.labelColor = engine::Color::White();
}

void TextDamage::Show(int32_t damage, bool isCrit) { Show(std::to_string(damage), isCrit); }

void TextDamage::Show(const std::string& content, bool isCrit) {
  engine::SpriteRenderer* number = _txtNumber.Get();
  if (!number)
    throw std::logic_error("TextDamage on \"" + name() + "\" has no sprite to write the number on");
  number->sprite.label = content;
  // A text taken back from the pool ended shrunk and faded; it starts whole again.
  number->color = isCrit ? _colorCrit : _colorNormal;
  transform()->SetLocalScale({1.0f, 1.0f});
  engine::Tween::DOScale(transform(), kGrowScale, kGrowTime)
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([this] { Rise(); });
}

void TextDamage::Rise() {
  engine::Tween::DOMoveY(transform(), transform()->position().y + kRise, kRiseTime);
  engine::Tween::DOScale(transform(), kShrinkScale, kRiseTime)
      .SetEase(engine::Ease::InCubic)
      .OnComplete([this] { Fade(); });
}

void TextDamage::Fade() {
  engine::SpriteRenderer* number = _txtNumber.Get();
  if (!number) return Despawn();
  engine::Tween::DOFade(number, 0.0f, kFadeTime).OnComplete([this] { Despawn(); });
}

void TextDamage::Despawn() {
  engine::SpawnPool* pool = engine::PoolManager::Get(kPool);
  if (!pool) throw std::logic_error(std::string("TextDamage: no pool \"") + kPool + "\" to go back to");
  pool->Despawn(gameObject());
}

}  // namespace game::battle
