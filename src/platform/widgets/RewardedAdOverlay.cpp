#include "platform/widgets/RewardedAdOverlay.h"

#include <cmath>
#include <string>
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/RewardedAd.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace platform {

RewardedAdOverlay* RewardedAdOverlay::Create(const std::shared_ptr<RewardedAd>& ad, double seconds) {
  GameObject* root = CreateObject("RewardedAd");
  root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(SORT_ORDER);
  // A group that blocks, so nothing under the ad can be reached even between its graphics.
  root->AddComponent<CanvasGroup>();
  canvas->UpdateRootPlacement();

  // The dim is a raycast target over the whole screen: it is what swallows the taps.
  auto* dimRect = RectTransform::Create("Dim", root);
  dimRect->Stretch();
  auto* dim = dimRect->GetGameObject()->AddComponent<Graphic>();
  dim->SetColor(Color{0, 0, 0, 0.6f});

  UIImage* panel = UIFactory::Panel(root, "Panel", UIFactory::Theme().panel, {720, 560}, 32);
  GameObject* panelObject = panel->GetGameObject();
  UILabel* title = UIFactory::Label(panelObject, "Title", "Ad", 96, "display", UIFactory::Theme().text);
  RectTransform::Of(title->GetGameObject())->Place({0.5f, 1}, {0, -40}, {640, 140});
  title->SetAlignment(TextAlignH::CENTER, TextAlignV::MIDDLE);
  title->SetRaycastTarget(false);
  UILabel* countdown = UIFactory::Label(panelObject, "Countdown", "", 72, "heading", UIFactory::Theme().dimText);
  RectTransform::Of(countdown->GetGameObject())->Place({0.5f, 0.5f}, {0, -10}, {640, 120});
  countdown->SetAlignment(TextAlignH::CENTER, TextAlignV::MIDDLE);
  countdown->SetRaycastTarget(false);
  UIButton* close = UIFactory::Button(panelObject, "Close", "Close", {320, 110});
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0}, {0, 40}, {320, 110});
  close->GetGameObject()->SetActive(false);

  auto* overlay = root->AddComponent<RewardedAdOverlay>();
  overlay->ad_ = ad;
  overlay->countdown_ = countdown;
  overlay->close_ = close;
  overlay->remaining_ = seconds > 0 ? seconds : 0;
  overlay->UpdateCountdown();
  Ref<RewardedAdOverlay> self = overlay;
  close->onClick.Add([self] {
    if (RewardedAdOverlay* o = self.Get()) o->Close();
  });
  return overlay;
}

void RewardedAdOverlay::Update() {
  if (earned_ || closed_) return;
  remaining_ -= UnscaledDeltaTime();
  // A frame's rounding must not leave a sliver of a second on the counter.
  if (remaining_ <= 1e-9) remaining_ = 0;
  UpdateCountdown();
  if (remaining_ > 0) return;
  earned_ = true;
  if (UIButton* close = close_.Get()) close->GetGameObject()->SetActive(true);
  if (auto ad = ad_.lock()) ad->OverlayEarned();
}

void RewardedAdOverlay::UpdateCountdown() {
  UILabel* label = countdown_.Get();
  if (!label) return;
  if (remaining_ <= 0) {
    label->GetGameObject()->SetActive(false);
    return;
  }
  label->SetText(std::to_string(static_cast<int>(std::ceil(remaining_ - 1e-9))));
}

void RewardedAdOverlay::Close() {
  if (closed_ || !earned_) return;
  closed_ = true;
  if (auto ad = ad_.lock()) ad->OverlayClosed();
  platform::Destroy(GetGameObject());
}

void RewardedAdOverlay::OnDestroy() {
  // Torn down by a scene change or Destroy: the ad is no longer on screen, but never closed.
  if (closed_) return;
  if (auto ad = ad_.lock()) ad->OverlayGone();
}

}  // namespace platform
