#pragma once
// The promotion picture: at its first frame a spinner starts (its ring fills and empties
// endlessly, alternating direction, and turns once every 5 s) and "promo.jpg" is fetched from the
// remote content store. The answer switches the picture on: with the downloaded texture, or empty
// after a network error or an undecodable picture (logged). The spinner keeps running; shown
// again after something ended its tweens (a show's end does), it starts anew.
#include <memory>
#include <string>

#include "platform/anim/Tween.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {
class HttpRequest;
class UIImage;
class UIRawImage;
}  // namespace platform

namespace tuvex {

class LoadImage : public platform::Component {
 public:
  static constexpr double FILL_SECONDS = 0.66;
  static constexpr double TURN_SECONDS = 5;
  // The setting that holds the content store's folder address, and the picture in it.
  static constexpr std::string_view CONTENT_URL_SETTING = "server.content_url";
  static constexpr std::string_view PROMO_PICTURE = "promo.jpg";

  LoadImage() = default;
  LoadImage(const LoadImage& other) : Component(other), image(other.image), bublik(other.bublik) {}

  platform::Ref<platform::UIRawImage> image;
  platform::Ref<platform::UIImage> bublik;

  // The address of the promotion picture, "" when no content store is configured.
  static std::string PromoUrl();
  bool IsDone() const { return done_; }

  std::string TypeName() const override { return "LoadImage"; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void StartSpinner();
  void FillStep();
  void Finish(platform::HttpRequest& request);

  bool started_ = false;
  bool done_ = false;
  platform::Tween fill_;
  platform::Tween turn_;
  std::shared_ptr<platform::HttpRequest> request_;
};

}  // namespace tuvex
