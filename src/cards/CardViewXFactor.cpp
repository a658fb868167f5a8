/*
 * Builds the front of an X-factor card and dresses it for the card it holds. Template lays two
 * layers over the picture of the shared front and adds a hidden help button, and Awake wires that
 * button to OpenInfo. AdjustCard then picks the lower layer's sprite, tints one layer with the
 * card's colour and decides whether help shows. The sprite names AdjustCard swaps between are
 * stored on the view by Template.
 */
#include "cards/CardViewXFactor.h"

#include "cards/CardTemplates.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "platform/core/HtmlColor.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// As a tint, white leaves a sprite in its own colours, so setting it also clears an earlier tint.
constexpr platform::Color WHITE{1, 1, 1, 1};
constexpr float HELP_SIDE = 120;

void Tint(platform::UIImage* image, std::optional<platform::Color> color) {
  // With no colour the image keeps the tint it had, which is what an unreadable card colour relies
  // on.
  if (image && color) image->SetColor(*color);
}

platform::UIImage* Layer(GameObject* parent, const std::string& name, platform::Vector2 at, platform::Vector2 size) {
  platform::UIImage* image = platform::UIFactory::Panel(parent, name, WHITE, size, 0);
  RectTransform::Of(image->GetGameObject())->Place({0.5f, 1}, at, size);
  // Taps pass through the layer to whatever lies beneath it.
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

std::optional<platform::Color> CardViewXFactor::CardColor(const std::string& color) {
  // The card data holds the digits without the hash: "FF0000" is parsed as "#FF0000" and gives a
  // red of 1 with green and blue at 0.
  const auto parsed = platform::HtmlColor::Parse("#" + color);
  if (!parsed) return std::nullopt;
  return platform::Color(parsed->RedFraction(), parsed->GreenFraction(), parsed->BlueFraction(),
                         parsed->AlphaFraction());
}

CardViewXFactor* CardViewXFactor::Template(GameObject* parent, const std::vector<CardBackType>& backs) {
  CardViewXFactor* view = nullptr;
  // Front has to run this builder before it returns, since `view` is null until then and is used
  // straight after.
  CardTemplates::Front(parent, CardType::XFACTOR, backs, [&](GameObject* root) {
    view = root->AddComponent<CardViewXFactor>();
    return view;
  });
  // The layers become siblings of the picture and copy its size, so they cover the same area.
  GameObject* body = view->cardImage->GetGameObject()->Parent();
  const platform::Vector2 area = RectTransform::Of(view->cardImage->GetGameObject())->Size();
  view->crowd = "XFactorArt/crowd";
  view->weapon = "XFactorArt/weapon";
  view->background = Layer(body, "Background", {0, -12}, area);
  view->background->SetSprite(view->crowd);
  // A new child goes last and would draw over everything in the body. The indexes put the
  // background directly above the picture and the bolt directly above the background.
  view->background->GetGameObject()->SetSiblingIndex(view->cardImage->GetGameObject()->GetSiblingIndex() + 1);
  view->front = Layer(body, "Bolt", {0, -12}, area);
  view->front->SetSprite("FeudArt/lightning");
  view->front->SetPreserveAspect(true);
  view->front->GetGameObject()->SetSiblingIndex(view->background->GetGameObject()->GetSiblingIndex() + 1);
  platform::UIImage* help = platform::UIFactory::Panel(body, "Help", platform::Color(0, 0, 0, 0.55f),
                                                       {HELP_SIDE, HELP_SIDE}, 60);
  RectTransform::Of(help->GetGameObject())->Place({1, 1}, {-8, -8}, {HELP_SIDE, HELP_SIDE});
  help->GetGameObject()->AddComponent<platform::UIButton>();
  platform::UILabel* mark = platform::UIFactory::Label(help->GetGameObject(), "Mark", "?", 72, "display", WHITE);
  RectTransform::Of(mark->GetGameObject())->Stretch();
  mark->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  mark->SetRaycastTarget(false);
  // Hidden until AdjustCard finds that the player owns the card.
  help->GetGameObject()->SetActive(false);
  view->help = help->GetGameObject();
  return view;
}

void CardViewXFactor::Awake() {
  CardView::Awake();
  // The handler holds a reference that is checked at each tap, not a bare `this`, so a tap after
  // the view is gone does nothing. It is added on waking because copies of a template carry no
  // handlers.
  platform::Ref<CardViewXFactor> self(this);
  if (GameObject* button = help.Get())
    if (auto* tap = button->GetComponent<platform::UIButton>())
      tap->onClick.Add([self] {
        if (CardViewXFactor* view = self.Get()) view->OpenInfo();
      });
}

void CardViewXFactor::AdjustCard(const CardList*) {
  const auto* xfactor = dynamic_cast<const XFactorBaseCard*>(card.get());
  // Also covers a view with no card, as the cast of a null pointer gives null.
  if (!xfactor) return;
  const std::optional<platform::Color> color = CardColor(xfactor->color);
  if (!color) platform::Log("CardViewXFactor: card " + std::to_string(card->id) + " has no readable colour \"" +
                            xfactor->color + "\"; its tint stays");
  platform::UIImage* back = background.Get();
  // Weapon art tints the background and leaves the bolt white; any other art tints the bolt over a
  // white crowd. Both branches set both layers, so a view that changes card does not keep the
  // other kind's tint or sprite.
  if (xfactor->art == "weapon") {
    if (platform::UIImage* layer = front.Get()) layer->SetColor(WHITE);
    if (back) back->SetSprite(weapon);
    Tint(back, color);
  } else {
    if (back) {
      back->SetColor(WHITE);
      back->SetSprite(crowd);
    }
    Tint(front.Get(), color);
  }
  if (GameObject* button = help.Get()) {
    const UIController* screens = UIController::Instance();
    const Panel* current = screens ? screens->Current() : nullptr;
    // With no controller or no current panel the view counts as outside the shop, so an owned card
    // still gets its help button.
    const bool onShop = current && current->screenType == ScreenType::Shop;
    button->SetActive(IPlayerController::Instance().IsOwned(card->id) && !onShop);
  }
}

void CardViewXFactor::OpenInfo() {
  const auto* xfactor = dynamic_cast<const XFactorBaseCard*>(card.get());
  UIPopUp* popUp = UIPopUp::Current();
  // Without an X-factor card or an open pop-up to write in, the tap has no effect.
  if (!xfactor || !popUp) return;
  const DataLoader& loader = DataLoader::Instance();
  if (platform::UILabel* text = popUp->message.Get()) text->SetWrap(false);
  // Any type other than Side gets the match message.
  popUp->Show(xfactor->type == XFactorBaseCard::Type::Side ? loader.xfactorSideMessage : loader.xfactorMatchMessage);
  if (platform::UILabel* text = popUp->message.Get()) text->SetWrap(false);
}

}  // namespace tuvex
