// The fronts of their own: the sponsor groups' tabs and the kept choice, merch growing with the
// wrestler, the tag team's frames and names, the faction feud's sides and lightning, the
// X-factor's layers and help, and the reveals they play.
#include <gtest/gtest.h>

#include "cards/CardTemplates.h"
#include "cards/CardViewBack.h"
#include "cards/CardViewXFactor.h"
#include "cards/FeudCardView.h"
#include "cards/MerchCardView.h"
#include "cards/SponsorCardView.h"
#include "cards/TagTeamCardView.h"
#include "cards_fixture.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/session/EffectsSetting.h"
#include "data/session/ScreenState.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "shell/SoundController.h"
#include "shell/kit/FactionArt.h"
#include "shell/kit/Look.h"

namespace tuvex::test {
namespace {

using platform::GameObject;
using CardList = CardView::CardList;

// Instantiates the template's object under the template's own parent and switches the copy on
// whatever state the template had. The component returned belongs to the copy, so what a test does
// to it leaves the template's object alone.
template <class T>
T* Copy(T* prefab) {
  GameObject* copy = platform::Instantiate(prefab->GetGameObject(), prefab->GetGameObject()->Parent());
  copy->SetActive(true);
  return copy->GetComponent<T>();
}

// A null image and an image with no sprite both give an empty string, so an expectation on a
// sprite name fails with a readable mismatch instead of dereferencing null.
std::string SpriteOf(const platform::UIImage* image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : "";
}

// Common ground for the fronts below. Each derived SetUp must call this one first, because it
// supplies the parent under which the view templates are made and opens the screen they live on.
class CardFrontsTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    // Read only after the base SetUp, which this fixture relies on to have the collection screen
    // ready.
    parent = cards->GetGameObject();
    // The views live under the collection screen, which wakes them (and their taps) once open.
    controller->Open(ScreenType::CardView);
    // One frame runs with the screen open before a derived fixture builds its view.
    Frames(1);
    savedFoil = EffectsSetting::Instance().isFoilPlasma;
  }
  // The factions and the foil flag sit in singletons that outlive a test, so both are put back
  // here; otherwise the feud tests would leave their factions and last foil value to whichever
  // test runs next.
  void TearDown() override {
    FactionArt::Instance().factions.clear();
    EffectsSetting::Instance().isFoilPlasma = savedFoil;
    CardsTest::TearDown();
  }
  // The requirements a and b are strings: the tag team tests put card ids there, the feud tests
  // one-based faction numbers. A nonzero regVersion names the card that an angle card repeats, as
  // 900 does for angle card 100001.
  std::shared_ptr<FlavorBaseCard> Flavor(int32_t id, CardType kind, const std::string& name, const std::string& a = "",
                                         const std::string& b = "", int32_t regVersion = 0) {
    auto card = MakeFlavor(id, kind, name, 0, regVersion);
    card->unlockRequirements.CardA = a;
    card->unlockRequirements.CardB = b;
    return card;
  }
  // Reads each slot's own active flag in slot order, so the result can be compared with a literal
  // list and does not depend on whether the parents are active.
  std::vector<bool> Shown(const std::vector<platform::Ref<GameObject>>& slots) const {
    std::vector<bool> out;
    for (const auto& slot : slots) out.push_back(slot->ActiveSelf());
    return out;
  }
  // The same reading for slots held as images; the flag is taken from the object that carries the
  // image.
  std::vector<bool> Shown(const std::vector<platform::Ref<platform::UIImage>>& slots) const {
    std::vector<bool> out;
    for (const auto& slot : slots) out.push_back(slot->GetGameObject()->ActiveSelf());
    return out;
  }

  GameObject* parent = nullptr;
  // The foil setting as it was before the test, written back by TearDown.
  bool savedFoil = false;
};

// ---- sponsors ----

