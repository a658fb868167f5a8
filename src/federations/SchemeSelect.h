#pragma once
// The colour-scheme carousel of a brand's set-up: four cards, each the brand's logo in one
// scheme. Asking to confirm already sets the scheme (the screen behind the question shows it);
// the confirmation leads to the commissioner choice, or back to the federation menu once a
// commissioner is set.
#include <string>

#include "federations/ChoiceCarousel.h"

namespace tuvex {

class SchemeSelect : public ChoiceCarousel {
 public:
  static constexpr int SCHEMES = 4;

  SchemeSelect() = default;
  SchemeSelect(const SchemeSelect&) = default;

  static SchemeSelect* Build(platform::GameObject* parent);

  void Verify() override;
  void Buy() override;

  std::string TypeName() const override { return "SchemeSelect"; }

 protected:
  void OnEnable() override;
};

}  // namespace tuvex
