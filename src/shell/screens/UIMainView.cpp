// The main menu's build, and the credits screen's, which the menu's credits button copies.
#include <memory>
#include <string>

#include "data/show/Segment.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteFactory.h"
#include "platform/assets/Texture.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Links.h"
#include "platform/system/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UILabel.h"
#include "shell/SoundScene.h"
#include "shell/UIController.h"
#include "shell/UIModal.h"
#include "shell/kit/BeltPainter.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UILink.h"
#include "shell/screens/UIMain.h"
#include "shell/screens/UINews.h"
#include "shell/screens/UIPlaceholderPanel.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using TitleMatchType = Segment::TitleMatchType;

// ---- the screen's look ----------------------------------------------------------------------

// The menu's floor: a blue spotlight over the night of the arena, drawn once. The brightness
// setting tints it grey, so at the default 0.5 it lies between the arena's two blues.
std::shared_ptr<const platform::Sprite> ArenaSprite() {
  static const std::shared_ptr<const platform::Sprite> sprite = [] {
    auto image = platform::SpriteFactory::RadialGradient(512, Look::MENU_SPOTLIGHT, Look::MENU_NIGHT);
    return platform::Sprite::Create(platform::Texture::FromImage(image, "MainMenu/Arena"), {},
                                    platform::Vector2::Half(), 100, {}, "MainMenu/Arena");
  }();
  return sprite;
}

constexpr float BUTTON_WIDTH = 640;
constexpr float SLIDER_ROW = 220;
constexpr float BUTTON_HEIGHT = 150;
constexpr float DISABLED_ALPHA = 0.4f;

// Holds a piece laid out from the top of the 1920-unit reference at the same distance from the
// middle instead: on a taller screen the title block moves down by half the extra height, so the
// room left over lies above it and below it, not all in one gap over the buttons.
void FromMiddle(RectTransform* rect) {
  constexpr float HALF_REFERENCE = 1920 / 2.0f;
  rect->SetAnchors({rect->AnchorMin().x, 0.5f}, {rect->AnchorMax().x, 0.5f});
  rect->SetAnchoredPosition(rect->AnchoredPosition() + platform::Vector2{0, HALF_REFERENCE});
}

platform::UIButton* MenuButton(GameObject* parent, const std::string& name, const std::string& text, float y,
                               Color color) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, {BUTTON_WIDTH, BUTTON_HEIGHT}, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {0, y}, {BUTTON_WIDTH, BUTTON_HEIGHT});
  return button;
}

GameObject* BuildConfirmation(GameObject* root, UIMain* menu) {
  RectTransform* rect = RectTransform::Create("Confirmation", root);
  rect->Stretch();
  GameObject* object = rect->GetGameObject();
  ShellWidgets::Dimmer(object, "Dim");
  platform::UIImage* box = ShellWidgets::Box(object, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 90, 700, 90, 700);
  platform::UILabel* question = ShellWidgets::Body(box->GetGameObject(), "Question",
                                                   "Start a new career?\nYour running career ends. Your cards and "
                                                   "currencies stay with you.",
                                                   46);
  ShellWidgets::Inset(RectTransform::Of(question->GetGameObject()), 50, 200, 50, 50);
  platform::Ref<UIMain> self(menu);
  platform::Ref<GameObject> dialog(object);
  platform::UIButton* yes = ShellWidgets::Button(box->GetGameObject(), "Yes", "YES", {340, 130}, Look::GO_GREEN);
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {190, 50}, {340, 130});
  yes->onClick.Add([self, dialog] {
    if (GameObject* d = dialog.Get()) d->SetActive(false);
    if (UIMain* m = self.Get()) m->OnNewGamePlus();
  });
  platform::UIButton* no = ShellWidgets::Button(box->GetGameObject(), "No", "NO", {340, 130}, Look::DECLINE_RED);
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {-190, 50}, {340, 130});
  no->onClick.Add([dialog] {
    if (GameObject* d = dialog.Get()) d->SetActive(false);
  });
  // The back key answers no.
  UIModal::Make(object, no);
  object->SetActive(false);
  return object;
}

platform::UISlider* SettingSlider(GameObject* parent, const std::string& name, const std::string& caption, float x,
                                  float min, float max) {
  RectTransform* rect = RectTransform::Create(name + "Setting", parent);
  rect->Place({x, 0}, {0, SLIDER_ROW}, {420, 110});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, SLIDER_ROW});
  platform::UILabel* label =
      platform::UIFactory::Label(rect->GetGameObject(), "Caption", caption, 32, "heading", ShellWidgets::DimText());
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 1}, {0, -20}, {420, 40});
  platform::UISlider* slider = platform::UIFactory::Slider(rect->GetGameObject(), name, {380, 40});
  RectTransform::Of(slider->GetGameObject())->Place({0.5f, 0}, {0, 25}, {380, 40});
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  // The federation menu's settings change these; the main menu only shows them, and draws them
  // faded so that they do not invite a drag.
  slider->SetInteractable(false);
  auto* faded = rect->GetGameObject()->AddComponent<platform::CanvasGroup>();
  faded->SetAlpha(DISABLED_ALPHA);
  faded->SetInteractable(false);
  return slider;
}

constexpr const char* CREDITS_TEXT =
    "<size=64><b>TUVEX</b></size>\n"
    "A wrestling promotion manager\n\n"
    "Every picture is drawn by the game's own code, and every sound and song is synthesised by "
    "its own tools.\n\n"
    "Type: Bebas Neue, League Spartan, Lato and Open Sans, under the SIL Open Font License.\n\n"
    "Thanks for playing!";

