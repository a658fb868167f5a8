#pragma once
// The yes/no confirmation dialog. A screen copies one of the screen manager's templates into its
// own root, writes its question and adds its action to `yes`; the dialog sizes its box to the
// question when first shown and goes away when answered: at once, or after the coin animation's
// second (or at the next tap, whichever comes first).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class TextSizeScaler : public platform::Component {
 public:
  static constexpr float SIDE_INSET = 20;
  static constexpr float TEXT_SIDE = 40;
  static constexpr float CASH_FURNITURE = 260;
  static constexpr float PLAIN_FURNITURE = 180;
  static constexpr double REMOVE_SECONDS = 1;

  // What the template's buttons do: the coin animation's removal or the quick one.
  enum class Kind { PLAIN, FAST, CASH };

  TextSizeScaler() = default;
  TextSizeScaler(const TextSizeScaler&) = default;

  // Builds a dialog of that kind (the templates' builder); the root is named name.
  static TextSizeScaler* Build(platform::GameObject* parent, const std::string& name, Kind kind);
  // Copies the template into the calling screen's root and writes the question.
  static TextSizeScaler* Copy(const std::string& templateName, platform::GameObject* screenRoot,
                              const std::string& question);
  // The margin above and below the box for a safe area H high and a question P high.
  static float Margin(float safeHeight, float questionHeight, bool withCurrencies);

  bool isCash = false;
  platform::Ref<platform::UILabel> message;
  platform::Ref<platform::UILabel> cash;
  platform::Ref<platform::UILabel> token;
  platform::Ref<platform::UILabel> gimmick;
  platform::Ref<platform::UIButton> yes;
  platform::Ref<platform::UIButton> no;
  // The box: the dialog's second child.
  platform::Ref<platform::RectTransform> box;

  // The button sound, and the dialog is gone at once.
  void RemoveFast();
  // The coins fly from yes; the dialog takes no more answers and is gone after a second.
  void Remove();

  std::string TypeName() const override { return "TextSizeScaler"; }

 protected:
  void Start() override;

 private:
  void ShowCurrencies();
  void Layout();
};

}  // namespace tuvex
