// The main menu: which controls show, Continue, New Game and New Game+.
#include "shell/screens/UIMain.h"

#include <gtest/gtest.h>

#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "online/StartupSteps.h"
#include "platform/system/KeyValueStore.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

// Presses the main menu's handlers directly and checks what they leave in the key-value store, the
// player, the current screen and the log. A test seeds the store and player first, then opens the
// menu, then calls OnNewButton or OnContinue. The tutorial switch in the fakes and the stored
// IsGameStarted flag decide which controls show, and the stored progress decides whether New Game
// wipes everything, keeps the collection or asks first. SetUp fetches the menu from the controller
// the base fixture provides, so the base must run first; if its assertion fails, GoogleTest skips
// the test body.
class UIMainTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    menu = controller->GetScreen(ScreenType::Main)->GetComponent<UIMain>();
    ASSERT_NE(menu, nullptr);
  }
  platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
  void ShowMenu() {
    controller->Open(ScreenType::Main);
    Frames();
  }
  // A null object counts as hidden. ActiveSelf reads the object's own switch, which matters
  // because VisibleControls calls ShowControls without opening the menu.
  bool Visible(platform::GameObject* object) const { return object && object->ActiveSelf(); }
  bool ContinueShown() const { return Visible(menu->continueButton->GetGameObject()); }
  bool NewGameShown() const { return Visible(menu->newGame.Get()); }
  bool PlusShown() const { return Visible(menu->newGamePlus.Get()); }

  UIMain* menu = nullptr;
  // The menu's asks to start play: the shell's tests build no game root, so each one is the
  // root's line saying it is not there.
  static int Inits() {
    // The count covers all the recent log lines, not those since the last press. A second press
    // that expects 1 again therefore proves it asked for nothing new.
    int count = 0;
    for (const auto& line : platform::RecentLogLines())
      if (line.find("GameController.Init: there is no game root") != std::string::npos) ++count;
    return count;
  }
};

