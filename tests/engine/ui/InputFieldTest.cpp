// The text field: focus by click, typing, filters and the end of an edit, driven as a player types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIFactory.h"

namespace engine::ui {
namespace {

// The fields and the button do not overlap, so a click on one is always a press outside the
// others.
void BuildFieldScene(Scene&) {
  GameObject* canvas = UIFactory::CreateCanvas();
  UIFactory::CreateInputField("FieldA", canvas->transform(), {0, 400}, {600, 100}, "Name");
  UIFactory::CreateInputField("FieldB", canvas->transform(), {0, 200}, {600, 100}, "Level");
  UIFactory::CreateButton("ButtonOk", canvas->transform(), "OK", {0, -200}, {300, 120});
}

class InputFieldTest : public ::testing::Test {
 public:
  // Registers and loads the scene anew for each test, then runs a frame before the fields are
  // used. The listeners only record what they are given, so the tests can check how often an event
  // came as well as its text.
  void SetUp() override {
    SceneManager::RegisterScene("InputFieldScene", BuildFieldScene);
    host.LoadScene("InputFieldScene");
    host.Step();
    a = Field("Canvas/FieldA");
    b = Field("Canvas/FieldB");
    a->onEndEdit.AddListener([this](std::string t) { endsA.push_back(t); });
    a->onValueChanged.AddListener([this](std::string t) { changesA.push_back(t); });
    b->onEndEdit.AddListener([this](std::string t) { endsB.push_back(t); });
  }

  // Get throws on a path that matches nothing, so a wrong name fails here and not later through a
  // null pointer.
  InputField* Field(const char* path) { return host.Get(path)->GetComponent<InputField>(); }

  TestHost host;
  // Both fields belong to the host's scene; these pointers are of use only while that scene is
  // loaded.
  InputField* a = nullptr;
  InputField* b = nullptr;
  std::vector<std::string> endsA, changesA, endsB;
};

TEST_F(InputFieldTest, AClickFocusesOneFieldAtATimeAndTypingGoesToIt) {
  EXPECT_FALSE(a->isFocused());
  // Text typed without a focused field is dropped, not kept for the field that gets the focus
  // next.
  host.TypeText("lost");  // nothing has the focus yet
  EXPECT_EQ(a->text, "");

  ASSERT_TRUE(host.Click("Canvas/FieldA"));
  EXPECT_TRUE(a->isFocused());
  EXPECT_TRUE(Input::textInputWanted());
  host.TypeText("Ar");
  host.TypeText("ia");
  EXPECT_EQ(host.TextOf("Canvas/FieldA"), "Aria");
  // One change event for each piece typed, carrying the whole text and not just the new part.
  EXPECT_EQ(changesA, (std::vector<std::string>{"Ar", "Aria"}));
  // The shown text follows and the placeholder steps aside.
  EXPECT_EQ(host.TextOf("Canvas/FieldA/Text"), "Aria");
  EXPECT_FALSE(host.Get("Canvas/FieldA/Placeholder")->activeSelf());
  EXPECT_TRUE(host.Get("Canvas/FieldB/Placeholder")->activeSelf());

  // Clicking the other field moves the focus, ending the first edit once.
  ASSERT_TRUE(host.Click("Canvas/FieldB"));
  EXPECT_FALSE(a->isFocused());
  EXPECT_TRUE(b->isFocused());
  EXPECT_EQ(endsA, (std::vector<std::string>{"Aria"}));
  host.TypeText("7");
  EXPECT_EQ(a->text, "Aria");
  EXPECT_EQ(b->text, "7");
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEditOnce) {
  // Type does the whole edit: it focuses the field, enters the text and ends the edit, so the
  // focus is gone afterwards.
  ASSERT_TRUE(host.Type("Canvas/FieldA", "Bo"));
  EXPECT_FALSE(a->isFocused());
  EXPECT_FALSE(Input::textInputWanted());
  EXPECT_EQ(endsA, (std::vector<std::string>{"Bo"}));
  host.PressKey(KeyCode::Return);  // no second end for a field that is not being edited
  EXPECT_EQ(endsA.size(), 1u);

  ASSERT_TRUE(host.Click("Canvas/FieldA"));
  // A new edit keeps the old text and adds at its end: Bo becomes Bob.
  host.TypeText("b");
  ASSERT_TRUE(host.Click("Canvas/ButtonOk"));
  EXPECT_FALSE(a->isFocused());
  EXPECT_EQ(endsA, (std::vector<std::string>{"Bo", "Bob"}));
  host.Step(3);
  EXPECT_EQ(endsA.size(), 2u);

  // A press on the field itself keeps it in the edit.
  ASSERT_TRUE(host.Click("Canvas/FieldA"));
  ASSERT_TRUE(host.Click("Canvas/FieldA"));
  EXPECT_TRUE(a->isFocused());
  EXPECT_EQ(endsA.size(), 2u);
  // Ending the edit from code raises onEndEdit just like Return or a press elsewhere.
  a->DeactivateInputField();
  EXPECT_EQ(endsA.size(), 3u);
}

TEST_F(InputFieldTest, FiltersAndLimitDecideWhatIsTaken) {
  // The pieces in `typed` are sent one after another, so a filter also has to respect what the
  // field already holds. A limit of 0 means no limit.
  struct Case {
    const char* name;
    InputField::ContentType type;
    int limit;
    std::vector<std::string> typed;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"standard takes anything", InputField::ContentType::Standard, 0, {"a-1 é<b>"}, "a-1 é<b>"},
      {"integer keeps digits", InputField::ContentType::IntegerNumber, 0, {"1a2.3 4"}, "1234"},
      {"integer takes one leading minus", InputField::ContentType::IntegerNumber, 0, {"-", "-1-2"}, "-12"},
      {"integer refuses a minus after digits", InputField::ContentType::IntegerNumber, 0, {"5-"}, "5"},
      {"limit counts characters, not bytes", InputField::ContentType::Standard, 3, {"éé", "èx"}, "ééè"},
      {"limit with the filter", InputField::ContentType::IntegerNumber, 2, {"9x87"}, "98"},
  };
  // For "-" and then "-1-2", the first minus enters an empty field, the later ones are refused,
  // and -12 remains. With limit 2, "9x87" gives 98: the refused x uses up no room, and 7 comes too
  // late.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same field serves all cases, so it is emptied first; otherwise leftover text would count
    // against the limit and the minus rule.
    a->SetTextWithoutNotify("");
    a->contentType = c.type;
    a->characterLimit = c.limit;
    ASSERT_TRUE(host.Click("Canvas/FieldA"));
    for (const std::string& t : c.typed) host.TypeText(t);
    EXPECT_EQ(a->text, c.expected);
    a->DeactivateInputField();
  }
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCharacterInTypingOrder) {
  ASSERT_TRUE(host.Click("Canvas/FieldA"));
  // The euro sign takes three bytes in UTF-8 and the emoji below four, so removing a single byte
  // would leave a broken character.
  host.TypeText("ab€");
  host.PressKey(KeyCode::Backspace);
  EXPECT_EQ(a->text, "ab");
  host.TypeText("😀");
  host.PressKey(KeyCode::Backspace);
  EXPECT_EQ(a->text, "ab");
  // Within one frame the events apply in the order they came.
  Input::Queue(InputEvent::TextInput("12"));
  Input::Queue(InputEvent::Key(KeyCode::Backspace));
  Input::Queue(InputEvent::KeyRelease(KeyCode::Backspace));
  Input::Queue(InputEvent::TextInput("3"));
  host.Step();
  EXPECT_EQ(a->text, "ab13");
  // Four characters and six presses: the last two meet an empty field and must do nothing, not
  // even end the edit.
  for (int i = 0; i < 6; ++i) host.PressKey(KeyCode::Backspace);
  EXPECT_EQ(a->text, "");
  EXPECT_TRUE(host.Get("Canvas/FieldA/Placeholder")->activeSelf());
  EXPECT_TRUE(a->isFocused());
}

