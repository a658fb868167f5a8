// The backs of the match, talk, event, sponsor, merch, tag-team and faction-feud cards: each
// filled from a card as it is turned over, with the exact texts the player reads, and the
// bounds a bad card or a missing piece of data must not cross.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardBackTemplates.h"
#include "cards/CardViewBackFeud.h"
#include "cards/CardViewBackFlavor.h"
#include "cards/CardViewBackManager.h"
#include "cards/CardViewBackMatch.h"
#include "cards/CardViewBackMerch.h"
#include "cards/CardViewBackMicSpot.h"
#include "cards/CardViewBackSkit.h"
#include "cards/CardViewBackSponsor.h"
#include "cards_fixture.h"
#include "data/cards/AngleText.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/session/BookingSession.h"
#include "data/session/CardHandOver.h"
#include "data/session/TutorialState.h"
#include "data/show/Show.h"
#include "platform/engine/Engine.h"
#include "platform/system/KeyValueStore.h"
#include "shell/kit/Look.h"
#include "shell/kit/UISelector.h"

namespace tuvex::test {
namespace {

// Fixture for the backs of the cards that are not venues or X-factors. A test builds a card with
// one of the helpers, hands it to Turn, and reads the labels of the back it gets. The current
// segment type and the tutorial flag live in singletons that outlast a test, so both are set to
// known values on the way in and again on the way out. A test that needs another segment type or a
// running tutorial sets it itself before calling Turn, because the back reads them while it is
// being filled.
class CardBacksTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    // The segment type changes what a tag-team back prints: under SKIT a skill bonus of 2 reads
    // "+2", under MATCH it reads "+0". Starting from SKIT gives the tests that do not care about
    // the segment the plain numbers.
    BookingSession::Instance().currentType = Segment::SegmentType::SKIT;
    // A running tutorial switches off the records button on the tag-team back, so a flag left on
    // would break the tests that expect the button to work.
    TutorialState::Instance().running = false;
  }
  void TearDown() override {
    // Put back before the base fixture is torn down, so a test that ended on a match type leaves
    // nothing behind for the next one.
    BookingSession::Instance().currentType = Segment::SegmentType::SKIT;
    TutorialState::Instance().running = false;
    CardsTest::TearDown();
  }

  // A fresh copy of the back's template, shown and filled from the card, as a card view does.
  template <class Back>
  Back* Turn(std::shared_ptr<BaseCard> card) {
    // The template and its copy both hang under the object that carries the card collection, the
    // same object that holds the selector some backs look at.
    platform::GameObject* parent = cards->GetGameObject();
    platform::GameObject* prefab = Back::Template(parent);
    // Each call makes its own copy, so a test can hold two backs side by side, such as the big and
    // the small push, without the second filling overwriting the first.
    platform::GameObject* copy = platform::Instantiate(prefab, parent);
    // Templates handed out by CardBackTemplates are inactive, as the last test checks, so the copy
    // is switched on before it is filled. That order also leaves the back free to hide parts of
    // itself during filling without this line undoing it.
    copy->SetActive(true);
    Back* back = copy->GetComponent<Back>();
    // Only the parameter is moved from. A caller that passed a named card keeps its own pointer
    // and can turn the same card over again, as the sponsor and angle tests do.
    back->UpdateBackInfo(std::move(card));
    return back;
  }
  static std::string Text(const platform::Ref<platform::UILabel>& label) { return label->Text(); }
  // Reads the price colour from the shared Look at the time of the call, so a test compares
  // against the current setting and not a copied value. Look must already exist, since the pointer
  // is not checked here.
  static platform::Color Cost() { return Look::Instance()->decashColor; }