// The support page as a link under the credits, when the settings name one that can sit in a
// link tag.
std::string SupportLink() {
  const std::string url = platform::Settings::GetString(UINews::SUPPORT_URL_SETTING);
  if (url.empty() || !platform::Links::IsSafeUrl(url) || url.find_first_of("\"<>") != std::string::npos) return "";
  return "\n\n<color=#7CC4FF><link=\"" + url + "\">" + url + "</link></color>";
}

// The menu's own floor over the arena, tinted by the brightness setting, with the belt, the
// game's name and its tagline held about the middle.
platform::UIImage* BuildFloor(GameObject* root) {
  RectTransform* floorRect = RectTransform::Create("Background", root);
  floorRect->Stretch();
  auto* floor = floorRect->GetGameObject()->AddComponent<platform::UIImage>();
  floor->SetSprite(ArenaSprite());
  floor->SetRaycastTarget(false);

  RectTransform* beltRect = RectTransform::Create("Belt", root);
  beltRect->Place({0.5f, 1}, {0, -300}, {840, 368});
  auto* belt = beltRect->GetGameObject()->AddComponent<platform::UIImage>();
  belt->SetSprite(BeltPainter::Key(0, static_cast<int>(TitleMatchType::WORLD)));
  belt->SetRaycastTarget(false);
  platform::UILabel* title = ShellWidgets::Title(root, "Logo", "TUVEX", 220);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 660, 220, 40);
  platform::UILabel* tagline = ShellWidgets::Body(root, "Tagline", "WRESTLING PROMOTION MANAGER", 44);
  ShellWidgets::TopBand(RectTransform::Of(tagline->GetGameObject()), 880, 60, 40);
  tagline->SetColor(ShellWidgets::DimText());
  for (RectTransform* piece :
       {beltRect, RectTransform::Of(title->GetGameObject()), RectTransform::Of(tagline->GetGameObject())})
    FromMiddle(piece);
  return floor;
}

// CONTINUE and NEW GAME share a place: one of them shows at a time.
void BuildCareerButtons(GameObject* root, UIMain* menu) {
  platform::Ref<UIMain> self(menu);
  platform::UIButton* resume = MenuButton(root, "Continue", "CONTINUE", 760, Look::GO_GREEN);
  resume->onClick.Add([self] {
    if (UIMain* m = self.Get()) m->OnContinue();
  });
  platform::UIButton* fresh = MenuButton(root, "NewGame", "NEW GAME", 760, Look::STEEL_BLUE);
  fresh->onClick.Add([self] {
    if (UIMain* m = self.Get()) m->OnNewButton();
  });
  platform::UIButton* plus = MenuButton(root, "NewGamePlus", "NEW GAME+", 570, Look::NEW_CAREER_PURPLE);
  plus->onClick.Add([self] {
    if (UIMain* m = self.Get()) m->OnNewButton();
  });
  menu->continueButton = resume;
  menu->newGame = fresh->GetGameObject();
  menu->newGamePlus = plus->GetGameObject();
}

// Beside the settings button (the sound manager's): the support panel and the credits.
void BuildSmallButtons(GameObject* root, UIMain* menu) {
  platform::Ref<UIMain> self(menu);
  const float small = SoundScene::SETTINGS_BUTTON.x;
  platform::UIButton* support =
      ShellWidgets::Button(root, "Support", "SUPPORT", SoundScene::SETTINGS_BUTTON, Look::STEEL_BLUE);
  RectTransform::Of(support->GetGameObject())
      ->Place({0.5f, 0}, {0, SoundScene::SETTINGS_ROW}, SoundScene::SETTINGS_BUTTON);
  support->onClick.Add([self] {
    if (UIMain* m = self.Get()) m->OnCredits(UIMain::SUPPORT_TEMPLATE);
  });
  platform::UIButton* credits =
      ShellWidgets::Button(root, "CreditsButton", "CREDITS", SoundScene::SETTINGS_BUTTON, Look::STEEL_BLUE);
  RectTransform::Of(credits->GetGameObject())
      ->Place({0.5f, 0}, {small + 30, SoundScene::SETTINGS_ROW}, SoundScene::SETTINGS_BUTTON);
  credits->onClick.Add([self] {
    if (UIMain* m = self.Get()) m->OnCredits(UIMain::CREDITS_TEMPLATE);
  });
}

}  // namespace

Panel* UIMain::BuildCredits(GameObject* parent) {
  UIPlaceholderPanel* panel = UIPlaceholderPanel::Build(parent, ScreenType::Credits);
  // The card takes the room between the title and the back button.
  if (GameObject* card = panel->GetGameObject()->FindChild("Card"))
    ShellWidgets::Inset(RectTransform::Of(card), 60, 330, 60, 420);
  if (GameObject* body = panel->GetGameObject()->FindChild("Card/Body")) {
    if (auto* label = body->GetComponent<platform::UILabel>()) {
      label->SetRichText(true);
      label->SetText(std::string(CREDITS_TEXT) + SupportLink());
      label->SetColor(Color::White());
      // The support page's address is tappable.
      label->SetRaycastTarget(true);
      body->AddComponent<UILink>();
    }
  }
  return panel;
}

UIMain* UIMain::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "Main");
  GameObject* root = builder.Root();
  platform::UIImage* floor = BuildFloor(root);
  auto* menu = builder.Screen<UIMain>(ScreenType::Main);
  menu->background = floor;
  BuildCareerButtons(root, menu);
  BuildSmallButtons(root, menu);
  menu->scrollSlider = SettingSlider(root, "ScrollSpeed", "SCROLL SPEED", 0.28f, 0.5f, 4);
  menu->brightSlider = SettingSlider(root, "BrightSpeed", "BRIGHTNESS", 0.72f, 0.1f, 1);
  menu->confirmation = BuildConfirmation(root, menu);
  return menu;
}

}  // namespace tuvex