TEST_F(InputFieldTest, InactiveOrNonInteractableFieldsTakeNothing) {
  a->interactable = false;
  // A field that is not interactable makes Type return false, while a hidden one makes it throw,
  // as the last check shows.
  EXPECT_FALSE(host.Type("Canvas/FieldA", "x"));
  EXPECT_FALSE(a->isFocused());
  a->ActivateInputField();
  EXPECT_FALSE(a->isFocused());
  EXPECT_EQ(a->text, "");

  // Made non-interactable while being edited: it lets go and takes nothing more.
  ASSERT_TRUE(host.Type("Canvas/FieldB", "1"));
  ASSERT_TRUE(host.Click("Canvas/FieldB"));
  b->interactable = false;
  // TypeText also lets the field notice the changed flag; the focus is only checked after it.
  host.TypeText("2");
  EXPECT_FALSE(b->isFocused());
  EXPECT_EQ(b->text, "1");

  // Hidden while being edited: it lets go quietly.
  b->interactable = true;
  ASSERT_TRUE(host.Click("Canvas/FieldB"));
  // Counted after the click, so the comparison below covers hiding alone: it drops the focus
  // without raising onEndEdit.
  const size_t ends = endsB.size();
  b->gameObject()->SetActive(false);
  host.TypeText("3");
  EXPECT_FALSE(b->isFocused());
  EXPECT_FALSE(Input::textInputWanted());
  EXPECT_EQ(b->text, "1");
  EXPECT_EQ(endsB.size(), ends);
  EXPECT_THROW(host.Type("Canvas/FieldB", "4"), std::runtime_error);
}

TEST_F(InputFieldTest, SetTextWithoutNotifyShowsTheTextAndRaisesNothing) {
  a->SetTextWithoutNotify("42");
  // No frame has run since the call, so the shown text and the placeholder must be updated at
  // once.
  EXPECT_EQ(host.TextOf("Canvas/FieldA/Text"), "42");
  EXPECT_FALSE(host.Get("Canvas/FieldA/Placeholder")->activeSelf());
  EXPECT_TRUE(changesA.empty());
  // Its own text is what the host reads, also when the shown text lags a frame behind.
  a->text = "43";
  EXPECT_EQ(host.TextOf("Canvas/FieldA"), "43");
}

}  // namespace
}  // namespace engine::ui
