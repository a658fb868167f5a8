/*
 * Builds, fills and removes the yes/no dialogs that screens put over themselves. Build assembles a
 * dialog of one kind under a given parent; Copy makes an instance of a named template and writes
 * the question into it. Start then fills in the currency amounts and sizes the box to the
 * question, so the text has to be in place by then. An answer ends in RemoveFast, which destroys
 * the dialog at once, or in Remove, which locks the buttons and leaves a delay. During that delay
 * UIController also holds the dialog and may destroy it earlier.
 */
#include "shell/TextSizeScaler.h"

#include <algorithm>

#include "data/seams/SoundControllerSeam.h"
#include "data/session/GameEvents.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/format/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

// From the bottom of the box: the buttons, the currency row above them (dialogs with a price),
// the question; the furniture (260 or 180) is what they and the top padding take.
constexpr float BUTTON_BOTTOM = 24;
constexpr float BUTTON_HEIGHT = 120;
constexpr float CURRENCY_ROW = 64;
constexpr float CURRENCY_GAP = 6;
constexpr float CURRENCY_PILL_WIDTH = 270;
// Dialogs draw above the screens and the currency bar, below the message pop-up.
constexpr int DIALOG_SORT_ORDER = 20;

// x is a fraction of the row's width. Both anchors sit on that one point, so the pill keeps its
// fixed size instead of stretching with the row. CurrencyPill hands back the label inside the
// pill, which is why the pill itself is reached through the label's parent.
platform::UILabel* CurrencyLabel(platform::GameObject* row, const std::string& name, const std::string& icon, float x) {
  platform::UILabel* amount = ShellWidgets::CurrencyPill(row, name, icon, {CURRENCY_PILL_WIDTH, CURRENCY_ROW}, 44);
  platform::RectTransform* pill = platform::RectTransform::Of(amount->GetGameObject()->Parent());
  pill->SetAnchors({x, 0.5f}, {x, 0.5f});
  pill->SetAnchoredPosition({0, 0});
  return amount;
}

}  // namespace

TextSizeScaler* TextSizeScaler::Build(platform::GameObject* parent, const std::string& name, Kind kind) {
  platform::RectTransform* rootRect = platform::RectTransform::Create(name, parent);
  rootRect->Stretch();
  platform::GameObject* root = rootRect->GetGameObject();
  auto* surface = root->AddComponent<platform::Canvas>();
  surface->SetOverrideSorting(true);
  surface->SetSortingOrder(DIALOG_SORT_ORDER);
  auto* dialog = root->AddComponent<TextSizeScaler>();
  // Set before anything is measured: the insets below and, later, Layout choose their furniture by
  // this flag.
  dialog->isCash = kind == Kind::CASH;

  ShellWidgets::Dimmer(root, "Dim");
  platform::UIImage* boxImage = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  platform::GameObject* box = boxImage->GetGameObject();
  dialog->box = platform::RectTransform::Of(box);
  // The 600 above and below is provisional; Layout replaces it with the margin worked out from the
  // question.
  ShellWidgets::Inset(dialog->box.Get(), SIDE_INSET, 600, SIDE_INSET, 600);

  platform::UILabel* question = ShellWidgets::Body(box, "Message", "", 46);
  // The question sits above the buttons (and the currency row); the rest of the furniture pads
  // it at the top.
  const float furniture = dialog->isCash ? CASH_FURNITURE : PLAIN_FURNITURE;
  // With a currency row this is 24 + 120 + 6 + 64 = 214, which leaves 260 - 214 = 46 of padding
  // above the question. Without one it is 150, leaving 180 - 150 = 30. A change to the button or
  // row sizes must keep the sum under the matching furniture constant.
  const float below = BUTTON_BOTTOM + BUTTON_HEIGHT + CURRENCY_GAP + (dialog->isCash ? CURRENCY_ROW : 0);
  ShellWidgets::Inset(platform::RectTransform::Of(question->GetGameObject()), TEXT_SIDE, below, TEXT_SIDE,
                      furniture - below);
  dialog->message = question;

  if (dialog->isCash) {
    platform::RectTransform* row = platform::RectTransform::Create("Currencies", box);
    ShellWidgets::BottomBand(row, BUTTON_BOTTOM + BUTTON_HEIGHT + CURRENCY_GAP, CURRENCY_ROW, TEXT_SIDE);
    // 1/6, 1/2 and 5/6 are the middles of three equal parts of the row. Other kinds skip this
    // block, so their currency refs stay empty and ShowCurrencies passes over them.
    dialog->cash = CurrencyLabel(row->GetGameObject(), "Cash", "cash", 1.0f / 6);
    dialog->token = CurrencyLabel(row->GetGameObject(), "Tokens", "token", 0.5f);
    dialog->gimmick = CurrencyLabel(row->GetGameObject(), "Gimmicks", "gimmick", 5.0f / 6);
  }

  platform::UIButton* yesButton = ShellWidgets::Button(box, "Yes", "YES", {380, BUTTON_HEIGHT}, Look::GO_GREEN);
  platform::RectTransform::Of(yesButton->GetGameObject())
      ->Place({0.5f, 0}, {-210, BUTTON_BOTTOM}, {380, BUTTON_HEIGHT});
  platform::UIButton* noButton = ShellWidgets::Button(box, "No", "NO", {380, BUTTON_HEIGHT}, Look::CANCEL_RED);
  platform::RectTransform::Of(noButton->GetGameObject())->Place({0.5f, 0}, {210, BUTTON_BOTTOM}, {380, BUTTON_HEIGHT});
  dialog->yes = yesButton;
  dialog->no = noButton;
  // The yes button of a dialog with a price flies the coins; every other answer goes at once.
  platform::Ref<TextSizeScaler> self(dialog);
  // PLAIN and CASH both take the delayed Remove; FAST alone goes at once on yes.
  const bool coins = kind != Kind::FAST;
  // The handlers hold a Ref and look the dialog up at click time, so a click that finds it gone
  // does nothing.
  yesButton->onClick.Add([self, coins] {
    if (TextSizeScaler* d = self.Get()) coins ? d->Remove() : d->RemoveFast();
  });
  noButton->onClick.Add([self] {
    if (TextSizeScaler* d = self.Get()) d->RemoveFast();
  });
  return dialog;
}

