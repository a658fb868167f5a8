#pragma once
// The federation overview: a pop-up over the calendar, once a run after the brand's first show,
// that reminds the player where the federation stands: the champions title by title (arrows
// step through the singles and the team titles), the main events since the last P4V and the
// feuds being fought; with two brands, the two logos switch between them.
//
// Split by topic: UIReminder.cpp (the fill and the controls), UIReminderView.cpp (its two
// templates).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/show/Segment.h"
#include "data/show/Show.h"
#include "data/show/ShowList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

class PlayerController;

class UIReminder : public platform::Component {
 public:
  using Title = Segment::TitleMatchType;
  static constexpr int TEAM_SLOTS = 3;
  static constexpr float TEAM_SPACING = 200;
  static constexpr int MAX_FEUDS = 3;
  static constexpr int FEUD_SHOWS = 5;
  static constexpr const char* EVENTS = "Latest Main Events";
  static constexpr const char* LAST_EVENT = "Last Main Event";
  static constexpr const char* FEUDS = "Latest Feuds";
  static constexpr const char* ONE_FEUD = "Latest Feud";
  static constexpr const char* NO_FEUDS = "No Feuds";

  UIReminder() = default;
  UIReminder(const UIReminder&) = default;

  // The overview over the calendar (parent, its root): the two-brand template when twoBrands.
  static void Place(platform::GameObject* parent, bool twoBrands);
  // The template under parent; the object it returns is the pop-up's root.
  static UIReminder* Build(platform::GameObject* parent, bool twoBrands);

  platform::Ref<platform::UIImage> single;
  platform::Ref<platform::UIImage> singleBelt;
  platform::Ref<platform::UILabel> singleLabel;
  std::array<platform::Ref<platform::UIImage>, TEAM_SLOTS> team;
  std::array<platform::Ref<platform::UIImage>, TEAM_SLOTS> teamBelt;
  platform::Ref<platform::UILabel> teamLabel;
  platform::Ref<platform::UILabel> eventLabel;
  platform::Ref<platform::UILabel> feudLabel;
  platform::Ref<platform::RectTransform> container;
  platform::Ref<platform::RectTransform> feudainer;
  platform::Ref<UIFedImage> fedOne;
  platform::Ref<UIFedImage> fedTwo;
  // What the pop-up scales to the safe area's shape.
  platform::Ref<platform::RectTransform> fit;
  platform::Color gold;
  int index = 0;
  int tindex = 0;
  int findex = 0;

  void InitSecondFed();
  void UpdateFed(int fed);
  void SwitchSingle(bool isRight);
  void SwitchTeam(bool isRight);
  void Close();
  void OpenUI(const std::string& ui);
  // The fill run when the pop-up starts and after each brand switch.
  void Fill();

  static std::string GetShortTitle(Title title);
  // s = 0.5 + width / height / 1.125, at most 1: 1 on a 9:16 screen, smaller on narrower ones.
  static float FitScale(float safeWidth, float safeHeight);
  // The main events of the finished shows since the last P4V, newest first; the P4V's alone
  // when the newest finished show is the P4V.
  static std::vector<const Segment*> MainEvents(const ShowList& shows);
  // The blood feuds played most in the last five shows (at most three, each played at least once).
  static std::vector<std::shared_ptr<BaseCard>> LatestFeuds(const PlayerController& player);

  std::string TypeName() const override { return "UIReminder"; }

 protected:
  void Start() override { Fill(); }

 private:
  std::vector<Title> Titles(bool singles) const;
  void ShowSingle(Title title);
  void ShowTeam(Title title);
  void ClearLists();
};

}  // namespace tuvex
