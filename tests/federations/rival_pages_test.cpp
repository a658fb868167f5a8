// A rival's News pages drawn on the screen itself: the Manage page's gates and texts, the title
// pages' holders and listed challengers (fillers included), and which headline pages the
// stepping skips.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/show/Show.h"
#include "federations/UIActivity.h"
#include "federations/federation_fixture.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/ShellArt.h"

namespace tuvex::test {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Each test sets the rival world by hand, opens the News screen through Rival(), then has Draw()
// put up one page and reads the labels. The world is one object shared by the whole process, so it
// is reset both before and after every test; otherwise a holder or feud set here would leak into
// the next one.
class RivalPagesTest : public FederationTest {
 protected:
  void SetUp() override {
    FederationTest::SetUp();
    ShellArt::Register();
    CardArt::Register();
    RivalWorld::Instance() = RivalWorld{};
  }
  void TearDown() override {
    RivalWorld::Instance() = RivalWorld{};
    FederationTest::TearDown();
  }
  // The News screen on rival slot 1 with the world as the test sets it (never drawn anew).
  UIActivity* Rival() {
    // Set before the screen opens, so the holders and headline items a test wrote are kept. The
    // flag doesn't stop the dealing of characters on the first showing, so a test that needs an
    // empty pool must clear charNumbers after this call.
    RivalWorld::Instance().isFedGenerated = true;
    controller->Open(ScreenType::News);
    Frames(2);
    auto* news = controller->GetScreen(ScreenType::News)->GetComponent<UIActivity>();
    news->SwitchFedOne();
    return news;
  }
  // Goes straight to a page without the stepping, so a page that Forward() would pass over can be
  // asked too. PageFed() takes no argument and works from currentPage, which must therefore be set
  // first; its false means the page has nothing to show.
  static bool Draw(UIActivity* news, int32_t page) {
    news->currentPage = page;
    news->Clean();
    return news->PageFed();
  }
  // Rivals are numbered from 1 on the screen and in Acronym() and GenericName(), but from 0 in
  // otherFeds: this is rival 1.
  static OtherFed& Fed() { return RivalWorld::Instance().otherFeds[0]; }
  // Owns catalogue wrestlers (in catalogue order) until the player has n.
  void OwnUntil(std::size_t n) {
    for (const auto& [id, w] : DataLoader::Instance().wrestlers) {
      // The size is checked before each purchase, so the count stops exactly at n whatever the
      // player held at the start. Nothing is ever taken away, so a test must call this with
      // growing numbers.
      if (player->GetWrestlers().size() >= n) break;
      if (!player->GetWrestlerCard(id)) Own({id});
    }
    ASSERT_EQ(player->GetWrestlers().size(), n);
  }
  void PlayedShow(bool finished) {
    auto show = std::make_shared<Show>();
    show->showFinished = finished;
    player->MyShows().push_back(show);
  }
  static std::string Text(const platform::Ref<platform::UILabel>& label) { return label.Get() ? label->Text() : "<none>"; }
  static bool Interactable(platform::GameObject* group, const std::string& name) {
    platform::GameObject* child = group->FindChild(name);
    // A child that isn't found counts as not interactable; the cases that expect true are what
    // prove the names right.
    return child && child->GetComponent<platform::UIButton>()->Interactable();
  }
};

TEST_F(RivalPagesTest, TheManagePageGatesTrainingOnFiftyWrestlersAndTradesOnAPlayedShow) {
  struct Case {
    std::size_t wrestlers;
    bool played;
    bool claim;
    std::string roster;
    bool train;
    std::string result;
  };
  const std::string acronym = UIActivity::Acronym(1);
  ASSERT_FALSE(acronym.empty());
  // The cases build on one another with the same player, so their order matters. By the second one
  // the shows are unfinished, finished, unfinished: one finished show anywhere in the list is
  // enough, though the newest is still being booked.
  const std::vector<Case> cases{
      {49, false, false, "<color=#FFD700>50 Wrestlers</color> required to use!       View ZEV Show Results!", false,
       "View " + acronym + " Show Results!"},
      {50, true, true, "Send to train for one year!         View ZEV Show Results!", true,
       "View " + acronym + " Show Results to Claim Power!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrestlers);
    OwnUntil(c.wrestlers);
    if (c.played) PlayedShow(true);
    PlayedShow(false);  // the week being booked does not count
    Store().SetBool("CanRedeemPower", c.claim);
    UIActivity* news = Rival();
    ASSERT_TRUE(Draw(news, 0));
    EXPECT_EQ(Text(news->top), "Manage");
    // The body is a run of 22 blanks, not an empty text.
    EXPECT_EQ(Text(news->description), std::string(22, ' '));
    EXPECT_EQ(Text(news->rosterLabel), c.roster);
    EXPECT_EQ(news->rosterMargin, c.train ? -9 : -22);
    EXPECT_EQ(Text(news->resultLabel), c.result);
    EXPECT_EQ(Text(news->listLabel), "Acquire wrestlers from " + acronym + "!   Ship Out wrestlers to " + acronym + "!");
    EXPECT_EQ(Interactable(news->buttonSend.Get(), "Train"), c.train);
    EXPECT_EQ(news->newsEdge.front()->GetGameObject()->Parent()->ActiveSelf(), c.claim);
    EXPECT_EQ(Interactable(news->buttonRoster.Get(), "Acquire"), c.played);
    EXPECT_EQ(Interactable(news->buttonRoster.Get(), "ShipOut"), c.played);
    // Locked entries stay visible at half alpha; the lock itself is the button's interactable
    // flag, checked just above.
    EXPECT_FLOAT_EQ(news->listLabel->GetColor().a, c.played ? 1.0f : 0.5f);
    EXPECT_FLOAT_EQ(news->resultLabel->GetColor().a, c.played ? 1.0f : 0.5f);
    for (const auto* group : {&news->buttonSend, &news->buttonResult, &news->buttonRoster})
      EXPECT_TRUE((*group)->ActiveInHierarchy());
    // A title page hides the Manage buttons again.
    ASSERT_TRUE(Draw(news, 1));
    EXPECT_FALSE(news->buttonRoster->ActiveSelf());
    // Leaving the screen makes the next case open it again with its own roster size and stored
    // claim flag.
    controller->OpenPrevious();
    Frames(2);
  }
}

TEST_F(RivalPagesTest, ARivalWithEveryCharacterBoughtStillListsItsTwentyFillers) {
  // The pool has two sources, the dealt characters and the drafted cards. With both emptied only
  // the fillers are left: fifteen men and five ladies.
  Fed().charNumbers.clear();
  player->Fed1DraftCards().clear();
  const UIActivity::WrestlerList roster = UIActivity::RivalRoster(1);
  ASSERT_EQ(roster.size(), 20u);
  int32_t men = 0;
  for (const auto& w : roster) {
    EXPECT_GE(w->id, DataLoader::NONAME_ID);
    EXPECT_FALSE(w->name.empty()) << w->id;
    if (w->gender) {
      ++men;
      // The offset from NONAME_ID decides a man's weight: offset 8 is still a heavyweight at 230,
      // offset 9 is the first at 200.
      EXPECT_EQ(w->characterWeight, w->id - DataLoader::NONAME_ID <= 8 ? 230 : 200) << w->id;
    }
  }
  EXPECT_EQ(men, 15);
}

TEST_F(RivalPagesTest, AFillerHolderIsNeverListedAsHisOwnChallenger) {
  UIActivity* news = Rival();  // its first showing deals the characters: cleared after it
  Fed().charNumbers.clear();
  player->Fed1DraftCards().clear();
  // The second field marks a filler, so the 3 is an index into the rival's generic names and not a
  // card id.
  Fed().champs[0] = {3, true};  // filler 3, a heavyweight, holds the world title
  Fed().champs[5] = {2, true};
  ASSERT_TRUE(Draw(news, 1));
  const std::string holder = RivalWorld::GenericName(true, 1, 3);
  EXPECT_EQ(Text(news->wnames), holder);
  const std::string rows = Text(news->description);
  EXPECT_EQ(rows.find(holder), std::string::npos) << rows;
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '.'), 5) << "five heavyweight fillers listed:\n" << rows;
  // Finding filler 0 shows that the holder is missing because he was left out, not because the
  // list is empty.
  EXPECT_NE(rows.find(RivalWorld::GenericName(true, 1, 0)), std::string::npos) << rows;
  EXPECT_EQ(rows.find(RivalWorld::GenericName(true, 1, 9)), std::string::npos) << "fillers from 9 are light";
  EXPECT_EQ(Text(news->header), UIActivity::Acronym(1) + " WORLD\nCHAMPION");
  // The ladies' page lists the other four ladies.
  ASSERT_TRUE(Draw(news, 4));
  const std::string ladies = Text(news->description);
  EXPECT_EQ(ladies.find(RivalWorld::GenericName(false, 1, 2)), std::string::npos);
  EXPECT_EQ(std::count(ladies.begin(), ladies.end(), '.'), 3) << ladies;
  // Eleven lines have ten line breaks between them.
  EXPECT_GE(std::count(ladies.begin(), ladies.end(), '\n'), 10) << "padded to eleven lines";
}

