// The month's angles: the slots Init makes and restores, the unlock of slots 2 and 3 charged to
// the slot that asked, the cards and texts Apply and Verify write, the confirmations, Clear, and
// the carousel over slots that are gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/UIAngles.h"
#include "calendar_fixture.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "shell/TextSizeScaler.h"
#include "support/booking_cards.h"

namespace tuvex::test {
namespace {

// Splices four plain characters, ids 11 to 14, into the small catalogue's wrestlers file. Each has
// a single version whose id equals the character number, so one number names the wrestler in
// heads, card sides and saved texts alike.
CatalogueFiles AnglesCatalogue() {
  CatalogueFiles files = ShellCatalogue();
  std::string wrestlers = files["allwrestlers.xml"];
  std::string extra;
  // The dot in "J. Doe" matters: saved angle texts separate their fields with dots, so this name
  // makes the tests cover the escaped form as well.
  for (const auto& [id, name] : std::vector<std::pair<int32_t, std::string>>{
           {11, "J. Doe"}, {12, "Kay"}, {13, "Lee"}, {14, "Moe"}}) {
    CatalogueCharacter c;
    c.number = id;
    c.versions = {{id, name, "Tweener", "Flyer"}};
    c.statuses = {"Opener", "Opener", "Opener"};
    c.stats[0] = c.stats[1] = c.stats[2] = {20, 20, 20, 10, 40, 40, 40};
    extra += CharacterCard(c);
  }
  // The small catalogue's wrestlers and four more, in one data set.
  const std::size_t end = wrestlers.rfind("</");
  // The last "</" in the file starts the root element's closing tag, so inserting there keeps the
  // new cards inside the root and the XML well formed.
  files["allwrestlers.xml"] = wrestlers.substr(0, end) + extra + wrestlers.substr(end);
  return files;
}

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

class AnglesScreenTest : public CalendarTest {
 protected:
  // The catalogue and the month are set before the screen opens, and Init then makes the slots
  // that Slot and Fill work on. Months count from 0 here: month 2 is the MARCH that the dialog
  // texts name.
  void SetUp() override {
    CalendarTest::SetUp();
    ASSERT_TRUE(LoadCatalogueFiles(AnglesCatalogue()));
    // Wrestler 14 is the last one spliced in, so finding it shows that the extended file was
    // parsed to its end before a test relies on ids 11 to 14.
    ASSERT_NE(DataLoader::Instance().wrestlers.Find(14), nullptr);
    player->SetMonth(2);
    controller->Open(ScreenType::Angles);
    angles = UIAngles::Instance();
    ASSERT_NE(angles, nullptr);
    angles->Init();
    Frames(1);
  }

  // Reads the slot through its handle on each call, and gives null once the slot is destroyed.
  // Fetch it again after Init, Clear or Apply, because a pointer kept from before may belong to a
  // slot that is gone.
  Angle* Slot(int i) const { return angles->viewCards[static_cast<std::size_t>(i)].Get(); }
  // Chooses the kind first, then fills the heads in list order; SetIndex must come before
  // SetWrestler, which takes no head number. In a feud heads 0 and 2 are one side and 1 and 3 the
  // other, so {11, 12, 13, 14} means 11 and 13 against 12 and 14. An empty list leaves a slot with
  // a kind and nobody in it.
  void Fill(int i, CardType kind, std::vector<int32_t> wrestlers) {
    Angle* slot = Slot(i);
    kind == CardType::TAG_TEAM ? slot->SelectT() : slot->SelectB();
    Frames(1);
    for (std::size_t head = 0; head < wrestlers.size(); ++head) {
      slot->SetIndex(static_cast<int32_t>(head));
      slot->SetWrestler(DataLoader::Instance().GetCard(wrestlers[head]));
    }
    Frames(1);
  }
  // The confirmation the screen copied into its root last; null when none is open.
  TextSizeScaler* Dialog() const {
    TextSizeScaler* last = nullptr;
    // The loop runs on after a match, so with several dialogs active the last one in child order
    // wins.
    for (TextSizeScaler* d : angles->GetGameObject()->GetComponentsInChildren<TextSizeScaler>())
      if (d->GetGameObject()->ActiveInHierarchy()) last = d;
    return last;
  }
  // Gives an empty string both when no dialog is open and when the dialog has no message, so tests
  // that expect no dialog compare Dialog() with null instead.
  std::string DialogText() const {
    TextSizeScaler* d = Dialog();
    return d && d->message.Get() ? d->message->Text() : std::string();
  }
  // A failed ASSERT leaves only this helper, not the calling test, which then runs on with its
  // question unanswered.
  void Yes() {
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->yes->onClick.Invoke();
    Frames(1);
  }
  // Null stands both for a card the player does not have and for one that is not a FlavorBaseCard.
  std::shared_ptr<FlavorBaseCard> Owned(int32_t id) const {
    return std::dynamic_pointer_cast<FlavorBaseCard>(player->GetCard(id));
  }