  // The first four bonuses are skill, mic, pop and push, in that order. They get the different
  // values 1 to 4 so that two swapped labels show up as a wrong number.
  static std::shared_ptr<MatchBaseCard> Match(float injury, int32_t cost) {
    auto card = std::make_shared<MatchBaseCard>();
    card->id = 40;
    card->injuryChance = injury;
    card->costToPlay = cost;
    card->wrestlerType = "Brawler";
    card->bonuses = {1, 2, 3, 4, 0, 0};
    card->flavorText = "Anything goes.";
    return card;
  }
  // The 4 and 6 wrestlers differ from the attacker and victim counts expected anywhere in these
  // tests, which run from 1 to 3. An attack skit that printed the card's own minimum and maximum
  // would therefore fail.
  static std::shared_ptr<SkitBaseCard> Skit(int32_t id, int32_t cost = 50) {
    auto card = std::make_shared<SkitBaseCard>();
    card->id = id;
    card->costToPlay = cost;
    card->wrestlerType = "Showman";
    card->wrestlerMin = 4;
    card->wrestlerMax = 6;
    return card;
  }
  // A tag team of characters 7 and 8 with id 900, the number an angle must name to raise it. Its
  // skill, mic and pop bonuses are 2, 3 and 4; push is left to the caller because the size of the
  // push decides the clap and the gold colour.
  std::shared_ptr<FlavorBaseCard> TagTeam(int32_t push = 2) {
    auto team = MakeFlavor(900, CardType::TAG_TEAM, "Storm Kids");
    team->unlockRequirements.CardA = "7";
    team->unlockRequirements.CardB = "8";
    team->bonuses = {2, 3, 4, push, 0, 0};
    return team;
  }
  // Owns angle card id with a saved text that repeats the card regVersion.
  void OwnAngle(int32_t id, const std::string& text) {
    // An angle counts only when both halves are present: the card in the player's collection and
    // the text in the store. The key is the word Angle followed by the card's id, so id 100000 is
    // saved under "Angle100000".
    player->AddCard(MakeFlavor(id, CardType::TAG_TEAM, "Angle", 0, 0), true);
    platform::KeyValueStore::Instance().SetString("Angle" + std::to_string(id), text);
  }
  // Goes through AngleText::Write so that the saved text has the form the reader expects. The name
  // and both members match TagTeam, which leaves regVersion as the only thing that can make the
  // angle belong to another team: 900 fits, 901 does not.
  static std::string AngleFor(int32_t regVersion) {
    AngleText::Fields fields;
    fields.name = "Storm Kids";
    fields.cardA = "7";
    fields.cardB = "8";
    fields.regVersion = regVersion;
    return AngleText::Write(fields);
  }
};

TEST_F(CardBacksTest, AMatchBackReadsItsBonusesInjuryAndPrice) {
  struct Case {
    float injury;
    int32_t cost;
    const char* injuryText;
    const char* price;
  };
  // The two rows cover both forms of each text: a chance with and without a decimal part, and a
  // card that is free or priced. A whole chance must print as 5%, with no trailing zeros.
  for (const Case& c : std::vector<Case>{{12.5f, 0, "Injury Chance: 12.5%", "FREE"},
                                         {5, 300, "Injury Chance: 5%", "$ 300"}}) {
    SCOPED_TRACE(c.price);
    auto* back = Turn<CardViewBackMatch>(Match(c.injury, c.cost));
    EXPECT_EQ(Text(back->injury), c.injuryText);
    EXPECT_EQ(Text(back->costToPlayValue), c.price);
    // Compares two truths at once. At a cost of 300 the label must have the price colour, and at a
    // cost of 0 it must not, so painting both the same way fails one of the rows.
    EXPECT_EQ(back->costToPlayValue->GetColor() == Cost(), c.cost != 0);
    EXPECT_EQ(Text(back->skillValue), "+1");
    EXPECT_EQ(Text(back->micValue), "+2");
    EXPECT_EQ(Text(back->popValue), "+3");
    EXPECT_EQ(Text(back->pushValue), "+4");
    EXPECT_EQ(Text(back->wrestlerType), "Wrestler Bonus Type: Brawler");
    EXPECT_EQ(Text(back->flavorText), "Anything goes.");
  }
}

TEST_F(CardBacksTest, AMicSpotBackJoinsItsTypesAndDropsThePictureOfTheHouseSpots) {
  struct Case {
    int32_t id;
    const char* second;
    const char* types;
    bool picture;
  };
  // Ids 599 and 600 sit on either side of the point where the picture comes back, so moving that
  // limit by one fails a row. Card 321 is the one with two types, which are joined by an
  // ampersand; the other rows must print their single type with nothing trailing.
  for (const Case& c : std::vector<Case>{{320, "", "Wrestler Bonus Type: Heroic", true},
                                         {321, "Dirty", "Wrestler Bonus Type: Heroic & Dirty", true},
                                         {297, "", "Wrestler Bonus Type: Heroic", false},
                                         {599, "", "Wrestler Bonus Type: Heroic", false},
                                         {600, "", "Wrestler Bonus Type: Heroic", true}}) {
    SCOPED_TRACE(c.id);
    auto card = std::make_shared<MicSpotBaseCard>();
    card->id = c.id;
    card->bonuses.TypeBonusA = "Heroic";
    card->bonuses.TypeBonusB = c.second;
    card->wrestlerMin = 1;
    card->wrestlerMax = 3;
    // Only card 320 is free, which lets the same loop check the free text and the dollar text
    // without another column in the table.
    card->costToPlay = c.id == 320 ? 0 : 150;
    auto* back = Turn<CardViewBackMicSpot>(card);
    EXPECT_EQ(Text(back->alignmentText), c.types);
    // The switch is on the picture's own object, so the rest of the back stays visible when the
    // picture is dropped.
    EXPECT_EQ(back->headshotSprite->GetGameObject()->ActiveSelf(), c.picture);
    EXPECT_EQ(Text(back->minWrestlerText), "1");
    EXPECT_EQ(Text(back->maxWrestlerText), "3");
    EXPECT_EQ(Text(back->costText), c.id == 320 ? "FREE" : "$ 150");
  }
}