class SponsorFrontTest : public CardFrontsTest {
 protected:
  void SetUp() override {
    CardFrontsTest::SetUp();
    view = Copy(SponsorCardView::Template(parent, {}));
  }
  // Labels of the active tabs only, in tab order. It pairs tabs and tabLabel by index, so the two
  // vectors must stay parallel.
  std::vector<std::string> Tabs() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < view->tabs.size(); ++i)
      if (view->tabs[i]->GetGameObject()->ActiveSelf()) out.push_back(view->tabLabel[i]->Text());
    return out;
  }
  // Binds the first card and then hands over the whole list, so the leading card decides the
  // group. The list must not be empty, since front() on an empty vector is undefined.
  void Show(const CardList& owned) {
    view->SelectCard(owned.front());
    view->AdjustCard(&owned);
  }
  // The id is passed a second time as the card's amount, so the income text also tells which
  // sponsor is on show: 591 reads "$ 591".
  std::shared_ptr<BaseCard> Sponsor(int32_t id) { return MakeFlavor(id, CardType::SPONSOR, "Sponsor " + std::to_string(id), id); }

  SponsorCardView* view = nullptr;
};

TEST_F(SponsorFrontTest, TabsAreLabelledByTheOwnedSponsorsOfTheGroup) {
  // These two types give sponsors 620 and 623 their labels "HC" and "CW" in the stipulation case
  // below.
  player->SetChampOneType(Segment::TitleMatchType::HARDCORE);
  player->SetChampTwoType(Segment::TitleMatchType::CRUISERWEIGHT);
  struct Case {
    std::vector<int32_t> owned;
    std::vector<std::string> tabs;
  };
  // The first owned card picks the group and cards of the other group are left out: 622 adds no
  // tab to 589, 590 and 591. A group with a single owned sponsor has no tabs, which is why {622,
  // 589} shows none although two cards are owned.
  const Case cases[] = {{{589, 590}, {"DRAW", "DCO"}},
                        {{589}, {}},
                        {{589, 590, 591, 622}, {"DRAW", "DCO", "DDQ"}},
                        {{618, 619, 620, 621, 622, 623}, {"World", "TV", "HC", "Tag", "Ladies", "CW"}},
                        {{622, 589}, {}}};
  for (const Case& c : cases) {
    CardList owned;
    for (int32_t id : c.owned) owned.push_back(Sponsor(id));
    Show(owned);
    EXPECT_EQ(Tabs(), c.tabs) << "first owned " << c.owned.front();
  }
  // The label follows the player's champion type at the time of the call: 620 read "HC" above and
  // turns empty once the first type is LADIES, while 622 keeps its fixed label.
  player->SetChampOneType(Segment::TitleMatchType::LADIES);
  EXPECT_EQ(SponsorCardView::TabLabel(620), "");
  EXPECT_EQ(SponsorCardView::TabLabel(622), "Ladies");
  // Without a list (a shop slot) the front is the bound sponsor's, no tabs.
  view->SelectCard(Sponsor(590));
  view->AdjustCard(nullptr);
  EXPECT_EQ(view->card->id, 590);
}

TEST_F(SponsorFrontTest, AChosenTabShowsItsSponsorTakesNoTapAndIsKeptByIdPerGroup) {
  const CardList owned = {Sponsor(589), Sponsor(590), Sponsor(591)};
  // A version choice planted under the same number as the group's first sponsor. It must still be
  // 7 after a tab is chosen, which shows that the tab choice is stored under a key of its own.
  platform::KeyValueStore::Instance().SetInt("CurrentVersion589", 7);
  // Raised before binding to tell the two paths apart: restoring the saved tab leaves it alone, a
  // tap on a tab lowers it.
  ScreenState::Instance().isFlip = true;
  Show(owned);
  EXPECT_TRUE(ScreenState::Instance().isFlip) << "showing the saved tab leaves the turned flag";
  // Tabs follow the order of the owned list, so index 2 is sponsor 591.
  view->tabs[2]->Click();
  EXPECT_EQ(view->card->id, 591);
  EXPECT_EQ(view->income->Text(), "$ 591");
  EXPECT_FALSE(ScreenState::Instance().isFlip);
  EXPECT_FALSE(view->tabs[2]->Interactable());
  EXPECT_FALSE(view->tabs[2]->TargetGraphic()->RaycastTarget());
  // The chosen tab moves to the last sibling place. At rest, tab k sits at TABS - 1 - k, so tab 2
  // returns to TABS - 3 when another is chosen.
  EXPECT_EQ(view->tabs[2]->GetGameObject()->GetSiblingIndex(), SponsorCardView::TABS - 1);
  EXPECT_TRUE(view->tabs[0]->Interactable());
  // The key carries the group's number and the value is the sponsor's id rather than a tab index,
  // so the choice survives a list in another order.
  EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("SponsorTab589", 0), 591);
  EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("CurrentVersion589", 0), 7) << "a character's version key";
  EXPECT_FALSE(platform::KeyValueStore::Instance().HasKey("CurrentVersion591"));
  // The chosen tab does not take the tap.
  view->tabs[2]->Click();
  EXPECT_EQ(view->card->id, 591);
  // Choosing another puts the previous one back in its rest place.
  view->tabs[1]->Click();
  EXPECT_EQ(view->tabs[2]->GetGameObject()->GetSiblingIndex(), SponsorCardView::TABS - 1 - 2);
  EXPECT_TRUE(view->tabs[2]->Interactable());
  // Bound again from any sponsor of the group, the kept one shows, whichever card led.
  Show({Sponsor(591), Sponsor(589), Sponsor(590)});
  EXPECT_EQ(view->card->id, 590);
  EXPECT_EQ(view->prevTab, 2);
}

