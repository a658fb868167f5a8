// The carousels' shared build: the strip of cards in its scroll view and the confirmation panel.
#include "federations/ChoiceCarousel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr float STRIP_TOP = 380;
constexpr float STRIP_BOTTOM = 330;
constexpr platform::Vector2 ANSWER{400, 140};

}  // namespace

// Appends to viewCards, so the screen's list should be empty beforehand: Update, LocalX and the
// selection all take a card's place in that list as its place on the strip.
void ChoiceCarousel::BuildStrip(ScreenBuilder& builder, ChoiceCarousel* screen, int count) {
  RectTransform* rect = RectTransform::Create("Strip", builder.Root());
  ShellWidgets::Inset(rect, 0, STRIP_BOTTOM, 0, STRIP_TOP);
  platform::GameObject* stripObject = rect->GetGameObject();
  // A clear image so that drags anywhere on the strip reach the scroll view.
  stripObject->AddComponent<platform::UIImage>()->SetColor(platform::Color(0, 0, 0, 0));
  auto* view = stripObject->AddComponent<platform::UIScrollView>();
  view->SetHorizontal(true);
  view->SetVertical(false);
  RectTransform* content = RectTransform::Create("Cards", stripObject);
  // Anchored and pivoted at the left edge over the full height, the content has its left edge on
  // the strip's left edge at x = 0. That makes the container's x the same measure that LocalX
  // returns.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  // Half a view is left on either side of the outer card centres, so the first and the last card
  // can both reach the middle. Four cards give 1080 + 3 * 680 = 3120, which leaves 2040 to scroll
  // in a view of 1080, exactly -LocalX(3).
  content->SetSizeDelta({VIEW_WIDTH + SPACING * static_cast<float>(count - 1), 0});
  content->SetAnchoredPosition({0, 0});
  view->SetContent(content);
  view->SetViewport(rect);
  for (int i = 0; i < count; ++i) {
    platform::UIImage* card =
        ShellWidgets::Box(content->GetGameObject(), "Card" + std::to_string(i), ShellWidgets::PanelColor());
    RectTransform::Of(card->GetGameObject())
        ->Place({0, 0.5f}, {VIEW_WIDTH / 2 - CARD_WIDTH / 2 + SPACING * static_cast<float>(i), 0},
                {CARD_WIDTH, CARD_HEIGHT});
    RectTransform* cardRect = RectTransform::Of(card->GetGameObject());
    // With the pivot in the middle, Update's turn and scale work about the card's own centre
    // instead of an edge. The position is then set for that centre: card 0 stands at 540 and card
    // 1 at 1220, so moving the strip by -680 brings card 1 to 540.
    cardRect->SetPivot({0.5f, 0.5f});
    cardRect->SetAnchoredPosition({VIEW_WIDTH / 2 + SPACING * static_cast<float>(i), 0});
    screen->viewCards.push_back(cardRect);
  }
  // Update returns early until both of these references are set.
  screen->scroll = view;
  screen->container = content;
  // The handlers keep a Ref and test what it yields on each call, so they do nothing when it gives
  // no screen.
  platform::Ref<ChoiceCarousel> self(screen);
  view->onBeginDrag.Add([self] {
    if (ChoiceCarousel* s = self.Get()) s->IsScrolling(true);
  });
  view->onEndDrag.Add([self] {
    if (ChoiceCarousel* s = self.Get()) s->IsScrolling(false);
  });
}

void ChoiceCarousel::BuildVerify(platform::GameObject* root, ChoiceCarousel* screen, const std::string& question) {
  RectTransform* rect = RectTransform::Create("Verify", root);
  rect->Stretch();
  platform::GameObject* panel = rect->GetGameObject();
  ShellWidgets::Dimmer(panel, "Dim");
  platform::UIImage* box = ShellWidgets::Box(panel, "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {900, 560});
  platform::UILabel* text = ShellWidgets::Body(box->GetGameObject(), "Question", question, 52);
  ShellWidgets::TopBand(RectTransform::Of(text->GetGameObject()), 60, 240, 50);
  platform::UIButton* yes = ShellWidgets::Button(box->GetGameObject(), "Yes", "YES", ANSWER, Look::GO_GREEN);
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {-220, 60}, ANSWER);
  platform::UIButton* no = ShellWidgets::Button(box->GetGameObject(), "No", "NO", ANSWER, Look::BACK_STEEL);
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {220, 60}, ANSWER);
  platform::Ref<ChoiceCarousel> self(screen);
  // Buy is pure virtual, so YES runs the concrete screen's choice. This handler does not hide the
  // panel itself; that is left to Buy.
  yes->onClick.Add([self] {
    if (ChoiceCarousel* s = self.Get()) s->Buy();
  });
  no->onClick.Add([self] {
    if (ChoiceCarousel* s = self.Get()) s->Refuse();
  });
  // The panel is built hidden and shows only when Verify activates it; OnEnable hides it again if
  // the screen was left with the question open.
  panel->SetActive(false);
  screen->verify = panel;
}

}  // namespace tuvex
