// The quick view of a segment: its course in time (and at 4x), who pulses, where the banner
// lands, who is marked the winner and who turns grey, the figures' depth by height, the weapons
// handed to the figures, and the views that cannot be made.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Segment.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RenderQueue.h"
#include "platform/widgets/UIImage.h"
#include "playback/player/QuickSim.h"
#include "playback/player/QuickSimTemplates.h"
#include "playback/ring/RingBanner.h"
#include "playback/ring/WCharPrefab.h"
#include "playback/ring_fixture.h"
#include "shell/kit/CardArt.h"

namespace tuvex::test {
namespace {

using FT = FinisherType;

// View books segment 0 and makes one quick view from a template; When then runs frames until
// something shows and gives the real time since the making. The tests compare those times and read
// badges, greys and the banner through the small helpers. A change of segmentNum is how a view's
// end is seen.
class RingQuickTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    platform::SeedRandom(49);
    for (const auto& [id, card] : DataLoader::Instance().wrestlers)
      if (card && wrestlers.size() < 6) wrestlers.push_back(card);
    ASSERT_EQ(wrestlers.size(), 6u);
    // A second segment that the quick view's end moves on to.
    player = Watch(Booked({Type::MATCH, Type::MATCH}));
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->sims.size(), 29u);
  }

  // Segment 0 booked again with these teams and won by winner, and its view made from template
  // index; the clock starts at the view's making.
  QuickSim* View(int index, std::vector<ShowPlayer::Team> teams, int winner, FT ending = FT::NONE,
                 std::vector<XWeapon> weapons = {}) {
    Segment& s = ShowHandOver::Instance().show->segments[0];
    s = Segment{};
    s.segmentType = QuickSimTemplates::KindOf(index);
    // The conditional picks the team to write to as an lvalue: 0, 1 and 2 go to their own and any
    // higher index to team4, so teams may hold four entries at most before one overwrites another.
    for (std::size_t t = 0; t < teams.size(); ++t) (t == 0 ? s.team1 : t == 1 ? s.team2 : t == 2 ? s.team3 : s.team4) = teams[t];
    player->segmentNum = 0;
    player->SetSegment(&s);
    // The old view goes at once, together with the steps it still had pending; one left alive
    // could end the new segment.
    if (platform::GameObject* old = player->sim.Get()) platform::DestroyImmediate(old);
    // As the segment fade's black point does before each preparation.
    Manager()->Clear();
    start = Real();
    // teams is moved from last, after the segment took its copies. The player makes no view for a
    // bad index, and then the result is null, which the callers must check.
    player->QuickSim({index, winner, std::move(weapons), ending, std::move(teams)});
    return player->sim.Get() ? player->sim->GetComponent<QuickSim>() : nullptr;
  }
  int Id(int i) const { return wrestlers[static_cast<std::size_t>(i)]->id; }
  ShowPlayer::Team Team(std::initializer_list<int> members) const {
    ShowPlayer::Team team;
    for (int i : members) team.push_back(wrestlers[static_cast<std::size_t>(i)]);
    return team;
  }
  static bool Badge(QuickSim* view, int b) { return view->winners[static_cast<std::size_t>(b)]->GetGameObject()->ActiveSelf(); }
  static bool Grey(QuickSim* view, int i) {
    WCharPrefab* figure = view->Figure(i);
    return figure && figure->spriteRenderer->Material() == platform::MaterialKind::GRAYSCALE;
  }
  // The pulse is read on the slot, not on the figure inside it; x stands for the whole scale.
  static float SlotScale(QuickSim* view, int i) {
    return platform::Transform::Of(view->wrestlers[static_cast<std::size_t>(i)]->GetGameObject())->LocalScale().x;
  }
  static std::string BannerState() { return Manager()->finisher->CurrentStateName(); }
  static platform::Transform* Banner() { return platform::Transform::Of(Manager()->finisher->GetGameObject()); }

  // Real seconds from the view's making until the condition first holds; -1 within `limit`.
  static double Real() { return platform::UnscaledTime(); }
  // Time is counted from the view's making, not from this call, so successive calls must ask for
  // events in the order they happen: one that has already passed reports the present moment. The
  // condition is tried before a frame is run, and -1 means the limit went by.
  double When(const std::function<bool()>& condition, double limit = 8) {
    while (Real() - start < limit) {
      if (condition()) return Real() - start;
      Frames(1);
    }
    return -1;
  }

  std::vector<std::shared_ptr<WrestlerBaseCard>> wrestlers;
  ShowPlayer* player = nullptr;
  double start = 0;
};

