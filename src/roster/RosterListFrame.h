#pragma once
// The frame the two roster lists share, hiring (RosterList) and shipping out (RosterSellList):
// the title and BACK, the rival's logo and the Power bar, the list with its line template, the
// confirm panel's two buttons and the coin that flies as Power changes hands. Each list builds
// what its confirm panel shows between them.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UIRecyclingList.h"
#include "roster/UIRLine.h"
#include "shell/ScreenType.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

class RosterListFrame {
 public:
  static constexpr platform::Vector2 LOGO{200, 200};
  static constexpr platform::Vector2 BUTTON{420, 140};

  // Places object by its top centre, `across` from the middle and `fromTop` below the top.
  static platform::RectTransform* AtTop(platform::GameObject* object, float across, float fromTop,
                                        platform::Vector2 size);
  // A gold bar over its track, empty.
  static platform::UIImage* Bar(platform::GameObject* parent, const std::string& name, float fromTop, float width);

  // The screen with its title, BACK, logo, Power bar and list; `sell` gives the lines their
  // gimmick switch.
  template <class Screen>
  static Screen* Build(platform::GameObject* parent, ScreenType type, const std::string& title, bool sell) {
    ScreenBuilder builder(parent, std::string(ScreenTypes::Name(type)));
    platform::GameObject* root = builder.Root();
    Head(builder, title);
    auto* screen = builder.Screen<Screen>(type);
    const Parts parts = Body(root, sell);
    screen->header = parts.logo;
    screen->influence = parts.influence;
    screen->scroller = parts.scroller;
    screen->list = parts.list;
    screen->line = parts.line;
    return screen;
  }

  // The confirm panel's two buttons: `confirm` calls finish, BACK closes the panel over the list.
  template <class Screen>
  static void Buttons(platform::GameObject* offer, Screen* screen, const std::string& confirm,
                      void (Screen::*finish)()) {
    platform::Ref<Screen> self(screen);
    ConfirmButton(offer, confirm)->onClick.Add([self, finish] {
      if (Screen* s = self.Get()) (s->*finish)();
    });
    CancelButton(offer)->onClick.Add([self] {
      Screen* s = self.Get();
      if (!s) return;
      if (platform::GameObject* o = s->offer.Get()) o->SetActive(false);
      if (platform::GameObject* l = s->list.Get()) l->SetActive(true);
    });
  }

  // The coin, hidden until Power moves; laid over everything built before it.
  static platform::UIImage* Coin(platform::GameObject* root);

 private:
  struct Parts {
    UIFedImage* logo = nullptr;
    platform::UIImage* influence = nullptr;
    platform::UIRecyclingList* scroller = nullptr;
    platform::GameObject* list = nullptr;
    UIRLine* line = nullptr;
  };
  static void Head(ScreenBuilder& builder, const std::string& title);
  static Parts Body(platform::GameObject* root, bool sell);
  static platform::UIButton* ConfirmButton(platform::GameObject* offer, const std::string& text);
  static platform::UIButton* CancelButton(platform::GameObject* offer);
};

}  // namespace tuvex
