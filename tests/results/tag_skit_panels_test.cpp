// The tag match and skit result panels: what each writes under every member for the finishes a
// tag match can have, the colours of frames and labels, and the commentary lines assembled from
// the match, tag team, X-factor and skit cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/ResultsSession.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "results/ResultPanelTemplates.h"
#include "results/ResultsTypeDisplay.h"
#include "results/UISkitResultDisplay.h"
#include "results/UITagMatchResultDisplay.h"
#include "results_fixture.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;

// Wrestler, match, tag team and skit ids are kept apart, and 0 stands for an empty place
// throughout, so it can't be used as a card id. TAG_TEAM + 1 and SKIT + 1 must stay free as well,
// because later tests register extra cards under them.
constexpr int32_t A = 91001, B = 91002, C = 91003, D = 91004, E = 91005, F = 91006;
constexpr int32_t PLAIN_MATCH = 91100;
constexpr int32_t LINED_MATCH = 91101;
constexpr int32_t TAG_TEAM = 91200;
constexpr int32_t SKIT = 91300;
constexpr int32_t ATTACK_SKIT = 292;
// The white comes from a tag inside the text, separate from the label's own colour. A winner's
// label can therefore report GOLD while its gain is written in white.
constexpr const char* SKILL2 = "<color=#FFFFFF>+2 SKILL!</color>";

class TagSkitPanelsTest : public ResultsTest {
 protected:
  // Builds the cards first and the panels last. Each test then only has to fill a Segment and pass
  // it to Show.
  void SetUp() override {
    ResultsTest::SetUp();
    DataLoader& data = DataLoader::Instance();
    int number = 0;
    for (const auto& [id, name, male] : std::vector<std::tuple<int32_t, std::string, bool>>{
             {A, "Ann", false}, {B, "Bob", true}, {C, "Cal", true}, {D, "Dan", true}, {E, "Eve", false},
             {F, "Fay", false}}) {
      auto card = std::make_shared<WrestlerBaseCard>();
      card->id = id;
      card->name = name;
      // True is a man. The flag decides which match card line is read: Cal's win takes
      // resultsLine, Ann's takes femaleResultsLine.
      card->gender = male;
      card->characterNumber = 7100 + number++;
      card->characterFinisher = name + " Bomb";
      // The placeholder appears twice so that a replacement stopping at the first one would fail:
      // Ann must read "Ann takes it home, Ann!".
      card->victoryLine = "WRESTLER takes it home, WRESTLER!";
      data.wrestlers.Add(id, card);
    }
    // With both lines empty the match card has nothing to say, so the commentary has to come from
    // somewhere else, such as the winner's victoryLine.
    AddMatch(PLAIN_MATCH, "Plain Match", "", "");
    AddMatch(LINED_MATCH, "Lined Match", "(WINNING WRESTLER) pins (LOSING WRESTLER)!",
             "(WINNING WRESTLER) rolls up (LOSING WRESTLER)!");
    auto team = std::make_shared<FlavorBaseCard>();
    team->id = TAG_TEAM;
    team->name = "Twin Towers";
    team->cardType = CardType::TAG_TEAM;
    team->victoryLine = "The Twin Towers stand tall!";
    data.flavors.Add(TAG_TEAM, team);
    AddSkit(SKIT, "Backstage", "(WRESTLER) appears backstage to cheers.", "(WRESTLER) appears and trips.");
    AddSkit(ATTACK_SKIT, "Ambush", "(WRESTLER) is ambushed by (WRESTLER)!", "(WRESTLER) fights off (WRESTLER)!");
    // The session is one object shared by the whole process. It is reset here and again in
    // TearDown so that an isFromBattle set by one test can't reach the next.
    ResultsSession::Instance() = {};
    // The holder has to exist before Build, which is given it as the place for the templates. Its
    // parent is what Show later hands to Place.
    holder = platform::RectTransform::Create("Holder", engine->FindPath("Canvas/SafeArea"))->GetGameObject();
    displays = ResultPanelTemplates::Build(holder);
  }
  void TearDown() override {
    ResultsSession::Instance() = {};
    ResultsTest::TearDown();
  }

