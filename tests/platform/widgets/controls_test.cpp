// Buttons, toggles, sliders and input fields driven through the event system as a finger would.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/EventHandlers.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIToggleGroup.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Drives real widgets on a canvas with taps, drags, queued text and keys, and checks what their
// events report and what they show. At pins a widget to the canvas's lower-left corner, so the
// numbers it is placed with are the ones the tests tap. Handlers often append to vectors that are
// compared whole, so a missing, extra or misordered event fails the test. Frames lets time pass
// for tints, scaling and destruction. InputFieldTest builds on this with one field and helpers
// that queue input and run a frame to deliver it.
class WidgetTest : public UiTest {
 protected:
  // Places a widget's root with its centre at (x, y) in canvas units.
  template <class T>
  T* At(T* widget, float x, float y) {
    RectTransform* rt = RectTransform::Of(widget->GetGameObject());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({x, y});
    return widget;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame();
  }
};

TEST_F(WidgetTest, ButtonClickHandlersAddRemoveAndProgrammaticClick) {
  UIButton* button = At(UIFactory::Button(canvasObject, "Button", "Go"), 300, 300);
  std::vector<std::string> log;
  // Zero means not added yet; without that check the second tap would add another late handler.
  EventToken late = 0;
  const EventToken first = button->onClick.Add([&] {
    log.push_back("first");
    // Added during the click: runs from the next click on.
    if (!late) late = button->onClick.Add([&] { log.push_back("late"); });
  });
  Tap({300, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  Tap({300, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "late"}));
  // Late alone is left, so Click brings the log to four: first, first, late, late.
  EXPECT_TRUE(button->onClick.Remove(first));
  button->Click();
  EXPECT_EQ(log.back(), "late");
  EXPECT_EQ(log.size(), 4u);
  button->onClick.RemoveAll();
  Tap({300, 300});
  EXPECT_EQ(log.size(), 4u);
  // A tap beside it clicks nothing.
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Tap({700, 300});
  EXPECT_EQ(clicks, 0);
  Tap({300, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, DisabledButtonIgnoresTapsAndShowsTheDisabledTint) {
  UIButton* button = At(UIFactory::Button(canvasObject, "Button", "Go"), 300, 300);
  auto* image = button->GetComponent<UIImage>();
  const Color base = image->GetColor();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  button->SetDisabledColor(Color(0.5f, 0.5f, 0.5f, 0.5f));
  button->SetInteractable(false);
  Frames(5);  // the tint fades over 0.1 s
  // The drawn colour is the graphic's colour times the tint, channel by channel, alpha included.
  EXPECT_NEAR(image->DrawnColor().r, base.r * 0.5f, 0.01);
  EXPECT_NEAR(image->DrawnColor().a, base.a * 0.5f, 0.01);
  EXPECT_EQ(image->GetColor(), base) << "the tint leaves the graphic's own colour alone";
  Tap({300, 300});
  button->Click();
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  Frames(5);
  EXPECT_NEAR(image->DrawnColor().r, base.r, 0.01);
  // A canvas group above that turns interaction off disables it as well.
  auto* group = canvasObject->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  button->Click();
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  button->Click();
  EXPECT_EQ(clicks, 1);
  // Code recolouring the graphic keeps its colour, tinted on top while disabled.
  image->SetColor(Color::Red());
  button->SetInteractable(false);
  Frames(5);
  EXPECT_EQ(image->GetColor(), Color::Red());
  EXPECT_NEAR(image->DrawnColor().r, 0.5f, 0.01);
  EXPECT_NEAR(image->DrawnColor().g, 0, 0.01);
  // A tween on the colour mid-tint is not undone by the next tint step.
  image->SetColor(Color::Blue());
  Frames(2);
  EXPECT_EQ(image->GetColor(), Color::Blue());
  EXPECT_NEAR(image->DrawnColor().b, 0.5f, 0.01);
}

// A tap that lands on a live button with nothing listening is a dead control: it is logged
// (naming the button) so that a headless run shows it; a button that cannot be pressed, one with
// a handler and one whose object takes the click itself are quiet.
struct ClickTaker : Component, IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

TEST_F(WidgetTest, ATapOnAButtonWithoutAHandlerIsLogged) {
  struct Case {
    const char* name;
    bool handler;
    bool interactable;
    bool takerOnObject;
    bool warns;
  };
  const Case cases[] = {{"Bare", false, true, false, true},
                        {"Handled", true, true, false, false},
                        {"Disabled", false, false, false, false},
                        {"TakenBySibling", false, true, true, false}};
  // The ring has to hold the lines logged during one case, as the check reads them back from it.
  SetLogRingSize(200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearLogRing();
    UIButton* button = At(UIFactory::Button(canvasObject, c.name, "Go"), 300, 300);
    int clicks = 0;
    if (c.handler) button->onClick.Add([&] { ++clicks; });
    button->SetInteractable(c.interactable);
    ClickTaker* taker = c.takerOnObject ? button->GetGameObject()->AddComponent<ClickTaker>() : nullptr;
    Tap({300, 300});
    bool warned = false;
    // Both the message and the button's path must be on one line, so a warning about another
    // object doesn't count.
    for (const std::string& line : RecentLogLines())
      warned = warned || (line.find("no click handler") != std::string::npos &&
                          line.find(button->GetGameObject()->Path()) != std::string::npos);
    EXPECT_EQ(warned, c.warns);
    EXPECT_EQ(clicks, c.handler ? 1 : 0);
    if (taker) EXPECT_EQ(taker->clicks, 1);
    // Gone before the next round, which puts its button on the same spot; left there, two buttons
    // would share the tap point.
    Destroy(button->GetGameObject());
    Frames(1);
  }
}

TEST_F(WidgetTest, ButtonShrinksWhilePressedAndSpringsBack) {
  UIButton* button = At(UIFactory::Button(canvasObject, "Button", "Go"), 300, 300);
  auto* t = RectTransform::Of(button->GetGameObject());
  // A scale other than 1 shows that pressing multiplies the object's own scale rather than
  // replacing it, and that release restores 2, not 1.
  t->SetLocalScale({2, 2, 1});
  Down({300, 300});
  Frames(1);
  EXPECT_NEAR(t->LocalScale().x, 2 * UIButton::PRESSED_SCALE, 1e-4);
  EXPECT_NEAR(t->LocalScale().z, UIButton::PRESSED_SCALE, 1e-4);
  Up({300, 300});
  Frames(10);
  EXPECT_NEAR(t->LocalScale().x, 2, 1e-4);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(WidgetTest, ToggleFiresOnRealChangesOnly) {
  UIToggle* toggle = At(UIFactory::Toggle(canvasObject, "Toggle", "Sound"), 300, 300);
  // Traced: the first tap turns it on and reports true; SetIsOn(true) changes nothing; the quiet
  // call turns it off; SetIsOn(false) again changes nothing; the last tap reports true. So no
  // false is reported.
  std::vector<bool> seen;
  toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
  EXPECT_FALSE(toggle->Checkmark()->ActiveSelf());
  Tap({300, 300});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(toggle->Checkmark()->ActiveSelf());
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle->Checkmark()->ActiveSelf());
  toggle->SetIsOn(false);
  Tap({300, 300});
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
  auto* group = canvasObject->AddComponent<UIToggleGroup>();
  std::vector<UIToggle*> tabs;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    UIToggle* t = At(UIFactory::Toggle(canvasObject, "Tab" + std::to_string(i), "Tab"), 250, 300 + 150.0f * i);
    // Tab 0 is on before it joins and the handler is added last, so setting up the group logs
    // nothing.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    t->onValueChanged.Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    tabs.push_back(t);
  }
  // The tabs sit at y 300, 450 and 600, so this is tab 2; the group turns tab 0 off, and its event
  // comes before tab 2's.
  Tap({250, 600});
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<UIToggle*>{tabs[2]}));
  // The one that is on stays on: a group needs one.
  Tap({250, 600});
  EXPECT_TRUE(tabs[2]->IsOn());
  // With switching off allowed, tapping the lit tab leaves none on; lighting two in turn still
  // keeps just the later one.
  group->SetAllowSwitchOff(true);
  Tap({250, 600});
  EXPECT_FALSE(group->AnyTogglesOn());
  tabs[1]->SetIsOn(true);
  tabs[0]->SetIsOn(true);
  EXPECT_FALSE(tabs[1]->IsOn());
  // A destroyed member leaves the group.
  DestroyImmediate(tabs[0]->GetGameObject());
  EXPECT_EQ(group->Toggles().size(), 2u);
}

