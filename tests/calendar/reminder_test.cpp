// The federation overview: the fit to the safe area, the short title names, stepping through the
// singles and team titles, the main events since the last P4V, the feuds of the last five shows
// with their headings, the brand switch's refill, and leaving.
#include "calendar/UIReminder.h"
#include "calendar/champ_fixture.h"
#include "calendar/fed_logos.h"
#include "data/seams/CardViewSeam.h"
#include "data/seams/UIResultDisplaySeam.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/FedLogoPainter.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFedImage.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

using Title = Segment::TitleMatchType;
using SegmentType = Segment::SegmentType;

// Each segment's id is its position in the show. A feud other than 0 is put beside wrestler 101 in
// the first segment, so a show without segments carries no feud.
std::shared_ptr<Show> MadeShow(bool finished, bool p4v, std::vector<SegmentType> types, int32_t feud = 0) {
  auto show = std::make_shared<Show>();
  show->showFinished = finished;
  show->isP4V = p4v;
  for (std::size_t i = 0; i < types.size(); ++i) {
    Segment segment;
    segment.id = static_cast<int32_t>(i);
    segment.segmentType = types[i];
    if (feud != 0 && i == 0) segment.cardIDs = {101, feud};
    show->segments.push_back(segment);
  }
  return show;
}

platform::GameObject* RectObject(const std::string& name, platform::GameObject* parent) {
  return platform::RectTransform::Create(name, parent)->GetGameObject();
}

// Places the overview on a bare calendar object, with champions already assigned and loaded. The
// two seams that draw results and cards are replaced by functions that record what they were asked
// for, so tests can check the order of placing.
class ReminderTest : public ChampTest {
 protected:
  void SetUp() override {
    ChampTest::SetUp();
    // The result panels and the card fronts of the features beside the calendar, as plain objects.
    UIResultDisplaySeam::place.Register([this](const Segment& segment, platform::GameObject* parent) {
      // Plays the part of a segment type without a result panel. The cast gives both returns the
      // same type, which the lambda's deduced return type requires.
      if (segment.segmentType == SegmentType::BATTLE_ROYAL_20) return static_cast<platform::GameObject*>(nullptr);
      placedEvents.push_back(segment.id);
      return RectObject("Event" + std::to_string(segment.id), parent);
    });
    CardViewSeam::place.Register([this](const std::shared_ptr<BaseCard>& card, platform::GameObject* parent) {
      placedFeuds.push_back(card->id);
      return RectObject("Feud" + std::to_string(card->id), parent);
    });
    // The order matters: the belts must be chosen before holders are assigned to them, and the
    // holders saved before LoadChampions reads them into the map the overview steps through.
    Own({101, 102, 103, 104, 105, 106, 201, 202, 203});
    player->SetChampOneType(Title::CRUISERWEIGHT);
    player->SetChampTwoType(Title::TAGLADIES);
    UIChampSelect::AssignInitialChamps(*player);
    player->LoadChampions();
    calendar = RectObject("Calendar", engine->FindPath("Canvas/SafeArea"));
    platform::RectTransform::Of(calendar)->Stretch();
  }
  void TearDown() override {
    // The registered functions hold a pointer to this fixture, so they must be taken out before it
    // is destroyed.
    UIResultDisplaySeam::place.Unregister();
    CardViewSeam::place.Unregister();
    ChampTest::TearDown();
  }

  UIReminder* PlaceReminder(bool twoBrands = false) {
    UIReminder::Place(calendar, twoBrands);
    Frames(1);
    // Looks the overview up by name, so a test that places a second one has to close the first and
    // let a frame pass.
    platform::GameObject* root = calendar->FindChild("Reminder");
    return root ? root->GetComponent<UIReminder>() : nullptr;
  }
  int Children(const platform::Ref<platform::RectTransform>& holder) const {
    return holder->GetGameObject()->ChildCount();
  }