TEST_F(SponsorFrontTest, AKeptSponsorOutsideTheOwnedGroupFallsBackToTheFirstTab) {
  // One value for each way a kept id can fail to match: 0 for no choice, 618 from the other group,
  // 591 from this group but not owned, and two numbers that belong to none of the sponsors used
  // here.
  for (const int32_t stored : {0, 618, 591, -5, 99999}) {
    platform::KeyValueStore::Instance().SetInt("SponsorTab589", stored);
    // The list leads with 590, so the first tab is the first owned card and not the lowest id.
    Show({Sponsor(590), Sponsor(589)});
    EXPECT_EQ(view->prevTab, 0) << stored;
    EXPECT_EQ(view->card->id, 590) << stored;
  }
  // The two groups keep their choices apart.
  platform::KeyValueStore::Instance().SetInt("SponsorTab618", 622);
  Show({Sponsor(618), Sponsor(622)});
  EXPECT_EQ(view->card->id, 622);
  // The last pass of the loop stored 99999 under this key, so reading 590 shows that the fallback
  // also writes its sponsor back, and that binding the other group did not touch it.
  EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("SponsorTab589", 0), 590);
}

// ---- merch ----

class MerchFrontTest : public CardFrontsTest {
 protected:
  void SetUp() override {
    CardFrontsTest::SetUp();
    view = Copy(MerchCardView::Template(parent, {}));
  }
  // The wrestler whose merch is shown travels in the MaxOut requirement; the card's own id, 800,
  // plays no part in choosing the pictures.
  std::shared_ptr<FlavorBaseCard> Merch(int32_t wrestler) {
    auto card = MakeFlavor(800, CardType::MERCH, "Merch Table");
    card->unlockRequirements.MaxOut = wrestler;
    return card;
  }
  // A wrestler that is not maxed falls short by a single point of skill, with mic and pop at their
  // maximum, so the check has to cover all three and allow no slack.
  void Maxed(const std::shared_ptr<WrestlerBaseCard>& card, bool maxed) {
    card->currentStats.SkillBase = card->stats.SkillMax - (maxed ? 0 : 1);
    card->currentStats.MicBase = card->stats.MicMax;
    card->currentStats.PopBase = card->stats.PopMax;
  }
  MerchCardView* view = nullptr;
};