  UIAngles* angles = nullptr;
};

TEST_F(AnglesScreenTest, ATwoOnTwoFeudBecomesTheBrandsFirstAngleCardAndItsText) {
  Fill(0, CardType::BLOOD_FEUD, {11, 12, 13, 14});
  angles->Apply();
  // Slots 2 and 3 are locked, so the set is incomplete: the screen asks first.
  EXPECT_EQ(DialogText(),
            "Apply these Angles for MARCH Year 1?\n\nWarning: Incomplete Angle cards will not be applied.");
  Yes();
  // The first brand's three slots apply as cards 100000 to 100002, and the second brand's ids
  // start at 100003.
  const auto card = Owned(100000);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->name, "J. Doe & Lee\nvs\nKay & Moe");
  EXPECT_EQ(card->cardType, CardType::BLOOD_FEUD);
  EXPECT_EQ(card->unlockRequirements.CardA, "11,13");
  EXPECT_EQ(card->unlockRequirements.CardB, "12,14");
  EXPECT_FLOAT_EQ(card->bonuses.Match, 1.0f);
  EXPECT_EQ(card->bonuses.Push, 0);
  // The saved text joins name, kind, side A and side B with dots, followed by a last field. The
  // dot inside the name is stored with a backslash so that it does not split the name, while the
  // line breaks go in unchanged.
  EXPECT_EQ(Store().GetString("Angle100000"), "J\\. Doe & Lee\nvs\nKay & Moe.BLOOD_FEUD.11,13.12,14.0");
  EXPECT_TRUE(Store().GetBool("IsAngle", false));
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i), nullptr);
  // The next month's first visit takes the card back and restores the slot from its text.
  angles->Init();
  Frames(1);
  EXPECT_FALSE(player->IsOwned(100000));
  ASSERT_NE(Slot(0), nullptr);
  // Restoring interleaves the two saved sides: "11,13" returns to heads 0 and 2 and "12,14" to
  // heads 1 and 3, which gives the order the heads were first filled in.
  EXPECT_EQ(Slot(0)->Cards(), (std::array<int32_t, 4>{11, 12, 13, 14}));
  EXPECT_TRUE(Slot(0)->IsFeud());
  EXPECT_TRUE(UIAngles::IsComplete(*Slot(0)));
}

TEST_F(AnglesScreenTest, TheSecondBrandAppliesUnderItsOwnIdsAndFlag) {
  // Clean comes before the switch of brand and Init after it, so the slots are made again under
  // the second brand's key.
  angles->Clean();
  player->SetSecondFedKey("SECOND");
  angles->Init();
  Fill(0, CardType::TAG_TEAM, {11, 12});
  angles->Apply();
  Yes();
  const auto card = Owned(100003);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->name, "J. Doe & Kay");
  EXPECT_EQ(card->bonuses.Skill, 2);
  EXPECT_EQ(card->bonuses.Push, 4);
  EXPECT_EQ(Store().GetString("Angle100003"), "J\\. Doe & Kay.TAG_TEAM.11.12.0");
  EXPECT_FALSE(Store().HasKey("Angle100000"));
  // The brand's key is a prefix of the flag's name, whereas the card text has no prefix and is
  // kept apart by its id alone.
  EXPECT_TRUE(Store().GetBool("SECONDIsAngle", false));
  EXPECT_FALSE(Store().GetBool("IsAngle", false));
}

TEST_F(AnglesScreenTest, IncompleteSlotsAreNeverAppliedAndNoAngleSkipsThePromoCount) {
  struct Case {
    CardType kind;
    std::vector<int32_t> wrestlers;
  };
  // Three heads of a feud, one head, and a kind chosen with nobody in it.
  for (const Case& c : {Case{CardType::BLOOD_FEUD, {11, 12, 13}}, Case{CardType::TAG_TEAM, {11}},
                        Case{CardType::BLOOD_FEUD, {}}}) {
    // Clear, unlike TryToClear, asks nothing, so each case starts from fresh slots without a
    // dialog left to answer.
    angles->Clear();
    Frames(1);
    Fill(0, c.kind, c.wrestlers);
    EXPECT_FALSE(UIAngles::IsComplete(*Slot(0)));
    angles->Apply();
    EXPECT_TRUE(angles->fcards.empty());
    EXPECT_EQ(DialogText(),
              "You have not selected any Angles for MARCH Year 1.\n\nProceed?\n\nWarning: Incomplete Angle cards "
              "will not be applied.");
    // The dialog is destroyed rather than answered, since Yes would carry the apply through and
    // leave the screen before the next case.
    platform::Destroy(Dialog()->GetGameObject());
    Frames(1);
  }
  // Stored as true beforehand, so that the false read after Apply shows a reset. The reads below
  // default to true, which means a missing key would fail them too.
  Store().SetBool("slot2Paid", true);
  angles->Apply();
  Yes();
  // The month is flagged as done although no card was made from it.
  EXPECT_TRUE(Store().GetBool("IsAngle", false));
  EXPECT_EQ(Store().GetInt("PromoAngles", 0), 0);
  EXPECT_FALSE(Store().GetBool("slot2Paid", true));
  EXPECT_FALSE(Store().GetBool("slot3Paid", true));
  EXPECT_FALSE(player->IsOwned(100000));
}

