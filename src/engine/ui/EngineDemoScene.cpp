/*
 * Registers a demo scene that Build makes entirely in code. WorldSprite places the field's
 * figures, while UIFactory makes the canvas and its children, whose rectangles are then fixed with
 * Set. Two small components bring it to life: DemoWalker moves the enemies every frame, and
 * DemoTapCounter writes the button's clicks into a label.
 */
#include "engine/ui/EngineDemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace engine::ui {

namespace {

// Walks its object down the field and starts again at the top, so frames differ.
class DemoWalker : public ComponentOf<DemoWalker> {
 public:
  float speed = 1.5f;
  void Update() override {
    Vector2 p = transform()->position();
    // Scaling by the frame time makes speed a rate in world units per second, whatever the frame
    // rate.
    p.y -= speed * Time::deltaTime();
    // The walk is 15 units long, so at the default speed of 1.5 it starts again about every 10
    // seconds.
    if (p.y < -6.0f) p.y = 9.0f;
    transform()->SetPosition(p);
  }
};

// Counts the button's clicks into a label.
class DemoTapCounter : public ComponentOf<DemoTapCounter> {
 public:
  // Not owned; Build sets it after adding the component. While it is null, clicks are still
  // counted but shown nowhere.
  Text* label = nullptr;
  int taps = 0;
  void Start() override {
    // Needs a Button on the same object, as the result is used unchecked. The listener captures
    // this, so the counter has to live as long as the button can be clicked.
    GetComponent<Button>()->onClick.AddListener([this] {
      ++taps;
      if (label) label->text = "Taps: " + std::to_string(taps);
    });
  }
};

// The scene uses orders -1, 0 and 1: the road lies under the castle and the enemies, and the hero
// above them.
GameObject* WorldSprite(const std::string& name, Vector2 pos, Vector2 size, Sprite sprite, int order = 0) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetPosition(pos);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->size = size;
  sr->sortingOrder = order;
  return o;
}

void Build(Scene&) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->backgroundColor = Color::FromBytes(46, 70, 52);

  WorldSprite("Road", {0, -1}, {4.5f, 20}, Sprite::Make(SpriteShape::Rect, Color::FromBytes(120, 100, 70)),
              -1);
  WorldSprite("Castle", {0, -7.5f}, {9, 3},
              Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(150, 150, 165), "Castle"));
  const char* kinds[] = {"Orc", "Goblin", "Troll"};
  const Color colors[] = {Color::FromBytes(80, 160, 60), Color::FromBytes(200, 80, 60),
                          Color::FromBytes(120, 90, 200)};
  // Gives x of -2, 0 and 2, y of 2, 4.5 and 7, and speeds of 1, 1.4 and 1.8, so the figures start
  // apart and do not walk in step.
  for (int i = 0; i < 3; ++i) {
    GameObject* e = WorldSprite(std::string("Enemy") + std::to_string(i), {-2.0f + 2.0f * i, 2.0f + 2.5f * i},
                                {1.4f, 1.4f}, Sprite::Make(SpriteShape::Circle, colors[i], kinds[i]));
    e->AddComponent<DemoWalker>()->speed = 1.0f + 0.4f * i;
  }
  WorldSprite("Hero", {0, -6.2f}, {1.2f, 1.2f},
              Sprite::Make(SpriteShape::Diamond, Color::FromBytes(240, 200, 60), "Hero"), 1);

  GameObject* canvas = UIFactory::CreateCanvas("Canvas");
  Image* bar =
      UIFactory::CreateImage("TopBar", canvas->transform(), {}, {0, 140}, Color::FromBytes(20, 24, 32, 220));
  bar->rectTransform()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 140}, {0, 0});
  // The bar is only for show, so it stays out of pointer hits; the fill bar below does the same.
  bar->raycastTarget = false;
  Text* title =
      UIFactory::CreateText("TextTitle", bar->transform(), "<color=#ffd34d>Stonewatch</color> engine demo",
                            56, {0, -70}, {1000, 100});
  title->rectTransform()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {1000, 100}, {0, -70});
  Image* hp = UIFactory::CreateImage("CastleHp", canvas->transform(), {0, 420}, {700, 40},
                                     Color::FromBytes(220, 60, 60));
  hp->rectTransform()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {700, 40}, {0, -190});
  hp->type = Image::Type::Filled;
  hp->fillAmount = 0.7f;
  hp->raycastTarget = false;

  // The object names form the paths "Canvas/ButtonTap" and "Canvas/TextTaps" that the header
  // promises, so renaming either breaks lookups by path.
  Button* button = UIFactory::CreateButton("ButtonTap", canvas->transform(), "Tap", {0, 0}, {360, 120});
  button->GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 120}, {0, -250});
  // The first text is written by hand in the counter's "Taps: N" form, because the counter changes
  // the label only from the first click on.
  Text* taps = UIFactory::CreateText("TextTaps", canvas->transform(), "Taps: 0", 44, {0, 0}, {600, 70});
  taps->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 70}, {0, -380});
  // The counter reads label at each click, so setting it after AddComponent is early enough.
  button->gameObject()->AddComponent<DemoTapCounter>()->label = taps;
}

}  // namespace

void RegisterEngineDemoScene() { SceneManager::RegisterScene(kEngineDemoScene, Build); }

}  // namespace engine::ui
