/*
 * Runs the stables editor against a fresh player and a small catalogue, and reads back what the
 * screen shows. SetUp loads the catalogue before the player starts and resets the static team
 * index and the shared hand-over, which would otherwise carry over from one test to the next. A
 * test opens the screen, gives the player cards with Own and then acts through the screen's own
 * methods or writes to the stored team through Team. A direct write to a team is not drawn until
 * UpdateStable is called. Teams and slots are counted from 0 here, while the screen's texts count
 * from 1.
 */
#pragma once
// The Factions screen's tests: the main scene with the roster screens on the shell's small
// catalogue plus three factions, their team names, a few wrestlers (one character in four
// versions, two of which belong to two factions) and a venue that focuses on the second faction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/session/CardHandOver.h"
#include "platform/engine/GameObject.h"
#include "roster/RosterScreens.h"
#include "roster/StableMember.h"
#include "roster/UIFactions.h"
#include "roster/UIStables.h"
#include "shell/TextSizeScaler.h"
#include "shell/screens/UIPopUp.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {

// The factions differ in id, name and feud list; the bonus is fixed and the text is built from the
// name, as in "Iron Lantern stick together."
inline std::string FactionCard(int32_t id, const std::string& name, const std::string& feud) {
  return "<card>" + Element("Card", std::to_string(id)) + Element("Name", name) + Element("Bonus", "2") +
         Element("Feud", feud) + Element("Text", name + " stick together.") + "</card>\n";
}

// Each assignment replaces the shell catalogue's whole file of that name. Versions 100 and 250
// carry the faction list "1,2"; 350 and 450 carry "0".
inline CatalogueFiles StablesCatalogue() {
  CatalogueFiles files = ShellCatalogue();
  std::string wrestlers;
  CatalogueCharacter ace;
  ace.number = 5;
  ace.versions = {{100, "Ace Early", "Heroic", "Flyer", "1,2"},
                  {250, "Ace Later", "Heroic", "Flyer", "1,2"},
                  {350, "Ace Masked", "Heroic", "Flyer", "0"},
                  {450, "Ace Legend", "Heroic", "Flyer", "0"}};
  ace.statuses = {"Midcard", "Midcard", "Midcard"};
  wrestlers += CharacterCard(ace);
  const std::pair<int32_t, const char*> singles[] = {{7, "Bo Brawler"}, {8, "Cy Crusher"}, {9, "Dee Diamond"}};
  for (const auto& [number, name] : singles) {
    CatalogueCharacter c;
    c.number = number;
    // A single has one version whose card id equals the character number, so Own(7) gives Bo
    // Brawler.
    c.versions = {{number, name, "Dirty", "Technician", number == 7 ? "1" : "3"}};
    c.statuses = {"Opener", "Opener", "Opener"};
    wrestlers += CharacterCard(c);
  }
  files["allwrestlers.xml"] = DataSet(wrestlers);
  // The second faction has an empty feud list, and the third names 9, for which there is no
  // faction card.
  files["factions.xml"] = DataSet(FactionCard(1, "Iron Lantern", "2,3") + FactionCard(2, "Velvet Syndicate", "") +
                                  FactionCard(3, "Hollow Kings", "1,9"));
  files["factionnames.xml"] =
      DataSet("<SegmentText>The Iron Brigade</SegmentText>\n<SegmentText>The Velvet Guard</SegmentText>\n"
              "<SegmentText>The Hollow Crown</SegmentText>\n");
  std::string venue = VenueCard(276, "Larkfield Coliseum", "NAC", "Large", 3);
  // The Focus element has to sit inside the card, so it goes in front of the last closing tag. If
  // that tag were absent, rfind would give npos and insert would throw.
  venue.insert(venue.rfind("</card>"), Element("Focus", "2"));
  files["venues.xml"] = DataSet(VenueCard(288, "Home Town Gym", "ALL", "Small", 5) + venue +
                                VenueCard(711, "Harbourside Dome", "NAC", "Large", 4));
  return files;
}