// At 1x the steps fall at 1, 1.5, 2.5 and 3.5 seconds. When measures unscaled time, so at 4x the
// same steps are expected at 0.25, 0.375, 0.625 and 0.875.
TEST_F(RingQuickTest, APinnedSinglesRunsStandoutFinisherWinnerAndEndsAtItsTimesAndFourTimesSoonerAt4x) {
  for (const double speed : {1.0, 4.0}) {
    SCOPED_TRACE(speed);
    platform::SetTimeScale(speed);
    QuickSim* view = View(0, {Team({0}), Team({1})}, Id(0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject()->GetSiblingIndex(), 0) << "the container's first child";
    EXPECT_EQ(view->GetGameObject()->Parent(), player->simContainer->GetGameObject());
    const float base = SlotScale(view, 0);
    const int before = player->segmentNum;
    // A slot counts as pulsing once it is 1 percent over the scale read before the first frame,
    // which keeps rounding from passing for a pulse.
    const double standout = When([&] { return SlotScale(view, 0) > base * 1.01f; });
    const double finisher = When([&] { return BannerState() == "boom"; });
    const double winner = When([&] { return Badge(view, 0); });
    const double skip = When([&] { return player->segmentNum != before; });
    // Each step is called from the one before, when that one's frame came: a step may be up to
    // one frame late for each step before it.
    const double tick = 1.0 / 30 + 1e-6;
    EXPECT_NEAR(standout, 1 / speed, tick);
    EXPECT_NEAR(finisher, 1.5 / speed, 2 * tick);
    EXPECT_NEAR(winner, 2.5 / speed, 3 * tick);
    EXPECT_NEAR(skip, 3.5 / speed, 4 * tick);
    // Lateness adds up from step to step but earliness does not, so the lower bound is a single
    // tick: at 1x the end may come from about 3.47 to 3.63 seconds.
    EXPECT_GE(skip, 3.5 / speed - tick);
    EXPECT_LT(SlotScale(view, 1), base * 1.01f) << "the loser never pulses";
    EXPECT_FALSE(Badge(view, 1));
    EXPECT_TRUE(Grey(view, 1));
    EXPECT_FALSE(Grey(view, 0));
    Frames(60);
  }
}

TEST_F(RingQuickTest, TheWinningSideDecidesBadgeGreyAndWhereTheBannerLands) {
  const struct {
    int winner;
    // With one wrestler a side, slot and wrestler numbers agree, and the banner belongs on the
    // loser: winner 1 puts it on slot 0.
    int badge, grey, kept, bannerSlot;
  } cases[] = {{1, 1, 0, 1, 0}, {0, 0, 1, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.winner);
    QuickSim* view = View(0, {Team({0}), Team({1})}, Id(c.winner));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->winnerIndex, c.winner);
    // Greying and the banner's landing are read once the badge is up; a timeout gives -1 and stops
    // the test here.
    ASSERT_GT(When([&] { return Badge(view, c.badge); }), 0);
    EXPECT_FALSE(Badge(view, 1 - c.badge));
    EXPECT_TRUE(Grey(view, c.grey));
    EXPECT_FALSE(Grey(view, c.kept));
    const float slotX = platform::Transform::Of(view->wrestlers[static_cast<std::size_t>(c.bannerSlot)]->GetGameObject())->Position().x;
    EXPECT_NEAR(Banner()->Position().x, slotX, 0.01f);
    EXPECT_NEAR(Banner()->LocalPosition().y, -500, 0.01f);
    EXPECT_NEAR(Banner()->LocalScale().x, 0.25f, 1e-4f);
  }
}

