/*
 * Fills the federation menu when it is enabled and answers its controls. OnEnable reads the
 * player, the tutorial state and the tap count and sets the buttons, logo, commissioner and stars
 * from them, passing over widgets that are not there. TryToCheckCPU asks first and hands the
 * second brand over only from the dialog's yes button, after which the control's visibility is
 * read from the player again. DeveloperTap raises the count that OnEnable looks at on the next
 * opening, and the sliders write their values to the key-value store.
 */
#include "federations/UIFed.h"

#include "data/catalogue/DataLoader.h"
#include "data/session/TutorialState.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

// The search goes on behind the text just put in, so a replacement that contains the searched text
// cannot make the loop run for ever.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Shared by all menus of the run, so the missing commissioner is logged once and not at each
// opening.
bool loggedCommissioner = false;

}  // namespace

std::string UIFed::SmallLabel(std::string label) {
  Replace(label, "size=32", "size=17");
  Replace(label, "size=20", "size=15");
  return label;
}

std::string UIFed::CpuQuestion(const std::string& acronym) {
  return "Are you sure you want to Give control of " + acronym +
         " to CPU?\n\nDoing so will wipe the current history of this second fed.\n\nYou can regain control of second "
         "fed at any time from Main Calendar screen.";
}

std::string UIFed::SecondAcronym() {
  const PlayerController* player = UIController::Player();
  const auto& table = DataLoader::Instance().federations;
  const int fed = player ? player->SecondFederation() : -1;
  if (fed < 0 || fed >= static_cast<int>(table.size())) return "";
  return table[static_cast<std::size_t>(fed)].Acronym;
}

void UIFed::OnEnable() {
  const PlayerController* player = UIController::Player();
  const bool tutorial = TutorialState::IsRunning();
  for (auto* button : {color.Get(), mainmenu.Get(), news.Get(), cheat.Get(), redeem.Get()})
    if (button) button->SetInteractable(!tutorial);
  const bool second = player && player->IsSecondActive();
  if (platform::GameObject* control = cpufed.Get()) control->SetActive(second);
  if (platform::UILabel* label = cpuLabel.Get()) label->SetText("Give " + SecondAcronym() + " control to CPU");
  if (UIFedImage* logo = fedImage.Get(); logo && player)
    logo->Init(player->IsSecondFed() ? player->SecondFederation() : player->Federation());
  const int commissioner = player ? player->Commissioner() : -1;
  std::string label;
  // The commissioner's number is an index into feds; without a player it is -1 and the label stays
  // empty.
  if (commissioner >= 0 && commissioner < static_cast<int>(feds.size())) {
    label = SmallLabel(feds[static_cast<std::size_t>(commissioner)]);
  } else if (!loggedCommissioner) {
    loggedCommissioner = true;
    platform::Log("UIFed: commissioner {} is none of the {} on the menu; no commissioner shown", commissioner,
                  feds.size());
  }
  if (platform::UILabel* text = comImage.Get()) text->SetText(label);
  const float fill = player ? player->AverageStarRating() : 0;
  if (platform::UIImage* stars = rating.Get()) stars->SetFillAmount(fill);
  // The stars and the dud mark exclude each other: an average of exactly 0, or no player, shows
  // the dud.
  if (platform::GameObject* shown = ratingContainer.Get()) shown->SetActive(fill > 0);
  if (platform::GameObject* none = dudRating.Get()) none->SetActive(fill <= 0);
  if (platform::UIButton* code = cheat.Get()) code->GetGameObject()->SetActive(taps >= CHEAT_TAPS);
}

void UIFed::TryToCheckCPU() {
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog =
      screens ? TextSizeScaler::Copy(screens->verifyTextFast, GetGameObject(), CpuQuestion(SecondAcronym())) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIFed.TryToCheckCPU: no confirmation dialog; the second brand stays with the player");
    return;
  }
  // The dialog's handler may run when this menu is gone, so it holds a Ref and looks the player up
  // anew.
  platform::Ref<UIFed> self(this);
  yes->onClick.Add([self] {
    PlayerController* player = UIController::Player();
    if (!player) return;
    player->ExitControl();
    if (UIFed* menu = self.Get())
      if (platform::GameObject* control = menu->cpufed.Get()) control->SetActive(player->IsSecondActive());
  });
}

void UIFed::DeveloperTap() {
  ++taps;
  // The ninth tap still ends here; the tenth and later ones show the button. The count is not set
  // back on opening, so the button stays out.
  if (taps < CHEAT_TAPS) return;
  if (platform::UIButton* code = cheat.Get()) {
    code->GetGameObject()->SetActive(true);
    if (auto* t = platform::Transform::Of(code->GetGameObject())) t->SetLocalScale({1, 1, 1});
  }
}

void UIFed::SaveScrollSpeed(float value) { platform::KeyValueStore::Instance().SetFloat("ScrollSpeed", value); }

void UIFed::SaveBrightSpeed(float value) {
  platform::UIImage* image = background.Get();
  // The backdrop may be made after the menu; it is found when first needed.
  if (!image && SoundController::Instance()) image = SoundController::Instance()->image.Get();
  // One value for red, green and blue gives a grey tint, and alpha 1 keeps the backdrop opaque.
  // Without an image the value is still stored.
  if (image) image->SetColor(platform::Color(value, value, value, 1));
  platform::KeyValueStore::Instance().SetFloat("BrightSpeed", value);
}

}  // namespace tuvex
