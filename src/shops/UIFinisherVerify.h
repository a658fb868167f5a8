#pragma once
// The finisher upgrade's confirmation: the screen manager's cash dialog dressed for one
// finisher, with three bands in the wrestler's faction colours, the move's picture and its name
// in the faction's style above the question.
#include <array>

#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shops/UIFinishers.h"

namespace tuvex {

class TextSizeScaler;

class UIFinisherVerify : public platform::Component {
 public:
  // The three colours of a faction style: the outer band, the middle one and the inner one.
  struct Style {
    platform::Color color1, color2, color3;
  };

  UIFinisherVerify() = default;
  UIFinisherVerify(const UIFinisherVerify&) = default;

  // Adds the finisher's dressing to a copied confirmation dialog; its buttons keep theirs.
  static UIFinisherVerify* Dress(TextSizeScaler& dialog);
  // The faction style colours by style index (the index wraps round the table).
  static const Style& StyleOf(int index);

  platform::Ref<platform::UILabel> message;
  platform::Ref<platform::UIButton> yes, no;
  platform::Ref<platform::UIImage> layer1, layer2, layer3;
  platform::Ref<platform::UIImage> finisher;
  platform::Ref<platform::UILabel> fname;

  void Init(const UIFinishers::Finishers& entry);
  // After a confirmation: the coins fly from yes and the dialog goes after a second.
  void Remove();
  // The button sound, and the dialog is gone at once.
  void RemoveFast();

  std::string TypeName() const override { return "UIFinisherVerify"; }

 private:
  platform::Ref<TextSizeScaler> dialog_;
};

}  // namespace tuvex
