/*
 * Runs a spinner and one picture request side by side. Start begins both, and the answer goes to
 * Finish, which does not touch the spinner. The ring is driven by FillStep, which chains itself
 * through its tween's completion, while the turn is a single endless tween.
 */
#include "shell/LoadImage.h"

#include "platform/anim/Tweens.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/net/Http.h"
#include "platform/system/Settings.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIRawImage.h"

namespace tuvex {

std::string LoadImage::PromoUrl() {
  std::string folder = platform::Settings::GetString(CONTENT_URL_SETTING);
  if (folder.empty()) return {};
  if (folder.back() != '/') folder += '/';
  return folder + std::string(PROMO_PICTURE);
}

void LoadImage::Start() {
  // Until this is set, OnEnable leaves the spinner to Start.
  started_ = true;
  StartSpinner();
  const std::string url = PromoUrl();
  if (url.empty()) {
    platform::LogError("LoadImage: no content store address ({}); the promotion picture stays empty",
                       CONTENT_URL_SETTING);
    return;
  }
  // The client checks the address (https, or this machine), caps the size and decodes; a picture
  // it cannot decode fails the request like a network error.
  request_ = platform::Http::GetTexture(url);
  // The answer may come after the component is destroyed, so the callback holds a Ref and checks
  // it instead of keeping a bare pointer.
  platform::Ref<LoadImage> self(this);
  request_->OnDone([self](platform::HttpRequest& request) {
    if (LoadImage* me = self.Get()) me->Finish(request);
  });
}

void LoadImage::Finish(platform::HttpRequest& request) {
  // Set after a failure too: it tells that the request was answered, not that a picture is there.
  done_ = true;
  platform::UIRawImage* picture = image.Get();
  if (picture) {
    picture->SetEnabled(true);
    picture->GetGameObject()->SetActive(true);
  }
  if (!request.Success() || !request.Texture()) {
    platform::LogError("LoadImage: {}: {}", platform::Http::LogName(request.Url()), request.Error());
    return;
  }
  if (picture) picture->SetTexture(platform::Texture::FromImage(request.Texture(), std::string(PROMO_PICTURE)));
}

void LoadImage::OnEnable() {
  // If either tween has ended, both are started anew.
  if (started_ && !(fill_.IsActive() && turn_.IsActive())) StartSpinner();
}

void LoadImage::OnDestroy() {
  fill_.Kill();
  turn_.Kill();
}

void LoadImage::StartSpinner() {
  platform::UIImage* spinner = bublik.Get();
  if (!spinner) return;
  // Ends the old tweens first, or two of each would drive the same spinner.
  fill_.Kill();
  turn_.Kill();
  FillStep();
  platform::Transform* t = platform::Transform::Of(spinner->GetGameObject());
  if (!t) return;
  // A full turn ends at the angle it began with, so the restart shows no jump, and the linear ease
  // keeps the speed even.
  turn_ = platform::Tweens::RotateLocal(t, t->LocalEulerAngles() + platform::Vector3(0, 0, 360), TURN_SECONDS,
                                        platform::RotateMode::BEYOND_360)
              .SetEase(platform::Ease::LINEAR)
              .SetLoops(-1, platform::LoopType::RESTART);
}

void LoadImage::FillStep() {
  platform::UIImage* spinner = bublik.Get();
  if (!spinner) return;
  spinner->SetFillClockwise(!spinner->FillClockwise());
  platform::Ref<LoadImage> self(this);
  // Only a fill of exactly 0 goes up to 1; a ring starting at 0.4 empties first, then alternates.
  fill_ =
      platform::Tweens::FillAmount(spinner, spinner->FillAmount() == 0 ? 1.0f : 0.0f, FILL_SECONDS).OnComplete([self] {
        if (LoadImage* me = self.Get()) me->FillStep();
      });
}

}  // namespace tuvex