// Returns null when there is no root, no such template, or no TextSizeScaler on the copy, so
// callers must check before adding their action to yes.
TextSizeScaler* TextSizeScaler::Copy(const std::string& templateName, platform::GameObject* screenRoot,
                                     const std::string& question) {
  platform::Engine& engine = platform::Engine::Current();
  if (!screenRoot || !engine.HasTemplate(templateName)) {
    platform::LogWarning("TextSizeScaler: no template \"{}\" to ask: {}", templateName, question);
    return nullptr;
  }
  platform::GameObject* copy = engine.Instantiate(templateName, screenRoot);
  auto* dialog = copy ? copy->GetComponent<TextSizeScaler>() : nullptr;
  if (!dialog) return nullptr;
  if (platform::UILabel* label = dialog->message.Get()) label->SetText(question);
  return dialog;
}

float TextSizeScaler::Margin(float safeHeight, float questionHeight, bool withCurrencies) {
  const float furniture = withCurrencies ? CASH_FURNITURE : PLAIN_FURNITURE;
  // Twice the margin plus question plus furniture fills the safe height, but the margin is capped
  // at a third, so the box never gets lower than a third. At 1920 without currencies, a question
  // 200 high gives min(640, 770) = 640 and a box 640 high; one 1000 high gives min(640, 370) = 370
  // and a box of 1180, exactly 1000 + 180.
  return std::min(safeHeight / 3, (safeHeight - questionHeight - furniture) / 2);
}

void TextSizeScaler::Start() {
  ShowCurrencies();
  Layout();
}

void TextSizeScaler::ShowCurrencies() {
  if (const PlayerController* player = UIController::Player()) {
    if (platform::UILabel* label = cash.Get())
      label->SetText("$ " + platform::Format::Number(player->VisualCash(), "N0"));
    if (platform::UILabel* label = token.Get()) label->SetText(platform::Format::Number(player->Tokens(), "N0"));
    if (platform::UILabel* label = gimmick.Get()) label->SetText(platform::Format::Number(player->Gimmicks(), "N0"));
  }
  // Raised even when no player was found and for dialogs that have no currency labels.
  GameEvents::Instance().currencyChanged.Invoke();
}

void TextSizeScaler::Layout() {
  platform::RectTransform* boxRect = box.Get();
  platform::UILabel* question = message.Get();
  // Without a box or a question there is nothing to measure, and the box keeps the insets Build
  // gave it.
  if (!boxRect || !question) return;
  if (auto* root = platform::RectTransform::Of(GetGameObject()))
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  const UIController* controller = UIController::Instance();
  const platform::RectTransform* safeArea = controller ? controller->safeAreaTransform.Get() : nullptr;
  const platform::Vector2 safe = safeArea ? safeArea->GetRect().Size() : platform::Vector2{1080, 1920};
  // The line width inside both insets, since the question's height depends on where it wraps: 1080
  // - 40 - 80 = 960 for the fallback size.
  const float width = safe.x - 2 * SIDE_INSET - 2 * TEXT_SIDE;
  const float margin = Margin(safe.y, question->GetPreferredHeight(width), isCash);
  // With the anchors at the parent's corners the offsets act as insets, hence the negative signs
  // on the upper right one.
  boxRect->SetAnchors({0, 0}, {1, 1});
  boxRect->SetOffsetMin({SIDE_INSET, margin});
  boxRect->SetOffsetMax({-SIDE_INSET, -margin});
}

// Also the path of the back key: UIController::Back calls it directly, so the actions added to yes
// do not run.
void TextSizeScaler::RemoveFast() {
  SoundControllerSeam::playSound.Call();
  platform::Destroy(GetGameObject());
}

void TextSizeScaler::Remove() {
  // Makes this dialog the controller's tempopup, which a tap in a later frame destroys. Without a
  // controller only the timed destruction below remains.
  if (UIController* controller = UIController::Instance()) controller->KeepUntilNextTap(GetGameObject());
  platform::UIButton* yesButton = yes.Get();
  if (PlayerController* player = UIController::Player(); player && yesButton) {
    if (auto* transform = platform::Transform::Of(yesButton->GetGameObject()))
      player->SetCashTarget(transform->Position());
  }
  // The dialog stays on screen for up to REMOVE_SECONDS, so both buttons are locked to keep a
  // second press from answering again.
  if (yesButton) yesButton->SetInteractable(false);
  if (platform::UIButton* noButton = no.Get()) noButton->SetInteractable(false);
  platform::Destroy(GetGameObject(), REMOVE_SECONDS);
}

}  // namespace tuvex