TEST_F(RivalPagesTest, TheHeadlinePagesAreSkippedWithoutTheirItemAndPageNineAlways) {
  UIActivity* news = Rival();
  // In a fresh world feud, couple and shop are all unset, which empties pages 7, 8 and 10.
  for (int32_t page : {7, 8, 9, 10}) EXPECT_FALSE(Draw(news, page)) << page;
  for (int32_t page : {0, 1, 2, 3, 4, 5, 6, 11, 12}) EXPECT_TRUE(Draw(news, page)) << page;
  // A feud and a couple of two pool men, as the world would draw them.
  const auto pair = [](int32_t id, CardType type) {
    auto card = std::make_shared<FlavorBaseCard>();
    card->id = id;
    card->cardType = type;
    card->name = "Pair " + std::to_string(id);
    card->unlockRequirements.CardA = std::to_string(EXTRA_MEN);
    card->unlockRequirements.CardB = std::to_string(EXTRA_MEN + 1);
    DataLoader::Instance().flavors.Add(id, card);
    return id;
  };
  Fed().feud = pair(99001, CardType::BLOOD_FEUD);
  // Set by hand, the couple may be two men, which GenerateCouple() would not pick; the page shows
  // whatever pair the card names.
  Fed().couple = pair(99002, CardType::TAG_TEAM);
  // The shop item is a wrestler's card id, with 0 for none; the first catalogue entry is simply
  // one that exists.
  Fed().shop = DataLoader::Instance().wrestlers.begin()->first;
  for (int32_t page : {7, 8, 10}) EXPECT_TRUE(Draw(news, page)) << page;
  EXPECT_FALSE(Draw(news, 9));
  ASSERT_TRUE(Draw(news, 8));
  EXPECT_EQ(Text(news->description), "Pool Man 10 and Pool Man 11 have come together to form Pair 99002!");
  ASSERT_TRUE(Draw(news, 10));
  EXPECT_EQ(Text(news->header), "RUMOR!");
  EXPECT_NE(Text(news->description).find(" might be leaving " + UIActivity::Acronym(1) + "!"), std::string::npos);
  // Stepping from the skit page wraps to Manage; from Manage back it lands on the skit.
  news->currentPage = 12;
  // The pages run from 0 to 12, so a step past either end comes out at the other.
  news->Forward();
  EXPECT_EQ(news->currentPage, 0);
  news->Backward();
  EXPECT_EQ(news->currentPage, 12);
  // With no wrestler leaving, page 10 is empty again, so the step from 8 tries 9 and 10 in vain
  // and stops at 11.
  Fed().shop = 0;
  news->currentPage = 8;
  news->Forward();
  EXPECT_EQ(news->currentPage, 11) << "9 and an empty 10 are stepped over";
}

TEST_F(RivalPagesTest, TheMicAndSkitHeadlinesNameTheirWrestlerAndTheRival) {
  Fed().mic = {4, true};
  Fed().micLabel = 1;
  Fed().skitLabel = 9;  // outside the table: the last entry
  // A real wrestler this time: false makes the first field a card id, so his name comes from the
  // catalogue, while the filler on the mic gets his from GenericName().
  Fed().skit = {DataLoader::Instance().wrestlers.begin()->first, false};
  UIActivity* news = Rival();
  ASSERT_TRUE(Draw(news, 11));
  EXPECT_EQ(Text(news->header), "OUTRAGEOUS!");
  EXPECT_EQ(Text(news->description),
            RivalWorld::GenericName(true, 1, 4) + " trashed talked the entire " + UIActivity::Acronym(1) + " roster!");
  ASSERT_TRUE(Draw(news, 12));
  EXPECT_EQ(Text(news->header), "SHOCKING TURN!");
  EXPECT_EQ(Text(news->description), DataLoader::Instance().wrestlers.begin()->second->name + " has gone from Good to Bad! " +
                                         UIActivity::Acronym(1) + " fans are livid!");
}

}  // namespace
}  // namespace tuvex::test