// Where the world items of the frame stand in drawing order: the banner's canvas and the parts
// of a figure (the last of them drawn).
int DrawnAt(const platform::RenderQueue& queue, const platform::GameObject* object) {
  // The value stays -1 if nothing under the object is drawn. Otherwise the last match wins: a
  // figure whose parts stand at 4, 7 and 9 gives 9, so a greater index means being in front of all
  // its parts.
  int last = -1;
  const auto& world = queue.Views().front().world;
  for (std::size_t i = 0; i < world.size(); ++i) {
    const platform::RenderQueue::Unit* unit = world[i];
    const platform::GameObject* drawn = unit->canvas ? unit->canvas->GetGameObject()
                                        : unit->sprite ? unit->sprite->GetGameObject()
                                                       : nullptr;
    // Climbing the parents lets one call serve a single figure with its many sprites or the whole
    // view with both figures.
    for (const platform::GameObject* g = drawn; g; g = g->Parent())
      if (g == object) last = static_cast<int>(i);
  }
  return last;
}

TEST_F(RingQuickTest, TheQuickBannerIsDrawnInFrontOfTheFiguresAndGoesBackForTheNextMatch) {
  // Both a finisher banner and an ending's banner land on the loser's figure.
  for (const FT ending : {FT::NONE, FT::CO}) {
    SCOPED_TRACE(static_cast<int>(ending));
    QuickSim* view = View(0, {Team({0}), Team({1})}, Id(1), ending);
    ASSERT_NE(view, nullptr);
    ASSERT_GT(When([&] { return BannerState() == "boom"; }), 0);
    Frames(1);
    // A canvas enters the queue as one unit under its own object. Climbing from there never meets
    // the banner's object, which is below it, so the parent canvas has to be asked for.
    const platform::GameObject* bannerCanvas = Manager()->finisher->GetGameObject()->Parent();
    const platform::RenderQueue queue = platform::RenderQueue::Collect(*engine);
    ASSERT_NE(view->Figure(0), nullptr);
    const int loser = DrawnAt(queue, view->Figure(0)->GetGameObject());
    const int banner = DrawnAt(queue, bannerCanvas);
    // An undrawn figure would give -1 and let the comparison below pass by itself.
    ASSERT_GE(loser, 0);
    ASSERT_GE(banner, 0);
    EXPECT_GT(banner, loser) << "the banner is drawn after the figure it lands on";
    EXPECT_GT(banner, DrawnAt(queue, view->GetGameObject())) << "and after the whole view";
    Frames(90);
  }
  // The clean-up before the next segment puts a match's banner back among the ring's pieces.
  Manager()->Clear();
  EXPECT_EQ(Manager()->finisher->GetGameObject()->Parent()->GetComponent<platform::Canvas>()->SortingOrder(),
            RingBanner::BANNER_ORDER);
}

TEST_F(RingQuickTest, TheShortFormShowsNoWeaponsAndTheWinnersOwnFinisher) {
  Segment& s = ShowHandOver::Instance().show->segments[0];
  s = Segment{};
  s.segmentType = Type::MATCH;
  s.team1 = Team({0});
  s.team2 = Team({1});
  player->SetSegment(&s);
  Manager()->Clear();
  // This overload takes the template, the winner's id and two teams and fills in the rest itself:
  // no weapons and no special ending. View cannot be used here, as it goes through the full
  // request.
  player->QuickSim(0, Id(1), Team({0}), Team({1}));
  QuickSim* view = player->sim.Get() ? player->sim->GetComponent<QuickSim>() : nullptr;
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->winnerIndex, 1);
  EXPECT_EQ(view->finisherType, FT::NONE);
  EXPECT_TRUE(view->xWeapons.empty());
  ASSERT_TRUE(player->quickRequest);
  EXPECT_EQ(player->quickRequest->templateIndex, 0);
}