TEST_F(WidgetTest, SliderValueRulesAndPointer) {
  UISlider* slider = At(UIFactory::Slider(canvasObject, "Slider", {600, 60}), 540, 500);
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  std::vector<float> seen;
  slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
  // 4 is reported once and its repeat not at all, 40 arrives as the clamped 10 and 6.4 as the
  // rounded 6; the quiet 2 moves the fill and handle to 2 / 10 = 0.2 without an entry.
  slider->SetValue(4);
  slider->SetValue(4);
  slider->SetValue(40);
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(6.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 6);
  slider->SetValueWithoutNotify(2);
  EXPECT_EQ(seen, (std::vector<float>{4, 10, 6}));
  EXPECT_FLOAT_EQ(slider->FillRect()->AnchorMax().x, 0.2f);
  EXPECT_FLOAT_EQ(slider->HandleRect()->AnchorMin().x, 0.2f);

  // A press at three quarters of the handle's track (the track is inset by half a handle).
  const float trackLeft = 540 - 300 + 30, trackWidth = 600 - 60;
  Tap({trackLeft + trackWidth * 0.75f, 500});
  EXPECT_FLOAT_EQ(slider->Value(), 8);  // 7.5 rounds to 8
  // A handler may set the value again; the second change fires too, nothing loops.
  seen.clear();
  slider->onValueChanged.RemoveAll();
  slider->onValueChanged.Add([&](float v) {
    seen.push_back(v);
    // 9 is recorded, then the nested SetValue(5) runs the handler again inside the first call; 5 >
    // 5 is false, so it stops there.
    if (v > 5) slider->SetValue(5);
  });
  slider->SetValue(9);
  EXPECT_FLOAT_EQ(slider->Value(), 5);
  EXPECT_EQ(seen, (std::vector<float>{9, 5}));
  // Dragging follows the pointer.
  Down({trackLeft + 10, 500});
  // Steps of a fifth of the track, 108 units, starting 10 in: the last point lies 10 past the end,
  // where the value is 10 before the handler lowers it.
  for (int i = 1; i <= 5; ++i) Move({trackLeft + 10 + trackWidth * 0.2f * i, 500});
  Up({trackLeft + trackWidth, 500});
  EXPECT_FLOAT_EQ(slider->Value(), 5);  // the handler pulls it back to 5
  // Without the handler the value is free to follow: 0.3 of a 0 to 10 range is 3.
  slider->onValueChanged.RemoveAll();
  Down({trackLeft, 500});
  Move({trackLeft + 30, 500});
  Move({trackLeft + trackWidth * 0.3f, 500});
  Up({trackLeft + trackWidth * 0.3f, 500});
  EXPECT_FLOAT_EQ(slider->Value(), 3);
}

class InputFieldTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    field = At(UIFactory::InputField(canvasObject, "Field", "Name"), 400, 400);
    field->onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Add([this](const std::string& t) { ended.push_back(t); });
  }
  // Text queued together arrives as one edit, so typing Hel makes one onValueChanged, not three.
  void Type(const std::string& text) {
    Input::QueueText(text);
    engine->RunFrame();
  }
  void Key(EditKey key) {
    Input::QueueEditKey(key);
    engine->RunFrame();
  }
  UIInputField* field = nullptr;
  std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingEditingAndEndingAnEdit) {
  EXPECT_TRUE(field->Placeholder()->ActiveSelf());
  Tap({400, 400});
  ASSERT_TRUE(field->IsFocused());
  Type("Hel");
  Type("lo <b>");
  EXPECT_EQ(field->Text(), "Hello <b>");
  EXPECT_EQ(field->TextComponent()->Text(), "Hello <b>");
  EXPECT_FALSE(field->TextComponent()->Settings().richText) << "typed tags stay visible";
  EXPECT_FALSE(field->Placeholder()->ActiveSelf());
  Key(EditKey::BACKSPACE);
  Key(EditKey::BACKSPACE);
  EXPECT_EQ(field->Text(), "Hello <");
  // Left puts the caret before the last character, and Delete takes the one after the caret.
  Key(EditKey::LEFT);
  Key(EditKey::DELETE);
  EXPECT_EQ(field->Text(), "Hello ");
  Key(EditKey::HOME);
  Type("¡");
  EXPECT_EQ(field->Text(), "¡Hello ");
  // The ¡ is two bytes in UTF-8, yet the caret moves by one: positions count characters, not
  // bytes.
  EXPECT_EQ(field->CaretPosition(), 1);
  EXPECT_EQ(changes, (std::vector<std::string>{"Hel", "Hello <b>", "Hello <b", "Hello <", "Hello ", "¡Hello "}));
  EXPECT_TRUE(ended.empty());
  Key(EditKey::SUBMIT);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"¡Hello "}));
  EXPECT_EQ(EventSystem::Current().SelectedObject(), nullptr);
  // Typing while not selected goes nowhere.
  Type("x");
  EXPECT_EQ(field->Text(), "¡Hello ");
}