TEST_F(AnglesScreenTest, ThreeCompleteSlotsApplyWithoutAsking) {
  // Setting the flags directly skips the purchase, so choosing a kind in slots 2 and 3 raises no
  // dialog and needs no cash.
  angles->slot2Paid = angles->slot3Paid = true;
  Fill(0, CardType::TAG_TEAM, {11, 12});
  Fill(1, CardType::BLOOD_FEUD, {13, 14});
  // Wrestlers 11 to 14 already stand in the first two slots; a character may appear in several
  // slots of one month.
  Fill(2, CardType::BLOOD_FEUD, {11, 12, 13, 14});
  angles->Apply();
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
  EXPECT_EQ(Owned(100000)->name, "J. Doe & Kay");
  EXPECT_EQ(Owned(100001)->name, "Lee vs Moe");
  EXPECT_EQ(Owned(100002)->name, "J. Doe & Lee\nvs\nKay & Moe");
}

TEST_F(AnglesScreenTest, AnUnlockIsChargedToTheSlotThatAskedAndOnlyOnce) {
  // Exactly one unlock's price: the purchase for slot 2 leaves 0, which is what makes slot 3
  // unaffordable further down.
  player->SetCash(2000);
  // The carousel rests on slot 1 while slot 2 raises its choice.
  angles->selectedIndex = 0;
  Slot(1)->SelectB();
  EXPECT_EQ(DialogText(),
            "Are you sure you want to unlock this Angle card for\n<color=#FF606C>$ 2k</color>?\n\nThis applies to "
            "only MARCH Year 1.");
  EXPECT_NE(Slot(1)->selection.Get(), nullptr);
  // The button is kept in a pointer so that both clicks reach the same dialog, with no frame
  // between them in which it could go away.
  platform::UIButton* yes = Dialog()->yes.Get();
  yes->onClick.Invoke();
  yes->onClick.Invoke();
  Frames(1);
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_TRUE(angles->slot2Paid);
  EXPECT_FALSE(angles->slot3Paid);
  EXPECT_TRUE(Store().GetBool("slot2Paid", false));
  EXPECT_EQ(angles->priceLabel->Text(), UIAngles::FREE);
  EXPECT_EQ(Slot(1)->selection.Get(), nullptr);
  EXPECT_TRUE(Slot(1)->IsFeud());
  // Slot 1 is the one the carousel rests on, yet it keeps its kind choice: the purchase acted on
  // the slot that raised the press.
  EXPECT_EQ(Slot(0)->selection->ActiveSelf(), true);

  // Short of cash for slot 3: the message, and nothing changes.
  Slot(2)->SelectT();
  Yes();
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_FALSE(angles->slot3Paid);
  // The kind choice is still there after the refusal, so the player can ask again once there is
  // cash.
  EXPECT_NE(Slot(2)->selection.Get(), nullptr);
  EXPECT_NE(popUp->message->Text().find("Game Cash"), std::string::npos);
}

TEST_F(AnglesScreenTest, AnUnlockBoughtInOneBrandHoldsInTheOtherUntilEitherApplies) {
  player->SetCash(5000);
  Slot(1)->SelectT();
  // Yes answered twice before the dialog goes charges once.
  Dialog()->yes->onClick.Invoke();
  // Of 5000, one charge leaves 3000 and a second would leave 1000, so the balance below tells the
  // two apart.
  Yes();
  EXPECT_EQ(player->Cash(), 3000);
  Frames(40);
  angles->Clean();
  player->SetSecondFedKey("SECOND");
  angles->Init();
  // The paid flags are stored without a brand prefix, so Init under the second brand reads the
  // unlock bought under the first.
  EXPECT_TRUE(angles->slot2Paid);
  Slot(1)->SelectB();
  Frames(1);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(Slot(1)->selection.Get(), nullptr);
  EXPECT_EQ(player->Cash(), 3000);
  // Applying resets the shared flags, so this one apply in the second brand also ends the first
  // brand's unlock.
  angles->Apply();
  Yes();
  player->SetSecondFedKey("");
  angles->Init();
  EXPECT_FALSE(angles->slot2Paid);
}