  static void AddMatch(int32_t id, const std::string& name, const std::string& line, const std::string& female) {
    auto card = std::make_shared<MatchBaseCard>();
    card->id = id;
    card->name = name;
    card->resultsLine = line;
    card->femaleResultsLine = female;
    DataLoader::Instance().matches.Add(id, card);
  }
  // Replaces the card if the id is already held and adds it otherwise, so the test's own texts are
  // in force either way. AddMatch has no such check and needs an id that is still free.
  static void AddSkit(int32_t id, const std::string& name, const std::string& pass, const std::string& fail) {
    auto card = std::make_shared<SkitBaseCard>();
    card->id = id;
    card->name = name;
    card->result.Pass = pass;
    card->result.Fail = fail;
    auto& skits = DataLoader::Instance().skits;
    if (auto* held = skits.Find(id)) *held = card;
    else skits.Add(id, card);
  }

  // Describes a finished match or skit. The per-member lists run through team 1 and then straight
  // on into team 2, so in {A, B} against {C} the entry for C is 2. For a skit the wrestlers go in
  // as team 1, with team 2 and the winners left empty.
  static Segment Tag(SegmentType type, std::vector<int32_t> team1, std::vector<int32_t> team2,
                     std::vector<int32_t> winners, int32_t code, int32_t card = PLAIN_MATCH) {
    Segment s;
    s.segmentType = type;
    // Slot 0 names the match or skit card and the other slots start empty. Tests that want a tag
    // team card write its id into slot 5 or 9 afterwards.
    s.cardIDs.assign(13, 0);
    s.cardIDs[0] = card;
    // The sizes must be taken before the moves below. Once team1 and team2 are moved from, their
    // sizes can no longer be relied on and the lists could come out too short.
    s.teamInjured.assign(team1.size() + team2.size(), false);
    s.teamSkillChange.assign(team1.size() + team2.size(), 0);
    s.team1IDs = std::move(team1);
    s.team2IDs = std::move(team2);
    s.winnerIDs = std::move(winners);
    s.DisQualify = code;
    s.segmentRating = 20;
    return s;
  }

  // The cast gives null both when nothing was placed and when the panel is of another kind, so one
  // ASSERT_NE in the caller covers both. The segment must outlive the use of the panel, which goes
  // on reading it after this returns.
  template <class Panel>
  Panel* Show(Segment& segment) {
    UIResultDisplay* placed = ResultsTypeDisplay::Place(displays, segment, holder->Parent());
    return dynamic_cast<Panel*>(placed);
  }

  static std::string Text(const platform::Ref<platform::UILabel>& label) { return label.Get()->Text(); }

  platform::GameObject* holder = nullptr;
  std::vector<ResultsTypeDisplay> displays;
};

TEST_F(TagSkitPanelsTest, EachTagKindAndTheSkitHaveTheirOwnPanel) {
  Segment tag = Tag(SegmentType::TAG_MATCH, {A, B}, {C, D}, {A, B}, 0);
  // Panels keep three places per side, team 1 at 0 to 2 and team 2 at 3 to 5. Cal is therefore
  // shown at 3, and 4 is the place that has to be hidden.
  Segment handicap = Tag(SegmentType::TAG2_MATCH, {A, B}, {C}, {C}, 0);
  Segment trios = Tag(SegmentType::TAG3_MATCH, {A, B, C}, {D, E, F}, {A, B, C}, 0);
  Segment skit = Tag(SegmentType::SKIT, {A}, {}, {}, 0, SKIT);
  ASSERT_NE(Show<UITagMatchResultDisplay>(tag), nullptr);
  auto* two = Show<UITagMatchResultDisplay>(handicap);
  ASSERT_NE(two, nullptr);
  EXPECT_FALSE(two->wrestlerBorder[4]->GetGameObject()->ActiveSelf()) << "a handicap match has no second opponent";
  auto* six = Show<UITagMatchResultDisplay>(trios);
  ASSERT_NE(six, nullptr);
  // The outcome ends in a line break even when nothing follows, because a skill gain is appended
  // directly after it. The loser of a clean win gets an empty text, with no break.
  EXPECT_EQ(Text(six->wrestlerWinner[2]), "Winner!\n");
  EXPECT_EQ(Text(six->wrestlerWinner[5]), "");
  ASSERT_NE(Show<UISkitResultDisplay>(skit), nullptr);
}

