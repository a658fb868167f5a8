// The arena dressed for the venue and the show type, and the animation manager's fixed tables.
#include <gtest/gtest.h>

#include <string>

#include "data/catalogue/DataLoader.h"
#include "platform/render/Camera.h"
#include "platform/assets/Sprite.h"
#include "platform/anim/Animator.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/player/PayPerViewLooks.h"
#include "playback/ring/RingLook.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring_fixture.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellArt.h"

namespace tuvex::test {
namespace {

// The fixture watches a show of one match at venue 288. A test then changes what the dressing
// reads, such as the venue's card, the show's flags, the hand-over or the player's settings, calls
// Dress() again and looks at which objects are active and how they are coloured. Others leave the
// dressing alone and question the animation manager's tables and queue.
class RingDressingTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    show = Watch(Booked({Type::MATCH}));
    ASSERT_NE(show, nullptr);
  }
  // This is the catalogue's own card and not a copy, so what a test writes here is what the next
  // Dress() reads. The result of Find is used unchecked: card 288 has to be in the catalogue.
  VenueBaseCard& Venue() { return **DataLoader::Instance().venues.Find(288); }
  // Gives the index of the one active set of barriers, -1 if there is none and 99 if there are
  // several. With sets 1 and 3 active, shown becomes 1 and then 99, so an old set left on beside
  // the new one fails the comparison.
  int ShownRails() const {
    int shown = -1;
    for (std::size_t i = 0; i < Manager()->rails.size(); ++i)
      if (Manager()->rails[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : 99;
    return shown;
  }
  // Counts as ShownRails does, with -1 for no floor and 99 for more than one.
  int ShownFloor() const {
    int shown = -1;
    for (std::size_t i = 0; i < show->floors.size(); ++i)
      if (show->floors[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : 99;
    return shown;
  }
  static bool Same(platform::Color a, platform::Color b) {
    // One step of an 8-bit channel is about 0.004, so the margin forgives up to two steps of
    // rounding.
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
  }
  ShowPlayer* show = nullptr;
};

TEST_F(RingDressingTest, TheVenueChoosesBarriersFloorMatsAndShade) {
  // The names are matched to the letter. Rails "A", "B" and "C" give sets 0, 1 and 2, and anything
  // else, "b" included, gives set 3. Only "wood" gives floor 0, so "Wood" and "WOOD" get floor 1.
  // Only "black" brings the inner shade in, whatever the floor.
  const struct {
    std::string rails, floor, floorShade, matsHex;
    bool mats;
    int shownRails, shownFloor;
    bool shadeIn;
  } cases[] = {
      {"A", "wood", "black", "", false, 0, 0, true},      {"B", "wood", "grey", "", false, 1, 0, false},
      {"C", "Wood", "Black", "", false, 2, 1, false},     {"", "", "", "", false, 3, 1, false},
      {"D", "concrete", "black", "FF0000", true, 3, 1, true}, {"b", "WOOD", "", "00ff00", false, 3, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("rails \"" + c.rails + "\", floor \"" + c.floor + "\"");
    VenueBaseCard& venue = Venue();
    venue.rails = c.rails;
    venue.floor = c.floor;
    venue.floorShade = c.floorShade;
    venue.mats = c.mats;
    venue.matsHex = c.matsHex;
    // The mats are painted back before each round. Otherwise the red of the "D" row would still be
    // on them in the "b" row, which expects the ringside colour to be left as it was.
    for (auto& mat : show->mats) mat->SetColor(RingLook::RINGSIDE_MAT);
    show->Dress();
    EXPECT_EQ(ShownRails(), c.shownRails);
    EXPECT_EQ(ShownFloor(), c.shownFloor);
    EXPECT_EQ(show->shade->GetSprite(), c.shadeIn ? show->shadeIn : show->shadeOut);
    for (auto& mat : show->mats) {
      // The mats are shown and hidden through their parent object, so that is where the active
      // flag is read.
      EXPECT_EQ(mat->GetGameObject()->Parent()->ActiveSelf(), c.mats);
      EXPECT_TRUE(Same(mat->GetColor(), c.mats ? platform::Color(1, 0, 0, 1) : RingLook::RINGSIDE_MAT))
          << "without mats their colour is never read";
    }
  }
}

TEST_F(RingDressingTest, TheRailColourTintsEveryBarrierAndABadOneKeepsTheAuthored) {
  // Without a single rail sprite the loop below would check nothing and still pass.
  ASSERT_FALSE(show->railSprites.empty());
  // The rows build on each other, as nothing resets the rails in between. Six digits, three digits
  // and eight digits with alpha are accepted; 80 in hex is 128, an alpha of about 0.5. The last
  // three cannot be read, so they expect the half-transparent blue of the third row to stay.
  // Reordering the rows changes what they expect.
  const struct {
    std::string hex;
    platform::Color expected;
  } cases[] = {{"00FF00", {0, 1, 0, 1}}, {"f00", {1, 0, 0, 1}}, {"0000FF80", {0, 0, 1, 128 / 255.f}},
               {"red", {0, 0, 1, 128 / 255.f}}, {"12345", {0, 0, 1, 128 / 255.f}}, {"", {0, 0, 1, 128 / 255.f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.hex + "\"");
    show->ColorRails(c.hex);
    for (auto& rail : show->railSprites) EXPECT_TRUE(Same(rail->GetColor(), c.expected));
  }
}

TEST_F(RingDressingTest, AVenueOutsideTheCatalogueGetsThePlainArena) {
  // ShowPlayer::show() is the show's data, while the fixture's show is the player that dresses the
  // arena from it.
  ShowPlayer::show()->venueCard = 9999;
  // Mats are switched on in the card of venue 288, so their being hidden below shows that its card
  // does not stand in for the unknown venue.
  Venue().mats = true;
  show->Dress();
  EXPECT_EQ(ShownRails(), 3);
  EXPECT_EQ(ShownFloor(), 1);
  for (auto& mat : show->mats) EXPECT_FALSE(mat->GetGameObject()->Parent()->ActiveSelf());
  EXPECT_EQ(show->shade->GetSprite(), show->shadeOut);
  EXPECT_EQ(show->venue->GetSprite(), nullptr);
  EXPECT_TRUE(LogContains("venue 9999 is not in the catalogue"));
  // Going back to a known venue in the same show proves that the plain arena is not a lasting
  // state: the picture returns with the next Dress().
  ShowPlayer::show()->venueCard = 288;
  show->Dress();
  ASSERT_NE(show->venue->GetSprite(), nullptr);
  EXPECT_EQ(show->venue->GetSprite()->Name(), "Venues/288");
}

// A weekly show hangs the board's three pictures in the scheme's colours; the ring keeps its own.
TEST_F(RingDressingTest, AWeeklyShowHangsTheShowPicturesInTheSchemeColours) {
  // The scheme and the three pictures are set before Dress(), which is what carries them to the
  // boards.
  player->SetColorScheme(2);
  ShowHandOver& handOver = ShowHandOver::Instance();
  handOver.showImageA = platform::Sprite::Load("ShowIcons/0/1");
  handOver.showImageB = platform::Sprite::Load("ShowIcons/0/2");
  handOver.showImageC = platform::Sprite::Load("ShowIcons/0/3");
  show->Dress();
  const Look& look = *Look::Instance();
  // Each row ties a list of places to its picture and to the scheme colour of the same index. The
  // lists are held by reference, so the loop sees the manager's own renderers after dressing.
  const struct {
    WAniationManager::Renderers& places;
    const ShowHandOver::Picture& picture;
    int slot;
  } slots[] = {{Manager()->showA, handOver.showImageA, 0},
               {Manager()->showB, handOver.showImageB, 1},
               {Manager()->showC, handOver.showImageC, 2}};
  for (const auto& slot : slots) {
    SCOPED_TRACE(slot.slot);
    // An empty list would let the loop pass with nothing compared.
    ASSERT_FALSE(slot.places.empty());
    for (auto& place : slot.places) {
      EXPECT_EQ(place->GetSprite(), slot.picture);
      EXPECT_TRUE(Same(place->GetColor(), look.CurrentScheme(slot.slot)));
    }
  }
  // The mat colour of the first pay-per-view look serves as the counter-proof: a weekly show must
  // not have taken it on.
  for (auto& piece : show->ring) EXPECT_FALSE(Same(piece->GetColor(), show->p4vColors[0].mat));
  EXPECT_TRUE(Same(show->ring[0]->GetColor(), RingLook::APRON));
  EXPECT_TRUE(Same(show->ropes1[0]->GetColor(), RingLook::ROPE1));
}

TEST_F(RingDressingTest, APayPerViewRecoloursTheRingFromItsBrandsLooks) {
  ASSERT_EQ(show->p4vColors.size(), 24u);
  ASSERT_EQ(show->secondColors.size(), 24u);
  ShowPlayer::show()->isP4V = true;
  // Taken before the first pay-per-view dressing, to compare with after each round.
  const auto before = Manager()->showB[0]->GetSprite();
  // There are 24 looks for each brand, so 0 to 23 are valid and 23 is the last that keeps its own.
  // Anything outside falls back to look 0, on either side: -1, 24 and 99 all expect the first.
  const struct {
    int p4v;
    bool second;
    int look;
  } cases[] = {{5, false, 5}, {5, true, 5}, {-1, false, 0}, {23, true, 23}, {24, false, 0}, {99, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.p4v) + (c.second ? " second brand" : " own brand"));
    player->SetIsSecondFed(c.second);
    ShowHandOver::Instance().p4v = c.p4v;
    show->Dress();
    // The brand picks the table and p4v the row in it. The row's colours are then expected on the
    // ropes, posts, turnbuckles, signs and mat, and its logo on the showA places too.
    const ShowPlayer::CustomColors& look = (c.second ? show->secondColors : show->p4vColors)[c.look];
    EXPECT_EQ(show->logo->GetSprite(), look.logo);
    EXPECT_TRUE(Same(show->ropes1[0]->GetColor(), look.rope1));
    EXPECT_TRUE(Same(show->ropes2[0]->GetColor(), look.rope2));
    EXPECT_TRUE(Same(show->ropes3.back()->GetColor(), look.rope3));
    EXPECT_TRUE(Same(show->posts[0]->GetColor(), look.post));
    EXPECT_TRUE(Same(show->turnbuckles[0]->GetColor(), look.turnbuckle));
    EXPECT_TRUE(Same(show->signs[0]->GetColor(), look.flag));
    for (auto& piece : show->ring) EXPECT_TRUE(Same(piece->GetColor(), look.mat));
    for (auto& sign : Manager()->showA) EXPECT_EQ(sign->GetSprite(), look.logo);
    EXPECT_EQ(Manager()->showB[0]->GetSprite(), before) << "the other show pictures keep their authored look";
  }
  EXPECT_TRUE(LogContains("show type 24 has no look; the first is used"));
  // The setting is put back so that the second brand is not left chosen on the player.
  player->SetIsSecondFed(false);
}

TEST(PayPerViewLooks, EveryShowTypeHasItsOwnLookAndLogo) {
  ShellArt::Register();  // the show pictures the looks take their logos from
  for (int brand : {0, 1}) {
    const auto looks = PayPerViewLooks::For(brand);
    ASSERT_EQ(looks.size(), 24u);
    for (std::size_t i = 0; i < looks.size(); ++i) {
      SCOPED_TRACE(std::to_string(brand) + "/" + std::to_string(i));
      ASSERT_NE(looks[i].logo, nullptr);
      EXPECT_EQ(looks[i].logo->Name(), "ShowIcons/" + std::to_string(brand) + "/" + std::to_string(i));
      // Each look is held against the earlier ones of its own brand, so every pair is compared
      // once: 24 looks make 276 pairs.
      for (std::size_t j = 0; j < i; ++j) {
        // Two looks count as alike only if all three channels of the first rope and the red of the
        // mat agree, so a difference in any one of the four is enough.
        const bool alike = std::abs(looks[i].rope1.r - looks[j].rope1.r) < 1e-3f &&
                           std::abs(looks[i].rope1.g - looks[j].rope1.g) < 1e-3f &&
                           std::abs(looks[i].rope1.b - looks[j].rope1.b) < 1e-3f &&
                           std::abs(looks[i].mat.r - looks[j].mat.r) < 1e-3f;
        EXPECT_FALSE(alike) << "looks " << i << " and " << j;
      }
    }
  }
}

TEST_F(RingDressingTest, TheMoveCatalogueAndTheFinisherList) {
  WAniationManager& manager = *Manager();
  // The order is part of the check, since the manager's categories are compared by index and not
  // looked up by name.
  const std::vector<std::pair<std::string, std::size_t>> categories{
      {"Strikes", 3},        {"Big Strikes", 8}, {"Running Attack", 6}, {"Grapple", 13},
      {"Heavy move", 26},    {"Victim Down", 7}, {"Victim Running", 3}, {"Toss", 3},
      {"Jump", 4},           {"Grapple Out", 8}, {"Heavy move Out", 8}};
  ASSERT_EQ(manager.randomMoves.size(), categories.size());
  std::size_t entries = 0;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    EXPECT_EQ(manager.randomMoves[i].first, categories[i].first);
    EXPECT_EQ(manager.randomMoves[i].second.size(), categories[i].second) << categories[i].first;
    entries += manager.randomMoves[i].second.size();
  }
  // The sum of the sizes above: 3 + 8 + 6 + 13 + 26 + 7 + 3 + 3 + 4 + 8 + 8.
  EXPECT_EQ(entries, 89u);
  const auto* heavy = manager.RandomMoves("Heavy move");
  ASSERT_NE(heavy, nullptr);
  EXPECT_NE(std::find(heavy->begin(), heavy->end(), "Clothesline"), heavy->end());
  EXPECT_EQ(heavy->front(), "Enzuiguiri");
  EXPECT_EQ(heavy->back(), "Powerbomb");
  // The lookup heeds upper and lower case, and a category it does not know gives null, so callers
  // have to check before using the list.
  EXPECT_EQ(manager.RandomMoves("heavy move"), nullptr);
  ASSERT_EQ(manager.finisherMoves.size(), 21u);
  // The blank entry and the repeated "Brainbuster" at 0 and 20 are kept on purpose by this check:
  // tidying either away would shift the moves behind it to other indices.
  EXPECT_EQ(manager.finisherMoves[10], "");
  EXPECT_EQ(manager.finisherMoves[0], "Brainbuster");
  EXPECT_EQ(manager.finisherMoves[4], "Flying Dropkick Body");
  EXPECT_EQ(manager.finisherMoves[20], "Brainbuster");
  EXPECT_EQ(manager.layers, (std::array<int, 6>{4, 2, 2, 3, 3, 1}));
  EXPECT_TRUE(Same(manager.crowdColor, platform::Color(0.75f, 0.75f, 0.75f, 1)));
  EXPECT_EQ(manager.BloodDirection(), Direction::NONE);
  EXPECT_EQ(manager.TagMode(), WAniationManager::TagType::None);
}

TEST_F(RingDressingTest, TheQueueSaysWhetherTheMoveIsTheLastAndWhetherTheNextTurnsRound) {
  WAniationManager& manager = *Manager();
  // Makes a move under the animation holder that faces by the sign of xScale, without queueing it;
  // the caller decides whether it is the current one or the next.
  const auto item = [&](const std::string& name, float xScale, WAnimationItem::SequenceType type) {
    platform::GameObject* object = platform::CreateObject(name, manager.animationHolder->GetGameObject());
    object->AddComponent<platform::Transform>()->SetLocalScale({xScale, 1, 1});
    auto* added = object->AddComponent<WAnimationItem>();
    added->sequenceType = type;
    return added;
  };
  using Seq = WAnimationItem::SequenceType;
  // The queue left by the show is dropped first, so the answers for an empty queue can be checked:
  // the current move is the last, and there is no next one to turn round for.
  manager.sequenceItems.clear();
  EXPECT_TRUE(manager.IsCurrentLast());
  EXPECT_FALSE(manager.IsReverse()) << "no queue";
  // The turn is called for when the two x scales differ in sign, as in 1 then -1. The last row is
  // the exception: a next move of type BACK_TO_RING gives false although the signs differ.
  const struct {
    float current, next;
    Seq currentType, nextType;
    bool reverse;
  } cases[] = {{1, 1, Seq::ATTACK_RING, Seq::ATTACK_RING, false},   {-1, -1, Seq::ATTACK_RING, Seq::DROP_OUT, false},
               {1, -1, Seq::ATTACK_RING, Seq::ATTACK_RING, true},   {-1, 1, Seq::DROP_OUT, Seq::DROP_OUT, true},
               {1, -1, Seq::ATTACK_RING, Seq::BACK_TO_RING, false}};
  for (const auto& c : cases) {
    manager.SetCurrentAnimation(item("Current", c.current, c.currentType));
    manager.sequenceItems = {item("Next", c.next, c.nextType)};
    EXPECT_FALSE(manager.IsCurrentLast());
    EXPECT_EQ(manager.IsReverse(), c.reverse) << c.current << " " << c.next;
  }
  // Between segments the ring is emptied of everything the last one left in it.
  manager.Clear();
  Frames(1);
  EXPECT_EQ(manager.animationHolder->GetGameObject()->ChildCount(), 0);
  EXPECT_TRUE(manager.IsCurrentLast());
  EXPECT_EQ(manager.CurrentAnimation(), nullptr);
  EXPECT_FLOAT_EQ(platform::Camera::MainCamera()->OrthographicSize(), 110) << "the camera is back at its start";
}

}  // namespace
}  // namespace tuvex::test

namespace tuvex::test {
namespace {

// The ropes of the side a move names wobble once and come to rest; the ring's draw-order group
// is switched as the moves ask.
TEST_F(RingDressingTest, OneSideOfTheRopesWobblesAndTheRingsSortingSwitches) {
  WAniationManager& manager = *Manager();
  // Both animators are dereferenced straight away, so a missing one has to stop the test here.
  ASSERT_TRUE(manager.leftRopes && manager.rightRopes);
  platform::Transform* left = platform::Transform::Of(manager.leftRopes->GetGameObject());
  platform::Transform* right = platform::Transform::Of(manager.rightRopes->GetGameObject());
  // LEFT alone moves the left ropes. Any other direction in the table, NONE included, moves the
  // right ones.
  const struct {
    Direction direction;
    bool leftMoves;
  } cases[] = {{Direction::LEFT, true}, {Direction::RIGHT, false}, {Direction::NONE, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    manager.PlayRopes(c.direction);
    // Three frames take the wobble far enough for the state to read MOVE and the side to stand
    // visibly off zero.
    Frames(3);
    EXPECT_EQ(manager.leftRopes->CurrentStateName(), c.leftMoves ? "MOVE" : "Idle");
    EXPECT_EQ(manager.rightRopes->CurrentStateName(), c.leftMoves ? "Idle" : "MOVE");
    EXPECT_NE((c.leftMoves ? left : right)->LocalPosition().x, 0.f) << "the side is off its rest";
    EXPECT_EQ((c.leftMoves ? right : left)->LocalPosition().x, 0.f);
    // One second outlasts the wobble. Both sides must then be at exactly 0, or the offset would
    // add up with each play and spoil the next row's check of the resting side.
    engine->Advance(1);
    EXPECT_EQ(manager.leftRopes->CurrentStateName(), "Idle");
    EXPECT_EQ(manager.rightRopes->CurrentStateName(), "Idle");
    EXPECT_EQ(left->LocalPosition().x, 0.f);
    EXPECT_EQ(right->LocalPosition().x, 0.f);
  }
  ASSERT_TRUE(manager.ring);
  // The group is on to begin with, so switching it off first and then on again makes both calls
  // change something.
  EXPECT_TRUE(manager.ring->IsEnabled());
  manager.SwitchRingSorting(false);
  EXPECT_FALSE(manager.ring->IsEnabled());
  manager.SwitchRingSorting(true);
  EXPECT_TRUE(manager.ring->IsEnabled());
}

}  // namespace
}  // namespace tuvex::test