TEST_F(CardBacksTest, AttackSkitsNameAttackersVictimsAndHowLongTheVictimsStayHurt) {
  struct Case {
    int32_t id;
    const char* attackers;
    const char* victims;
    const char* injured;
    float fill;
  };
  // The five rows differ in nothing but the id, so attackers, victims and injury length must all
  // follow from it. The fill goes with the length: one show gives 0.6 and two shows give 0.8. The
  // singular "show" and the plural "shows" are part of the exact text.
  for (const Case& c : std::vector<Case>{{292, "1", "1", "Victims will be injured: 1 show", 0.6f},
                                         {293, "2", "1", "Victims will be injured: 2 shows", 0.8f},
                                         {294, "2", "2", "Victims will be injured: 1 show", 0.6f},
                                         {295, "3", "2", "Victims will be injured: 2 shows", 0.8f},
                                         {296, "3", "3", "Victims will be injured: 1 show", 0.6f}}) {
    SCOPED_TRACE(c.id);
    // The card still carries a minimum of 4 and a maximum of 6. An attack skit must put its own
    // counts in those two labels and change their captions to match.
    auto* back = Turn<CardViewBackSkit>(Skit(c.id));
    EXPECT_TRUE(back->star->ActiveSelf());
    EXPECT_EQ(Text(back->minTagText), "Attackers:");
    EXPECT_EQ(Text(back->maxTagText), "Victims:");
    EXPECT_EQ(Text(back->minWrestlerText), c.attackers);
    EXPECT_EQ(Text(back->maxWrestlerText), c.victims);
    EXPECT_EQ(Text(back->victimsText), c.injured);
    EXPECT_FLOAT_EQ(back->starRating->FillAmount(), c.fill);
  }
}

TEST_F(CardBacksTest, OtherSkitsCountWrestlersAndTheCashSkitPaysAHundred) {
  // Id 297 comes directly after the last attack skit in the table above, so this also checks that
  // the attack texts stop there. The card's own 4 and 6 are printed, the star is hidden and the
  // captions speak of wrestlers.
  auto* plain = Turn<CardViewBackSkit>(Skit(297, 0));
  EXPECT_FALSE(plain->star->ActiveSelf());
  EXPECT_EQ(Text(plain->minTagText), "Min. Wrestlers:");
  EXPECT_EQ(Text(plain->maxTagText), "Max. Wrestlers:");
  EXPECT_EQ(Text(plain->minWrestlerText), "4");
  EXPECT_EQ(Text(plain->maxWrestlerText), "6");
  EXPECT_EQ(Text(plain->victimsText), "");
  EXPECT_EQ(Text(plain->costText), "FREE");
  EXPECT_EQ(Text(plain->wrestlerTypeText), "Wrestler Bonus Type: Showman");
  EXPECT_EQ(Text(plain->topText), "");

  // Card 1208 is given a cost of 700 so that the expected 100 cannot have come from the card. The
  // caption changes as well, because the amount is money the player receives and not a price.
  auto cash = Skit(1208, 700);
  // Setting icon to 1 is what brings out the celebrity heading; the plain skit above leaves it
  // alone and has no heading.
  cash->icon = 1;
  auto* paying = Turn<CardViewBackSkit>(cash);
  EXPECT_EQ(Text(paying->costLabel), "Game Cash Bonus:");
  EXPECT_EQ(Text(paying->costText), "$ 100");
  EXPECT_EQ(Text(paying->topText), "Celebrity!");
  // A priced skit with an ordinary id goes back to printing its own cost, which shows that the
  // fixed hundred belongs to card 1208.
  EXPECT_EQ(Text(Turn<CardViewBackSkit>(Skit(400, 250))->costText), "$ 250");
}