TEST_F(TagSkitPanelsTest, TagOutcomesLabelsColoursAndLines) {
  const platform::Color gold = UIResultDisplay::GOLD, red = UIResultDisplay::RED, white = UIResultDisplay::WHITE;
  struct Case {
    const char* name;
    std::vector<int32_t> winners;
    int32_t code;
    bool elimination;
    std::vector<bool> injured;  // A, B, C, D
    std::vector<std::string> labels;  // positions 1, 2, 4, 5
    std::vector<platform::Color> labelColours;
    std::vector<platform::Color> frames;
    std::string line;
  };
  // Read across, the cases fix which colour wins. Winners are gold and losers white, except that
  // losers of an elimination are red in both label and frame. An injury turns the frame red
  // whatever the result but leaves the label alone: injured Ann wins by disqualification with a
  // gold label in a red frame.
  const std::vector<Case> cases{
      {"time limit draw", {}, 1, false, {false, true, false, false}, {"Draw!\n", "Draw!\n", "Draw!\n", "Draw!\n"},
       {white, white, white, white}, {white, red, white, white}, "The match has ended in a time limit draw!"},
      {"double disqualification", {}, 3, false, {false, false, false, false},
       {"Disqualified!\n", "Disqualified!\n", "Disqualified!\n", "Disqualified!\n"}, {white, white, white, white},
       {white, white, white, white}, "The match has ended in a double disqualification!"},
      {"double countout", {}, 4, false, {false, false, false, true},
       {"Countout!\n", "Countout!\n", "Countout!\n", "Countout!\n"}, {white, white, white, white},
       {white, white, white, red}, "The match has ended in a double countout!"},
      {"countout won by team 2", {C, D}, 2, false, {false, false, false, false},
       {"Countout!\n", "Countout!\n", "Winner!\n", "Winner!\n"}, {white, white, gold, gold},
       {white, white, gold, gold}, "The match has ended in a countout!"},
      {"disqualification won by team 1, an injured winner", {A, B}, 5, false, {true, false, false, false},
       {"Winner!\n", "Winner!\n", "Disqualified!\n", "Disqualified!\n"}, {gold, gold, white, white},
       {red, gold, white, white}, "The match has ended in a disqualification!"},
      {"elimination won by team 1", {A, B}, 0, true, {false, false, false, false},
       {"Winner!\n", "Winner!\n", "Eliminated!\n", "Eliminated!\n"}, {gold, gold, red, red}, {gold, gold, red, red},
       "Ann takes it home, Ann!"},
      {"clean win by team 2", {C, D}, 0, false, {false, false, false, false}, {"", "", "Winner!\n", "Winner!\n"},
       {white, white, gold, gold}, {white, white, gold, gold}, "Cal takes it home, Cal!"},
  };
  ResultsSession::Instance().isFromBattle = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Segment s = Tag(SegmentType::TAG_MATCH, {A, B}, {C, D}, c.winners, c.code);
    s.isEliminationMatch = c.elimination;
    // Replaces the list Tag filled with false, so each case must give exactly four entries, one
    // per member.
    s.teamInjured = c.injured;
    auto* panel = Show<UITagMatchResultDisplay>(s);
    // A failed ASSERT leaves the whole test, so the remaining cases are not run. The EXPECTs below
    // let the loop go on, and the trace names the case they belong to.
    ASSERT_NE(panel, nullptr);
    // Turns a table column into a panel place. For Cal, k is 2: his entry in the injured list is
    // 2, but his label, frame and injury mark are at place 3, since place 2 is team 1's unused
    // third.
    const std::vector<std::size_t> at{0, 1, 3, 4};
    for (std::size_t k = 0; k < at.size(); ++k) {
      EXPECT_EQ(Text(panel->wrestlerWinner[at[k]]), c.labels[k]) << k;
      EXPECT_EQ(panel->wrestlerWinner[at[k]]->GetColor(), c.labelColours[k]) << k;
      EXPECT_EQ(panel->wrestlerBorder[at[k]]->GetColor(), c.frames[k]) << k;
      // The mark is checked apart from the frame because a red frame alone doesn't prove an
      // injury: eliminated losers have one too.
      EXPECT_EQ(panel->wrestlerInjured[at[k]]->GetGameObject()->ActiveSelf(), c.injured[k]) << k;
    }
    EXPECT_EQ(Text(panel->segmentText), c.line);
  }
}