class StablesTest : public ShellTest {
 protected:
  using Stable = PlayerController::Stable;

  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(StablesCatalogue()));
    player->Start();
    player->Init();
    player->SetFederation(0);
    UIStables::currentStable = 0;
    CardHandOver::Instance().currentFaction = 0;
    CardHandOver::Instance().openFactions = false;
  }
  void BeforeScene(MainScene& s) override { RosterScreens::Register(s.Screens()); }

  // The Factions screen entered from the calendar (editing) or from the shop (viewing).
  UIStables* Open(bool editing = true) {
    // The screen visited just before decides between editing and viewing, so it is opened and
    // given its frames first.
    controller->Open(editing ? ScreenType::MainCalendar : ScreenType::Shop);
    Frames();
    controller->Open(ScreenType::Factions);
    Frames();
    auto* stables = dynamic_cast<UIStables*>(controller->GetScreen(ScreenType::Factions));
    EXPECT_NE(stables, nullptr);
    return stables;
  }
  // Looks among the wrestlers first and then among the venues, and gives the player a new card
  // built from the catalogue entry. An unknown id fails the test, but the assertion leaves only
  // this helper.
  void Own(int32_t id) {
    const auto* found = DataLoader::Instance().wrestlers.Find(id);
    if (found && *found) {
      player->AddCard(std::make_shared<WrestlerBaseCard>(**found), true);
      return;
    }
    const auto* venue = DataLoader::Instance().venues.Find(id);
    ASSERT_TRUE(venue && *venue) << id;
    player->AddCard(std::make_shared<VenueBaseCard>(**venue), true);
  }
  std::shared_ptr<BaseCard> Card(int32_t id) const { return player->GetCard(id); }
  // That many shows in the list, all finished.
  void FinishShows(int32_t count) {
    auto& shows = player->MyShows();
    shows.clear();
    for (int32_t k = 0; k < count; ++k) {
      auto show = std::make_shared<Show>();
      show->id = k;
      show->showFinished = true;
      shows.push_back(show);
    }
  }
  // Puts the card into that slot of the shown team as the picker hands it over.
  void Add(UIStables* stables, int32_t slot, int32_t id) {
    // The picker's optionIndex carries the slot, so it is set before AddMember. The card is looked
    // up among the player's own, so the test must call Own first.
    UISelector* picker = stables->selector.Get();
    ASSERT_NE(picker, nullptr);
    picker->optionIndex = slot;
    stables->AddMember(*picker, Card(id));
  }
  std::string RowText(UIStables* stables, int32_t slot) const {
    const StableMember* row = stables->members[static_cast<std::size_t>(slot)].Get();
    return row && row->label.Get() ? row->label->Text() : "";
  }
  bool RemoveShown(UIStables* stables, int32_t slot) const {
    const StableMember* row = stables->members[static_cast<std::size_t>(slot)].Get();
    return row && row->cancel.Get() && row->cancel->ActiveSelf();
  }
  // Returns the last text set, so a test expecting a new message clears the old one first.
  std::string PopUpText() const { return popUp && popUp->message.Get() ? popUp->message->Text() : ""; }
  Stable& Team(int32_t i) { return player->Stables()[static_cast<std::size_t>(i)]; }
  // The newest confirmation dialog under the screen, or none.
  TextSizeScaler* Dialog(UIStables* stables) const {
    platform::GameObject* root = stables->GetGameObject();
    // Children are searched from the last to the first, and those without a Yes button are passed
    // over.
    for (int k = root->ChildCount() - 1; k >= 0; --k)
      if (auto* dialog = root->GetChild(k)->GetComponent<TextSizeScaler>(); dialog && dialog->yes.Get()) return dialog;
    return nullptr;
  }
  std::string DialogText(UIStables* stables) const {
    TextSizeScaler* dialog = Dialog(stables);
    return dialog && dialog->message.Get() ? dialog->message->Text() : "";
  }
  // Presses Yes on the newest dialog, the given number of times (a double tap is two).
  bool PressYes(UIStables* stables, int times = 1) {
    TextSizeScaler* dialog = Dialog(stables);
    if (!dialog) return false;
    // The reference is kept apart from the dialog, which the first press may close, and is looked
    // up again before each press. No frame runs between presses. The result tells that a dialog
    // was found, not that every press landed.
    platform::Ref<platform::UIButton> yes = dialog->yes;
    for (int k = 0; k < times; ++k)
      if (platform::UIButton* b = yes.Get()) b->onClick.Invoke();
    return true;
  }
};

}  // namespace tuvex::test