TEST_F(RingQuickTest, AQuickMicSpotOrSkitShowsItsCardsPictureOrItsKindsDefault) {
  // A mic spot and a skit of the catalogue, and ids it does not hold.
  const int mic = 301, skit = 291;
  // Adding the cards by hand makes both ids known to the catalogue, whatever it was loaded with.
  // The picture is chosen by id, so a card with nothing else filled in will do.
  auto micCard = std::make_shared<MicSpotBaseCard>();
  micCard->id = mic;
  DataLoader::Instance().micSpots.Add(mic, micCard);
  auto skitCard = std::make_shared<SkitBaseCard>();
  skitCard->id = skit;
  DataLoader::Instance().skits.Add(skit, skitCard);
  ASSERT_TRUE(DataLoader::Instance().micSpots.Find(mic));
  ASSERT_TRUE(DataLoader::Instance().skits.Find(skit));
  ASSERT_FALSE(DataLoader::Instance().micSpots.Find(987654));
  const struct {
    Type type;
    int card;
    std::string picture;
  } cases[] = {{Type::MIC_SPOT, mic, "QuickMS/" + std::to_string(mic)},
               {Type::MIC_SPOT, 987654, "QuickMS/297"},
               {Type::SKIT, skit, "QuickMS/" + std::to_string(skit)},
               {Type::SKIT, 987654, "QuickMS/290"}};
  ShowHandOver::Instance().isQuick = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture + " for " + std::to_string(c.card));
    Segment& s = ShowHandOver::Instance().show->segments[0];
    s = Segment{};
    s.segmentType = c.type;
    std::shared_ptr<BaseCard> card = c.type == Type::MIC_SPOT ? std::shared_ptr<BaseCard>(std::make_shared<MicSpotBaseCard>())
                                                               : std::shared_ptr<BaseCard>(std::make_shared<SkitBaseCard>());
    card->id = c.card;
    s.cards = {card};
    s.team1 = Team({0, 1});
    player->segmentNum = 0;
    if (platform::GameObject* old = player->sim.Get()) platform::DestroyImmediate(old);
    Manager()->Clear();
    player->PrepearSegment();
    QuickSim* view = player->sim.Get() ? player->sim->GetComponent<QuickSim>() : nullptr;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->background.Get(), nullptr);
    ASSERT_NE(view->background->GetSprite(), nullptr);
    EXPECT_EQ(view->background->GetSprite()->Name(), c.picture);
    // It covers the ring as the template's backdrop does.
    const platform::GameObject* source = player->sims[static_cast<std::size_t>(player->quickRequest->templateIndex)].Get();
    const platform::SpriteRenderer* authored = source->GetComponent<QuickSim>()->background.Get();
    // Covered width is the sprite's own width times its scale: a picture 4 wide at scale 2 covers
    // the same 8 as one 8 wide at scale 1. Comparing scales alone would fail for pictures of
    // another size.
    const auto width = [](const platform::SpriteRenderer* r) {
      return r->LocalBounds().width * platform::Transform::Of(r->GetGameObject())->LocalScale().x;
    };
    EXPECT_NEAR(width(view->background.Get()), width(authored), 0.01f);
  }
  // The merch skit hangs its first wrestler's picture on the view's board, its second child
  // (the portraits are drawn by the card art the menus register).
  CardArt::Register();
  Segment& merch = ShowHandOver::Instance().show->segments[0];
  merch = Segment{};
  merch.segmentType = Type::SKIT;
  auto merchCard = std::make_shared<SkitBaseCard>();
  merchCard->id = 1208;
  merch.cards = {merchCard};
  // Wrestler 2 stands first, so the board must follow the team's order and not the catalogue's.
  merch.team1 = Team({2, 0});
  if (platform::GameObject* old = player->sim.Get()) platform::DestroyImmediate(old);
  Manager()->Clear();
  player->PrepearSegment();
  ASSERT_NE(player->sim.Get(), nullptr);
  EXPECT_EQ(player->quickRequest->templateIndex, 27);
  ASSERT_GT(player->sim->ChildCount(), 1);
  const auto* board = player->sim->GetChild(1)->GetComponent<platform::SpriteRenderer>();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(board->GetSprite(), nullptr);
  EXPECT_EQ(board->GetSprite()->Name(), wrestlers[2]->FrontImage());
  ShowHandOver::Instance().isQuick = false;
  EXPECT_EQ(platform::Sprite::Load("QuickMS/987654"), nullptr) << "no picture for a card the catalogue lacks";
}

