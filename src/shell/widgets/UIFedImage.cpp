/*
 * Resolves a federation to three sprite keys and a scheme to three colours, then applies them
 * layer by layer. Both Init overloads settle the scheme in colr_ and hand over to Apply, which
 * does the drawing; OnEnable takes the same path when isInit is set. Create builds the object and
 * its layers but draws no logo.
 */
#include "shell/widgets/UIFedImage.h"

#include <set>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellPalette.h"

namespace tuvex {
namespace {

// A stored value outside the tables is reported once per run, not on every logo drawn.
void LogOnce(std::set<int>& logged, const char* what, int value) {
  // The insert succeeds only for a value not seen before, which is what limits the log to one line
  // per value.
  if (!logged.insert(value).second) return;
  platform::Log("UIFedImage: {} {} is outside the tables; the logo shows what it can", what, value);
}

// Kept apart from the scheme set so that a federation and a scheme with the same number are each
// reported.
std::set<int> loggedFed;
std::set<int> loggedScheme;

}  // namespace

UIFedImage* UIFedImage::Create(platform::GameObject* parent, const std::string& name, platform::Vector2 size) {
  platform::RectTransform* rect = platform::RectTransform::Create(name, parent);
  rect->Place({0.5f, 0.5f}, {0, 0}, size);
  platform::GameObject* root = rect->GetGameObject();
  auto* logo = root->AddComponent<UIFedImage>();
  const std::array<platform::Ref<platform::UIImage>*, 3> layers{&logo->spriteA, &logo->spriteB, &logo->spriteC};
  const char* names[] = {"A", "B", "C"};
  for (std::size_t i = 0; i < layers.size(); ++i) {
    platform::RectTransform* layer = platform::RectTransform::Create(names[i], root);
    layer->Stretch();
    auto* image = layer->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetPreserveAspect(true);
    // The layers are decoration and must not catch taps meant for what lies around them.
    image->SetRaycastTarget(false);
    *layers[i] = image;
  }
  // isInit is false on a new logo, so the caller has to call Init to give it a federation.
  return logo;
}

int UIFedImage::ConfiguredFederation() {
  const PlayerController* player = UIController::Player();
  if (!player) return -1;
  const auto& second = player->SFed();
  const bool settingUp = player->IsSecondActive() && second && !second->init;
  // The condition is (settingUp or IsSecondFed): either one selects the second federation. Without
  // a player the result is -1, which Init(int) ignores.
  return settingUp || player->IsSecondFed() ? player->SecondFederation() : player->Federation();
}

std::array<platform::Color, 3> UIFedImage::LayerColors(int fed, int scheme, bool schemeColours) {
  const bool valid = scheme >= 0 && scheme < ShellPalette::SCHEMES;
  // A negative scheme means none is chosen and is not worth a report.
  if (schemeColours && !valid && scheme >= 0) LogOnce(loggedScheme, "colour scheme", scheme);
  if (!valid) {
    const platform::Color third =
        fed == GREY_LAYER_FEDERATION ? platform::Color(0.5f, 0.5f, 0.5f, 1) : platform::Color::Black();
    return {platform::Color::White(), platform::Color::White(), third};
  }
  if (const Look* look = Look::Instance()) {
    const auto role = [&](const std::vector<platform::Color>& list) {
      return scheme < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(scheme)]
                                                    : ShellPalette::SchemeColor(scheme, 0);
    };
    return {role(look->schemeA), role(look->schemeB), role(look->schemeC)};
  }
  return {ShellPalette::SchemeColor(scheme, 0), ShellPalette::SchemeColor(scheme, 1),
          ShellPalette::SchemeColor(scheme, 2)};
}

void UIFedImage::Init(int fed) {
  // Returns before touching anything, so a logo already drawn stays. The two-argument Init has no
  // such check: there -1 is an unknown federation and hides all the layers.
  if (fed == -1) return;
  const PlayerController* player = UIController::Player();
  colr_ = player ? player->ColorScheme() : -1;
  Apply(fed, false);
}

void UIFedImage::Init(int fed, int color) {
  colr_ = color;
  Apply(fed, true);
}

void UIFedImage::Apply(int fed, bool schemeColours) {
  fed_ = fed;
  const auto& table = DataLoader::Instance().federations;
  const bool known = fed >= 0 && fed < static_cast<int>(table.size());
  if (!known) LogOnce(loggedFed, "federation", fed);
  // Without a chosen scheme, or with one outside the four, the logo takes the neutral look.
  const int scheme = colr_ >= 0 && colr_ < ShellPalette::SCHEMES ? colr_ : -1;
  // Reported here because scheme has already been reduced to -1, so LayerColors can't see the bad
  // number.
  if (schemeColours && colr_ >= ShellPalette::SCHEMES) LogOnce(loggedScheme, "colour scheme", colr_);
  const std::array<platform::Color, 3> colors = LayerColors(fed, scheme, schemeColours);
  const std::array<platform::Ref<platform::UIImage>*, 3> layers{&spriteA, &spriteB, &spriteC};
  for (std::size_t i = 0; i < layers.size(); ++i) {
    platform::UIImage* image = layers[i]->Get();
    if (!image) continue;
    std::string key;
    if (known) {
      const FedComItem& item = table[static_cast<std::size_t>(fed)];
      key = i == 0 ? item.spriteA : (i == 1 ? item.spriteB : item.spriteC);
    }
    if (!key.empty()) image->SetSprite(key);
    // A layer with no key, or whose sprite is not there after setting it, is switched off; a later
    // Apply that finds one switches it on again.
    const bool drawn = !key.empty() && image->GetSprite() != nullptr;
    image->GetGameObject()->SetActive(drawn);
    if (!drawn) continue;
    // The transparent alpha replaces the colour's own instead of multiplying it.
    image->SetColor(colors[i].WithAlpha(isTransparent ? TRANSPARENT_ALPHA : colors[i].a));
  }
}

void UIFedImage::OnEnable() {
  if (isInit) Init(ConfiguredFederation());
}

}  // namespace tuvex
