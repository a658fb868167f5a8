// The widgets that ask the screen manager: the colour-scheme painter when shown and on a brand
// switch, the belt picture of the player's chosen titles, the effects switch, and the confirm
// hold that stands still after the championship choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/session/GameEvents.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/FireworkDisabler.h"
#include "shell/kit/Look.h"
#include "shell/shell_fixture.h"
#include "shell/widgets/BeltScheme.h"
#include "shell/widgets/LongClickButton.h"
#include "shell/widgets/UIScheme.h"

namespace tuvex::test {
namespace {

using TMT = Segment::TitleMatchType;

const platform::Color BLACK(0, 0, 0, 1);
const platform::Color WHITE(1, 1, 1, 1);

// An image object under the safe area, hidden until the test has set its widget up.
platform::GameObject* HiddenImage(UIController* controller, const std::string& name) {
  // The object is hidden before anything is added to it, so a widget added later first runs when
  // the test calls SetActive(true), with its fields already set.
  platform::RectTransform* rt = platform::RectTransform::Create(name, controller->safeAreaTransform->GetGameObject());
  rt->GetGameObject()->SetActive(false);
  rt->GetGameObject()->AddComponent<platform::UIImage>();
  return rt->GetGameObject();
}

// Callers pass the widget's own object as parent, which puts the label beneath the widget that is
// to recolour it.
platform::UILabel* Label(platform::GameObject* parent, const std::string& name, platform::Color color) {
  platform::RectTransform* rt = platform::RectTransform::Create(name, parent);
  auto* label = rt->GetGameObject()->AddComponent<platform::UILabel>();
  label->SetColor(color);
  return label;
}

std::string SpriteName(const platform::GameObject* object) {
  const auto& sprite = object->GetComponent<platform::UIImage>()->GetSprite();
  // A missing sprite gives the word none, so a failed comparison prints something readable and no
  // null sprite is dereferenced.
  return sprite ? sprite->Name() : std::string("none");
}

TEST_F(ShellTest, ASchemeWidgetTakesThePlayersSchemeWhenShown) {
  // Transparency gives an alpha of 0.85 and superTransparency 0.5. With both set the result is
  // 0.5, so superTransparency wins; with neither the colour is opaque.
  const struct {
    UIScheme::Type type;
    bool transparency;
    bool superTransparency;
    int scheme;
    float alpha;
  } cases[] = {
      {UIScheme::Type::A, false, false, 0, 1},     {UIScheme::Type::B, true, false, 1, 0.85f},
      {UIScheme::Type::C, true, true, 2, 0.5f},    {UIScheme::Type::B, false, true, 3, 0.5f},
      {UIScheme::Type::A, true, false, -1, 0.85f},  // no scheme chosen yet: the manager's default
  };
  for (const auto& c : cases) {
    player->SetColorScheme(c.scheme);
    platform::GameObject* object = HiddenImage(controller, "Schemed");
    auto* widget = object->AddComponent<UIScheme>();
    widget->type = c.type;
    widget->transparency = c.transparency;
    widget->superTransparency = c.superTransparency;
    object->SetActive(true);
    // The expected colour comes from the manager after the player's scheme is set. For scheme -1
    // this checks that the widget agrees with the manager's default, without fixing which colour
    // that is.
    const platform::Color expected = Look::Instance()->CurrentScheme(static_cast<int>(c.type)).WithAlpha(c.alpha);
    EXPECT_EQ(object->GetComponent<platform::UIImage>()->GetColor(), expected) << c.scheme;
    platform::DestroyImmediate(object);
  }
}

TEST_F(ShellTest, TheSchemesLabelsTurnWithTheSchemeAndABrandSwitchRepaints) {
  player->SetColorScheme(1);
  platform::GameObject* object = HiddenImage(controller, "Schemed");
  auto* widget = object->AddComponent<UIScheme>();
  widget->type = UIScheme::Type::B;
  // Makes the labels below the widget follow the scheme too, besides its own picture.
  widget->colortransition = true;
  platform::UILabel* white = Label(object, "White", WHITE);
  platform::UILabel* black = Label(object, "Black", BLACK);
  // Neither black nor white, so it stands for a label with a colour of its own, which the widget
  // must leave alone.
  platform::UILabel* red = Label(object, "Red", platform::Color(1, 0, 0, 1));
  object->SetActive(true);
  EXPECT_EQ(white->GetColor(), BLACK) << "a light scheme takes dark text";
  EXPECT_EQ(black->GetColor(), BLACK);
  EXPECT_EQ(red->GetColor(), platform::Color(1, 0, 0, 1));
  // Type selects the list and the player's scheme the entry in it: type B with scheme 1 gives
  // schemeB[1], here without any change of alpha.
  EXPECT_EQ(object->GetComponent<platform::UIImage>()->GetColor(), Look::Instance()->schemeB[1]);

  // The player state's refresh after a brand switch repaints every shown, enabled widget.
  platform::GameObject* off = HiddenImage(controller, "SwitchedOff");
  auto* offWidget = off->AddComponent<UIScheme>();
  off->SetActive(true);
  // Switched off only after it was shown, and painted red after that, so a repaint by the event
  // would be visible.
  offWidget->SetEnabled(false);
  off->GetComponent<platform::UIImage>()->SetColor(platform::Color(1, 0, 0, 1));
  player->SetColorScheme(0);
  // No widget is shown again here, so the new scheme can reach them only through this event.
  GameEvents::Instance().schemeChanged.Invoke();
  EXPECT_EQ(object->GetComponent<platform::UIImage>()->GetColor(), Look::Instance()->schemeB[0]);
  EXPECT_EQ(white->GetColor(), WHITE) << "every other scheme takes light text";
  // This label began black and stayed black under scheme 1, yet it turns white now. Both labels
  // take the colour the scheme asks for instead of swapping their own.
  EXPECT_EQ(black->GetColor(), WHITE);
  EXPECT_EQ(off->GetComponent<platform::UIImage>()->GetColor(), platform::Color(1, 0, 0, 1))
      << "a widget switched off (a title match's setup button) keeps its colour";
}

TEST_F(ShellTest, ABeltWidgetShowsTheChosenTitlesBeltOfTheFederationInForce) {
  // Looks up the expected sprite name, first by federation and then by title type, in the
  // manager's own table.
  const auto key = [this](TMT type, int fed) {
    return Look::Instance()->fedBelts[static_cast<std::size_t>(fed)].belts[static_cast<std::size_t>(type)];
  };
  // The two federations differ, so a belt taken from the wrong one shows up as a wrong sprite
  // name.
  player->SetFederation(2);
  player->SetSecondFederation(4);
  // The champ field decides whose title counts: CRUISERWEIGHT takes the player's first title,
  // TAGLADIES the second, and WORLD neither. A title of NONE falls back to the authored type. In
  // the first and third rows the other title is filled in, so reading the wrong one would show
  // HARDCORE or LADIES instead of WORLD or TAG.
  const struct {
    TMT champ;
    TMT authored;
    TMT one;
    TMT two;
    TMT shown;
  } cases[] = {
      {TMT::CRUISERWEIGHT, TMT::WORLD, TMT::NONE, TMT::HARDCORE, TMT::WORLD},  // no first title yet
      {TMT::CRUISERWEIGHT, TMT::WORLD, TMT::LADIES, TMT::NONE, TMT::LADIES},
      {TMT::TAGLADIES, TMT::TAG, TMT::LADIES, TMT::NONE, TMT::TAG},  // no second title yet
      {TMT::TAGLADIES, TMT::TAG, TMT::NONE, TMT::HARDCORE, TMT::HARDCORE},
      {TMT::WORLD, TMT::UNISEX, TMT::LADIES, TMT::HARDCORE, TMT::UNISEX},  // any other: as authored
  };
  for (const auto& c : cases) {
    player->SetChampOneType(c.one);
    player->SetChampTwoType(c.two);
    platform::GameObject* object = HiddenImage(controller, "Belt");
    auto* belt = object->AddComponent<BeltScheme>();
    belt->champ = c.champ;
    belt->titleType = c.authored;
    object->SetActive(true);
    // The widget writes its choice back into titleType, so the authored value is gone once it has
    // been shown.
    EXPECT_EQ(belt->titleType, c.shown);
    EXPECT_EQ(SpriteName(object), key(c.shown, 2)) << static_cast<int>(c.champ);
    platform::DestroyImmediate(object);
  }

  // The records screen's belts by index, of the second brand while it is played.
  platform::GameObject* object = HiddenImage(controller, "Belt");
  auto* belt = object->AddComponent<BeltScheme>();
  object->SetActive(true);
  EXPECT_EQ(belt->Federation(), 2);
  // SetBelt picks the belt directly by its index, whatever titles the player has chosen.
  belt->SetBelt(static_cast<int>(TMT::TAGLADIES2));
  EXPECT_EQ(SpriteName(object), key(TMT::TAGLADIES2, 2));
  // The flag alone changes what Federation() returns, from 2 to 4; the picture is checked only
  // after the next SetBelt.
  player->SetIsSecondFed(true);
  EXPECT_EQ(belt->Federation(), 4);
  belt->SetBelt(static_cast<int>(TMT::WORLD));
  EXPECT_EQ(SpriteName(object), key(TMT::WORLD, 4));
  // A belt beyond the lists keeps the picture and is logged.
  belt->SetBelt(99);
  EXPECT_EQ(SpriteName(object), key(TMT::WORLD, 4));
  EXPECT_TRUE(LogContains("has no belt for title type 99"));
}

TEST_F(ShellTest, TheEffectsFollowTheSettingEachTimeTheirSwitchIsShown) {
  platform::GameObject* holder = HiddenImage(controller, "Fireworks");
  platform::GameObject* sparks = HiddenImage(controller, "Sparks");
  platform::GameObject* smoke = HiddenImage(controller, "Smoke");
  // One object starts shown and the other hidden, so the first pass has to switch sparks on and
  // the second has to switch both off.
  smoke->SetActive(true);
  auto* disabler = holder->AddComponent<FireworkDisabler>();
  // The list ends with an empty entry, which the switch has to skip without failing.
  disabler->disable = {platform::Ref<platform::GameObject>(sparks), platform::Ref<platform::GameObject>(smoke),
                       nullptr};
  for (bool effects : {true, false, true}) {
    // Written while the holder is hidden, as the setting is read when the holder is shown.
    fakes->foilPlasma = effects;
    holder->SetActive(true);
    EXPECT_EQ(sparks->ActiveSelf(), effects);
    EXPECT_EQ(smoke->ActiveSelf(), effects);
    // Hidden again so that the next turn counts as a new showing.
    holder->SetActive(false);
  }
  // Hidden, the switch leaves its objects as they are.
  fakes->foilPlasma = false;
  // The last pass left sparks on and the holder hidden, so the changed setting must have no effect
  // yet.
  EXPECT_TRUE(sparks->ActiveSelf());
}

TEST_F(ShellTest, TheConfirmHoldStandsStillAfterTheChampionshipChoice) {
  platform::GameObject* object = HiddenImage(controller, "Confirm");
  platform::GameObject* fillObject = HiddenImage(controller, "Fill");
  fillObject->SetActive(true);
  auto* fill = fillObject->GetComponent<platform::UIImage>();
  fill->SetType(platform::UIImage::Type::FILLED);
  fill->SetFillAmount(0);
  auto* hold = object->AddComponent<LongClickButton>();
  // The fill starts empty, so a running hold would count up and any progress would show.
  hold->fillImage = fill;
  hold->requiredHoldTime = 1;
  int fired = 0;
  hold->onLongClick.Add([&fired] { ++fired; });
  object->SetActive(true);
  platform::PointerEventData press;

  // Opening one screen after the other makes ChampSelect the previous screen, which is the
  // condition that blocks the hold.
  controller->Open(ScreenType::ChampSelect);
  controller->Open(ScreenType::Main);
  ASSERT_TRUE(controller->IsPreviousChampSelect());
  hold->OnPointerDown(press);
  // Half a second longer than the hold needs, so a hold that was running would have fired by now.
  engine->Advance(1.5);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(hold->pointerDownTimer, 0);
  EXPECT_EQ(fill->FillAmount(), 0);
  // Ends the blocked press, so the next one starts from a released button.
  hold->OnPointerUp(press);

  // From any other screen the hold runs.
  controller->Open(ScreenType::Shop);
  ASSERT_FALSE(controller->IsPreviousChampSelect());
  hold->OnPointerDown(press);
  engine->Advance(0.5);
  // About 0.5 is expected after half of the required second; the lower limit leaves room for frame
  // steps.
  EXPECT_GT(fill->FillAmount(), 0.3f);
  // Together 1.2 seconds, past the required one, so the hold fires, and only once although the
  // button is still down.
  engine->Advance(0.7);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace tuvex::test