TEST_F(RingQuickTest, EndingsWithoutAPinSkipTheStandoutAndATimeLimitGreysEveryone) {
  // TLD: no winner, the banner in the middle; CO: the winner is marked.
  QuickSim* view = View(0, {Team({0}), Team({1})}, Id(0), FT::TLD);
  ASSERT_NE(view, nullptr);
  const float base = SlotScale(view, 0);
  const double finisher = When([&] { return BannerState() == "boom"; });
  EXPECT_NEAR(finisher, 1, 0.04) << "straight after the slide-in";
  EXPECT_NEAR(SlotScale(view, 0), base, 1e-4f) << "no standout";
  EXPECT_NEAR(Banner()->Position().x, 0, 0.01f);
  EXPECT_NEAR(Banner()->LocalPosition().y, -500, 0.01f);
  EXPECT_NEAR(Banner()->LocalScale().x, 0.25f, 1e-4f);
  // Wrestler 0 was passed as the winner, yet under TLD both figures go grey and neither badge
  // shows. The bound of 1.9 rules out greying at the same time as the banner, which comes at 1
  // second.
  ASSERT_GT(When([&] { return Grey(view, 0) && Grey(view, 1); }), 1.9);
  EXPECT_FALSE(Badge(view, 0));
  EXPECT_FALSE(Badge(view, 1));
  Frames(60);

  view = View(0, {Team({0}), Team({1})}, Id(1), FT::CO);
  ASSERT_NE(view, nullptr);
  const double winner = When([&] { return Badge(view, 1); });
  // Without the half second of standout the winner comes at 2 seconds and not at the pin's 2.5.
  EXPECT_NEAR(winner, 2, 0.04);
  EXPECT_TRUE(Grey(view, 0));
  EXPECT_FALSE(Grey(view, 1));
}

TEST_F(RingQuickTest, AMicSpotPulsesEveryoneAndEndsAtThreeSeconds) {
  QuickSim* view = View(9, {Team({0, 1, 2})}, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Filled(), 3);
  EXPECT_FALSE(view->wrestlers[3]->GetGameObject()->ActiveSelf()) << "unfilled slots are hidden";
  const int before = player->segmentNum;
  const float base = SlotScale(view, 2);
  // Slot 2 is the last filled one, so its pulse at 2 seconds shows that the pulse is not limited
  // to the first speaker; the end follows a second later.
  EXPECT_NEAR(When([&] { return SlotScale(view, 2) > base * 1.01f; }), 2, 0.04);
  EXPECT_NEAR(When([&] { return player->segmentNum != before; }), 3, 0.04);
}

