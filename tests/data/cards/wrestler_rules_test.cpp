// Wrestler card rules: caps and push, alignment tests and colours, chance growth, the
// customisation choices kept in the store, images, activity and the ownership questions.
#include "support/catalogue_fixture.h"

namespace {

using namespace tuvex;
using test::CatalogueTest;
using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// Builds one character by hand, without going through the loader, so the rules can be tested on
// cards whose fields each test sets itself. The cards, the version list and the distinct names
// must agree with one another, as the rules look up sister versions through them.
class WrestlerRulesTest : public CatalogueTest {
 protected:
  // Character 7 with versions 7, 1007, 2007, 3007 in the catalogue.
  std::vector<std::shared_ptr<WrestlerBaseCard>> versions;

  void SetUp() override {
    // The override hides the base version, so the shared fixture is only set up because of this
    // call.
    CatalogueTest::SetUp();
    // A and B share a name on purpose. That makes the distinct-name list shorter than the version
    // list, so an index means different things in each: index 2 is 3007 among the names but 2007
    // among the versions.
    const char* names[] = {"Alder Quill", "Alder Quill", "Quill Reborn", "Dark Quill"};
    const char* styles[] = {"Flyer", "Loner", "Showman", "Patriot"};
    const char* finishers[] = {"Quill Drop", "Ink Lock", "Quill Drop", "Ink Lock"};
    std::vector<int32_t> ids;
    for (int i = 0; i < 4; ++i) {
      auto card = std::make_shared<WrestlerBaseCard>();
      // Version A's id is the plain character number; the others add a thousand per step, giving
      // 1007, 2007 and 3007.
      card->id = i == 0 ? 7 : i * 1000 + 7;
      card->stringID = std::to_string(card->id);
      card->characterNumber = 7;
      card->name = names[i];
      card->wrestlerType = styles[i];
      card->characterFinisher = finishers[i];
      DataLoader::Instance().wrestlers.Add(card->id, card);
      ids.push_back(card->id);
      // The same shared object is in the catalogue and in this vector, so a change made through
      // A() to D() is also seen when another version looks that card up.
      versions.push_back(card);
    }
    DataLoader::Instance().gimmicks.Add(7, ids);
    DataLoader::Instance().uniqueNames.Add(7, {7, 2007, 3007});
  }

  WrestlerBaseCard& A() { return *versions[0]; }
  WrestlerBaseCard& B() { return *versions[1]; }
  WrestlerBaseCard& C() { return *versions[2]; }
  WrestlerBaseCard& D() { return *versions[3]; }