TEST_F(CardBacksTest, AManagerBackColoursItsAlignmentAndHidesAMissingCash) {
  using Align = WrestlerBaseCard::Align;
  struct Case {
    Align align;
    const char* text;
  };
  // AlignmentText needs no back, so it is called directly for nine alignments. Six of them are
  // wrapped in a colour, and an underscore in the enum name turns into a space, as in Pure Good.
  // All reads as "Any", while Tweener and Bad come out as bare words. The tags are part of the
  // returned string, so a changed shade fails here.
  for (const Case& c : std::vector<Case>{{Align::Pure_Good, "<color=#0000FF>Pure Good</color>"},
                                         {Align::Heroic, "<color=#5555FF>Heroic</color>"},
                                         {Align::Honorable, "<color=#9B9BFF>Honorable</color>"},
                                         {Align::Dirty, "<color=#FF9B9B>Dirty</color>"},
                                         {Align::Despicable, "<color=#FF5555>Despicable</color>"},
                                         {Align::Pure_Evil, "<color=#FF0000>Pure Evil</color>"},
                                         {Align::All, "Any"},
                                         {Align::Tweener, "Tweener"},
                                         {Align::Bad, "Bad"}})
    EXPECT_EQ(CardViewBackManager::AlignmentText(c.align), c.text);

  auto manager = MakeFlavor(600, CardType::EVENT, "Manager", 0);
  manager->characterAlignment = Align::Heroic;
  manager->characterType = "Flyer";
  // Mic is the one bonus given a value, so "+3" beside a skill of "+0" shows that the labels are
  // not crossed and that a zero bonus is still printed with its sign.
  manager->bonuses.Mic = 3;
  // The vertical bar stands for a line break in flavour text. The back must turn it into a real
  // one before showing it.
  manager->flavorText = "Talks|for you";
  auto* back = Turn<CardViewBackManager>(manager);
  EXPECT_EQ(Text(back->AlignmentValue), "<color=#5555FF>Heroic</color>");
  EXPECT_EQ(Text(back->StyleValue), "Flyer");
  EXPECT_EQ(Text(back->MicValue), "+3");
  EXPECT_EQ(Text(back->SkillValue), "+0");
  EXPECT_EQ(Text(back->cardDescription), "Talks\nfor you");
  EXPECT_EQ(Text(back->cardEvent), "Manager");
  // It is the parent of the cash label that is hidden, so whatever else sits under that parent
  // disappears with the number. Hiding the label alone would not pass.
  EXPECT_FALSE(back->cardCash->GetGameObject()->Parent()->ActiveSelf());

  // The counterpart with a price: the same parent must now be visible and the label must carry the
  // amount.
  auto trainer = MakeFlavor(601, CardType::EVENT, "Trainer", 250, 0, 1);
  auto* paid = Turn<CardViewBackManager>(trainer);
  EXPECT_TRUE(paid->cardCash->GetGameObject()->Parent()->ActiveSelf());
  EXPECT_EQ(Text(paid->cardCash), "$ 250");
  EXPECT_EQ(Text(paid->cardEvent), "Trainer");
}

TEST_F(CardBacksTest, ASponsorBackNamesItsPriceByKindAndWhetherASlotIsBeingFilled) {
  // The card costs 60, yet outside a slot the back must give only the range from 10 to 100. The
  // same card is turned over again below with a slot set, so the difference comes from the
  // selector and not from the card.
  auto plain = MakeFlavor(700, CardType::SPONSOR, "Cola", 60);
  plain->flavorText = "Drink|up";
  auto* browsing = Turn<CardViewBackSponsor>(plain);
  EXPECT_EQ(Text(browsing->costText), "$ 10 - 100");
  EXPECT_EQ(Text(browsing->flavorText), "Drink\nup");
  EXPECT_EQ(Text(browsing->topText), "");
  EXPECT_FALSE(browsing->incomeText->GetGameObject()->ActiveSelf());

  auto* slot = platform::CreateObject("Slot")->AddComponent<UISelector>();
  // A selector on the collection means that a slot is being filled, and then the exact price is
  // shown. The back reads it during filling, so it has to be set before Turn.
  cards->selector = slot;
  EXPECT_EQ(Text(Turn<CardViewBackSponsor>(plain)->costText), "$ 60");
  // Cleared at once, because the cards below must show their exact prices without a slot. Left in
  // place, it would make those checks pass for the wrong reason.
  cards->selector = nullptr;

  // With no slot set, cards 731 and 1393 still print their exact price, unlike the plain sponsor
  // above. Card 731 also shows the income label that the plain one hides.
  auto* duplicate = Turn<CardViewBackSponsor>(MakeFlavor(731, CardType::SPONSOR, "Twice", 80));
  EXPECT_EQ(Text(duplicate->costText), "$ 80");
  EXPECT_TRUE(duplicate->incomeText->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Text(Turn<CardViewBackSponsor>(MakeFlavor(1393, CardType::SPONSOR, "Exact", 90))->costText), "$ 90");
  // The executive sponsor prints its exact price too, and it is the one here with a heading at the
  // top.
  auto* executive = Turn<CardViewBackSponsor>(MakeFlavor(702, CardType::SPONSOR, "Boss", 95, 0, 1));
  EXPECT_EQ(Text(executive->costText), "$ 95");
  EXPECT_EQ(Text(executive->topText), "Executive!");
}

