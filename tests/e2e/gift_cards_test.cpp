// An inbox message's card gifts end to end, in the game executable against the test's own
// tuvex-server: the server's operator posts a message with three cards (a wrestler, a tag team
// and a faction feud the career does not hold), a stored career is entered by CONTINUE, the
// inbox is opened from the currency bar and the message tapped; its pop-up's OK shows the gifts
// in the collection, each revealing itself as it comes on, and the career holds them afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "player/PlayerController.h"
#include "support/card_picking.h"
#include "support/played_month.h"
#include "support/pixels.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
const std::string POPUP = "Canvas/SafeArea/PopUp";
const std::string HEADER = "Three cards from the office";

class GiftCardsEndToEndTest : public PlayedMonthFixture {
 protected:
  GiftCardsEndToEndTest() : PlayedMonthFixture("G:5858", "58") {}
  fs::path Store() const { return home.Path() / "game/store.sqlite"; }
};

TEST_F(GiftCardsEndToEndTest, AMessagesCardGiftsAreRevealedInTheCollectionAndKept) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  // Cards the new career does not hold: the first unowned wrestler, tag team and faction feud.
  std::vector<int32_t> gifts;
  ChangeStoredCareer(Store(), [&](PlayerController& player) {
    const DataLoader& l = DataLoader::Instance();
    for (const auto& [id, card] : l.wrestlers)
      if (card && card->cardType == CardType::WRESTLER && !player.IsOwned(id)) {
        gifts.push_back(id);
        break;
      }
    for (const CardType kind : {CardType::TAG_TEAM, CardType::FACTION_FEUD})
      for (const auto& [id, card] : l.flavors)
        if (card && card->cardType == kind && card->regVersion == 0 && !player.IsOwned(id)) {
          gifts.push_back(id);
          break;
        }
  });
  ASSERT_EQ(gifts.size(), 3u) << "the catalogue holds a wrestler, a tag team and a feud to give";
  std::string cards;
  for (int32_t id : gifts) cards += (cards.empty() ? "" : ",") + std::to_string(id);
  ASSERT_TRUE(server.Operator({"inbox", "add", "--header", HEADER, "--message",
                               "Keep up the good work! These three are yours.", "--cards", cards}));

  const std::string mail = "Canvas/SafeArea/Inbox/List/Viewport/Content/Mail0";
  const std::string script =
      Continue(false) + "tap Canvas/SafeArea/HUD/Inbox\nframes 2\nassert-screen Inbox\n"
      "assert-text " + mail + "/Header " + HEADER + "\n"
      "tap " + mail + "\nframes 2\n"
      "assert-active " + POPUP + "\n"
      "assert-text-contains " + POPUP + "/Box/Message These three are yours.\n"
      "screenshot " + Shot("gift_message") + "\n"
      "tap " + POPUP + "/Box/OK\nframes 2\n"
      "assert-inactive " + POPUP + "\n"
      "assert-screen CardView\n"
      "advance 0.8\n"
      "screenshot " + Shot("gift_revealing") + "\n"
      "advance 4\n"
      "screenshot " + Shot("gift_revealed") + "\n"
      // The last gift, brought to the middle, has revealed itself too.
      "drag " + std::string(CardPicking::CAROUSEL) + " -" + std::to_string(static_cast<int>(2 * UICards::CELL)) +
      " 0 2\nadvance 1\nscreenshot " + Shot("gift_last") + "\n";
  ASSERT_FALSE(RunGame(script, "gifts").empty());

  ChangeStoredCareer(Store(), [&](PlayerController& player) {
    for (int32_t id : gifts) EXPECT_TRUE(player.IsOwned(id)) << "gift " << id << " is kept";
  });
  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"gift_message", "gift_revealing", "gift_revealed", "gift_last"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