// With one version the career status sets how many slots show: Midcard gives the first three,
// Legendary all six, and a card that is not owned only the first.
TEST_F(MerchFrontTest, AOneVersionWrestlersMerchGrowsWithItsStatus) {
  auto seven = Own(7);
  seven->currentCharacterStatus = WrestlerBaseCard::Status::Midcard;
  seven->currentCharacterAllignment = WrestlerBaseCard::Align::Dirty;
  view->SelectCard(Merch(7));
  EXPECT_EQ(Shown(view->merchs), (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(view->poster->Text(), seven->Name()) << "the hidden poster is painted all the same";
  const auto* poster = view->merchs[MerchCardView::POSTER]->GetComponent<platform::UIImage>();
  // The alignment's numeric value indexes the colour table, so the order of the enum and of
  // schemeAlign must agree.
  EXPECT_EQ(poster->GetColor(), Look::Instance()->schemeAlign[static_cast<std::size_t>(WrestlerBaseCard::Align::Dirty)]);
  EXPECT_EQ(SpriteOf(view->wrestlers[0].Get()), seven->HeadshotImage());
  EXPECT_EQ(SpriteOf(view->wrestlers[2].Get()), seven->FrontImage());
  seven->currentCharacterStatus = WrestlerBaseCard::Status::Legendary;
  // Bound again after the status changed, so that the slots are worked out anew.
  view->SelectCard(Merch(7));
  EXPECT_EQ(Shown(view->merchs), std::vector<bool>(6, true));
  // Not owned, the catalogue's card decides: it has had no career yet.
  player->RemoveCard(7);
  view->SelectCard(Merch(7));
  EXPECT_EQ(Shown(view->merchs), (std::vector<bool>{true, false, false, false, false, false}));
}

// Here the slots follow ownership and maxed stats instead of status. Ids 100, 250, 350 and 450 are
// versions of one character, and the merch card names the first of them.
TEST_F(MerchFrontTest, ASeveralVersionWrestlersMerchShowsEachOwnedMaxedOutVersion) {
  Own(100);
  auto second = Own(250);
  auto third = Own(350);
  Maxed(second, true);
  Maxed(third, false);
  second->currentCharacterAllignment = WrestlerBaseCard::Align::Tweener;
  view->SelectCard(Merch(100));
  // Slots 2, 3 and 4 stand for versions 2, 3 and 4 (B, C, D); the poster is version C's.
  EXPECT_TRUE(view->merchs[2]->ActiveSelf());
  EXPECT_FALSE(view->merchs[3]->ActiveSelf()) << "owned but not maxed out";
  EXPECT_FALSE(view->merchs[4]->ActiveSelf()) << "not owned";
  // Slot 2 carries the picture of version 250, while the headshot in slot 0 stays with 100, the
  // card the merch names.
  EXPECT_EQ(SpriteOf(view->wrestlers[2].Get()), Catalogue(250)->FrontImage());
  EXPECT_EQ(SpriteOf(view->wrestlers[0].Get()), Catalogue(100)->HeadshotImage());
  Maxed(third, true);
  third->currentCharacterAllignment = WrestlerBaseCard::Align::Tweener;
  Own(450);
  // GetCard returns the base type, so the owned card is cast before its stats can be set. Maxed
  // dereferences the result, which would be null if 450 were not a wrestler.
  Maxed(std::dynamic_pointer_cast<WrestlerBaseCard>(player->GetCard(450)), true);
  view->SelectCard(Merch(100));
  EXPECT_TRUE(view->merchs[3]->ActiveSelf());
  EXPECT_TRUE(view->merchs[4]->ActiveSelf());
  // With version 350 maxed as well, the poster takes that version's name and not that of 100,
  // which the merch card carries.
  EXPECT_EQ(view->poster->Text(), third->Name());
}

TEST_F(MerchFrontTest, AWrestlerOutsideTheCatalogueShowsNoMerchAndTheRevealPopsTheSlots) {
  // No catalogue card has this id, so all six slots hide, yet the label still shows the merch
  // card's own name.
  view->SelectCard(Merch(4242));
  EXPECT_EQ(Shown(view->merchs), std::vector<bool>(6, false));
  EXPECT_EQ(view->label->Text(), "Merch Table");
  // Legendary status shows all six slots, so the reveal has every one of them to animate.
  Own(7)->currentCharacterStatus = WrestlerBaseCard::Status::Legendary;
  view->SelectCard(Merch(7));
  view->Animation();
  const auto scale = [&](int k) { return platform::Transform::Of(view->merchs[static_cast<std::size_t>(k)].Get())->LocalScale().x; };
  // Checked before any time passes: the call itself shrinks the later slots to 0 and leaves slot 0
  // at full size.
  EXPECT_EQ(scale(0), 1) << "slot 0 is not animated";
  EXPECT_EQ(scale(5), 0);
  // The slots pop one after another. Half a second in, slot 1 has grown past its final size while
  // slot 5 has not started; by 2.5 seconds all have settled at 1.
  engine->Advance(0.5);  // slot 1 is at its peak
  EXPECT_GT(scale(1), 1.05f);
  EXPECT_EQ(scale(5), 0);
  engine->Advance(2);
  for (int k = 1; k < 6; ++k) EXPECT_NEAR(scale(k), 1, 1e-4) << k;
}

// ---- tag teams ----

class TagTeamFrontTest : public CardFrontsTest {
 protected:
  void SetUp() override {
    CardFrontsTest::SetUp();
    view = Copy(TagTeamCardView::Template(parent, {}));
  }
  TagTeamCardView* view = nullptr;
};

// The gold frame needs an owned list holding a card whose regVersion is the shown team's id. Angle
// card 100001 names 900, so team 900 turns gold; the angle card itself stays silver, with its
// background hidden and its front opaque.
TEST_F(TagTeamFrontTest, TheFrameFollowsARepeatAngleInTheCollection) {
  auto team = Flavor(900, CardType::TAG_TEAM, "Storm & Kid", "7", "8");
  auto angle = Flavor(100001, CardType::TAG_TEAM, "Angle Team", "7", "8", 900);
  struct Case {
    const char* what;
    std::shared_ptr<FlavorBaseCard> card;
    CardList owned;
    bool list;
    std::string frame;
    bool background;
    float alpha;
  };
  const Case cases[] = {{"repeat angle owned", team, {team, angle}, true, "TagFrames/gold", true, 0.004f},
                        {"no repeat", team, {team}, true, "TagFrames/silver", true, 0.004f},
                        {"no list", team, {}, false, "TagFrames/silver", true, 0.004f},
                        {"the angle card itself", angle, {team, angle}, true, "TagFrames/silver", false, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->SelectCard(c.card);
    // A null list is a separate case from an empty one: it stands for a view bound with no
    // collection behind it.
    view->AdjustCard(c.list ? &c.owned : nullptr);
    EXPECT_EQ(SpriteOf(view->outline.Get()), c.frame);
    EXPECT_EQ(view->background->ActiveSelf(), c.background);
    // An alpha of 0.004 leaves the front practically invisible while its object stays in place.
    EXPECT_FLOAT_EQ(view->front->GetColor().a, c.alpha);
  }
}

TEST_F(TagTeamFrontTest, TheNameJoinsTheMembersAndAMissingMemberShowsNoPicture) {
  const auto seven = Catalogue(7);
  const auto eight = Catalogue(8);
  // The " & " in the card's name is what lets the members' catalogue names replace it. "The
  // Flyers" has none and is kept, and "Lone & Gone" is kept because member 4242 is not found.
  view->SelectCard(Flavor(900, CardType::TAG_TEAM, "X & Y", "7", "8"));
  EXPECT_EQ(view->label->Text(), seven->Name() + " & " + eight->Name());
  EXPECT_EQ(SpriteOf(view->cardImage.Get()), seven->SelectedImage());
  EXPECT_EQ(SpriteOf(view->cardSide.Get()), eight->SelectedImage());
  view->SelectCard(Flavor(901, CardType::TAG_TEAM, "The Flyers", "7", "8"));
  EXPECT_EQ(view->label->Text(), "The Flyers");
  view->SelectCard(Flavor(902, CardType::TAG_TEAM, "Lone & Gone", "7", "4242"));
  EXPECT_EQ(view->label->Text(), "Lone & Gone");
  EXPECT_TRUE(view->cardImage->GetGameObject()->ActiveSelf());
  // Only the missing partner's picture hides; the one that was found stays.
  EXPECT_FALSE(view->cardSide->GetGameObject()->ActiveSelf());
}

TEST_F(TagTeamFrontTest, TheRevealBringsThePartnersInAndTheNameBackToItsBand) {
  view->SelectCard(Flavor(900, CardType::TAG_TEAM, "X & Y", "7", "8"));
  const platform::Transform* name = platform::Transform::Of(view->label->GetGameObject());
  // Taken after binding and before the reveal, which moves the name; read later, it would no
  // longer be the resting height.
  const float rest = name->LocalPosition().y;
  view->Animation();
  // The reveal sets its opening pose at once, before the engine advances: the pictures start fully
  // transparent and the second partner stands 1000 units away in depth.
  EXPECT_EQ(view->cardImage->GetColor(), platform::Color(0, 0, 0, 0));
  EXPECT_NEAR(platform::Transform::Of(view->cardSide->GetGameObject())->LocalPosition().z, 1000, 1e-3);
  engine->Advance(1.0);  // the name stands large at the card's centre
  EXPECT_NEAR(name->LocalScale().x, 1.4f, 1e-3);
  EXPECT_GT(name->LocalPosition().y, rest);
  // Three seconds in total, enough for the name to shrink from 1.4 to 1 and return to its band,
  // and for both pictures to reach full colour.
  engine->Advance(2.0);
  EXPECT_NEAR(name->LocalScale().x, 1, 1e-3);
  EXPECT_NEAR(name->LocalPosition().y, rest, 1e-3);
  EXPECT_EQ(view->cardImage->GetColor(), platform::Color(1, 1, 1, 1));
  EXPECT_EQ(view->cardSide->GetColor(), platform::Color(1, 1, 1, 1));
  EXPECT_NEAR(platform::Transform::Of(view->cardSide->GetGameObject())->LocalPosition().z, 0, 1e-3);
}

// ---- faction feuds ----

class FeudFrontTest : public CardFrontsTest {
 protected:
  void SetUp() override {
    CardFrontsTest::SetUp();
    // Cards name factions by one-based position, so "1" is the entry with 7 and 8 and "2" the one
    // with 100, 7 and 8. Sharing 7 and 8 lets one owned card be checked on both sides.
    FactionArt::Instance().factions = {{"FedLogos/0/0", {"7", "8"}}, {"FedLogos/1/0", {"100", "7", "8"}}};
    // A back of its own, so that a turn builds a panel as in the collection.
    view = Copy(FeudCardView::Template(parent, {{CardType::FACTION_FEUD, CardTemplates::PlainBack(parent)}}));
  }
  FeudCardView* view = nullptr;
};

TEST_F(FeudFrontTest, EachSideShowsItsMembersGreyUnlessOwnedAndHidesTheSpareSlots) {
  // Only 7 is owned. It is coloured in slot 0 of side A and slot 1 of side B, while 8 and 100 are
  // drawn in greyscale. The unused slots, two on A and one on B, are hidden.
  Own(7);
  view->SelectCard(Flavor(950, CardType::FACTION_FEUD, "Reds vs Blues", "1", "2"));
  EXPECT_EQ(Shown(view->sideA), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(Shown(view->sideB), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(view->sideA[0]->Material(), platform::MaterialKind::DEFAULT);
  EXPECT_EQ(view->sideA[1]->Material(), platform::MaterialKind::GRAYSCALE);
  EXPECT_EQ(view->sideB[0]->Material(), platform::MaterialKind::GRAYSCALE);
  EXPECT_EQ(view->sideB[1]->Material(), platform::MaterialKind::DEFAULT);
  EXPECT_EQ(SpriteOf(view->background1.Get()), "FedLogos/0/0");
  EXPECT_EQ(SpriteOf(view->background2.Get()), "FedLogos/1/0");
  EXPECT_EQ(view->label->Text(), "Reds vs Blues");
}

TEST_F(FeudFrontTest, AFactionWithoutReadableArtIsDrawnBare) {
  // This becomes faction 3. Its first portrait reads as an id and its second does not, and the
  // single bad entry is enough to leave the whole side bare.
  FactionArt::Instance().factions.push_back({"FedLogos/2/0", {"7", "Seven"}});
  // With three factions the valid numbers are 1 to 3, so "0" falls just below the range and "9"
  // above it. Side B always names faction 1, to show that a bad side does not blank the other one.
  const std::pair<const char*, const char*> cases[] = {{"0", "outside the factions"},
                                                        {"9", "outside the factions"},
                                                        {"3", "a portrait that is not a card id"},
                                                        {"", "no faction named"}};
  for (const auto& [faction, what] : cases) {
    view->SelectCard(Flavor(951, CardType::FACTION_FEUD, "A vs B", faction, "1"));
    EXPECT_FALSE(view->background1->GetGameObject()->ActiveSelf()) << what;
    EXPECT_EQ(Shown(view->sideA), std::vector<bool>(4, false)) << what;
    EXPECT_TRUE(view->background2->GetGameObject()->ActiveSelf()) << what;
  }
  // With no factions at all even "1" and "2" are out of range, and the earlier portraits must not
  // linger on the reused view.
  FactionArt::Instance().factions.clear();
  view->SelectCard(Flavor(951, CardType::FACTION_FEUD, "A vs B", "1", "2"));
  EXPECT_EQ(Shown(view->sideB), std::vector<bool>(4, false)) << "no art authored yet";
}

// Lightning shows only on the front with the foil setting on. Turning to the back hides it, and
// the reveal hides it until the name reaches the centre.
TEST_F(FeudFrontTest, LightningFollowsTheFoilSettingThroughTurnsAndTheReveal) {
  auto feud = Flavor(950, CardType::FACTION_FEUD, "Reds vs Blues", "1", "2");
  for (const bool foil : {true, false}) {
    SCOPED_TRACE(foil);
    EffectsSetting::Instance().isFoilPlasma = foil;
    view->SelectCard(feud);
    EXPECT_EQ(view->lightning->ActiveSelf(), foil);
    view->SelectBack();
    EXPECT_FALSE(view->lightning->ActiveSelf());
    view->SelectFront();
    EXPECT_EQ(view->lightning->ActiveSelf(), foil);
    view->Animation();
    EXPECT_FALSE(view->lightning->ActiveSelf());
    // During the reveal the name is broken over three lines around "vs"; the one-line text has to
    // be back by the end.
    EXPECT_EQ(view->label->Text(), "Reds \nvs\n Blues");
    EXPECT_NEAR(platform::Transform::Of(view->sideB[0]->GetGameObject())->LocalPosition().z, -1000, 1e-3);
    engine->Advance(0.9);
    EXPECT_EQ(view->lightning->ActiveSelf(), foil) << "as the name reaches the centre";
    // 2.4 seconds into the reveal everything is at rest, and with foil off the lightning has
    // stayed dark throughout.
    engine->Advance(1.5);
    EXPECT_EQ(view->label->Text(), "Reds vs Blues");
    EXPECT_EQ(view->lightning->ActiveSelf(), foil);
    EXPECT_FLOAT_EQ(view->sideA[0]->GetColor().a, 1);
  }
}

TEST_F(FeudFrontTest, TurningAFeudPlaysNoSound) {
  view->SelectCard(Flavor(950, CardType::FACTION_FEUD, "Reds vs Blues", "1", "2"));
  // Silences whatever was sounding before the turn, so that a clip found afterwards can only come
  // from the flip.
  SoundController::Instance()->audioSource->Stop();
  view->Flip();
  // Long enough for the turn to finish; the checks below need the back to be showing and its panel
  // to exist.
  engine->Advance(0.6);
  EXPECT_TRUE(view->ShowsBack());
  EXPECT_NE(view->cardBack.Get(), nullptr);
  EXPECT_TRUE(SoundController::Instance()->audioSource->SoundingClips().empty());
}

// ---- X-factors ----

class XFactorFrontTest : public CardFrontsTest {
 protected:
  void SetUp() override {
    CardFrontsTest::SetUp();
    view = Copy(CardViewXFactor::Template(parent, {}));
  }
  // The type is left at the class's default, for which OpenInfo gives the match message; tests
  // that want the side message set Type::Side themselves.
  std::shared_ptr<XFactorBaseCard> XFactor(int32_t id, const std::string& art, const std::string& color) {
    auto card = std::make_shared<XFactorBaseCard>();
    card->id = id;
    card->cardType = CardType::XFACTOR;
    card->name = "X " + art;
    card->art = art;
    card->color = color;
    return card;
  }
  // Binds the card with no owned list, so ownership for the help button has to come from the
  // player.
  void Show(const std::shared_ptr<BaseCard>& card) {
    view->SelectCard(card);
    view->AdjustCard(nullptr);
  }
  CardViewXFactor* view = nullptr;
};

// The art picks the tinted layer: "weapon" colours the background and leaves the front white,
// "crowd" does the reverse. The view is reused, so the second card also shows that the
// background's red is cleared.
TEST_F(XFactorFrontTest, TheArtDecidesWhichLayerTakesTheCardsColour) {
  const platform::Color red{1, 0, 0, 1};
  Show(XFactor(1600, "weapon", "FF0000"));
  EXPECT_EQ(SpriteOf(view->background.Get()), "XFactorArt/weapon");
  EXPECT_EQ(view->background->GetColor(), red);
  EXPECT_EQ(view->front->GetColor(), platform::Color(1, 1, 1, 1));
  // Eight digits carry alpha in the last pair: hexadecimal 80 is 128, and 128 / 255 is about
  // 0.502. With six digits, as in FF0000, the colour is opaque.
  Show(XFactor(1601, "crowd", "00FF0080"));
  EXPECT_EQ(SpriteOf(view->background.Get()), "XFactorArt/crowd");
  EXPECT_EQ(view->background->GetColor(), platform::Color(1, 1, 1, 1));
  EXPECT_NEAR(view->front->GetColor().g, 1, 1e-6);
  EXPECT_NEAR(view->front->GetColor().a, 128 / 255.0f, 1e-3);
  // A colour that does not read leaves the tint it had.
  Show(XFactor(1602, "crowd", "zz12"));
  EXPECT_NEAR(view->front->GetColor().a, 128 / 255.0f, 1e-3);
  // An empty string and a leading # both count as unreadable, so stored colours must be bare
  // hexadecimal digits.
  EXPECT_FALSE(CardViewXFactor::CardColor("").has_value());
  EXPECT_FALSE(CardViewXFactor::CardColor("#FF0000").has_value());
}

TEST_F(XFactorFrontTest, HelpShowsOnOwnedCardsOffTheShopAndExplainsTheType) {
  auto side = XFactor(1600, "crowd", "FFFFFF");
  side->type = XFactorBaseCard::Type::Side;
  Show(side);
  EXPECT_FALSE(view->help->ActiveSelf()) << "not owned";
  // From here the card is owned, so the screen alone decides whether help shows.
  player->AddCard(side, true);
  OpenFromShop();
  controller->Open(ScreenType::CardView);  // back to the shop
  ASSERT_EQ(Current(), ScreenType::Shop);
  Show(side);
  EXPECT_FALSE(view->help->ActiveSelf()) << "on the shop";
  controller->Open(ScreenType::CardView);
  ASSERT_EQ(Current(), ScreenType::CardView);
  // Bound again on each screen, since the checks look at help as it stands after a fresh bind.
  Show(side);
  ASSERT_TRUE(view->help->ActiveSelf());
  view->help->GetComponent<platform::UIButton>()->Click();
  EXPECT_TRUE(popUp->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(popUp->message->Text(), DataLoader::Instance().xfactorSideMessage);
  EXPECT_FALSE(popUp->message->Settings().wrap);
  auto match = XFactor(1601, "crowd", "FFFFFF");
  view->SelectCard(match);
  // This card was never given to the player, so the test calls OpenInfo directly instead of
  // tapping the help button. The message follows the type of the card bound last.
  view->OpenInfo();
  EXPECT_EQ(popUp->message->Text(), DataLoader::Instance().xfactorMatchMessage);
}

// The help texts are shown without word wrapping, so each of their lines must fit the pop-up's
// box as it stands at 1080x1920.
TEST_F(XFactorFrontTest, EachLineOfBothHelpTextsFitsThePopUpsBox) {
  auto side = XFactor(1600, "crowd", "FFFFFF");
  side->type = XFactorBaseCard::Type::Side;
  auto match = XFactor(1601, "crowd", "FFFFFF");
  for (const auto& card : {side, match}) {
    Show(card);
    view->OpenInfo();
    Frames(1);
    ASSERT_TRUE(popUp->GetGameObject()->ActiveInHierarchy());
    const auto text = platform::RectTransform::Of(popUp->message->GetGameObject())->WorldCorners();
    const auto box = popUp->box->WorldCorners();
    const platform::TextLayoutResult& layout = popUp->message->Layout();
    // An empty layout would let the loop below pass without checking a single line.
    ASSERT_FALSE(layout.lines.empty());
    // World units per layout unit: the text's width in the world over its width in its own space.
    // Line offsets and widths are in the latter and must be scaled before they are compared with
    // the box.
    const float unit = (text[2].x - text[1].x) / platform::RectTransform::Of(popUp->message->GetGameObject())->Size().x;
    for (const platform::TextLine& line : layout.lines) {
      // For example, with the text's edge at 100, a unit of 0.5, a line offset of 20 and a width
      // of 300, the line runs from 110 to 260.
      const float left = text[1].x + line.left * unit, right = left + line.width * unit;
      EXPECT_GE(left, box[1].x) << popUp->message->Text();
      EXPECT_LE(right, box[2].x) << popUp->message->Text();
    }
    // Closed before the next card, so that the second text is checked in a freshly opened pop-up.
    popUp->Okay();
    Frames(1);
  }
}

}  // namespace
}  // namespace tuvex::test