TEST_F(CardBacksTest, NoContestAndStipulationSponsorsPrintTheirNameAndNote) {
  // The name carries two things, split at the separator: the part after it, "HC Title", goes where
  // a plain sponsor has its price. The price of 40 therefore moves to the income label. The hyphen
  // must have a space on both sides to count as the separator.
  auto stipulation = MakeFlavor(618, CardType::SPONSOR, "#1 Contender Stipulation - HC Title", 40);
  stipulation->flavorText = "Win it";
  auto* stip = Turn<CardViewBackSponsor>(stipulation);
  EXPECT_EQ(Text(stip->costText), "HC Title");
  EXPECT_EQ(Text(stip->incomeText), "$ 40");
  EXPECT_EQ(Text(stip->topText), "Stipulation!");
  // The notes are added behind the card's own text and set smaller by the size tag. The blank
  // lines are part of the expected string, so a change in spacing fails here as surely as a change
  // in wording.
  EXPECT_EQ(Text(stip->flavorText),
            "Win it\n\n\n<size=20>NOTE: This card will force the winner of the match it is played upon to become #1 "
            "Contender (on the Rankings screen) for the title belt featured.\n\nNOTE: There is a ONCE PER SHOW "
            "restriction on using a Stipulation! card.</size>");

  auto draw = MakeFlavor(589, CardType::SPONSOR, "No Contest - Chaos", 20);
  draw->flavorText = "Stop it";
  // A no-contest card follows the same split but has its own heading and one note instead of two.
  // Its text also begins with a line break that the stipulation card does not have.
  auto* noContest = Turn<CardViewBackSponsor>(draw);
  EXPECT_EQ(Text(noContest->costText), "Chaos");
  EXPECT_EQ(Text(noContest->topText), "No Contest!");
  EXPECT_EQ(Text(noContest->flavorText),
            "\nStop it\n\n\n<size=20>NOTE: There is a ONCE PER SHOW restriction on using a No Contest! card.</size>");

  // A name without its separator is shown whole rather than cut anywhere.
  auto bare = MakeFlavor(590, CardType::SPONSOR, "Chaos", 20);
  EXPECT_EQ(Text(Turn<CardViewBackSponsor>(bare)->costText), "Chaos");
  // The odd name has to be logged as well, so a badly named card can be found although the player
  // still sees something sensible.
  EXPECT_TRUE(LogContains("has no \" - \""));
}