  // Stores a player's choice. The Name, Type, Finisher and Skin keys contain the id of the card,
  // as in Name1007Id, while CurrentVersion7 goes by character.
  static void Choose(const std::string& key, int32_t value) { platform::KeyValueStore::Instance().SetInt(key, value); }
};

// A single card outside any character list, with printed stats as given.
WrestlerBaseCard Loose(Status printed, Status max, Status current) {
  // The three statuses play different parts: printed is the starting point, max sets how far the
  // caps are raised, and current sets the push.
  WrestlerBaseCard card;
  card.id = 500;
  card.characterNumber = 500;
  card.characterStatus = printed;
  card.maxCharacterStatus = max;
  card.currentCharacterStatus = current;
  // The order is the base skill, mic and pop, then push, then the three maximums, so push is 6 and
  // the printed maximums are 30, 31 and 32.
  card.stats = {20, 21, 22, 6, 30, 31, 32};
  return card;
}

TEST_F(WrestlerRulesTest, PromotionRaisesCapsAndWorkingStatusMovesPush) {
  // Main_Eventer is two steps above Midcard and each step is worth 5, so the skill cap goes from
  // 30 to 40 and push from 6 to 16.
  WrestlerBaseCard card = Loose(Status::Midcard, Status::Main_Eventer, Status::Main_Eventer);
  EXPECT_EQ(card.MaxSkill(), 40);
  EXPECT_EQ(card.MaxMic(), 41);
  EXPECT_EQ(card.MaxPop(), 42);
  EXPECT_EQ(card.Push(), 16);
  // Lowering only the working status takes push back to 6 but leaves the cap at 40, because caps
  // follow the highest status reached.
  card.currentCharacterStatus = Status::Midcard;
  EXPECT_EQ(card.Push(), 6);
  EXPECT_EQ(card.MaxSkill(), 40);
  card.currentStats = {25, 26, 27, 0, 0, 0, 0};
  // The push in currentStats is 0, so the 6 in this total comes from Push(). The two base totals
  // below use printed values, and the maximum total counts 30, 31 and 32 without the promotion
  // bonus.
  EXPECT_EQ(card.TotalDraw(), 25 + 26 + 27 + 6);
  EXPECT_EQ(card.TotalBaseDraw(), 20 + 21 + 22 + 6);
  EXPECT_EQ(card.TotalBaseMaxDraw(), 30 + 31 + 32 + 6);
}

TEST_F(WrestlerRulesTest, IsEqualAligmentFollowsTheSides) {
  struct Case {
    Align wanted;
    Align current;
    bool expected;
  };
  // A wanted side accepts Tweener but refuses the opposite side. The last four rows show wanted
  // values that do not filter: Tweener, All, Good and Bad each accept a card from the far end.
  const Case cases[] = {
      {Align::Heroic, Align::Tweener, true},      {Align::Heroic, Align::Dirty, false},
      {Align::Despicable, Align::Tweener, true},  {Align::Despicable, Align::Honorable, false},
      {Align::Pure_Good, Align::Pure_Good, true}, {Align::Honorable, Align::Pure_Evil, false},
      {Align::Pure_Evil, Align::Pure_Evil, true}, {Align::Dirty, Align::Pure_Good, false},
      {Align::Tweener, Align::Pure_Evil, true},   {Align::All, Align::Pure_Good, true},
      {Align::Good, Align::Pure_Evil, true},      {Align::Bad, Align::Pure_Good, true},
  };
  for (const auto& c : cases) {
    WrestlerBaseCard card;
    card.currentCharacterAllignment = c.current;
    EXPECT_EQ(card.IsEqualAligment(c.wanted), c.expected)
        << WrestlerBaseCard::AlignName(c.wanted) << " vs " << WrestlerBaseCard::AlignName(c.current);
  }
}

TEST_F(WrestlerRulesTest, ColorAlignGivesTheRichTextOfTheCurrentAlignment) {
  const std::pair<Align, const char*> cases[] = {
      {Align::Pure_Good, "<color=#0000FF>Pure Good</color>"}, {Align::Heroic, "<color=#5555FF>Heroic</color>"},
      {Align::Honorable, "<color=#9B9BFF>Honorable</color>"}, {Align::Tweener, "Tweener"},
      {Align::Dirty, "<color=#FF9B9B>Dirty</color>"},         {Align::Despicable, "<color=#FF5555>Despicable</color>"},
      {Align::Pure_Evil, "<color=#FF0000>Pure Evil</color>"},
  };
  for (const auto& [align, text] : cases) {
    WrestlerBaseCard card;
    // The printed alignment is held at Pure_Good, so a result built from it instead of the current
    // one would fail in the other rows.
    card.characterAllignment = Align::Pure_Good;
    card.currentCharacterAllignment = align;
    EXPECT_EQ(card.ColorAlign(), text);
    EXPECT_TRUE(card.CheckFlavorAlign(align));
  }
}

TEST_F(WrestlerRulesTest, VersionAAtItsPrintedStatusGrowsOnTheFreeChance) {
  UseScriptedRandom();
  // Equal printed, highest and working statuses mean no promotion, which is what entitles version
  // A to the free chance. It also leaves the mic cap at the printed 50.
  A().characterStatus = A().maxCharacterStatus = A().currentCharacterStatus = Status::Midcard;
  A().stats.MicMax = 50;
  A().currentStats.MicBase = 40;
  random->fractions = {0.51f};
  // With rating 0 the growth can be put down to the free chance alone: 0.51 is above the mic
  // threshold of 0.5, so 40 becomes 41.
  A().IncreaseMicRating(0);
  EXPECT_EQ(A().CurrentMic(), 41);
  EXPECT_TRUE(random->intCalls.empty());  // no second draw after the free chance

  // At the cap neither a winning draw of 0.99 nor a rating of 100 adds anything.
  A().currentStats.MicBase = 50;
  random->fractions = {0.99f};
  A().IncreaseMicRating(100);
  EXPECT_EQ(A().CurrentMic(), 50);
}

TEST_F(WrestlerRulesTest, FreeChanceNeedsADrawAboveTheThreshold) {
  UseScriptedRandom();
  A().stats.MicMax = 50;
  A().stats.SkillMax = 50;
  A().currentStats.MicBase = 40;
  A().currentStats.SkillBase = 40;
  // Exactly at the threshold is not above it: the rating-weighted draw follows (r = 40, no growth).
  random->fractions = {0.5f};
  // The rating of 60 is above the current 40, so nothing is taken off the draw. It stays 40, which
  // is not greater than 40, and mic does not grow.
  random->ints = {40};
  A().IncreaseMicRating(60);
  EXPECT_EQ(A().CurrentMic(), 40);
  ASSERT_EQ(random->intCalls.size(), 1u);
  EXPECT_EQ(random->intCalls[0], (std::pair<int32_t, int32_t>{1, 51}));  // 1 to MaxMic inclusive
  // Skill's threshold is 0.75: 0.7 does not win it.
  random->fractions = {0.7f};
  random->ints = {40};
  A().IncreaseSkillRating(60);
  EXPECT_EQ(A().CurrentSkill(), 40);
  random->fractions = {0.76f};
  A().IncreaseSkillRating(60);
  EXPECT_EQ(A().CurrentSkill(), 41);
}

TEST_F(WrestlerRulesTest, OtherVersionsAndPromotedCardsGetOnlyTheWeightedDraw) {
  UseScriptedRandom();
  B().stats.PopMax = 50;
  B().currentStats.PopBase = 30;
  // Pop 30 over rating 20: r 35 loses the excess of 10 and 25 is not above 30.
  random->ints = {35};
  B().IncreasePopRating(20);
  EXPECT_EQ(B().CurrentPop(), 30);
  // With rating 40 nothing is subtracted and 35 > 30 grows pop.
  random->ints = {35};
  B().IncreasePopRating(40);
  EXPECT_EQ(B().CurrentPop(), 31);
  // Exactly the current value is not enough.
  random->ints = {31};
  B().IncreasePopRating(40);
  EXPECT_EQ(B().CurrentPop(), 31);

  // A promoted version A draws no free chance at all.
  A().characterStatus = Status::Opener;
  // Printed Opener with Midcard reached is one promotion, so the mic cap is 45 + 5 = 50 and the
  // draw runs from 1 up to, but not including, 51. The drawn 20 beats the current 10, hence 11.
  A().maxCharacterStatus = A().currentCharacterStatus = Status::Midcard;
  A().stats.MicMax = 45;
  A().currentStats.MicBase = 10;
  random->ints = {20};
  A().IncreaseMicRating(30);
  EXPECT_EQ(A().CurrentMic(), 11);
  EXPECT_TRUE(random->fractions.empty());
  EXPECT_EQ(random->intCalls.back(), (std::pair<int32_t, int32_t>{1, 51}));  // cap includes the promotion
}

TEST_F(WrestlerRulesTest, GrowthNeverPassesTheCap) {
  UseScriptedRandom();
  B().stats.SkillMax = 30;
  B().currentStats.SkillBase = 30;
  random->ints = {30};
  B().IncreaseSkillRating(99);
  EXPECT_EQ(B().CurrentSkill(), 30);
  // Without a rating the call involves no chance: it adds one point unless the cap is reached. The
  // mic calls below show both outcomes, 5 to 6 and then no change.
  B().IncreaseSkillRating();
  EXPECT_EQ(B().CurrentSkill(), 30);
  B().currentStats.MicBase = 5;
  B().stats.MicMax = 6;
  B().IncreaseMicRating();
  B().IncreaseMicRating();
  EXPECT_EQ(B().CurrentMic(), 6);
}

TEST_F(WrestlerRulesTest, DecreaseSkillStopsAtThePrintedStart) {
  WrestlerBaseCard card = Loose(Status::Opener, Status::Opener, Status::Opener);
  // One point above the printed 20, so the first call lowers the value and the second finds it
  // already at the floor.
  card.currentStats.SkillBase = 21;
  card.DecreaseSkillRating();
  EXPECT_EQ(card.CurrentSkill(), 20);
  card.DecreaseSkillRating();
  EXPECT_EQ(card.CurrentSkill(), 20);
}

TEST_F(WrestlerRulesTest, MaxedNeedsFullStatsAndNoPromotionLeft) {
  WrestlerBaseCard card = Loose(Status::Midcard, Status::Midcard, Status::Midcard);
  // Skill, mic and pop sit exactly at their caps. Push is 0 here and does not count; one missing
  // pop point in the next step is enough to make the answer false.
  card.currentStats = {30, 31, 32, 0, 0, 0, 0};
  EXPECT_TRUE(card.IsMaxed());
  card.currentStats.PopBase = 31;
  EXPECT_FALSE(card.IsMaxed());
  card.currentStats.PopBase = 32;
  card.maxCharacterStatus = card.currentCharacterStatus = Status::Legendary;
  card.currentStats = {45, 46, 47, 0, 0, 0, 0};
  EXPECT_FALSE(card.IsMaxed());  // a legend can still be promoted no further, so never "maxed"
  card.maxCharacterStatus = Status::Upper_Midcard;
  card.currentCharacterStatus = Status::Midcard;
  // One step of promotion raises the caps to 35, 36 and 37, so the stats are full and only the
  // lower working status prevents a true result.
  card.currentStats = {35, 36, 37, 0, 0, 0, 0};
  EXPECT_FALSE(card.IsMaxed());  // working below its highest status
  WrestlerBaseCard local = Loose(Status::Midcard, Status::Midcard, Status::Midcard);
  // The same full stats gave true for character 500, so the character number alone makes the
  // difference.
  local.characterNumber = 10000;
  local.currentStats = {30, 31, 32, 0, 0, 0, 0};
  EXPECT_FALSE(local.IsMaxed());
}

TEST_F(WrestlerRulesTest, VersionPositionsAndSpecialCharacters) {
  EXPECT_TRUE(A().IsA());
  EXPECT_TRUE(B().IsB());
  EXPECT_TRUE(C().IsC() && C().IsCD());
  EXPECT_TRUE(D().IsD() && D().IsCD());
  EXPECT_FALSE(A().IsCD());
  // Character 99 has no version list, so the card has no position and all four questions answer
  // false, including IsA.
  WrestlerBaseCard stray;
  stray.characterNumber = 99;
  EXPECT_FALSE(stray.IsA() || stray.IsB() || stray.IsC() || stray.IsD());
  stray.characterNumber = 9989;
  EXPECT_TRUE(stray.IsJobber());
  stray.characterNumber = 9995;
  EXPECT_TRUE(stray.IsLocal());
  EXPECT_FALSE(stray.IsJobber());
}

TEST_F(WrestlerRulesTest, OwnershipOfTheCharactersVersions) {
  // Asked of version C, the answer concerns version A's card, 7. The question about all four stays
  // false with three owned and turns true only when 3007 is added.
  EXPECT_FALSE(C().IsAOwned());
  player.owned = {7, 1007, 2007};
  EXPECT_TRUE(C().IsAOwned());
  EXPECT_FALSE(A().IsABCDOwned());
  player.owned.insert(3007);
  EXPECT_TRUE(A().IsABCDOwned());
}

TEST_F(WrestlerRulesTest, MerchIsTheFirstFlavourTiedToVersionAAndOwned) {
  EXPECT_FALSE(B().IsHaveMerch());
  for (int id : {1260, 1261}) {
    auto merch = std::make_shared<FlavorBaseCard>();
    merch->id = id;
    // The link is the id of version A, yet the question is put to version B, so any version finds
    // the character's merchandise.
    merch->unlockRequirements.MaxOut = 7;
    DataLoader::Instance().flavors.Add(id, merch);
  }
  player.owned = {1261};
  EXPECT_FALSE(B().IsHaveMerch());  // only the first one in catalogue order counts
  player.owned = {1260};
  EXPECT_TRUE(B().IsHaveMerch());
}

TEST_F(WrestlerRulesTest, NameChoiceIndexesTheDistinctNames) {
  EXPECT_EQ(B().Name(), "Alder Quill");
  // Index 2 in {7, 2007, 3007} is 3007, whose name is shown on card 1007. An index of 3 equals the
  // list size and, like -1, falls back to the card's own name.
  Choose("Name1007Id", 2);
  EXPECT_EQ(B().Name(), "Dark Quill");
  Choose("Name1007Id", 3);  // past the list: own name
  EXPECT_EQ(B().Name(), "Alder Quill");
  Choose("Name1007Id", -1);
  EXPECT_EQ(B().Name(), "Alder Quill");
}

TEST_F(WrestlerRulesTest, IndexNameShowsTheCurrentVersionWhenListed) {
  // The current version only counts if its id is in the list passed in: 3007 is ignored for {1007}
  // and used for {1007, 3007}.
  Choose("CurrentVersion7", 3007);
  EXPECT_EQ(B().IndexName({1007}), "Alder Quill");
  EXPECT_EQ(B().IndexName({1007, 3007}), "Dark Quill");
  platform::KeyValueStore::Instance().DeleteKey("CurrentVersion7");
  Choose("Name7Id", 1);
  EXPECT_EQ(C().IndexName({7}), "Quill Reborn");  // version A's own customised name
}

TEST_F(WrestlerRulesTest, StyleChoiceSkipsAStyleAlreadyOffered) {
  EXPECT_EQ(B().WrestlerType(), "Loner");
  Choose("Type1007Id", 0);
  EXPECT_EQ(B().WrestlerType(), "Flyer");
  // Choice 3 does not simply mean version D. With four distinct styles it gives C's, and once C
  // repeats Flyer it gives D's, so changing a version's style can change what a stored choice
  // means.
  Choose("Type1007Id", 3);
  EXPECT_EQ(B().WrestlerType(), "Showman");  // four distinct styles: C's
  C().wrestlerType = "Flyer";
  EXPECT_EQ(B().WrestlerType(), "Patriot");  // C repeats A: D's
  Choose("Type1007Id", 2);
  EXPECT_EQ(B().WrestlerType(), "Patriot");
  Choose("Type1007Id", 9);
  EXPECT_EQ(B().WrestlerType(), "Loner");
}

TEST_F(WrestlerRulesTest, FinisherAndArtChoicesPickAVersion) {
  EXPECT_EQ(A().WrestlerFinisher(), "Quill Drop");
  Choose("Finisher7Id", 1);
  EXPECT_EQ(A().WrestlerFinisher(), "Ink Lock");
  EXPECT_EQ(A().WrestlerID(), 7);
  // Finisher and art choices index the full version list, unlike names, so 3 is valid here and
  // means 3007. Choosing a finisher before this left the art id at 7.
  Choose("Skin7Id", 3);
  EXPECT_EQ(A().WrestlerID(), 3007);
}

TEST_F(WrestlerRulesTest, ImagesFollowVersionAndSkin) {
  EXPECT_EQ(C().FrontImage(), "Dravik2_0/7c");
  EXPECT_EQ(C().SelectedImage(), "Dravik2_0/7c");
  EXPECT_EQ(C().HeadshotImage(), "Dravik2_0/7c_head");
  EXPECT_EQ(C().BlackshotImage(), "Dravik2_0/7c_head");
  EXPECT_EQ(C().FrontAnimation(), "");
  // The letter in the path stands for the version, and skin 1 is version B. FrontImage keeps the
  // card's own letter, while the selected and headshot images switch to b.
  Choose("Skin2007Id", 1);
  EXPECT_EQ(C().FrontImage(), "Dravik2_0/7c");
  EXPECT_EQ(C().SelectedImage(), "Dravik2_0/7b");
  EXPECT_EQ(C().HeadshotImage(), "Dravik2_0/7b_head");

  // This card is looked up by name and not by number and letter, and its two small images share
  // one path with no _head ending.
  WrestlerBaseCard rival;
  rival.id = 1000003;
  rival.name = "Vorn Askew";
  EXPECT_EQ(rival.HeadshotImage(), "NPC Silhouettes/Vorn Askew");
  EXPECT_EQ(rival.BlackshotImage(), "NPC Silhouettes/Vorn Askew");
}

TEST_F(WrestlerRulesTest, InjuredWrestlersOnlyTalk) {
  EXPECT_TRUE(A().IsActiveNow());
  A().injured = true;
  EXPECT_FALSE(A().IsActiveNow());
  // Coming from the mic screen lifts the injury restriction, but belonging to the other federation
  // still overrides it in the next check.
  screens.previousMic = true;
  EXPECT_TRUE(A().IsActiveNow());
  player.otherFed = {7};
  EXPECT_FALSE(A().IsActiveNow());
  EXPECT_FALSE(A().IsActive());
  // Cleared so that the draft entry alone explains the inactive result. IsShopActive ignores both
  // that entry and the injury, which is still set.
  player.otherFed.clear();
  player.otherDraft = {7};
  EXPECT_FALSE(A().IsActive());
  EXPECT_TRUE(A().IsShopActive());
}

TEST_F(WrestlerRulesTest, HardcoreCanBeSwitchedOffPerCard) {
  A().hardcore = true;
  EXPECT_TRUE(A().Hardcore());
  // The switch is a set of card ids that can only take the trait away: the printed flag on 7 stays
  // true while Hardcore() answers false.
  player.hardcoreSwitch = {7};
  EXPECT_FALSE(A().Hardcore());
  B().hardcore = false;
  EXPECT_FALSE(B().Hardcore());
}

TEST_F(WrestlerRulesTest, FinisherUpgradeBonusesExceptOnTheRivalsScreen) {
  // The key is the finisher's name followed by 7. Level 3 gives 3 points of skill and twice that,
  // 6, of push.
  player.finisherLevels["Quill Drop7"] = 3;
  EXPECT_EQ(A().BonusSkill(), 3);
  EXPECT_EQ(A().BonusPush(), 6);
  Choose("Finisher7Id", 1);  // the key follows the chosen finisher
  EXPECT_EQ(A().BonusSkill(), 0);
  // The choice has to be removed first. With Ink Lock still chosen the bonus would be 0 anyway,
  // and the checks on the rival's screen would prove nothing.
  platform::KeyValueStore::Instance().DeleteKey("Finisher7Id");
  screens.otherFed = true;
  EXPECT_EQ(A().BonusSkill(), 0);
  EXPECT_EQ(A().BonusPush(), 0);
}

}  // namespace