  platform::GameObject* calendar = nullptr;
  std::vector<int32_t> placedEvents;
  std::vector<int32_t> placedFeuds;
};

TEST_F(ReminderTest, FitsTheSafeAreaAndNamesEachTitleShortly) {
  // At 1080 by 1920 the overview has its full size. A taller area shrinks it, to 0.9 at 1080 by
  // 2400, and a wider one does not enlarge it.
  EXPECT_FLOAT_EQ(UIReminder::FitScale(1080, 1920), 1);
  EXPECT_FLOAT_EQ(UIReminder::FitScale(1080, 2400), 0.9f);
  EXPECT_FLOAT_EQ(UIReminder::FitScale(1440, 1920), 1) << "never above 1";
  const std::pair<Title, const char*> names[] = {{Title::TAG, "Tag Team"},
                                                 {Title::CONTINENTAL, "TV"},
                                                 {Title::WORLD, "World"},
                                                 {Title::CRUISERWEIGHT, "Cruiser"},
                                                 {Title::LADIES, "Ladies"},
                                                 {Title::TAGLADIES, "Ladies Tag"},
                                                 {Title::HARDCORE, "Hardcore"},
                                                 {Title::UNISEX, "Unisex"},
                                                 {Title::TECHNICAL, "Technical"},
                                                 {Title::POWER, "Couple"},
                                                 {Title::TAGTV, "TV Tag"},
                                                 {Title::TAGTVLADIES, "Ladies TV Tag"},
                                                 {Title::TAGTRIOS, "Trios"},
                                                 {Title::TAGLADIESTRIOS, "Ladies Trios"},
                                                 {Title::TAG2, ""},
                                                 {Title::NONE, ""}};
  // TAG2 and NONE come out empty, since neither is a title with a name of its own here.
  for (const auto& [title, name] : names) EXPECT_EQ(UIReminder::GetShortTitle(title), name);

  // Set before the overview is placed, which then takes its scale from the area it finds.
  platform::Screen::SetSafeArea({0, 0, 1080, 2400});
  UIReminder* reminder = PlaceReminder();
  ASSERT_NE(reminder, nullptr);
  EXPECT_FLOAT_EQ(reminder->fit->LocalScale().x, 0.9f);
}

