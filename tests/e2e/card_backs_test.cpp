// Every kind's card back end to end, in the game executable against the test's own tuvex-server:
// a new career (given one card of each kind a new career does not own yet, as the shops and
// bookings would have left it) enters the calendar by CONTINUE and opens CARDS; the main wheel is
// tapped on box by box, and on each kind's listing the centred card is turned to its back,
// pictured, and turned to its front again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "support/card_picking.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

// A box of the collection's main wheel, the back its listing's first card turns to, and the
// picture's name.
struct KindBox {
  int box;
  const char* back;
  const char* shot;
};

// In the wheel's order, so that each box is one tap on from the one before.
const std::vector<KindBox> KINDS{
    {1, "CardViewBackWrestler", "card_back_wrestler"}, {4, "CardViewBackFeud", "card_back_faction_feud"},
    {5, "CardViewBackBlood", "card_back_blood_feud"},  {6, "CardViewBackManager", "card_back_event"},
    {7, "CardViewBackFlavor", "card_back_tag_team"},   {8, "CardViewBackMicSpot", "card_back_mic_spot"},
    {9, "CardViewBackSkit", "card_back_skit"},         {10, "CardViewBackMatch", "card_back_match"},
    {11, "CardViewBackVenue", "card_back_venue"},      {12, "CardViewBackSponsor", "card_back_sponsor"},
    {13, "CardViewBackMerch", "card_back_merch"},      {14, "XFCardViewBack", "card_back_xfactor"},
};

// The first catalogue card of each id range a new career may own nothing of: a tag team, a
// faction feud, a blood feud, an ordinary sponsor, a merch card and an X-factor (a card owned
// already is passed over).
const std::vector<std::pair<int32_t, int32_t>> MISSING_RANGES{{640, 659}, {670, 688},   {720, 730},
                                                              {252, 270}, {1260, 1349}, {808, 816}};

class CardBacksEndToEndTest : public PlayedMonthFixture {
 protected:
  CardBacksEndToEndTest() : PlayedMonthFixture("G:8181", "81") {}

  // Gives the stored career the first catalogue card of each missing range; answers how many
  // ranges had one.
  int GiveMissingKinds() {
    int given = 0;
    ChangeStoredCareer(home.Path() / "game/store.sqlite", [&](PlayerController& player) {
      for (const auto& [first, last] : MISSING_RANGES)
        for (int32_t id = first; id <= last; ++id)
          if (auto card = DataLoader::Instance().GetCard(id)) {
            player.AddCard(card);
            ++given;
            break;
          }
      player.SaveMyCards();
    });
    return given;
  }
};

TEST_F(CardBacksEndToEndTest, EachKindsCardTurnsToItsOwnBackInTheCollection) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  ASSERT_EQ(GiveMissingKinds(), static_cast<int>(MISSING_RANGES.size())) << "the catalogue lacks a kind";

  const std::string screen = CardPicking::SCREEN;
  const std::string wheel = screen + "/TopPanel/FilterGroup/FilterPanel";
  std::string script = Continue(false) + "tap " + std::string(CALENDAR) +
                       "Cards\nframes 2\nassert-screen CardView\nadvance 1\nassert-inactive " + CardPicking::SELECT +
                       "\n";
  int at = 0;
  for (const KindBox& kind : KINDS) {
    for (; at < kind.box; ++at) script += "tap " + wheel + "\nadvance 0.4\n";
    script += "advance 1\nassert-inactive " + screen + "/NotHave\n" + "tap " + CardPicking::CAROUSEL +
              "\nadvance 1.5\nscreenshot " + Shot(kind.shot) + "\ndump-tree " + CardPicking::CAROUSEL + "\n" + "tap " +
              CardPicking::CAROUSEL + "\nadvance 1.5\n";
  }
  const std::string output = RunGame(script, "backs");
  ASSERT_FALSE(output.empty());
  EXPECT_EQ(output.find("no back is made for card kind"), std::string::npos);

  const std::vector<ObjectDump> dumps = ObjectDump::All(output, CardPicking::CAROUSEL);
  ASSERT_EQ(dumps.size(), KINDS.size());
  for (std::size_t k = 0; k < KINDS.size(); ++k) {
    std::vector<std::string> shown;
    for (int i = 0; i < dumps[k].Size(); ++i)
      if (dumps[k].Active(i) && dumps[k].Has(i, "CardViewBack")) shown.push_back(dumps[k].Path(i));
    ASSERT_EQ(shown.size(), 1u) << KINDS[k].shot << ": one card shows its back";
    bool right = false;
    for (int i = 0; i < dumps[k].Size(); ++i) right = right || (dumps[k].Active(i) && dumps[k].Has(i, KINDS[k].back));
    EXPECT_TRUE(right) << KINDS[k].shot << ": the turned card shows " << KINDS[k].back << ", not " << shown[0];
  }

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const KindBox& kind : KINDS)
    ExpectLikeReference(Shot(kind.shot), SCREENS_DIR / ("ref_" + std::string(kind.shot) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