TEST_F(RingQuickTest, HeightsReadAsFeetAndInchesAndSetTheFiguresDepth) {
  // The value is feet times 100 plus inches, so 6' 11" gives 611 and sorts above 6'2" at 602. Text
  // that cannot be read in full gives 0, even when the feet alone are legible, as in 6'x".
  const struct {
    const char* text;
    int value;
  } heights[] = {{"6'2\"", 602}, {"6' 11\"", 611}, {"5'0\"", 500}, {"", 0}, {"tall", 0}, {"6'x\"", 0}, {"'11\"", 0}};
  for (const auto& h : heights) EXPECT_EQ(QuickSim::GetHeight(h.text), h.value) << h.text;

  // Two of equal height stand at one depth; the taller one further back.
  // Body models in neither the front nor the back set but the first (68, also raised).
  const char* set[] = {"6'2\"", "6'2\"", "6'5\"", "5'9\""};
  const int numbers[] = {68, 1, 1, 1};
  // The cards belong to the shared catalogue and are changed in place, so the old height and
  // number are kept here and put back at the end.
  std::vector<std::pair<std::string, int>> kept;
  for (int i = 0; i < 4; ++i) {
    kept.emplace_back(wrestlers[static_cast<std::size_t>(i)]->characterHeight, wrestlers[static_cast<std::size_t>(i)]->characterNumber);
    wrestlers[static_cast<std::size_t>(i)]->characterHeight = set[i];
    wrestlers[static_cast<std::size_t>(i)]->characterNumber = numbers[i];
  }
  // The depths are already set when the view has been made, with no frame run, so the cards have
  // to be changed before this call.
  QuickSim* view = View(3, {Team({0, 1}), Team({2, 3})}, Id(0));
  ASSERT_NE(view, nullptr);
  const auto depth = [&](int i) { return platform::Transform::Of(view->Figure(i)->GetGameObject())->LocalPosition().z; };
  ASSERT_NE(view->Figure(3), nullptr);
  // The depths match the number of shorter wrestlers in the view. With 602, 602, 605 and 509, slot
  // 3 has none and stands at 0, slot 1 has one and stands at 1, and slot 2 has three and stands at
  // 3; slot 0 still counts towards that although it is itself moved to the front.
  EXPECT_EQ(depth(1), 1);
  EXPECT_EQ(depth(2), 3);
  EXPECT_EQ(depth(3), 0);
  EXPECT_EQ(depth(0), -10) << "character 68 is drawn in front, the only one there";
  // The raise is applied to the slot and not to the figure. Slot 1 serves as the unraised measure,
  // so the template must place both slots at one height.
  const float raised = platform::Transform::Of(view->wrestlers[0]->GetGameObject())->LocalPosition().y -
                       platform::Transform::Of(view->wrestlers[1]->GetGameObject())->LocalPosition().y;
  EXPECT_NEAR(raised, QuickSim::RAISED, 0.01f);
  for (int i = 0; i < 4; ++i) {
    WCharPrefab* figure = view->Figure(i);
    EXPECT_EQ(figure->spriteRenderer->SortingOrder(), QuickSim::FIGURE_ORDER);
    EXPECT_FALSE(figure->IsEnabled()) << "a still figure";
    EXPECT_NEAR(platform::Transform::Of(figure->GetGameObject())->LocalScale().x,
                QuickSimTemplates::SLOT_HEIGHT * QuickSim::FIGURE_SCALE, 1e-3f);
  }
  for (int i = 0; i < 4; ++i) {
    wrestlers[static_cast<std::size_t>(i)]->characterHeight = kept[static_cast<std::size_t>(i)].first;
    wrestlers[static_cast<std::size_t>(i)]->characterNumber = kept[static_cast<std::size_t>(i)].second;
  }
}