TEST_F(CardBacksTest, AMerchBackPricesTheStepItsWrestlerHasReached) {
  // MaxOut carries the number of the wrestler the merch belongs to, and merchCash holds one price
  // for each step. The flavour text is deliberately unlike any expected text, which proves that
  // the back does not print it.
  auto merch = [](int32_t wrestler, std::vector<int32_t> cash) {
    auto card = MakeFlavor(800, CardType::MERCH, "Merch");
    card->unlockRequirements.MaxOut = wrestler;
    card->merchCash = std::move(cash);
    card->flavorText = "The card's own text";
    return card;
  };
  const std::string TEMPLATE_TEXT = "Sell this wrestler's merch at your shows!";
  using Status = WrestlerBaseCard::Status;
  struct Case {
    Status status;
    const char* price;
    const char* ending;
  };
  // Seven Storm is a one-version character.
  auto seven = Own(7);
  // For a one-version character the status picks the step: Opener takes entry 0 and pays 10,
  // Main_Eventer entry 3 and 40, Legendary entry 4 and 50. Jobber lies below the first step, so it
  // has neither a price nor an ending, and the template's text must stay as it was.
  for (const Case& c : std::vector<Case>{{Status::Opener, "$ 10", " headshot!"},
                                         {Status::Main_Eventer, "$ 40", " video game portrait!"},
                                         {Status::Legendary, "$ 50", " autograph!"},
                                         {Status::Jobber, "", nullptr}}) {
    SCOPED_TRACE(static_cast<int>(c.status));
    // The owned card is changed in place and a new back is turned for each row, so the back must
    // read the status from the collection at that moment.
    seven->currentCharacterStatus = c.status;
    auto* back = Turn<CardViewBackMerch>(merch(7, {10, 20, 30, 40, 50}));
    EXPECT_EQ(Text(back->costText), c.price);
    EXPECT_EQ(Text(back->flavorText),
              c.ending ? "Congratulations on unlocking this " + seven->Name() + c.ending : TEMPLATE_TEXT);
  }
  // Jobber works out as step -1. The back must notice this and log it before touching the list,
  // since indexing a vector with -1 would read outside it.
  EXPECT_TRUE(LogContains("has no cash at step -1"));

  // Vance has four versions; the price follows how many the player has fully trained.
  auto trained = [](const std::shared_ptr<WrestlerBaseCard>& w) {
    // All three base stats are raised to their maximum, skill, mic and pop together; that is the
    // state this test treats as fully trained.
    w->currentStats.MicBase = w->stats.MicMax;
    w->currentStats.PopBase = w->stats.PopMax;
    w->currentStats.SkillBase = w->stats.SkillMax;
  };
  auto early = Own(100);
  auto later = Own(250);
  auto masked = Own(350);
  // With no version trained the price is already 20, the entry at step 1, and one trained version
  // gives the same step. The price first moves with the second version, which reads step 2 and
  // pays 30.
  EXPECT_EQ(Text(Turn<CardViewBackMerch>(merch(100, {10, 20, 30, 40}))->costText), "$ 20");
  trained(early);
  EXPECT_EQ(Text(Turn<CardViewBackMerch>(merch(100, {10, 20, 30, 40}))->costText), "$ 20");
  trained(later);
  auto* two = Turn<CardViewBackMerch>(merch(100, {10, 20, 30, 40}));
  EXPECT_EQ(Text(two->costText), "$ 30");
  // A character with several versions keeps the template's text at any price, because the
  // congratulation lines belong to the one-version case.
  EXPECT_EQ(Text(two->flavorText), TEMPLATE_TEXT);
  // A count past the end of the list gives no price.
  trained(masked);
  // Three trained versions lead to step 3, but this list has only entries 0 to 2. The price must
  // stay blank, and the log names both the step and the length of the list.
  EXPECT_EQ(Text(Turn<CardViewBackMerch>(merch(100, {10, 20, 30}))->costText), "");
  EXPECT_TRUE(LogContains("has no cash at step 3 of 3"));
}

TEST_F(CardBacksTest, ATagTeamBackBringsOnlyPushToMatchesAndAnAngleRaisesTheRest) {
  Own(7);
  Own(8);
  // The angle is in force for all the rows and adds one to each bonus, so 2, 3, 4 and 2 become 3,
  // 4, 5 and 3 where the segment lets them through. The match rows must hold skill, mic and pop at
  // zero even so.
  OwnAngle(100000, AngleFor(900));
  struct Case {
    Segment::SegmentType type;
    int32_t option;
    std::vector<std::string> lines;
  };
  using Type = Segment::SegmentType;
  // TAG2_MATCH appears twice because the type alone does not settle it: with option 9 the team
  // counts as in a match, with option 3 it brings its full bonuses. The option is read from the
  // slot's selector.
  for (const Case& c : std::vector<Case>{{Type::MATCH, 0, {"+0", "+0", "+0", "+1"}},
                                         {Type::MATCH3, 0, {"+0", "+0", "+0", "+1"}},
                                         {Type::MATCH4, 0, {"+0", "+0", "+0", "+1"}},
                                         {Type::TAG2_MATCH, 9, {"+0", "+0", "+0", "+1"}},
                                         {Type::TAG2_MATCH, 3, {"+3", "+4", "+5", "+3"}},
                                         {Type::SKIT, 0, {"+3", "+4", "+5", "+3"}},
                                         {Type::MIC_SPOT, 0, {"+3", "+4", "+5", "+3"}}}) {
    // Type and option are packed into one number, so the two TAG2_MATCH rows can be told apart
    // when one fails.
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.option);
    BookingSession::Instance().currentType = c.type;
    auto* slot = platform::CreateObject("Slot")->AddComponent<UISelector>();
    slot->optionIndex = c.option;
    // The slot has to be in place before the back is filled. It can be cleared straight
    // afterwards, since the labels already hold their texts by the time they are compared.
    cards->selector = slot;
    auto* back = Turn<CardViewBackFlavor>(TagTeam());
    cards->selector = nullptr;
    EXPECT_EQ((std::vector<std::string>{Text(back->SkillValue), Text(back->MicValue), Text(back->PopValue),
                                        Text(back->PushValue)}),
              c.lines);
  }
}