TEST_F(TagSkitPanelsTest, TitleSkillGainsAndInjuriesFollowEachMembersEntry) {
  // Team 1 has three members in a trios match, so team 2's entries start at 3.
  Segment s = Tag(SegmentType::TAG3_MATCH, {A, B, C}, {D, E, F}, {D, E, F}, 0);
  s.isEliminationMatch = true;
  s.isTitleMatch = true;
  // Entry 2 is Cal, the last of team 1, and entry 3 is Dan, the first of team 2. Unequal gains on
  // either side of that border show up an offset that is wrong by one.
  s.teamSkillChange = {0, 0, 1, 2, 0, 0};
  s.teamInjured = {false, false, true, false, false, true};
  auto* panel = Show<UITagMatchResultDisplay>(s);
  ASSERT_NE(panel, nullptr);
  // The title is put together in a fixed order: elimination, the match kind, title, then the
  // card's name. Parts that don't apply drop out, which leaves "Tag Plain Match" further down.
  EXPECT_EQ(Text(panel->segmentTitle), "Elimination Tag Title Plain Match");
  EXPECT_EQ(Text(panel->wrestlerWinner[2]), "Eliminated!\n<color=#FFFFFF>+1 SKILL!</color>");
  EXPECT_EQ(Text(panel->wrestlerWinner[3]), std::string("Winner!\n") + SKILL2);
  EXPECT_EQ(Text(panel->wrestlerWinner[4]), "Winner!\n") << "a gain of 0 adds nothing";
  EXPECT_TRUE(panel->wrestlerInjured[2]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(panel->wrestlerInjured[5]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel->wrestlerInjured[3]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(panel->wrestlerBorder[5]->GetColor(), UIResultDisplay::RED) << "an injured winner's frame is red";
  EXPECT_EQ(panel->wrestlerWinner[5]->GetColor(), UIResultDisplay::GOLD);
  EXPECT_EQ(Text(panel->segmentText), "Dan takes it home, Dan!");

  Segment plain = Tag(SegmentType::TAG_MATCH, {A, B}, {C, D}, {A, B}, 0);
  plain.teamSkillChange = {2, 0, 0, 0};
  auto* two = Show<UITagMatchResultDisplay>(plain);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(Text(two->segmentTitle), "Tag Plain Match");
  EXPECT_EQ(Text(two->wrestlerWinner[0]), std::string("Winner!\n") + SKILL2);
}

TEST_F(TagSkitPanelsTest, TheTagLineComesFromTheTagTeamTheMatchCardOrTheWinners) {
  struct Case {
    const char* name;
    SegmentType type;
    std::vector<int32_t> winners;
    int32_t matchCard;
    std::size_t tagSlot;  // 0 for no tag team card
    bool fromBattle;
    std::string line;
  };
  // The cases set an order of precedence. The winning side's tag team card comes first, in slot 5
  // for team 1 and slot 9 for team 2, and it beats even a match card that has a line. Next comes
  // the match card's line, and last the victory line of the first id in winnerIDs: {B, A} gives
  // Bob, although Ann stands first in the team.
  const std::vector<Case> cases{
      {"team 1's tag team", SegmentType::TAG_MATCH, {A, B}, LINED_MATCH, 5, true, "The Twin Towers stand tall!"},
      {"team 2's tag team", SegmentType::TAG_MATCH, {C, D}, LINED_MATCH, 9, true, "The Twin Towers stand tall!"},
      {"the losers' tag team does not speak", SegmentType::TAG_MATCH, {C, D}, PLAIN_MATCH, 5, true,
       "Cal takes it home, Cal!"},
      {"the match card's line, a man winning", SegmentType::TAG2_MATCH, {C}, LINED_MATCH, 0, true, "Cal pins Ann!"},
      {"the match card's line, a woman winning", SegmentType::TAG2_MATCH, {A}, LINED_MATCH, 0, true, "Ann rolls up Cal!"},
      {"the first winner's own line after a played show", SegmentType::TAG_MATCH, {B, A}, PLAIN_MATCH, 0, true,
       "Bob takes it home, Bob!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsSession::Instance().isFromBattle = c.fromBattle;
    const bool handicap = c.type == SegmentType::TAG2_MATCH;
    // The handicap cases are cut down to Ann against Cal, so that (LOSING WRESTLER) has one
    // possible name.
    Segment s = Tag(c.type, handicap ? std::vector<int32_t>{A} : std::vector<int32_t>{A, B},
                    handicap ? std::vector<int32_t>{C} : std::vector<int32_t>{C, D}, c.winners, 0, c.matchCard);
    // Slot 0 always holds the match card here, which leaves 0 free to mean that no tag team card
    // is set.
    if (c.tagSlot) s.cardIDs[c.tagSlot] = TAG_TEAM;
    auto* panel = Show<UITagMatchResultDisplay>(s);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->segmentText), c.line);
  }
  // A countout reads its own sentence even when the match card has a line.
  Segment countout = Tag(SegmentType::TAG_MATCH, {A, B}, {C, D}, {A, B}, 2, LINED_MATCH);
  auto* panel = Show<UITagMatchResultDisplay>(countout);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text(panel->segmentText), "The match has ended in a countout!");
}

