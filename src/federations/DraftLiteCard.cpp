// The draft screen's detail card, its bottom row of moves and its two panels.
#include <string>

#include "federations/DraftLite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::UILabel;

// Buttons in the bottom row stand 216 apart, so a width of 200 leaves gaps of 16. The answers
// stand 290 apart at a width of 270, with gaps of 20. A wider button needs a wider step as well.
constexpr platform::Vector2 MOVE{200, 130};
constexpr platform::Vector2 ANSWER{270, 130};

// Makes one text line of the card, placed from the top left corner of its parent, so a negative y
// goes down. The box is 12 higher than the largest text size, 52 for size 40, and longer text
// shrinks down to 32. Lines take no taps, so they block nothing beneath them.
UILabel* Line(GameObject* parent, const std::string& name, float x, float y, float width, float size) {
  UILabel* label = platform::UIFactory::Label(parent, name, "", size, "heading", platform::Color::White());
  RectTransform::Of(label->GetGameObject())->Place({0, 1}, {x, y}, {width, size + 12});
  label->SetAutoSize(true, 32, size);
  label->SetRaycastTarget(false);
  return label;
}

// Places the button from the bottom centre of its parent: x counts from the middle and y upwards
// from the lower edge.
platform::UIButton* Button(GameObject* parent, const std::string& name, const std::string& text, platform::Vector2 at,
                           platform::Vector2 size, platform::Color color) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, size, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, at, size);
  return button;
}

// A dimmed panel with its text and a box for its buttons.
GameObject* DimmedPanel(GameObject* root, const std::string& name, const std::string& text, UILabel** label) {
  // The result is the inner box, to which the caller adds buttons, while showing and hiding needs
  // the whole panel. Callers reach that through the box's Parent(), so the box must stay directly
  // under this object.
  RectTransform* rect = RectTransform::Create(name, root);
  rect->Stretch();
  // Dimmed within the screen, not on the modal layer: the screen's Back stays above it.
  RectTransform* dim = RectTransform::Create("Dim", rect->GetGameObject());
  dim->Stretch();
  dim->GetGameObject()->AddComponent<platform::UIImage>()->SetColor(platform::Color(0, 0, 0, 0.6f));
  platform::UIImage* box = ShellWidgets::Box(rect->GetGameObject(), "Box", ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {960, 700});
  UILabel* body = ShellWidgets::Body(box->GetGameObject(), "Text", text, 46);
  ShellWidgets::TopBand(RectTransform::Of(body->GetGameObject()), 50, 420, 50);
  if (label) *label = body;
  // Panels start hidden. OnEnable shows the introduction, and Proceed shows the question.
  rect->GetGameObject()->SetActive(false);
  return box->GetGameObject();
}

}  // namespace