TEST_F(InputFieldTest, LimitContentTypeAndClipboard) {
  field->SetCharacterLimit(5);
  field->SetContentType(UIInputField::ContentType::INTEGER);
  Tap({400, 400});
  // The a is refused, giving -123; of 456789 just the 4 still fits, as the minus counts towards
  // the five.
  Type("-12a3");
  Type("456789");
  EXPECT_EQ(field->Text(), "-1234");
  Key(EditKey::SELECT_ALL);
  Key(EditKey::COPY);
  EXPECT_EQ(Clipboard::GetText(), "-1234");
  Key(EditKey::CUT);
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(field->Placeholder()->ActiveSelf());
  // Filtering comes before the limit: without the x the text is 9876543, cut to 98765. Cutting
  // first would leave 9876.
  Clipboard::SetText("98x76543");
  Key(EditKey::PASTE);
  EXPECT_EQ(field->Text(), "98765");
  // Escape puts back the text the edit began with and ends it.
  Key(EditKey::CANCEL);
  EXPECT_EQ(field->Text(), "");
  EXPECT_EQ(ended, (std::vector<std::string>{""}));
  // Code is held to the same rules.
  field->SetContentType(UIInputField::ContentType::STANDARD);
  field->SetText("abcdefgh");
  EXPECT_EQ(field->Text(), "abcde");
}

TEST_F(InputFieldTest, PasswordsAreMaskedAndNeverCopied) {
  field->SetContentType(UIInputField::ContentType::PASSWORD);
  // A marker: if copying a password touched the clipboard, this text would be gone.
  Clipboard::SetText("before");
  Tap({400, 400});
  Type("secret");
  EXPECT_EQ(field->TextComponent()->Text(), "******");
  Key(EditKey::SELECT_ALL);
  Key(EditKey::COPY);
  EXPECT_EQ(Clipboard::GetText(), "before");
  // Tapping elsewhere ends the edit.
  Tap({900, 1500});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"secret"}));
}

TEST_F(WidgetTest, LabelMeasuresLinksAndRedrawsOnlyWhenNeeded) {
  UILabel* label = UIFactory::Label(canvasObject, "Label", "Read the <link=\"rules\">house rules</link> now", 40);
  auto* rt = RectTransform::Of(label->GetGameObject());
  // Covers x 100 to 1000 and y 800 to 900 on screen. The width of 900 matters, since wrapping
  // decides the preferred height compared below.
  rt->Place({0, 0}, {100, 800}, {900, 100});
  rt->SetPivot({0, 0});
  EXPECT_FLOAT_EQ(label->PreferredHeight(), TextLayout::PreferredHeight(label->Parsed(), label->Settings(), 900));
  EXPECT_GT(label->PreferredWidth(), 300);
  const TextBox box = label->Layout().links.at(0);
  // Layout boxes are from the rect's top-left, y down; the rect's top is at 900 on screen.
  EXPECT_EQ(label->LinkAt({100 + box.x + box.width / 2, 900 - box.y - box.height / 2}), "rules");
  // Five units in from the left, over the plain words before the link.
  EXPECT_FALSE(label->LinkAt({105, 850}).has_value());
  Frames(1);
  label->SetText("plain");
  Frames(1);
  SDL_Surface* frame = UIRuntime::Get().RenderToSurface();
  ASSERT_TRUE(frame);
  SDL_FreeSurface(frame);
  const int bakes = label->BakeCount();
  EXPECT_GE(bakes, 1);
  label->SetAlpha(0.5f);
  Frames(2);
  SDL_FreeSurface(UIRuntime::Get().RenderToSurface());
  EXPECT_EQ(label->BakeCount(), bakes) << "fading does not redraw the text";
  // Colour is part of the baked text, unlike alpha, so the next render bakes once more.
  label->SetColor(Color::Red());
  SDL_FreeSurface(UIRuntime::Get().RenderToSurface());
  EXPECT_EQ(label->BakeCount(), bakes + 1);
}

}  // namespace