TEST_F(TagSkitPanelsTest, WinnersWithoutAWrestlerCardAreNamedTogether) {
  // Winners that are no wrestler cards (the tag team itself) read the kind's own sentence.
  auto team2 = std::make_shared<FlavorBaseCard>(*(*DataLoader::Instance().flavors.Find(TAG_TEAM)));
  // The copy is a separate object, so the new id and name don't alter the card already registered.
  // It keeps the tag team type and the victory line.
  team2->id = TAG_TEAM + 1;
  team2->name = "Hart Duo";
  DataLoader::Instance().flavors.Add(team2->id, team2);
  ResultsSession::Instance().isFromBattle = true;
  // The tag team ids stand among the winners, not in slots 5 or 9, so the Twin Towers' victory
  // line is not used. The second winner isn't a member of either team, which shows that the names
  // are taken from winnerIDs.
  Segment tag = Tag(SegmentType::TAG_MATCH, {TAG_TEAM, B}, {C, D}, {TAG_TEAM, team2->id}, 0);
  auto* panel = Show<UITagMatchResultDisplay>(tag);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text(panel->segmentText),
            "Twin Towers and Hart Duo are in total control of the match! And there's their finisher! 1-2-3!");
  // The repeated id is deliberate: duplicates are kept, and three names are joined as "X, Y and
  // Z". The sentence also differs from the two-member one.
  Segment trios = Tag(SegmentType::TAG3_MATCH, {TAG_TEAM, B, C}, {D, E, F}, {TAG_TEAM, team2->id, TAG_TEAM}, 0);
  auto* six = Show<UITagMatchResultDisplay>(trios);
  ASSERT_NE(six, nullptr);
  EXPECT_EQ(Text(six->segmentText),
            "Twin Towers, Hart Duo and Twin Towers are about to win this match! And there it is! 1-2-3!");
}

TEST_F(TagSkitPanelsTest, IsWinnerAndTheOutcomeTextsAnswerForAnyId) {
  Segment s = Tag(SegmentType::TAG_MATCH, {A, B}, {C, D}, {A, B}, 2);
  auto* panel = Show<UITagMatchResultDisplay>(s);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsWinner(A));
  EXPECT_FALSE(panel->IsWinner(C));
  // This label belongs to Ann's place but is used below for Cal too. The text follows the id
  // passed in, not the place the label sits in.
  platform::UILabel* label = panel->wrestlerWinner[0].Get();
  panel->CheckWinnerText(label, C);
  EXPECT_EQ(label->Text(), "Countout!\n");
  // Changed after the panel was placed, and the next call already sees it: the panel reads this
  // segment itself, not a copy taken earlier.
  s.DisQualify = 5;
  panel->CheckWinnerText(label, C);
  EXPECT_EQ(label->Text(), "Disqualified!\n");
  panel->CheckEliminationText(label, A);
  EXPECT_EQ(label->Text(), "Winner!\n");
  // The label still says "Winner!" from the call before, so an empty text proves it was actively
  // cleared. The segment isn't marked as an elimination match, and the loser gets no
  // "Eliminated!".
  panel->CheckEliminationText(label, C);
  EXPECT_EQ(label->Text(), "");
  panel->CheckEliminationText(nullptr, C);  // a missing label is skipped
  s.DisQualify = 9;
  // A marker text that no finish would produce, so any write by UpdateResultData would be noticed.
  panel->segmentText->SetText("kept");
  panel->UpdateResultData();
  EXPECT_EQ(Text(panel->segmentText), "kept") << "an unknown finish leaves the line as it was";
}