TEST_F(AnglesScreenTest, ClearAsksThenMakesFreshSlotsKeepingTheUnlocks) {
  angles->slot2Paid = true;
  Fill(0, CardType::TAG_TEAM, {11, 12});
  angles->TryToClear();
  EXPECT_EQ(DialogText(), "Are you sure you want to clear these Angles?");
  Yes();
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(Slot(i), nullptr);
    // A selection panel that still exists means that no kind has been chosen; the panel is
    // destroyed when a choice goes through.
    EXPECT_NE(Slot(i)->selection.Get(), nullptr);
    EXPECT_EQ(Slot(i)->Cards(), (std::array<int32_t, 4>{0, 0, 0, 0}));
  }
  // The paid slot asks for nothing when its kind is chosen again.
  Slot(1)->SelectT();
  Frames(1);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(Slot(1)->IsKindChosen());
}

TEST_F(AnglesScreenTest, ASavedTextThatCannotBeRestoredLeavesTheSlotEmptyAndTheTextKept) {
  angles->Clean();
  // Each text fails at a different point: a wrestler id that cannot be resolved, an unknown kind,
  // a name with no fields after it, and an id that is not a number.
  for (const std::string text : {"Ghost & Kay.TAG_TEAM.999.12.0", "J\\. Doe & Kay.SIDEKICK.11.12.0", "J. Doe",
                                 "J\\. Doe & Kay.TAG_TEAM.11.x.0"}) {
    Store().SetString("Angle100000", text);
    angles->Init();
    ASSERT_NE(Slot(0), nullptr);
    EXPECT_NE(Slot(0)->selection.Get(), nullptr) << text;
    EXPECT_EQ(Slot(0)->Cards(), (std::array<int32_t, 4>{0, 0, 0, 0})) << text;
    EXPECT_EQ(Store().GetString("Angle100000"), text);
    angles->Clean();
  }
}

TEST_F(AnglesScreenTest, TheCarouselCentresLiveSlotsOnlyAndLabelsThePage) {
  Frames(10);
  EXPECT_EQ(angles->selectedIndex, 0);
  EXPECT_EQ(angles->page->Text(), "1/3");
  EXPECT_EQ(angles->priceLabel->Text(), UIAngles::FREE);
  // Resting over slot 2: it is centred, unturned and full size, its neighbours turned and smaller.
  angles->container->SetAnchoredPosition({Slot(1)->LocalX(), 0});
  Frames(2);
  EXPECT_EQ(angles->selectedIndex, 1);
  EXPECT_EQ(angles->page->Text(), "2/3");
  EXPECT_EQ(angles->priceLabel->Text(), "$ 2k");
  platform::Transform* middle = platform::Transform::Of(Slot(1)->GetGameObject());
  platform::Transform* side = platform::Transform::Of(Slot(2)->GetGameObject());
  EXPECT_NEAR(middle->LocalScale().x, 1, 1e-3f);
  EXPECT_LT(side->LocalScale().x, 1);
  EXPECT_GE(side->LocalScale().x, 0.86f - 1e-3f);
  // Slot 2 gone: the carousel settles on a slot that is there.
  platform::Destroy(Slot(1)->GetGameObject());
  Frames(30);
  // Either neighbour is accepted; the rule is that the index must not stay on the destroyed slot.
  EXPECT_NE(angles->selectedIndex, 1);
  angles->Clean();
  Frames(3);
}

TEST_F(AnglesScreenTest, ADragSettlesOnTheNearestSlot) {
  Frames(5);
  EXPECT_NEAR(angles->container->AnchoredPosition().x, Slot(0)->LocalX(), 2);
  // Most of a spacing, slowly: the carousel snaps on to slot 2.
  ASSERT_EQ(Run("drag Canvas/SafeArea/Angles/Angles/Viewport/Content/Angle1 -700 0 1.5\nframes 40\n"), 0)
      << output.str();
  EXPECT_EQ(angles->selectedIndex, 1);
  EXPECT_NEAR(angles->container->AnchoredPosition().x, Slot(1)->LocalX(), 2);
  EXPECT_FALSE(angles->isScrolling);
  // A short nudge springs back.
  ASSERT_EQ(Run("drag Canvas/SafeArea/Angles/Angles/Viewport/Content/Angle2 200 0 1.5\nframes 40\n"), 0)
      << output.str();
  EXPECT_EQ(angles->selectedIndex, 1);
  EXPECT_NEAR(angles->container->AnchoredPosition().x, Slot(1)->LocalX(), 2);
}

}  // namespace
}  // namespace tuvex::test
