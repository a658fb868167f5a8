// The week cell's build: a framed button whose face carries the logo, the state label, the heads,
// the earnings and the rating; the call-to-action overlay above it.
#include <string>

#include "calendar/UIWeek.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;

// Builds one centred text line of the face, fromTop units below its top edge. The text shrinks to
// fit but not below 32, so the earnings line, asked for at 34, has only two units of play.
// Raycasts are off so that the frame underneath is what a tap hits.
platform::UILabel* Text(platform::GameObject* parent, const std::string& name, float size, float fromTop,
                        float height) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, "", size, "heading", platform::Color::White());
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, height, 12);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, 32, size);
  label->SetRichText(true);
  label->SetRaycastTarget(false);
  return label;
}

// Makes a picture with no sprite that keeps its proportions and ignores taps. Callers that need
// otherwise must switch it back, as Build does for the frame, which has to stretch and take the
// tap.
platform::UIImage* Picture(platform::GameObject* parent, const std::string& name) {
  RectTransform* rt = RectTransform::Create(name, parent);
  auto* image = rt->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetRaycastTarget(false);
  image->SetPreserveAspect(true);
  return image;
}

// Stacks the three logo layers on the same spot, A lowest and C on top because siblings draw in
// creation order, then fills the key lists. It reads the cell's week number, so Build must set the
// week first. Keys are appended, so it is meant to run once per cell.
void Logo(UIWeek* cell, platform::GameObject* face) {
  // Pointers to the cell's own references, so that the loop below fills logoA, logoB and logoC
  // themselves and not copies.
  const std::array<platform::Ref<platform::UIImage>*, 3> layers{&cell->logoA, &cell->logoB, &cell->logoC};
  for (int i = 0; i < 3; ++i) {
    platform::UIImage* image = Picture(face, std::string("Logo") + static_cast<char>('A' + i));
    RectTransform::Of(image->GetGameObject())->Place({0.5f, 1}, {0, -18}, {124, 124});
    *layers[static_cast<std::size_t>(i)] = image;
  }
  // Week 3 without a programme shows the plate of layer B in the scheme's colour.
  cell->logoB.Get()->SetSprite(std::string_view("WeekLogos/0/0/2"));
  // With the federation as the outer loop, each list gets one key per pass and ends up indexed by
  // federation. For week 1, federation 3 and layer 2, the key "WeekLogos/1/2/3" lands in
  // logosC[3].
  for (int f = 0; f < 4; ++f)
    for (int layer = 0; layer < 3; ++layer) {
      // Only weeks 0 to 2 have their own key group here; higher numbers, the house show's 4 among
      // them, use group 0.
      const int week = cell->week.number > 2 ? 0 : cell->week.number;
      std::vector<std::string>& keys = layer == 0 ? cell->logosA : layer == 1 ? cell->logosB : cell->logosC;
      keys.push_back("WeekLogos/" + std::to_string(week) + "/" + std::to_string(layer) + "/" + std::to_string(f));
    }
}

// Lays out the headshot slots with a belt under each. Row and slots are switched separately, so
// turning the row on shows nothing until the slots needed are turned on too.
void Heads(UIWeek* cell, platform::GameObject* face) {
  RectTransform* row = RectTransform::Create("Head", face);
  ShellWidgets::TopBand(row, 236, 100, 20);
  cell->head = row->GetGameObject();
  for (int k = 0; k < UIWeek::SLOTS; ++k) {
    platform::UIImage* head = Picture(row->GetGameObject(), "Head" + std::to_string(k));
    // The slots 0, 1 and 2 sit at x -130, 0 and 130, which leaves slot 1 in the middle of the row.
    RectTransform::Of(head->GetGameObject())->Place({0.5f, 0.5f}, {(k - 1) * 130.0f, 12}, {84, 84});
    cell->heads[static_cast<std::size_t>(k)] = head;
    head->GetGameObject()->SetActive(false);
    // Made after its headshot, so the belt draws over the lower edge of the picture where the two
    // meet.
    platform::UIImage* belt = Picture(row->GetGameObject(), "Belt" + std::to_string(k));
    RectTransform::Of(belt->GetGameObject())->Place({0.5f, 0.5f}, {(k - 1) * 130.0f, -38}, {110, 28});
    cell->belts[static_cast<std::size_t>(k)] = belt;
    belt->GetGameObject()->SetActive(false);
  }
}

// Builds the rating bar at the bottom of the face: a dark back with a gold fill of the same size
// on top. The cell keeps the fill as showRating, so the rating is drawn by changing its fill
// amount, and keeps the holder to show or hide both at once.
void Rating(UIWeek* cell, platform::GameObject* face) {
  RectTransform* holder = RectTransform::Create("Rating", face);
  holder->Place({0.5f, 0}, {0, 14}, {300, 28});
  cell->ratingHolder = holder->GetGameObject();
  platform::UIImage* back = ShellWidgets::Box(holder->GetGameObject(), "Back", ShellWidgets::Night());
  RectTransform::Of(back->GetGameObject())->Stretch();
  back->SetRaycastTarget(false);
  platform::UIImage* fill = ShellWidgets::Box(holder->GetGameObject(), "Stars", Look::NOTICE_GOLD);
  RectTransform::Of(fill->GetGameObject())->Stretch();
  fill->SetType(platform::UIImage::Type::FILLED);
  fill->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  fill->SetRaycastTarget(false);
  cell->showRating = fill;
}