TEST_F(TagSkitPanelsTest, SkitLinesPassAtSixFillTheNamesAndJoinTheRest) {
  struct Case {
    const char* name;
    int32_t skit;
    std::vector<int32_t> wrestlers;
    bool passed;
    float rating;
    std::string line;
  };
  // The pass text needs both the passed flag and a rating of at least 6: 6.0 with the flag passes,
  // while 5.9 with it and 9.0 without it read the fail text. With a single place for several
  // wrestlers the names are joined and the verb turns plural, "appears" to "appear".
  const std::vector<Case> cases{
      {"passed at 6.0", SKIT, {A}, true, 6.0f, "Ann appears backstage to cheers."},
      {"passed at 5.9 reads the fail text", SKIT, {A}, true, 5.9f, "Ann appears and trips."},
      {"failed at a high rating", SKIT, {A}, false, 9.0f, "Ann appears and trips."},
      {"one place, three wrestlers", SKIT, {A, B, C}, true, 7.0f, "Ann, Bob and Cal appear backstage to cheers."},
      {"an attack skit names the last wrestler first", ATTACK_SKIT, {A, B}, true, 7.0f, "Bob is ambushed by Ann!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Segment s = Tag(SegmentType::SKIT, c.wrestlers, {}, {}, 0, c.skit);
    s.segmentPassed = c.passed;
    s.segmentRating = c.rating;
    auto* panel = Show<UISkitResultDisplay>(s);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->segmentText), c.line);
  }
  // Two places for two wrestlers take one name each, in list order, where the attack skit above
  // reverses them. The fail text can stay empty because this skit passes with an 8.
  AddSkit(SKIT + 1, "Pair", "(WRESTLER) appears with (WRESTLER).", "");
  Segment pair = Tag(SegmentType::SKIT, {A, B}, {}, {}, 0, SKIT + 1);
  pair.segmentPassed = true;
  pair.segmentRating = 8;
  auto* panel = Show<UISkitResultDisplay>(pair);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text(panel->segmentText), "Ann appear with Bob.");
  EXPECT_EQ(Text(panel->segmentTitle), "Pair");
}

TEST_F(TagSkitPanelsTest, SkitSlotsShowTheirGainsInjuriesAndHideTheRest) {
  // The 0 is put in the middle on purpose. Places are not closed up over it, so Cal stays at 2 and
  // his injury entry, also 2, still matches.
  Segment s = Tag(SegmentType::SKIT, {A, 0, C, D}, {}, {}, 0, SKIT);
  s.teamSkillChange = {2, 0, 0, 1};
  s.teamInjured = {false, false, true, false};
  auto* panel = Show<UISkitResultDisplay>(s);
  ASSERT_NE(panel, nullptr);
  // The frame is the headshot's parent, and that is the object being hidden, so the headshot's own
  // active state would not answer the question.
  const auto frameShown = [panel](std::size_t i) {
    return panel->wrestlerHeadshots[i]->GetGameObject()->Parent()->ActiveSelf();
  };
  EXPECT_TRUE(frameShown(0));
  EXPECT_FALSE(frameShown(1)) << "an empty id hides its frame";
  EXPECT_TRUE(frameShown(3));
  EXPECT_FALSE(frameShown(4));
  // Skits write the gain as POP, without the colour tag or the leading line break of the match
  // panels. An entry of 0 leaves the text empty.
  EXPECT_EQ(Text(panel->wrestlerSkills[0]), "+2 POP!");
  EXPECT_EQ(Text(panel->wrestlerSkills[2]), "");
  EXPECT_EQ(Text(panel->wrestlerSkills[3]), "+1 POP!");
  EXPECT_TRUE(panel->wrestlerInjureds[2]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(panel->wrestlerBorders[2]->GetColor(), UIResultDisplay::RED);
  // A skit has no winners, so an uninjured wrestler's frame stays white, even for Ann with her
  // gain.
  EXPECT_EQ(panel->wrestlerBorders[0]->GetColor(), UIResultDisplay::WHITE);
  EXPECT_NE(panel->GetGameObject()->GetComponent<platform::LayoutElement>()->PreferredHeight(),
            UISkitResultDisplay::SHORT_HEIGHT) << "four slots, one a blank, still count as more than three";
  // Three is the largest count that still gets the short height. The segment above also shows
  // three wrestlers, but its list has four entries.
  Segment three = Tag(SegmentType::SKIT, {A, B, C}, {}, {}, 0, SKIT);
  auto* low = Show<UISkitResultDisplay>(three);
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(low->GetGameObject()->GetComponent<platform::LayoutElement>()->PreferredHeight(),
            UISkitResultDisplay::SHORT_HEIGHT);
}

}  // namespace
}  // namespace tuvex::test
