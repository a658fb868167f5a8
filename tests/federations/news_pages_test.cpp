// The News screen's pages of the player's own federation: the title pages with their contender
// rows, fresh talent and the injury report, drawn on the screen itself.
#include "data/cards/FlavorBaseCard.h"
#include "data/show/Show.h"
#include "federations/UIActivity.h"
#include "federations/federation_fixture.h"
#include "platform/assets/Sprite.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/UIRuntime.h"
#include "support/pixels.h"
#include "support/temp_dir.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellArt.h"
#include "shell/kit/PickerOwners.h"
#include "shell/kit/ScreenBuilder.h"

namespace tuvex::test {
namespace {

using TitleMatchType = Segment::TitleMatchType;

// Builds a show that counts as played. The segments are taken by value and moved in, so a test can
// pass the same segment to several shows.
std::shared_ptr<Show> Finished(std::vector<Segment> segments) {
  auto show = std::make_shared<Show>();
  show->segments = std::move(segments);
  show->showFinished = true;
  return show;
}

// A one against one match with a clear result: the winner stands in team 1 and in winnerIDs, the
// loser only in team 2. The second place in cardIDs is 0 here; the feud test puts its feud card's
// id there.
Segment Win(int32_t winner, int32_t loser) {
  Segment seg;
  seg.segmentType = Segment::SegmentType::MATCH;
  seg.team1IDs = {winner};
  seg.team2IDs = {loser};
  seg.winnerIDs = {winner};
  seg.cardIDs = {226, 0};
  return seg;
}

// Base for the page tests. Most set up the roster, the title holder and the shows first, then open
// the screen and draw single pages by number, without paging through the others.
class NewsPagesTest : public FederationTest {
 protected:
  // The base set-up comes first because it loads the catalogue and starts the player. The rival
  // world is a single shared object, so it is replaced by an empty one before each test.
  void SetUp() override {
    FederationTest::SetUp();
    // The pictures are drawn afresh: an earlier test may have asked for them before any art was
    // registered and left that answer in the cache.
    platform::Sprite::ClearCache();
    ShellArt::Register();
    CardArt::Register();
    RivalWorld::Instance() = RivalWorld{};
  }
  // The rival world is emptied again here, so a world drawn by a test does not reach whichever
  // test runs next.
  void TearDown() override {
    RivalWorld::Instance() = RivalWorld{};
    FederationTest::TearDown();
  }
  // Writes the champion straight into the store under the key that PlayerController builds,
  // without playing a match. No check is made on the id, which lets a test store a vacant title or
  // an unknown wrestler.
  void Holder(TitleMatchType title, int32_t id) {
    platform::KeyValueStore::Instance().SetInt(PlayerController::ChampionKey("", title, 0), id);
  }
  UIActivity* News() {
    Open(ScreenType::News);
    return Screen<UIActivity>(ScreenType::News);
  }
  // Draws one page afresh; false when it had nothing to show.
  static bool Draw(UIActivity* news, int32_t page) {
    // Clean runs before Page so that rows and texts of the page drawn before cannot pass for this
    // one's. The result is Page's own answer, which is also how empty pages are recognised.
    news->currentPage = page;
    news->Clean();
    return news->Page();
  }
  static std::string Row(UIActivity* news, std::size_t i) {
    // A missing label and a hidden one both give "<hidden>", so a test can compare a row with one
    // string and needs no null check.
    platform::UILabel* label = news->contenderList[i].Get();
    return label && label->GetGameObject()->ActiveInHierarchy() ? label->Text() : std::string("<hidden>");
  }
  // Gives the player's own card, so a test that changes its weight or injury changes what the News
  // screen reads.
  std::shared_ptr<WrestlerBaseCard> Owned(int32_t id) { return player->GetWrestlerCard(id); }
  // The screen as drawn now, checked against its reference picture.
  void ExpectPicture(const std::string& name) {
    // The frames let the page settle before it is drawn. The surface belongs to this helper, which
    // frees it once the PNG is written to the test's temporary directory. Setting
    // TUVEX_UPDATE_SCREEN_REFS, to any value, asks the comparison to update the reference.
    Frames(2);
    SDL_Surface* drawn = platform::UIRuntime::Get().RenderToSurface();
    ASSERT_NE(drawn, nullptr);
    const std::filesystem::path shot = shots.Path() / (name + ".png");
    IMG_SavePNG(drawn, shot.string().c_str());
    SDL_FreeSurface(drawn);
    const std::filesystem::path refs = std::filesystem::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
    ExpectLikeReference(shot, refs / ("ref_" + name + ".png"), std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr,
                        "TUVEX_UPDATE_SCREEN_REFS");
  }
  TempDir shots;
};

TEST_F(NewsPagesTest, WithNoFinishedShowATitlePageShowsTheHolderAloneOverTenLineBreaks) {
  // Two men are owned but no show is played: owning a wrestler is not enough to make him a
  // contender, so the first row stays hidden.
  Own({EXTRA_MEN, EXTRA_MEN + 1});
  Holder(TitleMatchType::WORLD, EXTRA_MEN);
  UIActivity* news = News();
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(news->currentPage, 0) << "the own view opens on the World page";
  EXPECT_EQ(news->header->Text(), "WORLD\nCHAMPION");
  EXPECT_EQ(news->wnames->Text(), "Pool Man 10");
  EXPECT_EQ(news->pages->Text(), "1/6");
  EXPECT_EQ(news->description->Text(), std::string(10, '\n'));
  EXPECT_TRUE(news->description->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(Row(news, 0), "<hidden>");
}

TEST_F(NewsPagesTest, ContenderRowsArePaddedToElevenLinesOnlyWhenShort) {
  // The names follow the ids: 700 is Pool Man 10, 701 is Pool Man 11 and so on. The roster is
  // larger than the list needs, so the rows come from the results and not from who is owned.
  std::vector<int32_t> men;
  for (int32_t i = 0; i < 12; ++i) men.push_back(EXTRA_MEN + i);
  Own(men);
  Holder(TitleMatchType::WORLD, EXTRA_MEN);
  // Four winners over the holder's own character would be five names; the holder is never listed.
  player->MyShows() = {Finished({Win(EXTRA_MEN + 1, EXTRA_MEN), Win(EXTRA_MEN + 2, EXTRA_MEN)}),
                       Finished({Win(EXTRA_MEN + 3, EXTRA_MEN + 4)})};
  UIActivity* news = News();
  ASSERT_TRUE(Draw(news, 0));
  // The first two shows give four rows: the winners 11, 12 and 13, then 14, who is listed although
  // he lost. The holder, Pool Man 10, lost twice and is left out.
  EXPECT_EQ(Row(news, 0), "\t<color=#FFE178>1.</color> Pool Man 11\n");
  // The last row ends with its own line break plus the three added ones: 11 lines less 8 pieces.
  EXPECT_EQ(Row(news, 3), "\t<color=#FFE178>4.</color> Pool Man 14\n\n\n\n") << "8 pieces: 3 line breaks appended";
  EXPECT_EQ(Row(news, 4), "<hidden>");
  // This show brings in Pool Man 15 and Pool Man 16, so the list grows from four rows to six. The
  // screen is already open, so LoadMyShows has to run before the page is drawn again.
  player->MyShows().push_back(Finished({Win(EXTRA_MEN + 5, EXTRA_MEN + 6)}));
  news->LoadMyShows();
  ASSERT_TRUE(Draw(news, 0));
  EXPECT_EQ(Row(news, 4).find("\n\n"), std::string::npos) << "five rows give 10 pieces: nothing appended";
  EXPECT_NE(Row(news, 5), "<hidden>");
}

TEST_F(NewsPagesTest, AVacantOrUnknownHolderShowsNoHolderButStillListsTheContenders) {
  Own({EXTRA_MEN, EXTRA_MEN + 1});
  player->MyShows() = {Finished({Win(EXTRA_MEN, EXTRA_MEN + 1)})};
  // 0 stands for a vacant title and 4242 is in no catalogue; both must take the same path. Pool
  // Man 10 won the only match and is listed first, since there is no champion to leave out.
  for (const int32_t holder : {0, 4242}) {
    Holder(TitleMatchType::WORLD, holder);
    UIActivity* news = News();
    ASSERT_TRUE(Draw(news, 0)) << holder;
    EXPECT_FALSE(news->head1->GetGameObject()->ActiveInHierarchy()) << holder;
    EXPECT_EQ(news->wnames->Text(), "") << holder;
    EXPECT_EQ(Row(news, 0), "\t<color=#FFE178>1.</color> Pool Man 10\n") << holder;
    EXPECT_NE(Row(news, 1), "<hidden>") << "with no holder nobody is left out";
    EXPECT_TRUE(LogContains("has no holder in the catalogue"));
    // Leaving for the main screen makes the next pass open News anew with the other holder.
    controller->Open(ScreenType::Main);
    Frames(1);
  }
}

TEST_F(NewsPagesTest, TheTvPageThinsAtMostTwoHeavierAndTwoLighterMen) {
  // Seven men: 700 holds the title, 701 to 703 keep the catalogue weight of 230, and 704 to 706
  // are set to 190 on the player's own cards.
  std::vector<int32_t> men;
  for (int32_t i = 0; i < 7; ++i) men.push_back(EXTRA_MEN + i);
  Own(men);
  for (int32_t i = 4; i < 7; ++i) Owned(EXTRA_MEN + i)->characterWeight = 190;
  Holder(TitleMatchType::CONTINENTAL, EXTRA_MEN);
  // Heavy 1..3 each beat light 4..6: the heavy men score 10, the light ones keep 5.
  player->MyShows() = {Finished({Win(EXTRA_MEN + 1, EXTRA_MEN + 4), Win(EXTRA_MEN + 2, EXTRA_MEN + 5),
                                 Win(EXTRA_MEN + 3, EXTRA_MEN + 6)})};
  UIActivity* news = News();
  ASSERT_TRUE(Draw(news, 1));
  EXPECT_EQ(news->header->Text(), "TV\nCHAMPION");
  // Six contenders shrink to two. Two heavy men, 701 and 702, and two light ones, 704 and 705, are
  // taken out, which leaves 703 (Pool Man 13) ahead of 706 (Pool Man 16) on score.
  EXPECT_NE(Row(news, 0).find("Pool Man 13"), std::string::npos) << Row(news, 0);
  EXPECT_NE(Row(news, 1).find("Pool Man 16"), std::string::npos) << Row(news, 1);
  EXPECT_EQ(Row(news, 2), "<hidden>");
}

TEST_F(NewsPagesTest, FreshTalentShowsTheLastThreeAndSkipsWhatIsNotThere) {
  // The player starts with wrestlers of his own. They are removed so that the two added next are
  // the whole roster and the newest ones are known.
  for (const auto& starter : player->GetWrestlers()) player->RemoveCard(starter->id);
  Own({EXTRA_MEN, EXTRA_MEN + 1});
  ASSERT_EQ(player->GetWrestlers().size(), 2u);
  UIActivity* news = News();
  // Pages 12, 13 and 14 count back from the latest arrival: 701 was added last, so page 12 shows
  // Pool Man 11 and page 13 shows Pool Man 10.
  ASSERT_TRUE(Draw(news, 12));
  EXPECT_EQ(news->description->Text(), "Pool Man 11 has joined the fed!");
  EXPECT_EQ(news->pages->Text(), "1/3");
  ASSERT_TRUE(Draw(news, 13));
  EXPECT_EQ(news->description->Text(), "Pool Man 10 has joined the fed!");
  EXPECT_FALSE(Draw(news, 14)) << "two wrestlers: no third newest";
  news->currentPage = 13;
  // Forward does not stop on a page with nothing to show; it goes on until one has content and
  // comes round to 0.
  news->Forward();
  EXPECT_EQ(news->currentPage, 0) << "no riser, feud or injury: the next page with content is the World page";
}

TEST_F(NewsPagesTest, TheInjuryReportListsEachInjuredCharacterOnceWithItsDuration) {
  // The last two ids are versions of one character. Both are injured, but only the first gets a
  // line.
  Own({EXTRA_MEN, EXTRA_MEN + 1, EXTRA_MEN + 2, THREE_VERSIONS, THREE_VERSIONS + 1});
  struct Case {
    int32_t id, type, duration;
  };
  // The cases cover the wording: 1 gives "show" and more gives "shows", while type -3 matches no
  // injury and leaves its place in the sentence empty.
  for (const Case c : {Case{EXTRA_MEN, 5, 3}, Case{EXTRA_MEN + 2, 40, 1}, Case{THREE_VERSIONS, -3, 2},
                       Case{THREE_VERSIONS + 1, 2, 2}}) {
    auto w = Owned(c.id);
    w->injured = true;
    w->injureType = c.type;
    w->injureDuration = c.duration;
  }
  UIActivity* news = News();
  ASSERT_TRUE(Draw(news, 15));
  EXPECT_EQ(news->header->Text(), "Injury Report!");
  EXPECT_EQ(news->injured->Text(),
            "<b>Pool Man 10</b> has a busted knee and will be out for <b>3</b> shows!\n\n"
            "<b>Pool Man 12</b> has a busted wrist and will be out for <b>1</b> show!\n\n"
            "<b>Triple Vantor</b> has a  and will be out for <b>2</b> shows!\n\n");
  ExpectPicture("news_injury");
  // Only the injured flag is cleared; type and duration keep their values. The page must go by the
  // flag alone and then has nothing to show.
  for (const Case c : {Case{EXTRA_MEN, 0, 0}, Case{EXTRA_MEN + 2, 0, 0}, Case{THREE_VERSIONS, 0, 0},
                       Case{THREE_VERSIONS + 1, 0, 0}})
    Owned(c.id)->injured = false;
  EXPECT_FALSE(Draw(news, 15));
}

TEST_F(NewsPagesTest, ARivalLogoTintsTheScreenInItsSchemeAndDrawsTheRivalWorldOnce) {
  // The player's scheme is stored before the screen opens, because the rivals get the schemes he
  // does not use: with 2 taken, 0, 1 and 3 remain.
  platform::KeyValueStore::Instance().SetInt("ColorScheme", 2);
  UIActivity* news = News();
  EXPECT_EQ(news->otherColors, (std::vector<int32_t>{0, 1, 3}));
  // Opening the screen draws no rival world; the first switch to a rival does, and saves its
  // champions under FedChams2.
  EXPECT_FALSE(RivalWorld::Instance().isFedGenerated);
  news->SwitchFedThree();
  EXPECT_EQ(RivalWorld::Instance().currentFed, 3);
  EXPECT_TRUE(RivalWorld::Instance().isFedGenerated);
  EXPECT_TRUE(platform::KeyValueStore::Instance().HasKey("FedChams2"));
  const Look* look = Look::Instance();
  ASSERT_NE(look, nullptr);
  // The third rival has scheme 3, the last of the three left over, and the whole screen is tinted
  // in it at 35 percent opacity.
  EXPECT_EQ(news->tint->GetColor(), look->schemeA[3].WithAlpha(0.35f));
  // Each logo's rim is its own federation's scheme: the player's 2, the rivals' 0, 1 and 3.
  const std::array<int32_t, 4> rims{2, 0, 1, 3};
  for (std::size_t k = 0; k < rims.size(); ++k) {
    ASSERT_NE(news->rostersOutline[k].Get(), nullptr) << k;
    EXPECT_EQ(news->rostersOutline[k]->GetColor(), look->schemeA[static_cast<std::size_t>(rims[k])]) << k;
  }
  // Gold marks the logo being viewed. Frame 0 is the player's own, so it must lose the gold here
  // and get it back after SwitchMyFed.
  EXPECT_EQ(news->fedFrames[3]->GetColor(), Look::NOTICE_GOLD);
  EXPECT_NE(news->fedFrames[0]->GetColor(), Look::NOTICE_GOLD);
  // The saved text is compared before and after visiting another rival: a second draw would be
  // likely to change it.
  const std::string stored = platform::KeyValueStore::Instance().GetString("FedChams2", "");
  news->SwitchFedOne();
  EXPECT_EQ(platform::KeyValueStore::Instance().GetString("FedChams2", ""), stored) << "no second draw";
  news->SwitchMyFed();
  EXPECT_EQ(RivalWorld::Instance().currentFed, 0);
  EXPECT_EQ(news->fedFrames[0]->GetColor(), Look::NOTICE_GOLD);
}

TEST_F(NewsPagesTest, AFeudNotPlayedInTheLastFiveShowsIsNeverReported) {
  // The feud's id is used three times: as the catalogue key, on the player's card and in the
  // booked segment. They must agree for the match to count as part of the feud.
  constexpr int32_t BLOOD = 720;
  auto feud = std::make_shared<FlavorBaseCard>();
  feud->id = BLOOD;
  feud->cardType = CardType::BLOOD_FEUD;
  // The two rivals are stored as text, so the ids are converted; both men are owned below.
  feud->unlockRequirements.CardA = std::to_string(EXTRA_MEN);
  feud->unlockRequirements.CardB = std::to_string(EXTRA_MEN + 1);
  DataLoader::Instance().flavors.Add(BLOOD, feud);
  Own({EXTRA_MEN, EXTRA_MEN + 1});
  player->AddCard(std::make_shared<FlavorBaseCard>(*feud), true);
  ASSERT_EQ(player->GetCardType(CardType::BLOOD_FEUD).size(), 1u);
  Segment booked = Win(EXTRA_MEN, EXTRA_MEN + 1);
  booked.cardIDs = {226, BLOOD};
  // The feud match comes first and five empty shows follow, so it is the sixth from the end, just
  // outside the five that count.
  player->MyShows() = {Finished({booked})};
  for (int i = 0; i < 5; ++i) player->MyShows().push_back(Finished({}));
  UIActivity* news = News();
  for (int32_t page : {9, 10, 11}) EXPECT_FALSE(Draw(news, page)) << page;
  for (int32_t page : {6, 7, 8}) EXPECT_FALSE(Draw(news, page)) << "no riser without results " << page;
  // Playing the feud again puts it in the newest show. Page 9 then has content, while page 10, the
  // second feud, stays empty.
  player->MyShows().push_back(Finished({booked}));
  news->LoadMyShows();
  EXPECT_TRUE(Draw(news, 9));
  EXPECT_EQ(news->header->Text(), "HOTTEST FEUDS!");
  EXPECT_TRUE(news->bnrs->ActiveInHierarchy());
  EXPECT_TRUE(news->bannersOne[0]->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(news->bannersOne[1]->GetGameObject()->ActiveInHierarchy());
  ExpectPicture("news_feud");
  EXPECT_FALSE(Draw(news, 10)) << "one feud only";
}

// A match setup screen as far as the News screen sees it: two pickers (slots 2 and 3) whose
// lists the test fills, and the picks they hand over.
class FakeMatchSetup : public Panel, public SegmentSetupOwner {
 public:
  // Each pick is kept as the picker's index and the card's id, in the order received. A null card
  // is kept as -1, so clearing a slot would still be seen.
  std::vector<std::pair<int32_t, int32_t>> picks;
  void UpdateOption(int32_t index, std::shared_ptr<BaseCard> card) override {
    picks.push_back({index, card ? card->id : -1});
  }
  void CheckUnlocks() override {}
  std::string TypeName() const override { return "FakeMatchSetup"; }
};

// Adds a match setup screen to the scene, so a booking can be followed from the setup to the News
// page and back.
class NewsBookingTest : public NewsPagesTest {
 protected:
  // The base call registers the federation screens, News among them, and must stay. The setup
  // screen is added beside them, with each picker's optionIndex equal to its slot number; that
  // index comes back in the recorded pick.
  void BeforeScene(MainScene& s) override {
    NewsPagesTest::BeforeScene(s);
    s.Screens().Register(ScreenType::MatchSetup, [](platform::GameObject* parent) -> Panel* {
      ScreenBuilder builder(parent, "MatchSetup");
      for (int32_t slot : {2, 3}) {
        platform::GameObject* child = platform::UIFactory::Rect("Slot" + std::to_string(slot), builder.Root(), {10, 10})->GetGameObject();
        auto* picker = child->AddComponent<UISelector>();
        picker->optionIndex = slot;
        picker->selectorType = SelectorType::None;
      }
      return builder.Screen<FakeMatchSetup>(ScreenType::MatchSetup);
    });
  }
  // Finds a picker by the object name given at registration. The setup screen must have been
  // opened first, as the test does.
  UISelector* Picker(int32_t slot) {
    return engine->FindPath("Canvas/SafeArea/MatchSetup/Slot" + std::to_string(slot))->GetComponent<UISelector>();
  }
};

TEST_F(NewsBookingTest, TheContenderRequestOpensTheTitlePageWithBookButtonsThatFillThePicker) {
  Own({EXTRA_MEN, EXTRA_MEN + 1, EXTRA_MEN + 2});
  Holder(TitleMatchType::WORLD, EXTRA_MEN);
  player->MyShows() = {Finished({Win(EXTRA_MEN + 1, EXTRA_MEN + 2)})};
  // The setup is opened first so that its pickers exist. Picker 2 then offers only 702, which
  // makes the other contender, 701, ineligible.
  Open(ScreenType::MatchSetup);
  Picker(2)->cards = {player->GetCard(EXTRA_MEN + 2)};
  BookingSession::ContenderRequest request;
  request.selector = 2;
  request.page = 0;
  // The request has to be in place before News opens, since the screen takes it on opening and
  // clears it.
  BookingSession::Instance().contender = request;
  UIActivity* news = News();
  ASSERT_TRUE(news->InBooking());
  EXPECT_FALSE(BookingSession::Instance().contender.has_value()) << "the request is taken once";
  EXPECT_EQ(news->currentPage, 0) << "the page the setup asked for";
  EXPECT_EQ(news->header->Text(), "WORLD\nCHAMPION");
  EXPECT_TRUE(news->reminder->ActiveInHierarchy());
  platform::UIButton* first = news->contenderButton[0].Get();
  platform::UIButton* second = news->contenderButton[1].Get();
  ASSERT_TRUE(first->GetGameObject()->ActiveInHierarchy());
  // Each button's object is named after its wrestler's id. Both contenders keep a button, but the
  // one missing from the picker's list is locked and reads "Ineligible".
  EXPECT_EQ(first->GetGameObject()->Name(), std::to_string(EXTRA_MEN + 1));
  EXPECT_FALSE(first->Interactable()) << "not in the picker's list";
  EXPECT_EQ(first->GetGameObject()->GetComponentInChildren<platform::UILabel>()->Text(), "Ineligible");
  EXPECT_EQ(second->GetGameObject()->Name(), std::to_string(EXTRA_MEN + 2));
  EXPECT_TRUE(second->Interactable());
  EXPECT_EQ(second->GetGameObject()->GetComponentInChildren<platform::UILabel>()->Text(), "Book");
  ExpectPicture("news_booking");
  // One click does three things: it returns to the setup, hands card 702 to picker 2 exactly once,
  // and ends booking mode.
  second->Click();
  Frames(2);
  EXPECT_EQ(Current(), ScreenType::MatchSetup);
  auto* setup = Screen<FakeMatchSetup>(ScreenType::MatchSetup);
  EXPECT_EQ(setup->picks, (std::vector<std::pair<int32_t, int32_t>>{{2, EXTRA_MEN + 2}}));

  // The pick ends booking mode: opened from the calendar afterwards, the page has no Book buttons.
  EXPECT_FALSE(news->InBooking());
  ASSERT_TRUE(Draw(news, 0));
  EXPECT_FALSE(news->contenderButton[0]->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(news->reminder->ActiveInHierarchy());
}

}  // namespace
}  // namespace tuvex::test