TEST_F(CardBacksTest, AnAngleRaisesATagTeamOnlyWhenItsSavedTextNamesTheTeam) {
  Own(7);
  Own(8);
  // The starting point without an angle, a skill of 2. The angles added below pile up in the
  // collection, so each step also checks that the ones before it still have no effect.
  auto* none = Turn<CardViewBackFlavor>(TagTeam());
  EXPECT_EQ(Text(none->SkillValue), "+2");
  // A readable angle that names team 901 although it lists the same two members. The match must be
  // made on the version number and not on the members.
  OwnAngle(100001, AngleFor(901));
  EXPECT_EQ(Text(Turn<CardViewBackFlavor>(TagTeam())->SkillValue), "+2");
  OwnAngle(100002, "not an angle");
  EXPECT_EQ(Text(Turn<CardViewBackFlavor>(TagTeam())->SkillValue), "+2");
  // Text that cannot be read is skipped with a log line that names the angle, and the back is
  // still filled.
  EXPECT_TRUE(LogContains("saved text of angle 100002 does not read"));
  // An angle text saved for a card the player does not own counts for nothing.
  platform::KeyValueStore::Instance().SetString("Angle100003", AngleFor(900));
  EXPECT_EQ(Text(Turn<CardViewBackFlavor>(TagTeam())->SkillValue), "+2");
  OwnAngle(100005, AngleFor(900));
  // The right angle must be found although an angle for another team and an unreadable one are
  // owned as well. It adds one, from 2 to 3.
  EXPECT_EQ(Text(Turn<CardViewBackFlavor>(TagTeam())->SkillValue), "+3");
}

TEST_F(CardBacksTest, ATagTeamBackShowsItsRecordFansAndClapForABigPush) {
  auto a = Own(7);
  Own(8);
  // Each of the three shows holds one win and one loss, but only the two finished ones may count.
  // That makes two wins and two losses; counting the unfinished show would give three of each.
  for (bool finished : {true, true, false}) {
    auto show = std::make_shared<Show>();
    show->showFinished = finished;
    Segment won;
    won.segmentType = Segment::SegmentType::TAG_MATCH;
    won.team1IDs = {7, 8};
    won.team2IDs = {20, 21};
    won.winnerIDs = {7, 8};
    // Copied from the win so that only the winners differ. The loss therefore has the same teams
    // and segment type.
    Segment lost = won;
    lost.winnerIDs = {20, 21};
    show->segments = {won, lost};
    player->MyShows().push_back(show);
  }
  auto house = std::make_shared<Show>();
  house->showFinished = true;
  Segment lost;
  lost.segmentType = Segment::SegmentType::TAG_MATCH;
  // The members stand in the opposite order here, 8 before 7, and must still be recognised as the
  // same team. This loss in a finished house show brings the record to two wins and three losses.
  lost.team1IDs = {8, 7};
  lost.team2IDs = {20, 21};
  lost.winnerIDs = {20, 21};
  house->segments = {lost};
  player->HouseShows().push_back(house);
  EXPECT_EQ(CardViewBackFlavor::GetWinLossString(7, 8), "2\n3");

  // A push of 6 earns the clap and the gold colour, and the push of 5 turned over below earns
  // neither. The pair holds the limit exactly where it is.
  auto* big = Turn<CardViewBackFlavor>(TagTeam(6));
  EXPECT_EQ(Text(big->wlData), "2\n3");
  EXPECT_TRUE(big->clap->IsEnabled());
  EXPECT_EQ(big->PushValue->GetColor(), big->gold);
  auto* small = Turn<CardViewBackFlavor>(TagTeam(5));
  EXPECT_FALSE(small->clap->IsEnabled());
  EXPECT_EQ(small->PushValue->GetColor(), platform::Color::White());
  // The fans line takes its members in the order of the card, first 7 and then 8, each with its
  // own alignment colour.
  EXPECT_EQ(Text(small->AlignmentValue), "FANS: " + a->ColorAlign() + " & " + Catalogue(8)->ColorAlign());
  EXPECT_TRUE(small->wlButton->Interactable());
}

