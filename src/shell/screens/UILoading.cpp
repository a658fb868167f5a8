#include "shell/screens/UILoading.h"

#include <cmath>

#include "data/catalogue/DataLoader.h"
#include "shell/kit/Look.h"

namespace tuvex {

// Before a colour scheme is chosen the accents are the neutral steel blue.
platform::Color UILoading::Accent() {
  const Look* controller = Look::Instance();
  return controller ? controller->CurrentScheme(0) : Look::STEEL_BLUE;
}

void UILoading::ShowFill(float fill) {
  if (fill == shown_) return;
  shown_ = fill;
  platform::UIImage* bar = loading.Get();
  if (bar) bar->SetFillAmount(fill);
  if (platform::UILabel* label = percent.Get())
    label->SetText(std::to_string(static_cast<int>(std::floor(platform::Clamp01(fill) * 100))) + " %");
}

void UILoading::ShowWaiting(bool waiting) {
  platform::UILabel* label = note.Get();
  if (label && label->GetGameObject()->ActiveSelf() != waiting) label->GetGameObject()->SetActive(waiting);
}

void UILoading::ApplyAccent() {
  if (platform::UIImage* bar = loading.Get()) bar->SetColor(Accent());
}

void UILoading::OnEnable() {
  ApplyAccent();
  ShowFill(DataLoader::Instance().loadingFill);
  ShowWaiting(DataLoader::Instance().waitingForServer);
}

// The screen is enabled before the screen manager wakes: the scheme is known by the first frame.
void UILoading::Start() { ApplyAccent(); }

void UILoading::Update() {
  ShowFill(DataLoader::Instance().loadingFill);
  ShowWaiting(DataLoader::Instance().waitingForServer);
}

}  // namespace tuvex