// Builds the call-to-action that covers a weekly cell. It hangs from the root and not from the
// face, so neither the lock's dimming nor a change to the face affects it. Its pictures and text
// ignore raycasts, so whether a tap works is decided by the button alone. The label becomes
// selectType, which is therefore visible only while the overlay is on.
void Message(UIWeek* cell, platform::GameObject* root) {
  RectTransform* overlay = RectTransform::Create("Message", root);
  overlay->Stretch();
  cell->message = overlay->GetGameObject();
  RectTransform* pulse = RectTransform::Create("Pulse", overlay->GetGameObject());
  pulse->Stretch();
  platform::UIImage* back = ShellWidgets::Box(pulse->GetGameObject(), "Back", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(back->GetGameObject()), 10, 10, 10, 10);
  back->SetRaycastTarget(false);
  platform::UILabel* text = platform::UIFactory::Label(pulse->GetGameObject(), "SelectType", "", 48, "heading");
  ShellWidgets::Inset(RectTransform::Of(text->GetGameObject()), 24, 24, 24, 24);
  text->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  text->SetAutoSize(true, 32, 48);
  text->SetRichText(true);
  text->SetRaycastTarget(false);
  cell->selectType = text;
  overlay->GetGameObject()->SetActive(false);
}

}  // namespace

// Creates the whole cell and stores its parts in the component's fields. The order matters: the
// week is set before the logo keys are made from it, and parts created later draw over earlier
// ones.
UIWeek* UIWeek::Build(platform::GameObject* parent, const std::string& name, int32_t weekNumber) {
  RectTransform* rt = RectTransform::Create(name, parent);
  platform::GameObject* root = rt->GetGameObject();
  auto* cell = root->AddComponent<UIWeek>();
  const bool house = weekNumber == Week::HOUSE_SHOW;
  cell->isHouse = house;
  cell->week = Week(weekNumber, 0);
  cell->regularOutline = "WeekFrames/open";
  cell->completedOutline = "WeekFrames/done";
  platform::UIImage* frame = Picture(root, "Button");
  frame->SetPreserveAspect(false);
  frame->SetSprite(std::string_view(cell->regularOutline));
  frame->SetType(platform::UIImage::Type::SLICED);
  frame->SetRaycastTarget(true);
  RectTransform::Of(frame->GetGameObject())->Stretch();
  auto* button = frame->GetGameObject()->AddComponent<platform::UIButton>();
  button->SetTargetGraphic(frame);
  // The handler holds a Ref and looks the cell up at each click, so a click that comes after the
  // cell is gone does nothing.
  platform::Ref<UIWeek> self(cell);
  button->onClick.Add([self] {
    if (UIWeek* week = self.Get()) week->OpenShow();
  });
  cell->weekButton = button;
  cell->outline = frame;
  RectTransform* faceRect = RectTransform::Create("Face", frame->GetGameObject());
  faceRect->Stretch();
  // The group sits on the face, below the frame, so fading it leaves the outline as it is.
  faceRect->GetGameObject()->AddComponent<platform::CanvasGroup>();
  platform::GameObject* face = faceRect->GetGameObject();
  RectTransform* glow = RectTransform::Create("Glow", face);
  glow->Stretch();
  platform::UIImage* rim = Picture(glow->GetGameObject(), "Rim");
  rim->SetPreserveAspect(false);
  rim->SetSprite(std::string_view("WeekFrames/glow"));
  rim->SetType(platform::UIImage::Type::SLICED);
  rim->SetColor(Look::NOTICE_GOLD);
  // Negative insets push the rim 4 units beyond the face on each side.
  ShellWidgets::Inset(RectTransform::Of(rim->GetGameObject()), -4, -4, -4, -4);
  cell->particle = glow->GetGameObject();
  Logo(cell, face);
  cell->showName = Text(face, "ShowName", 44, 144, 92);
  Heads(cell, face);
  cell->showEarnings = Text(face, "Earnings", 34, 340, 40);
  Rating(cell, face);
  // The lock face dims the cell.
  platform::UIImage* lock = ShellWidgets::Box(face, "Locked", ShellWidgets::Night().WithAlpha(0.55f));
  // Created after the logo, name, heads, earnings and rating so that it darkens them all. The
  // house show's price is added later and stays above it.
  ShellWidgets::Inset(RectTransform::Of(lock->GetGameObject()), 6, 6, 6, 6);
  lock->SetRaycastTarget(false);
  cell->locked = lock->GetGameObject();
  // Nothing shows before the first drawing: the calendar draws every cell as it opens.
  for (platform::GameObject* part : {cell->particle.Get(), cell->head.Get(), cell->showEarnings.Get()->GetGameObject(),
                                     cell->ratingHolder.Get(), cell->locked.Get(), cell->logoA.Get()->GetGameObject(),
                                     cell->logoB.Get()->GetGameObject(), cell->logoC.Get()->GetGameObject()})
    part->SetActive(false);
  // A house show has no overlay: its selectType is the price line on the face and its message
  // reference stays empty, so code that uses message must allow for that.
  if (house) {
    cell->selectType = Text(face, "Price", 44, 240, 56);
  } else {
    Message(cell, root);
  }
  return cell;
}

}  // namespace tuvex
