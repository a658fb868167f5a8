// The federation menu's build.
#include <string>

#include "federations/FederationContent.h"
#include "federations/UIFed.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UISlider.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Vector2 MENU_BUTTON{470, 130};
constexpr float COMMISSIONER_SCALE = 2.4f;

// Places a button from the bottom centre of the root, with y counted upwards. The callers' columns
// at -250 and 250 are 500 apart, which leaves 30 between buttons 470 wide, and rows 150 apart
// leave 20 between buttons 130 high. A new button has to keep to that grid.
platform::UIButton* MenuButton(GameObject* root, const std::string& name, const std::string& text, float x, float y,
                               platform::Color colour, ScreenType opens) {
  platform::UIButton* button = ShellWidgets::Button(root, name, text, MENU_BUTTON, colour);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {x, y}, MENU_BUTTON);
  // The screen type is captured by value because the handler runs long after this call has
  // returned.
  button->onClick.Add([opens] {
    if (UIController* screens = UIController::Instance()) screens->Open(opens);
  });
  return button;
}

// Stacks a caption and its slider downwards from fromTop. The caption is 56 high and the slider
// starts 66 down, so 10 stay free between them: for 985 the caption ends at 1041 and the slider
// starts at 1051.
platform::UISlider* Slider(GameObject* root, const std::string& name, const std::string& caption, float fromTop) {
  platform::UILabel* label = ShellWidgets::Body(root, name + "Caption", caption, 40);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 56, 80);
  platform::UISlider* slider = platform::UIFactory::Slider(root, name, {800, 70});
  RectTransform::Of(slider->GetGameObject())->Place({0.5f, 1}, {0, -(fromTop + 66)}, {800, 70});
  // The lower end is 0.1, so the slider cannot be dragged down to zero.
  slider->SetMinValue(0.1f);
  slider->SetMaxValue(1);
  return slider;
}

// The track and the "No show rated yet" note take the same band, 905 from the top and 70 high, so
// they are meant as alternatives. Neither is hidden here; the screen gets both objects to switch
// between them.
void Rating(UIFed* screen, GameObject* root) {
  platform::UIImage* track = ShellWidgets::Box(root, "Rating", ShellWidgets::PanelColor());
  RectTransform::Of(track->GetGameObject())->Place({0.5f, 1}, {0, -905}, {700, 70});
  // At 692 by 62 inside 700 by 70, the fill leaves a rim of 4 of the track on every side.
  platform::UIImage* fill =
      platform::UIFactory::Panel(track->GetGameObject(), "Fill", Look::NOTICE_GOLD, {692, 62}, 24);
  fill->SetType(platform::UIImage::Type::FILLED);
  fill->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  // The fill is a child of the track, so switching the container off takes the fill with it.
  screen->ratingContainer = track->GetGameObject();
  screen->rating = fill;
  platform::UILabel* none = ShellWidgets::Body(root, "NoRating", "No show rated yet", 40);
  ShellWidgets::TopBand(RectTransform::Of(none->GetGameObject()), 905, 70, 80);
  none->SetColor(ShellWidgets::DimText());
  screen->dudRating = none->GetGameObject();
}

}  // namespace

UIFed* UIFed::Build(GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::Fed)));
  GameObject* root = builder.Root();
  builder.Title("YOUR FEDERATION", 170, 130);
  auto* screen = builder.Screen<UIFed>(ScreenType::Fed);
  UIFedImage* logo = UIFedImage::Create(root, "Logo", {380, 380});
  RectTransform::Of(logo->GetGameObject())->Place({0.5f, 1}, {0, -320}, {380, 380});
  // The image is fully transparent: it gives the button an area to be tapped without painting over
  // the logo.
  logo->GetGameObject()->AddComponent<platform::UIImage>()->SetColor(platform::Color(0, 0, 0, 0));
  platform::UIButton* tapLogo = logo->GetGameObject()->AddComponent<platform::UIButton>();
  screen->fedImage = logo;
  // The label's own sizes are the menu's small ones; the label is drawn larger to stay legible.
  screen->comImage = ShellWidgets::Body(root, "Commissioner", "", 17);
  RectTransform* commissioner = RectTransform::Of(screen->comImage->GetGameObject());
  // The size is divided by the scale that the next line applies, so the label still covers 900 by
  // 140 on screen: 375 by about 58.3, times 2.4.
  commissioner->Place({0.5f, 1}, {0, -700}, {900 / COMMISSIONER_SCALE, 140 / COMMISSIONER_SCALE});
  commissioner->SetLocalScale({COMMISSIONER_SCALE, COMMISSIONER_SCALE, 1});
  screen->feds = FederationContent::CommissionerLabels();
  Rating(screen, root);
  platform::UISlider* scrollSpeed = Slider(root, "ScrollSpeed", "Scroll speed", 985);
  platform::UISlider* bright = Slider(root, "BrightSpeed", "Background brightness", 1120);
  screen->news = MenuButton(root, "News", "NEWS", -250, 520, Look::BACK_STEEL, ScreenType::News);
  screen->color = MenuButton(root, "Colours", "COLOURS", 250, 520, Look::BACK_STEEL, ScreenType::SchemeSelect);
  screen->redeem = MenuButton(root, "Redeem", "REDEEM", -250, 370, Look::BACK_STEEL, ScreenType::Cheat);
  screen->mainmenu = MenuButton(root, "MainMenu", "MAIN MENU", 250, 370, Look::BACK_STEEL, ScreenType::Main);
  // CODE and REDEEM open the same screen type; they differ in place, colour and the field that
  // holds them.
  screen->cheat = MenuButton(root, "Code", "CODE", 250, 220, Look::NOTICE_GOLD, ScreenType::Cheat);
  // This button is not made by MenuButton because its press runs a method of the screen instead of
  // opening another one. Its text starts empty, and cpuLabel is kept so that it can be filled in.
  platform::UIButton* cpu = ShellWidgets::Button(root, "Cpu", "", MENU_BUTTON, Look::BACK_STEEL);
  RectTransform::Of(cpu->GetGameObject())->Place({0.5f, 0}, {-250, 220}, MENU_BUTTON);
  screen->cpufed = cpu->GetGameObject();
  screen->cpuLabel = cpu->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", MENU_BUTTON, Look::BACK_STEEL, 60);
  builder.BackKey(back);
  screen->backButton = back;
  // Without a sound controller the background field is left as it was, so its users must allow for
  // that.
  if (SoundController* sound = SoundController::Instance()) screen->background = sound->image.Get();

  // The handlers below hold this reference rather than the bare pointer and ask it at each event,
  // so an event that comes when the screen is gone does nothing.
  platform::Ref<UIFed> self(screen);
  tapLogo->onClick.Add([self] {
    if (UIFed* s = self.Get()) s->DeveloperTap();
  });
  cpu->onClick.Add([self] {
    if (UIFed* s = self.Get()) s->TryToCheckCPU();
  });
  // The save handlers are added after Slider has set the range, so setting the limits cannot
  // trigger a save.
  scrollSpeed->onValueChanged.Add([self](float v) {
    if (UIFed* s = self.Get()) s->SaveScrollSpeed(v);
  });
  bright->onValueChanged.Add([self](float v) {
    if (UIFed* s = self.Get()) s->SaveBrightSpeed(v);
  });
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  return screen;
}

}  // namespace tuvex