TEST_F(RingQuickTest, AWeaponGoesToItsSidesFigureFromTheFirstPartsOfItsProp) {
  const auto prop = [&](int parts) {
    platform::GameObject* object = platform::CreateObject("Prop" + std::to_string(parts), player->GetGameObject());
    object->AddComponent<platform::Transform>();
    for (int p = 0; p < parts; ++p)
      platform::CreateObject("Part" + std::to_string(p), object)->AddComponent<platform::Transform>();
    return platform::Transform::Of(object);
  };
  // What a figure holds hangs under its weapon transform; an empty string stands for no such
  // transform or one without children.
  const auto heldPart = [&](QuickSim* view, int slot) -> std::string {
    platform::Transform* hand = view->Figure(slot)->weapon.Get();
    return hand && hand->GetGameObject()->ChildCount() > 0 ? hand->GetGameObject()->GetChild(0)->Name() : "";
  };
  // The part taken from a larger prop can vary, so a single round would prove little. Twelve
  // rounds check that a two-part prop keeps to Part0 and a five-part prop to its first three.
  for (int round = 0; round < 12; ++round) {
    QuickSim* view = View(0, {Team({0}), Team({1})}, Id(0), FT::NONE,
                          {{"WeaponPunch", "A", prop(2), 0}, {"WeaponPunch", "B", prop(5), 0}});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(heldPart(view, 0), "Part0") << "a two-part prop always gives its first";
    const std::string five = heldPart(view, 1);
    EXPECT_TRUE(five == "Part0" || five == "Part1" || five == "Part2") << five;
    platform::Transform* part = view->Figure(1)->weapon->GetGameObject()->GetChild(0)->GetComponent<platform::Transform>();
    EXPECT_NEAR(part->Position().y, QuickSim::WEAPON_Y, 0.01f);
    EXPECT_NEAR(part->LocalScale().x, 0.75f, 1e-4f);
  }
  // A prop of no parts hands nothing and the view still ends.
  QuickSim* view = View(0, {Team({0}), Team({1})}, Id(0), FT::NONE, {{"WeaponPunch", "A", prop(0), 0}});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(heldPart(view, 0), "");
  const int before = player->segmentNum;
  // A timeout returns -1 and fails this too, so passing means that the view did end, and not
  // before 3 seconds.
  EXPECT_GT(When([&] { return player->segmentNum != before; }), 3);
}

TEST_F(RingQuickTest, ViewsThatCannotBeMadeEndTheSegmentAndExtraWrestlersAreLeftOut) {
  // The fixture found 29 templates, so 28 is the last valid index and 29 the first beyond. View
  // resets segmentNum to 0 each round; it must still be 0 straight after the call, because the end
  // is put off to a later frame.
  for (const int index : {-1, 29, 400}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(View(index, {Team({0}), Team({1})}, Id(0)), nullptr);
    EXPECT_EQ(player->sim.Get(), nullptr);
    EXPECT_EQ(player->segmentNum, 0);
    Frames(2);
    EXPECT_EQ(player->segmentNum, 1) << "ended on the next frame";
    Frames(60);
  }
  // Six wrestlers for a singles view of two slots; an id without a card leaves its slot empty.
  QuickSim* view = View(0, {Team({0, 1, 2}), Team({3, 4, 5})}, Id(0));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Filled(), 2);
  // The card is made on the spot and its id is not in the catalogue: the slot gets no figure,
  // while the opponent's is made as usual.
  ShowPlayer::Team ghost{std::make_shared<WrestlerBaseCard>()};
  ghost[0]->id = 99999999;
  view = View(0, {ghost, Team({1})}, Id(1));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Figure(0), nullptr);
  EXPECT_NE(view->Figure(1), nullptr);
  const int before = player->segmentNum;
  EXPECT_NEAR(When([&] { return player->segmentNum != before; }), 3.5, 0.04) << "the view still ends";
}

TEST_F(RingQuickTest, AViewsCallsDieWithItAndALateReportEndsNothingMore) {
  QuickSim* view = View(0, {Team({0}), Team({1})}, Id(0));
  ASSERT_NE(view, nullptr);
  // At 1.2 seconds the standout has run and the banner, due at 1.5, is still pending. The 4
  // seconds after the destruction reach well past 3.5, where the end would have moved segmentNum.
  engine->Advance(1.2);
  platform::Destroy(view->GetGameObject());
  engine->Advance(4);
  EXPECT_EQ(player->segmentNum, 0) << "no step of the destroyed view ran";
  // A report after the segment has already reported is dropped.
  player->SkipSegment();
  EXPECT_EQ(player->segmentNum, 1);
  player->SkipSegment();
  EXPECT_EQ(player->segmentNum, 1) << "once per segment";
  EXPECT_TRUE(LogContains("already reported its end"));
}

}  // namespace
}  // namespace tuvex::test
