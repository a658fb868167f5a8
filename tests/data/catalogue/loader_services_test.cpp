// The content loader's small services: the start-up version compare, the id predicates, the two
// permanent discounts, the tip pop-up and the finisher table.
#include "support/catalogue_fixture.h"

#include <string>
#include <vector>

#include "data/cards/MatchCardCollection.h"
#include "data/seams/UIPopUpSeam.h"
#include "platform/system/KeyValueStore.h"

namespace {

using namespace tuvex;
using test::CatalogueTest;

class LoaderServicesTest : public CatalogueTest {};

// Every row asks whether the first string calls for an update over the second. "1.4.10" against
// "1.4.9" shows that parts are compared as numbers, since as text "10" would sort before "9". For
// "1.x.3" against "1.9.2" the first parts tie, the x pair is passed over and 3 against 2 decides.
TEST_F(LoaderServicesTest, VersionCompareStopsAtTheFirstPartThatDiffers) {
  struct Case {
    const char* server;
    const char* app;
    bool newer;
  };
  const Case cases[] = {
      {"1.4.2", "1.4.2", false},
      {"1.5", "1.4.9", true},
      // A client ahead of the server is never sent to the update screen.
      {"1.5", "2.0", false},
      {"1.4.10", "1.4.9", true},
      {"1.4.2", "1.4.3", false},
      // A part only one side has decides nothing.
      {"1.4.2.7", "1.4.2", false},
      {"1.4", "1.4.2", false},
      // A part that is not a number is skipped; the next one is judged.
      {"1.x.3", "1.9.2", true},
      {"1.5", "1.b", false},
      {" 1.5\n", "1.4", true},
      {"", "1.4", false},
      {"null", "1.4", false},
      {"2", "1.9.9", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DataLoader::IsNewerVersion(c.server, c.app), c.newer) << c.server << " against " << c.app;
}

TEST_F(LoaderServicesTest, IdPredicates) {
  // The loop runs past both ends of 228 to 250, so it checks the two edges as well as the five
  // gaps inside the range.
  for (int id = 220; id <= 260; ++id) {
    const bool withAnimation = id >= 228 && id <= 250 && id != 235 && id != 237 && id != 239 && id != 240 && id != 243;
    EXPECT_EQ(DataLoader::CheckMatch(id), withAnimation) << id;
  }
  EXPECT_FALSE(DataLoader::CheckMatch(235));
  EXPECT_TRUE(DataLoader::CheckMatch(236));
  EXPECT_FALSE(DataLoader::CheckMatch(251));
  // 291 and 297 lie just outside the accepted ids and 292 and 296 just inside, so a bound moved by
  // one at either end fails here.
  for (int id : {291, 297, 0}) EXPECT_FALSE(DataLoader::CheckMinMaxIDs(id)) << id;
  for (int id : {292, 294, 296}) EXPECT_TRUE(DataLoader::CheckMinMaxIDs(id)) << id;
}

TEST_F(LoaderServicesTest, MatchDiscountAppliesOncePerRunOnceItsCodeIsRedeemed) {
  files["matches.xml"] = test::DataSet(test::MatchCard(226, "Standard Match", "", 0));
  auto& loader = DataLoader::Instance();
  loader.matches = *MatchCardCollection::Load(files["matches.xml"], false);
  // Find gives a pointer to the stored card pointer, hence the two stars. The reference reaches
  // the card the loader itself holds, so a later change by UpdateMatchCheats shows through it.
  auto& match = **loader.matches.Find(226);
  match.costToPlay = 1000;

  // Without the flag nothing changes, and a later call may still apply it.
  loader.UpdateMatchCheats();
  EXPECT_EQ(match.costToPlay, 1000);
  EXPECT_FALSE(loader.matchChanged);

  platform::KeyValueStore::Instance().SetBool("UsedInternalCheatPEBBLEHOLSTER", true);
  loader.UpdateMatchCheats();
  EXPECT_EQ(match.costToPlay, 900);
  EXPECT_TRUE(loader.matchChanged);
  // If the discount compounded, this second call would bring 900 down to 810.
  loader.UpdateMatchCheats();
  EXPECT_EQ(match.costToPlay, 900);

  // Rounded up: 999 * 0.9 = 899.1.
  DataLoader fresh;
  // A second loader has its own matchChanged, so the redeemed flag takes effect again although the
  // shared loader has already used it.
  fresh.matches = *MatchCardCollection::Load(files["matches.xml"], false);
  (**fresh.matches.Find(226)).costToPlay = 999;
  fresh.UpdateMatchCheats();
  EXPECT_EQ((**fresh.matches.Find(226)).costToPlay, 900);
}

TEST_F(LoaderServicesTest, VenueDiscountHasItsOwnFlag) {
  auto& loader = DataLoader::Instance();
  auto venue = std::make_shared<VenueBaseCard>();
  venue->id = 276;
  venue->costToPlay = 150;
  loader.venues.Add(276, venue);
  // The match card's flag alone must leave the rent at 150.
  platform::KeyValueStore::Instance().SetBool("UsedInternalCheatPEBBLEHOLSTER", true);
  loader.UpdateVenueCheats();
  EXPECT_EQ(venue->costToPlay, 150);
  platform::KeyValueStore::Instance().SetBool("UsedInternalCheatFROSTPINE", true);
  loader.UpdateVenueCheats();
  loader.UpdateVenueCheats();
  // One discount takes 150 to 135. The second call finds venueChanged set and must not cut the
  // rent again.
  EXPECT_EQ(venue->costToPlay, 135);
  EXPECT_TRUE(loader.venueChanged);

  // Venues loaded afresh carry printed rents and take the discount once more.
  files["venues.xml"] = test::DataSet(test::VenueCard(276, "Larkfield Coliseum", "NAC", "Large", 3));
  loader.LoadCatalogue();
  ASSERT_NE(loader.venues.Find(276), nullptr);
  // Copied before the next call, because the discount overwrites costToPlay in place.
  const int32_t printed = (**loader.venues.Find(276)).costToPlay;
  EXPECT_FALSE(loader.venueChanged);
  loader.UpdateVenueCheats();
  EXPECT_EQ((**loader.venues.Find(276)).costToPlay, VenueBaseCard::DiscountedRent(printed));
}

TEST_F(LoaderServicesTest, TipPopUpShowsOnlyALoadedTip) {
  std::vector<std::string> shown;
  // The message arrives as a view, so it is copied into a string of its own. The callback holds a
  // reference to the local list and therefore has to be unregistered before the test returns.
  UIPopUpSeam::showMessage.Register([&](std::string_view message) { shown.emplace_back(message); });
  auto& loader = DataLoader::Instance();
  loader.OpenNYK(0);
  loader.nyks = {"Tip one", "Tip two"};
  loader.OpenNYK(1);
  // With two tips loaded, index 2 is the first one past the end.
  loader.OpenNYK(2);
  loader.OpenNYK(-1);
  UIPopUpSeam::showMessage.Unregister();
  EXPECT_EQ(shown, (std::vector<std::string>{"Tip two"}));
}

TEST_F(LoaderServicesTest, FinisherTableKeepsTheFirstNumberOfEachName) {
  auto& loader = DataLoader::Instance();
  // The second "Quarry Slam" row must not replace 1 with 3, and the rows with no comma or with x
  // for a number are dropped without ending the load.
  loader.finishersText = "Quarry Slam,1\nVelvet Hammer,14\nQuarry Slam,3\nno number here\nLantern Dive,x\nGull Swoop,7";
  loader.LoadFinishers();
  const std::map<std::string, int32_t, std::less<>> expected{
      {"Quarry Slam", 1}, {"Velvet Hammer", 14}, {"Gull Swoop", 7}};
  EXPECT_EQ(loader.finishers, expected);
}

}  // namespace