TEST_F(UIMainTest, VisibleControls) {
  struct Case {
    bool tutorial, started, continueShown, newShown;
  };
  // Continue shows just when a career is started and no tutorial runs; in the other three
  // combinations New Game takes its place. The last row shows the tutorial winning over a started
  // career.
  const Case cases[] = {
      {true, false, false, true},   // first start: the tutorial runs
      {false, false, false, true},  // tutorial done, no career yet
      {false, true, true, false},   // a running career
      {true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tutorial " << c.tutorial << " started " << c.started);
    fakes->tutorial = c.tutorial;
    Store().SetBool("IsGameStarted", c.started);
    menu->ShowControls();
    EXPECT_EQ(ContinueShown(), c.continueShown);
    EXPECT_EQ(NewGameShown(), c.newShown);
    // New Game+ has no column of its own: it shows exactly where New Game does not, alongside
    // Continue.
    EXPECT_EQ(PlusShown(), !c.newShown);
  }
}

TEST_F(UIMainTest, FirstStartNewGameWipesTheStoreButTheContentHash) {
  fakes->tutorial = true;
  Store().SetString("Hash128data", "abc123");
  Store().SetInt("MyVantorShows", 4);
  Store().SetBool("Music", false);
  // An odd amount, so that the 20000 expected below shows the cash is set outright and not added
  // to what was there.
  player->SetCash(555);
  ShowMenu();
  ASSERT_TRUE(NewGameShown());
  menu->OnNewButton();
  EXPECT_EQ(Store().GetString("Hash128data"), "abc123");
  EXPECT_FALSE(Store().HasKey("MyVantorShows"));
  EXPECT_FALSE(Store().HasKey("Music"));
  // The fallback of -1 tells a stored 0 from a missing key. The false fallbacks on the two flags
  // below do the same for true.
  EXPECT_EQ(Store().GetInt("FavoriteSortOption", -1), 0);
  EXPECT_TRUE(Store().GetBool("IsAngle", false));
  EXPECT_TRUE(Store().GetBool("IsNewDraft", false));
  EXPECT_EQ(player->Cash(), 20000);
  EXPECT_EQ(player->Tokens(), 1);
  EXPECT_EQ(player->Gimmicks(), 1);
  EXPECT_EQ(player->Federation(), -1);
  EXPECT_TRUE(player->IsNewDraft());
  EXPECT_EQ(Inits(), 1);
  // The press also locks the HUD, so its buttons cannot be used after play has been asked for.
  for (auto& button : HUDController::Instance()->buttons) EXPECT_FALSE(button->IsInteractable());
}

// A cloud copy still owed to this device holds back uploads; New Game's wipe must not lift that
// hold, or the fresh career would be uploaded over the newer save on the server.
TEST_F(UIMainTest, NewGameKeepsAnOwedCloudRestore) {
  fakes->tutorial = true;
  const std::string pending(GameController::RESTORE_PENDING);
  // The store carries over between the passes, so the unflagged pass must come first: the flag set
  // in the second one survives the wipe and would spoil a pass that expects it absent.
  for (const bool owed : {false, true}) {
    SCOPED_TRACE(owed);
    if (owed) Store().SetBool(pending, true);
    ShowMenu();
    ASSERT_TRUE(NewGameShown());
    menu->OnNewButton();
    // Comparing with owed checks both directions: the wipe keeps a flag that was there and does
    // not create one that was not.
    EXPECT_EQ(Store().HasKey(pending), owed);
    EXPECT_EQ(GameController::IsRestorePending(), owed);
  }
}

// A first career while no tutorial runs: New Game's wipe and amounts, the starter cards, then the
// set-up from the federation choice. A later New Game keeps what the first one gave.
TEST_F(UIMainTest, FirstStartWithoutTheTutorialGivesTheStartingCareer) {
  // Both singletons are replaced with fresh ones so that nothing loaded or stepped through by an
  // earlier test carries over. The catalogue is then loaded, since the starter cards are looked
  // for among the owned cards below.
  DataLoader::Instance() = DataLoader{};
  StartupSteps::Instance() = StartupSteps{};
  DataLoader::SetCatalogueSource(nullptr);
  ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
  fakes->tutorial = false;
  Store().SetString("Hash128data", "abc123");
  Store().SetInt("MyVantorShows", 4);
  Store().SetBool("Music", false);
  player->SetCash(555);
  player->SetTokens(0);
  player->SetGimmicks(0);
  ShowMenu();
  ASSERT_TRUE(NewGameShown());
  menu->OnNewButton();
  EXPECT_EQ(Store().GetString("Hash128data"), "abc123");
  EXPECT_FALSE(Store().HasKey("MyVantorShows"));
  EXPECT_FALSE(Store().HasKey("Music"));
  EXPECT_EQ(Store().GetInt("FavoriteSortOption", -1), 0);
  EXPECT_EQ(player->Cash(), 20000);
  EXPECT_EQ(player->Tokens(), 1);
  EXPECT_EQ(player->Gimmicks(), 1);
  EXPECT_EQ(Inits(), 1);
  // The collection in memory and the stored MyCardsCount must agree on 40, otherwise the count
  // kept in the store would not match what the player holds.
  EXPECT_EQ(player->MyOwnedCards().size(), 40u);
  for (const int32_t id : PlayerController::FIRST_CARDS) EXPECT_TRUE(player->IsOwned(id)) << id;
  EXPECT_EQ(Store().GetInt("MyCardsCount", 0), 40);
  // Set although no tutorial ran. The New Game+ test seeds this same key to reach the path that
  // keeps the player's cash.
  EXPECT_TRUE(Store().GetBool("IsTutorialComplete", false));
  // The career's set-up begins where the tutorial would hand over.
  EXPECT_EQ(Current(), ScreenType::FedSelect);
  EXPECT_EQ(player->StartYear(), 1980);
  EXPECT_EQ(player->ChampOneType(), Segment::TitleMatchType::NONE);
  EXPECT_TRUE(Store().GetBool("IsNewDraft", false));

  // 777 differs from both the starting 20000 and the earlier 555, so finding it unchanged shows
  // the second press neither wiped nor paid out again. The init count likewise stays at 1.
  player->SetCash(777);
  ShowMenu();
  ASSERT_TRUE(NewGameShown());
  menu->OnNewButton();
  EXPECT_EQ(player->Cash(), 777);
  EXPECT_EQ(Store().GetInt("MyCardsCount", 0), 40);
  EXPECT_EQ(Inits(), 1);
  EXPECT_EQ(Current(), ScreenType::FedSelect);
}

TEST_F(UIMainTest, NewGamePlusKeepsTheCollectionAndEndsTheCareer) {
  // The tutorial is behind the player, but no career was begun.
  Store().SetBool("IsTutorialComplete", true);
  // With no career started the button acts at once; with this flag true it would open the
  // confirmation, as RunningCareerAsksBeforeNewGamePlus shows.
  Store().SetBool("IsGameStarted", false);
  player->SetCash(4321);
  player->SetTokens(17);
  player->SetGimmicks(5);
  // FavoriteThing is seeded like the career keys but expected to survive, which shows the removal
  // goes by key and does not clear the whole store.
  for (const char* key : {"MyVantorShows", "SFed", "CHAMPIONWORLD", "CHAMPIONTAG1", "CHAMPIONTAGTRIOS2", "Angle100003",
                          "CHANGEDCHAMPIONWORLD", "Fed3FailCards", "FavoriteThing"})
    Store().SetInt(key, 1);
  player->SetYear(1999);
  player->SetFederation(3);
  player->SetChampOneType(Segment::TitleMatchType::WORLD);
  ShowMenu();
  menu->OnNewButton();
  for (const char* key : {"MyVantorShows", "SFed", "CHAMPIONWORLD", "CHAMPIONTAG1", "CHAMPIONTAGTRIOS2", "Angle100003",
                          "CHANGEDCHAMPIONWORLD", "Fed3FailCards", "Year", "Federation"})
    EXPECT_FALSE(Store().HasKey(key)) << key;
  EXPECT_TRUE(Store().HasKey("FavoriteThing"));
  // The three currencies stay as seeded, while year, federation and champion type below fall back
  // to 0, -1 and NONE.
  EXPECT_EQ(player->Cash(), 4321);
  EXPECT_EQ(player->Tokens(), 17);
  EXPECT_EQ(player->Gimmicks(), 5);
  EXPECT_EQ(player->Year(), 0);
  EXPECT_EQ(player->Federation(), -1);
  EXPECT_EQ(player->ChampOneType(), Segment::TitleMatchType::NONE);
  EXPECT_EQ(player->Power(), 2);
  EXPECT_EQ(player->StartYear(), 1980);
  EXPECT_TRUE(Store().GetBool("IsNewDraft", false));
  EXPECT_EQ(Current(), ScreenType::FedSelect);
  // This route goes to the federation choice without asking for play to start, unlike a first New
  // Game.
  EXPECT_EQ(Inits(), 0);
}

TEST_F(UIMainTest, RunningCareerAsksBeforeNewGamePlus) {
  Store().SetBool("IsGameStarted", true);
  ShowMenu();
  EXPECT_TRUE(ContinueShown());
  EXPECT_TRUE(PlusShown());
  menu->OnNewButton();
  EXPECT_TRUE(menu->confirmation->ActiveSelf());
  EXPECT_EQ(Current(), ScreenType::Main);
}

TEST_F(UIMainTest, ContinueWithoutChampionTypesRestartsTheSetUp) {
  Store().SetBool("IsGameStarted", true);
  Store().SetInt("MyVantorShows", 3);
  // The career counts as started but neither champion type was chosen, so Continue cannot resume
  // it: it drops the career's progress and goes back to the federation choice.
  ShowMenu();
  menu->OnContinue();
  EXPECT_FALSE(Store().HasKey("MyVantorShows"));
  EXPECT_EQ(Current(), ScreenType::FedSelect);
  EXPECT_EQ(player->StartYear(), 1980);
}

TEST_F(UIMainTest, ContinueWithACareerOpensTheCalendar) {
  Store().SetBool("IsGameStarted", true);
  // Both champion types are set here, which is what separates this case from the one above and
  // lets Continue reach the calendar.
  player->SetChampOneType(Segment::TitleMatchType::WORLD);
  player->SetChampTwoType(Segment::TitleMatchType::TAG);
  ShowMenu();
  menu->OnContinue();
  EXPECT_EQ(Inits(), 1);
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
}

TEST_F(UIMainTest, CareerKeysNameEveryTitleHolder) {
  const auto keys = UIMain::CareerKeys();
  const auto has = [&](const std::string& key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
  for (const char* key :
       {"CHAMPIONCONTINENTAL", "CHAMPIONPOWER0", "CHAMPIONPOWER1", "CHAMPIONTAGLADIESTRIOS2", "CHAMPIONTAGTVLADIES1",
        "CHAMPIONUNISEX", "CHANGEDCHAMPIONTAGLADIESTRIOS3", "SECONDIsAngle", "CanRedeemPower", "Level"})
    EXPECT_TRUE(has(key)) << key;
  // The world title's holder key carries no index, while CHAMPIONPOWER has 0 and 1, and NONE is no
  // title and so has no changed flag. The content hash stays off the list because it has to
  // outlive a career.
  EXPECT_FALSE(has("CHAMPIONWORLD0"));
  EXPECT_FALSE(has("CHANGEDCHAMPIONNONE"));
  EXPECT_FALSE(has("Hash128data"));
}

}  // namespace
}  // namespace tuvex::test