// Four singles titles and two team titles are held, each group with its own position. Four steps
// to the right therefore end where they began, and a step to the left from the first title wraps
// round to the last.
TEST_F(ReminderTest, ArrowsCycleTheSinglesAndTheTeamTitlesInTheMapsOrder) {
  UIReminder* reminder = PlaceReminder();
  ASSERT_NE(reminder, nullptr);
  EXPECT_EQ(reminder->singleLabel->Text(), "World");
  EXPECT_EQ(reminder->teamLabel->Text(), "Tag Team");
  std::vector<std::string> singles;
  for (int i = 0; i < 4; ++i) {
    reminder->SwitchSingle(true);
    singles.push_back(reminder->singleLabel->Text());
  }
  EXPECT_EQ(singles, (std::vector<std::string>{"TV", "Ladies", "Cruiser", "World"}));
  reminder->SwitchSingle(false);
  EXPECT_EQ(reminder->singleLabel->Text(), "Cruiser") << "left from World";
  reminder->SwitchTeam(true);
  EXPECT_EQ(reminder->teamLabel->Text(), "Ladies Tag");
  reminder->SwitchTeam(true);
  EXPECT_EQ(reminder->teamLabel->Text(), "Tag Team");
  // With only two team titles, a step in either direction reaches the other one.
  reminder->SwitchTeam(false);
  EXPECT_EQ(reminder->teamLabel->Text(), "Ladies Tag");
  EXPECT_TRUE(reminder->team[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(reminder->team[2]->GetGameObject()->ActiveSelf()) << "a pair shows two heads";
}

// The main event is a show's last segment, which is why the weekly shows yield their TAG_MATCH and
// the P4V its MATCH3. The walk goes back from the newest finished show and stops before the last
// P4V, which is listed only when it is itself the newest.
TEST_F(ReminderTest, MainEventsRunBackToTheLastPayPerView) {
  const auto W = [](bool finished = true) {
    return MadeShow(finished, false, {SegmentType::MATCH, SegmentType::TAG_MATCH});
  };
  const auto P = [] { return MadeShow(true, true, {SegmentType::MATCH, SegmentType::MATCH3}); };
  struct Case {
    ShowList shows;
    std::vector<SegmentType> events;
    const char* why;
  } cases[] = {
      {{W(), W(), W(), P()}, {SegmentType::MATCH3}, "the newest finished show is the P4V"},
      {{W(), W(), W(), P(), W(), W(false)}, {SegmentType::TAG_MATCH}, "after the first weekly show"},
      {{P(), W(), W(), W()},
       {SegmentType::TAG_MATCH, SegmentType::TAG_MATCH, SegmentType::TAG_MATCH},
       "after the third weekly show"},
      {{W(false), std::make_shared<Show>(), nullptr}, {}, "nothing finished"},
      {{W(), MadeShow(true, false, {})}, {SegmentType::TAG_MATCH}, "a finished show without segments is skipped"},
  };
  for (const auto& c : cases) {
    std::vector<SegmentType> got;
    // The result points into the segments of the shows given, so the list must outlive it.
    for (const Segment* segment : UIReminder::MainEvents(c.shows)) got.push_back(segment->segmentType);
    EXPECT_EQ(got, c.events) << c.why;
  }
  ShowList three{P(), W(), W(), W()};
  EXPECT_EQ(UIReminder::MainEvents(three).front(), &three[3]->segments.back()) << "newest first";
}

// Three rounds on one player: a single event and feud, more of both than one, and none of either.
// Each round replaces the player's shows and places a new overview.
TEST_F(ReminderTest, TheHeadingsFollowHowManyEventsAndFeudsWerePlaced) {
  Own({700, 701, 702, 703});
  auto& shows = player->MyShows();
  shows = {MadeShow(true, true, {SegmentType::MATCH}, 700)};
  UIReminder* one = PlaceReminder();
  EXPECT_EQ(Children(one->container), 1);
  EXPECT_EQ(one->eventLabel->Text(), UIReminder::LAST_EVENT);
  EXPECT_EQ(one->feudLabel->Text(), UIReminder::ONE_FEUD) << "one feud played, three not";
  one->Close();
  Frames(1);

  // Feud 702 is in two shows and the other three in one each. Three cards are placed: 702 first by
  // its count, then 700 and 701 in the order they were owned, which leaves 703 out.
  shows = {MadeShow(true, false, {SegmentType::MATCH}, 700), MadeShow(true, false, {SegmentType::MATCH}, 701),
           MadeShow(true, false, {SegmentType::MATCH}, 702), MadeShow(true, false, {SegmentType::MATCH}, 703),
           MadeShow(true, false, {SegmentType::MATCH}, 702)};
  // The first overview has already recorded feud 700 here, and it would stand in front of the list
  // being checked.
  placedFeuds.clear();
  UIReminder* four = PlaceReminder();
  EXPECT_EQ(Children(four->container), 5);
  EXPECT_EQ(four->eventLabel->Text(), UIReminder::EVENTS);
  EXPECT_EQ(placedFeuds, (std::vector<int32_t>{702, 700, 701})) << "most played first, then the collection's order";
  EXPECT_EQ(four->feudLabel->Text(), UIReminder::FEUDS);
  four->Close();
  Frames(1);

  // The registered function returns null for this type, so the container stays empty and the log
  // says why. The show has no feud either, which gives the heading for none.
  shows = {MadeShow(true, false, {SegmentType::BATTLE_ROYAL_20})};
  UIReminder* none = PlaceReminder();
  EXPECT_EQ(Children(none->container), 0) << "a segment type without a template is skipped";
  EXPECT_TRUE(LogContains("no result panel for segment type"));
  EXPECT_EQ(none->feudLabel->Text(), UIReminder::NO_FEUDS);
}

TEST_F(ReminderTest, ABrandSwitchRecoloursTheLogosAndRefillsAtOnce) {
  Own({700});
  player->SFed() = PlayerController::SecondFed{};
  player->SFed()->init = true;
  player->SetIsSecondActive(true);
  player->MyShows() = {MadeShow(true, false, {SegmentType::MATCH}, 700),
                       MadeShow(true, false, {SegmentType::MATCH}, 700)};
  UIReminder* reminder = PlaceReminder(true);
  ASSERT_NE(reminder, nullptr);
  ASSERT_EQ(Children(reminder->container), 2);
  // Brand 0 is already shown, so this call must change nothing, not even the managed brand.
  reminder->UpdateFed(0);
  EXPECT_FALSE(player->IsSecondFed()) << "the brand already shown: nothing happens";
  reminder->UpdateFed(1);
  EXPECT_TRUE(player->IsSecondFed());
  EXPECT_EQ(reminder->findex, 1);
  const auto frame = [](const platform::Ref<UIFedImage>& logo) {
    // The highlight is on the frame, which is the logo's parent, and not on the logo's own layers.
    return logo->GetGameObject()->Parent()->GetComponent<platform::UIImage>()->GetColor();
  };
  EXPECT_EQ(frame(reminder->fedTwo), reminder->gold);
  EXPECT_NE(frame(reminder->fedOne), reminder->gold);
  // The second brand has no shows of its own: the old displays are gone, none is added.
  EXPECT_EQ(Children(reminder->container), 0);
  EXPECT_EQ(reminder->feudLabel->Text(), UIReminder::NO_FEUDS);
}

TEST_F(ReminderTest, TheBrandLogosShowBothFederationsInTheirSchemes) {
  const FederationLogos table;
  // The two brands differ in both federation and scheme, so logos with their values swapped or
  // shared would be noticed.
  player->SetFederation(2);
  player->SetColorScheme(3);
  player->SetSecondFederation(1);
  player->SFed() = PlayerController::SecondFed{};
  player->SFed()->init = true;
  player->SFed()->color = 0;
  player->SetIsSecondActive(true);
  UIReminder* reminder = PlaceReminder(true);
  ASSERT_NE(reminder, nullptr);
  // The argument asks for inactive objects too, so a hidden extra logo would also be counted. The
  // main brand's logo comes first.
  const auto logos = reminder->GetGameObject()->GetComponentsInChildren<UIFedImage>(true);
  ASSERT_EQ(logos.size(), 2u) << "one logo per brand, each in its frame";
  const struct { int32_t fed, scheme; } expected[] = {{2, 3}, {1, 0}};
  for (std::size_t i = 0; i < logos.size(); ++i) {
    EXPECT_EQ(logos[i]->Fed(), expected[i].fed) << "logo " << i;
    EXPECT_EQ(logos[i]->Colr(), expected[i].scheme) << "logo " << i;
    platform::UIImage* layer = logos[i]->spriteA.Get();
    ASSERT_NE(layer, nullptr);
    // Without this check, two sprites that both failed to load would compare equal below.
    ASSERT_NE(layer->GetSprite(), nullptr);
    EXPECT_EQ(layer->GetSprite(), platform::Sprite::Load(FedLogoPainter::Key(expected[i].fed, 0)));
    EXPECT_EQ(layer->GetColor(), UIFedImage::LayerColors(expected[i].fed, expected[i].scheme, true)[0]) << i;
  }
}

TEST_F(ReminderTest, CloseAndOpenUIRemoveThePopUp) {
  UIReminder* reminder = PlaceReminder();
  // The screen is given by its name. Opening it must take the overview away as well, just as Close
  // does.
  reminder->OpenUI("Roster");
  Frames(1);
  EXPECT_EQ(Current(), ScreenType::Roster);
  EXPECT_EQ(calendar->FindChild("Reminder"), nullptr);
  reminder = PlaceReminder();
  reminder->Close();
  Frames(1);
  EXPECT_EQ(calendar->FindChild("Reminder"), nullptr);
}

TEST_F(ReminderTest, AHolderSlotWithoutACardShowsAnEmptyHead) {
  // Emptied after SetUp has loaded the champions and before the overview reads them. The slot
  // itself remains, so this is a holder without a card and not a title without slots.
  player->champions.Find(Title::WORLD)->front() = nullptr;
  UIReminder* reminder = PlaceReminder();
  // The head is still drawn, but faintly, at an alpha of 0.2.
  EXPECT_EQ(reminder->single->GetColor().a, 0.2f);
  EXPECT_TRUE(LogContains("WORLD has a holder slot without a card"));
}

// The overview as the calendar shows it after a month's shows, with plain stand-ins for the result
// panels and feud card fronts drawn by the features beside the calendar; checked against its
// reference screenshot.
TEST_F(ReminderTest, TheOverviewOverTheDimmedCalendar) {
  // Must stay alive until the picture is taken, as its destructor puts the previous federation
  // table back.
  const FederationLogos table;
  const auto panel = [](platform::GameObject* parent, const std::string& text, platform::Vector2 size) {
    platform::UIImage* box = ShellWidgets::Box(parent, "Panel", ShellWidgets::PanelColor());
    auto* layout = box->GetGameObject()->AddComponent<platform::LayoutElement>();
    layout->SetPreferredWidth(size.x);
    layout->SetPreferredHeight(size.y);
    platform::UILabel* label = ShellWidgets::Body(box->GetGameObject(), "Label", text, 40);
    ShellWidgets::Inset(platform::RectTransform::Of(label->GetGameObject()), 10, 10, 10, 10);
    return box->GetGameObject();
  };
  UIResultDisplaySeam::place.Register([panel](const Segment& segment, platform::GameObject* parent) {
    return panel(parent, "Main event of show " + std::to_string(segment.id), {0, 70});
  });
  CardViewSeam::place.Register([panel](const std::shared_ptr<BaseCard>& card, platform::GameObject* parent) {
    return panel(parent, card->Name(), {260, 220});
  });
  Own({700, 701});
  player->SFed() = PlayerController::SecondFed{};
  player->SFed()->init = true;
  // Each brand's logo in its own scheme.
  player->SetFederation(0);
  player->SetColorScheme(1);
  player->SetSecondFederation(2);
  player->SFed()->color = 3;
  player->SetIsSecondActive(true);
  auto& shows = player->MyShows();
  // The P4V is the oldest show, so the two weekly ones after it supply the events. Feud 700 was
  // played twice and 701 once, so 700 comes first.
  shows = {MadeShow(true, true, {SegmentType::MATCH}, 700), MadeShow(true, false, {SegmentType::MATCH}, 701),
           MadeShow(true, false, {SegmentType::TAG_MATCH}, 700)};
  for (std::size_t i = 0; i < shows.size(); ++i) shows[i]->segments.back().id = static_cast<int32_t>(i + 1);
  controller->Open(ScreenType::MainCalendar);
  Frames(1);
  // Placed on the real calendar screen and not on the fixture's bare object, since the calendar
  // behind it is part of the picture.
  UIReminder::Place(controller->GetScreen(ScreenType::MainCalendar)->GetGameObject(), true);
  TempDir dir;
  const auto shot = dir.Path() / "overview.png";
  ASSERT_EQ(Run("advance 1\nscreenshot " + shot.string() + "\n"), 0) << output.str();
  // The variable counts as set whatever its value, even an empty one, because only its presence is
  // tested.
  ExpectLikeReference(shot, std::filesystem::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens/ref_champ_overview.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