TEST_F(CardBacksTest, TheRecordsButtonIsDeadInTheTutorialAndFromTheShop) {
  // Member 8 is left out of the collection on purpose; the fallback checked at the end of this
  // test depends on that.
  Own(7);
  TutorialState::Instance().running = true;
  EXPECT_FALSE(Turn<CardViewBackFlavor>(TagTeam())->wlButton->Interactable());
  // Switched off before the shop is opened, so the second dead button can only come from the shop.
  TutorialState::Instance().running = false;
  OpenFromShop();
  // Stops the test here if the shop is not the previous screen, because the button check below
  // would then say nothing about it.
  ASSERT_TRUE(controller->IsPreviousShop());
  auto* fromShop = Turn<CardViewBackFlavor>(TagTeam());
  EXPECT_FALSE(fromShop->wlButton->Interactable());
  // Member 8 is not owned: its catalogue card's fans are shown, and that is logged.
  EXPECT_EQ(Text(fromShop->AlignmentValue), "FANS: " + Catalogue(7)->ColorAlign() + " & " + Catalogue(8)->ColorAlign());
  EXPECT_TRUE(LogContains("tag-team member 8 is not in the collection"));
}

TEST_F(CardBacksTest, TheRecordsButtonOpensTheCalendarThenTheRecords) {
  Own(7);
  Own(8);
  auto* back = Turn<CardViewBackFlavor>(TagTeam());
  back->OpenStats();
  // The screens change over the following frames and not inside OpenStats. After two of them the
  // records screen is current and the calendar lies beneath it, so going back from the records
  // leads to the calendar.
  Frames(2);
  EXPECT_EQ(controller->Current()->screenType, ScreenType::StatSelect);
  EXPECT_TRUE(controller->IsPreviousCalendar());
  EXPECT_TRUE(CardHandOver::Instance().statsTagTeams) << "the records screen is asked for the tag teams' records";
  // The hand-over object is shared and this fixture does not reset it, so the request is withdrawn
  // here before another test can meet it.
  CardHandOver::Instance().statsTagTeams = false;
}

TEST_F(CardBacksTest, AFeudBackShowsItsTextAndEveryBackRefusesAnotherKind) {
  auto feud = MakeFlavor(950, CardType::FACTION_FEUD, "Feud");
  feud->flavorText = "Bad blood";
  EXPECT_EQ(Text(Turn<CardViewBackFeud>(feud)->cardDescription), "Bad blood");

  auto skit = Skit(400);
  // A skit card is given to the match back. It must leave its labels unfilled and log the card's
  // id instead of reading fields that a skit does not have.
  auto* match = Turn<CardViewBackMatch>(skit);
  EXPECT_EQ(Text(match->injury), "");
  EXPECT_TRUE(LogContains("CardViewBackMatch: handed card 400 of another kind"));
  auto wrestler = Catalogue(7);
  // The feud card is built by the same MakeFlavor as the manager, sponsor, merch and tag-team
  // cards. For those four backs a check of the C++ class alone would let it through, so they must
  // look at the card's kind as well. The remaining backs are handed a wrestler.
  for (const std::string& text :
       {Text(Turn<CardViewBackMicSpot>(wrestler)->costText), Text(Turn<CardViewBackSkit>(wrestler)->costText),
        Text(Turn<CardViewBackManager>(feud)->SkillValue), Text(Turn<CardViewBackSponsor>(feud)->costText),
        Text(Turn<CardViewBackMerch>(feud)->costText), Text(Turn<CardViewBackFlavor>(feud)->SkillValue),
        Text(Turn<CardViewBackFeud>(wrestler)->cardDescription)})
    EXPECT_EQ(text, "");
}

TEST_F(CardBacksTest, TheCollectionTurnsEachKindOverToItsOwnBack) {
  platform::GameObject* parent = cards->GetGameObject();
  // Eight kinds have a back in this table. A new kind needs an entry in CardBackTemplates::For and
  // a place in this list.
  for (CardType kind : {CardType::MATCH, CardType::MIC_SPOT, CardType::SKIT, CardType::EVENT, CardType::SPONSOR,
                        CardType::MERCH, CardType::TAG_TEAM, CardType::FACTION_FEUD}) {
    platform::GameObject* made = CardBackTemplates::For(kind, parent);
    // A fatal check, since the lines after it use the pointer.
    ASSERT_NE(made, nullptr) << static_cast<int>(kind);
    // The template itself must stay hidden; only a copy made from it is meant to be seen.
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_NE(made->GetComponent<CardViewBack>(), nullptr);
  }
  // A wrestler has no back here and gets a null pointer, so a caller of For has to check the
  // result before using it.
  EXPECT_EQ(CardBackTemplates::For(CardType::WRESTLER, parent), nullptr);
}

}  // namespace
}  // namespace tuvex::test