void DraftLite::BuildCard(GameObject* root) {
  platform::UIImage* card = ShellWidgets::Box(root, "Detail", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(card->GetGameObject()), 30, 200, 30, 1410);
  GameObject* inner = card->GetGameObject();
  // A band across the card's top in the selected federation's button colours.
  RectTransform* band = RectTransform::Create("FedBand", inner);
  ShellWidgets::TopBand(band, 6, 26, 24);
  // Despite its name this is a plain image without a click handler. SwitchFed gives it the sprite
  // of the selected federation's scheme.
  fedButton = band->GetGameObject()->AddComponent<platform::UIImage>();
  fedButton->SetType(platform::UIImage::Type::SLICED);
  fedButton->SetRaycastTarget(false);
  RectTransform* picture = RectTransform::Create("Image", inner);
  picture->Place({0, 0.5f}, {16, 0}, {220, 290});
  image = picture->GetGameObject()->AddComponent<platform::UIImage>();
  UIFedImage* big = UIFedImage::Create(inner, "BackFed", {270, 270});
  backFed = big;
  RectTransform* group = RectTransform::Create("Stats", inner);
  // Name, figures and the hardcore mark share this group, so HideWrestler can hide them with one
  // call. The picture and the big logo stay outside it because they are switched separately.
  ShellWidgets::Inset(group, 250, 0, 140, 0);
  stats = group->GetGameObject();
  wname = Line(stats.Get(), "Name", 0, -8, 360, 40);
  // OpenWrestler puts line breaks into the name, so this label has to take several lines.
  wname->SetWrap(true);
  skill = Line(stats.Get(), "Skill", 380, -10, 140, 40);
  pop = Line(stats.Get(), "Pop", 380, -70, 140, 40);
  mic = Line(stats.Get(), "Mic", 380, -130, 140, 40);
  push = Line(stats.Get(), "Push", 380, -190, 140, 40);
  wclass = Line(stats.Get(), "Class", 0, -130, 360, 36);
  status = Line(stats.Get(), "Status", 0, -180, 360, 36);
  style = Line(stats.Get(), "Style", 0, -230, 360, 36);
  platform::UIImage* icon = ShellWidgets::Box(stats.Get(), "Hardcore", Look::NOTICE_GOLD);
  RectTransform::Of(icon->GetGameObject())->Place({1, 0}, {-10, 10}, {60, 60});
  hardcore = icon->GetGameObject();
  platform::UIButton* sound = ShellWidgets::Button(inner, "Sound", "PLAY", {130, 120}, Look::BACK_STEEL);
  RectTransform::Of(sound->GetGameObject())->Place({1, 0.5f}, {-10, 0}, {130, 120});

  // The handlers hold a Ref instead of this and do nothing when it yields no screen.
  platform::Ref<DraftLite> self(this);
  sound->onClick.Add([self] {
    if (DraftLite* s = self.Get()) s->PlayWrestler();
  });
  const char* names[] = {"SelectAll", "RemoveAll", "Keep", "Send", "Proceed"};
  const char* texts[] = {"ALL IN", "ALL OUT", "KEEP", "SEND", "DONE"};
  // The index ties name, text and action together, so the two arrays and the checks in the handler
  // must keep the same order. The x positions run -432, -216, 0, 216, 432, evenly about the
  // middle.
  for (int i = 0; i < 5; ++i) {
    platform::UIButton* move =
        Button(root, names[i], texts[i], {-432.0f + 216.0f * i, 40}, MOVE, i == 4 ? Look::GO_GREEN : Look::BACK_STEEL);
    // i is captured by value, so each button keeps its own number after the loop has moved on.
    move->onClick.Add([self, i] {
      DraftLite* s = self.Get();
      if (!s) return;
      if (i == 0) s->SelectAllSorted();
      if (i == 1) s->RemoveAllSorted();
      // KEEP and SEND pass false here: the rows fly and the player can go on sorting. The buttons
      // of the same name in the question panel pass true and finish the draft.
      if (i == 2) s->Keep(false);
      if (i == 3) s->Send(false);
      if (i == 4) s->Proceed();
    });
  }
}

void DraftLite::BuildPanels(GameObject* root) {
  platform::Ref<DraftLite> self(this);
  UILabel* question = nullptr;
  // The text starts empty because Proceed writes it, with the current pool size, each time it
  // opens the panel.
  GameObject* box = DimmedPanel(root, "Verify", "", &question);
  fedLabel = question;
  verify = box->Parent();
  Button(box, "KeepAll", "KEEP", {-290, 50}, ANSWER, Look::GO_GREEN)->onClick.Add([self] {
    if (DraftLite* s = self.Get()) s->Keep(true);
  });
  Button(box, "SendAll", "SEND", {0, 50}, ANSWER, Look::GO_GREEN)->onClick.Add([self] {
    if (DraftLite* s = self.Get()) s->Send(true);
  });
  // Only closes the question. The board is untouched, so the player goes on with the same split.
  Button(box, "Back", "BACK", {290, 50}, ANSWER, Look::BACK_STEEL)->onClick.Add([self] {
    if (DraftLite* s = self.Get())
      if (platform::GameObject* panel = s->verify.Get()) panel->SetActive(false);
  });
  // The 16 and 7 are fixed words in this text and are not read from the board, so a change of the
  // quotas has to be repeated here.
  GameObject* intro =
      DimmedPanel(root, "Intro",
                  "Split your wrestlers between your federation and the three rivals. Your "
                  "federation keeps at least 16 men and 7 ladies; KEEP holds the rest, SEND deals them out.",
                  nullptr);
  preverify = intro->Parent();
  Button(intro, "Ok", "OK", {0, 50}, ANSWER, Look::GO_GREEN)->onClick.Add([self] {
    if (DraftLite* s = self.Get()) s->DismissIntro();
  });
}

}  // namespace tuvex
