// The board's extra segments: the slots bought once per week number (kept for every later show
// of that week) and, on one show, the kinds that fill them, some of which cost a one-time price.
#include <algorithm>
#include <array>
#include <string>

#include "booking/UIShowSetup.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/show/BoughtExtraKeys.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;
using Title = Segment::TitleMatchType;

// Week numbers count from zero, so 3 is the fourth, the one the board titles "Pay-Per-View".
// SlotPrice charges more for a slot in it than for the same slot in other weeks.
constexpr int32_t P4V_WEEK = 3;

// One kind that is paid for each time it is added. An entry is either a title match, checked
// against the titles already on the show, or a battle royal, checked against the player's cards; a
// wrestlers count above zero tells TryToAddSegment which check applies.
struct PricedKind {
  std::string_view type;
  int32_t price;  // 0: by the holders of the player's own title
  // Empty for battle royals and for the two own-title kinds, whose title is read from the player
  // when it is needed.
  std::optional<Title> title;
  // The table sets at most one of ownOne and ownTwo per entry. When either is set, TitleOf ignores
  // the fixed title above.
  bool ownOne = false;
  bool ownTwo = false;
  int32_t wrestlers = 0;  // a battle royal's active wrestlers needed
  // The gender value a card must have to be counted; it is read only when wrestlers is above zero.
  bool men = true;
  // Appended directly to the number, hence the leading space: 20 and its text give "20 Active
  // wrestlers required in your collection."
  std::string_view shortfall;
};

// Built on the first call and kept for the life of the program, so the pointers PricedKindOf hands
// out stay valid. Each type name must appear once, because the lookup stops at the first match.
const std::array<PricedKind, 13>& PricedKinds() {
  static const std::array<PricedKind, 13> kinds{{
      {"MATCH_TV_TITLE", 2000, Title::CONTINENTAL, false, false, 0, true, ""},
      {"MATCH_TV_TITLE_3", 2500, Title::CONTINENTAL, false, false, 0, true, ""},
      {"MATCH_WORLD_TITLE", 5000, Title::WORLD, false, false, 0, true, ""},
      {"MATCH_WORLD_TITLE_3", 5500, Title::WORLD, false, false, 0, true, ""},
      {"MATCH_LADIES_TITLE", 3000, Title::LADIES, false, false, 0, true, ""},
      {"MATCH_LADIES_TITLE_3", 3500, Title::LADIES, false, false, 0, true, ""},
      {"TAG_MATCH_TITLE", 4000, Title::TAG, false, false, 0, true, ""},
      {"MATCH_ONE_TITLE", 0, std::nullopt, true, false, 0, true, ""},
      {"MATCH_TWO_TITLE", 0, std::nullopt, false, true, 0, true, ""},
      {"BATTLE_ROYAL_10", 2000, std::nullopt, false, false, 20, true, " Active wrestlers required in your collection."},
      {"BATTLE_ROYAL_20", 3000, std::nullopt, false, false, 30, true, " Active wrestlers required in your collection"},
      {"BATTLE_ROYAL_LADIES", 1000, std::nullopt, false, false, 12, false,
       " Active Ladies wrestlers required in your collection."},
      {"BATTLE_ROYAL_LADIES_20", 3000, std::nullopt, false, false, 24, false,
       " Active Ladies wrestlers required in your collection"},
  }};
  return kinds;
}

// Exact, case-sensitive match. Null means the kind carries no price, and IsPricedKind,
// AddSegmentPrice and TryToAddSegment all depend on that meaning.
const PricedKind* PricedKindOf(std::string_view type) {
  for (const PricedKind& kind : PricedKinds())
    if (kind.type == type) return &kind;
  return nullptr;
}

// The player's own title of a kind: nullopt while the player holds none (type NONE).
std::optional<Title> OwnTitle(const PricedKind& kind) {
  const IPlayerController& player = IPlayerController::Instance();
  // A kind without ownOne is read as the second title, so this may be called only for an own-title
  // kind. AddSegmentPrice keeps to that because a price of 0 stands only on those two entries; a
  // new entry priced 0 would break it.
  const Title title = kind.ownOne ? player.ChampOneType() : player.ChampTwoType();
  if (title == Title::NONE) return std::nullopt;
  return title;
}

// For an own-title kind the answer follows what the player holds at this moment and can be empty;
// a kind with a fixed title gives that title whatever the player holds.
std::optional<Title> TitleOf(const PricedKind& kind) {
  if (kind.ownOne || kind.ownTwo) return OwnTitle(kind);
  return kind.title;
}

// How a match for one of the player's own titles is laid out.
std::pair<SegmentType, CardFilter> OwnTitleLayout(Title title) {
  // Each case pairs the form of the match with the filter for the cards that may fill it. For
  // example, TAGTRIOS gives a TAG3_MATCH with filter ALL, while TAGLADIESTRIOS keeps the form and
  // narrows the filter to ladies.
  switch (title) {
    case Title::CRUISERWEIGHT: return {SegmentType::MATCH, CardFilter::WRESTLERS_CRUISERWEIGHT};
    case Title::TAGLADIES:
    case Title::TAGTVLADIES: return {SegmentType::TAG_MATCH, CardFilter::WRESTLERS_LADIES};
    case Title::HARDCORE: return {SegmentType::MATCH, CardFilter::WRESTLERS_HARDCORE};
    case Title::UNISEX: return {SegmentType::MATCH, CardFilter::WRESTLERS_ALL};
    case Title::TECHNICAL: return {SegmentType::MATCH, CardFilter::WRESTLERS_SOFTCORE};
    case Title::POWER: return {SegmentType::TAG_MATCH, CardFilter::WRESTLERS_COUPLE};
    case Title::TAGTV: return {SegmentType::TAG_MATCH, CardFilter::ALL};
    case Title::TAGTRIOS: return {SegmentType::TAG3_MATCH, CardFilter::ALL};
    case Title::TAGLADIESTRIOS: return {SegmentType::TAG3_MATCH, CardFilter::WRESTLERS_LADIES};
    default: return {SegmentType::MATCH, CardFilter::ALL};
  }
}

// What a type name turns into as a segment, whatever it costs. Names that also stand in
// PricedKinds must be spelled alike in both tables, since one lookup sets the charge and the other
// builds the segment.
struct PlainKind {
  std::string_view type;
  SegmentType segmentType;
  CardFilter filter;
  // When set, MakeAddedSegment marks the segment as a title match for this title, and that mark is
  // what CheckTitleMatch later finds.
  std::optional<Title> title;
  bool elimination = false;
};

// The ladies' battle royals reuse the general battle royal segment types and differ by their
// filter. BATTLE_ROYAL_10 and BATTLE_ROYAL_20 have no row here, so MakeAddedSegment looks for them
// among the segment type names instead.
const std::array<PlainKind, 27>& PlainKinds() {
  static const std::array<PlainKind, 27> kinds{{
      {"MATCH_MIXED", SegmentType::MATCH, CardFilter::WRESTLERS_ALL, std::nullopt, false},
      {"LADIES", SegmentType::MATCH, CardFilter::WRESTLERS_LADIES, std::nullopt, false},
      {"MATCH3_MIXED", SegmentType::MATCH3, CardFilter::WRESTLERS_ALL, std::nullopt, false},
      {"MATCH3_LADIES", SegmentType::MATCH3, CardFilter::WRESTLERS_LADIES, std::nullopt, false},
      {"MATCH4_MIXED", SegmentType::MATCH4, CardFilter::WRESTLERS_ALL, std::nullopt, false},
      {"MATCH4_LADIES", SegmentType::MATCH4, CardFilter::WRESTLERS_LADIES, std::nullopt, false},
      {"TAG_MATCH_MIXED", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_ALL, std::nullopt, false},
      {"TAG_MATCH_LADIES", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_LADIES, std::nullopt, false},
      {"TAG_MATCH_ELIMINATION", SegmentType::TAG_MATCH, CardFilter::WRESTLERS_ALL, std::nullopt, true},
      {"TAG2_MATCH_MIXED", SegmentType::TAG2_MATCH, CardFilter::WRESTLERS_ALL, std::nullopt, false},
      {"TAG2_MATCH_LADIES", SegmentType::TAG2_MATCH, CardFilter::WRESTLERS_LADIES, std::nullopt, false},
      {"TAG3_MATCH_MIXED", SegmentType::TAG3_MATCH, CardFilter::WRESTLERS_ALL, std::nullopt, false},
      {"TAG3_MATCH_LADIES", SegmentType::TAG3_MATCH, CardFilter::WRESTLERS_LADIES, std::nullopt, false},
      {"TAG3_MATCH_ELIMINATION", SegmentType::TAG3_MATCH, CardFilter::WRESTLERS_ALL, std::nullopt, true},
      {"BATTLE_ROYAL_LADIES", SegmentType::BATTLE_ROYAL_10, CardFilter::WRESTLERS_LADIES, std::nullopt, false},
      {"BATTLE_ROYAL_LADIES_20", SegmentType::BATTLE_ROYAL_20, CardFilter::WRESTLERS_LADIES, std::nullopt, false},
      {"SKIT", SegmentType::SKIT, CardFilter::WRESTLERS_ALL, std::nullopt, false},
      {"MIC_SPOT", SegmentType::MIC_SPOT, CardFilter::WRESTLERS_ALL, std::nullopt, false},
      {"MATCH_TV_TITLE", SegmentType::MATCH, CardFilter::ALL, Title::CONTINENTAL, false},
      {"MATCH_TV_TITLE_3", SegmentType::MATCH3, CardFilter::ALL, Title::CONTINENTAL, false},
      {"MATCH_WORLD_TITLE", SegmentType::MATCH, CardFilter::ALL, Title::WORLD, false},
      {"MATCH_WORLD_TITLE_3", SegmentType::MATCH3, CardFilter::ALL, Title::WORLD, false},
      {"MATCH_CRUISER_TITLE", SegmentType::MATCH, CardFilter::ALL, Title::CRUISERWEIGHT, false},
      {"MATCH_CRUISER_TITLE_3", SegmentType::MATCH3, CardFilter::ALL, Title::CRUISERWEIGHT, false},
      {"MATCH_LADIES_TITLE", SegmentType::MATCH, CardFilter::WRESTLERS_LADIES, Title::LADIES, false},
      {"MATCH_LADIES_TITLE_3", SegmentType::MATCH3, CardFilter::WRESTLERS_LADIES, Title::LADIES, false},
      {"TAG_MATCH_TITLE", SegmentType::TAG_MATCH, CardFilter::ALL, Title::TAG, false},
  }};
  return kinds;
}

// Counts cards, not characters: two active cards of one wrestler add two.
int32_t ActiveWrestlers(bool men) {
  PlayerController* player = UIController::Player();
  // With no player the count is 0, so a kind that needs wrestlers is refused rather than let
  // through.
  if (!player) return 0;
  int32_t n = 0;
  for (const auto& card : player->MyCards()) {
    if (!card || card->cardType != CardType::WRESTLER) continue;
    // The card type alone does not give access to gender and activity, so the cast is checked too;
    // a card that fails it is not counted.
    const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get());
    if (w && w->gender == men && w->IsActiveNow()) ++n;
  }
  return n;
}

}  // namespace

// id counts from 1. In week number 3, ids 1, 2 and 3 cost 100000, 200000 and 300000; in other
// weeks they cost 50000, 100000 and 200000. The first slot has its own case because (id - 1) would
// make it free.
int32_t UIShowSetup::SlotPrice(int32_t id, int32_t weekNumber) {
  if (weekNumber == P4V_WEEK) return id * 100000;
  return id == 1 ? 50000 : (id - 1) * 100000;
}

// id counts from 1 here, as in SlotPrice. The division by 1000 loses nothing because the prices
// are whole thousands: 50000 shows as "$ 50k".
std::string UIShowSetup::SlotLabel(int32_t id, int32_t weekNumber, bool sold) {
  if (sold) return "+Bonus\nSegment\n<size=20><color=#60FFA9>Sold</color></size>";
  return "+Bonus\nSegment\n<size=20><color=#FF606C>$ " + std::to_string(SlotPrice(id, weekNumber) / 1000) +
         "k</color></size>";
}

std::string UIShowSetup::SlotQuestion(int32_t price, int32_t weekNumber) {
  // Players see weeks counted from 1, so week number 0 reads as "Week 1".
  const std::string week = std::to_string(weekNumber + 1);
  return "Unlock an additional segment on your Week " + week + " show for\n<color=#FF606C>$ " +
         std::to_string(price / 1000) + "k</color>.\n\nThis is a permanent unlock on all Week " + week +
         " shows going forward.\n\nProceed?";
}

// slot counts from 0, while the week goes into the key counted from 1. BuySegment builds its key
// in the same way; if the two ever differed, a bought slot would show as unsold.
bool UIShowSetup::SlotBought(int32_t slot, int32_t weekNumber) {
  const std::string key = BoughtExtraKeys::Segment(IPlayerController::Instance().SecondFedKey(), slot, weekNumber + 1);
  return platform::KeyValueStore::Instance().GetBool(key, false);
}

// Reads each slot's state back from the store, so it must run after a purchase is written. With no
// week set, nothing is redrawn.
void UIShowSetup::DrawBonusButtons() {
  if (!week) return;
  for (int32_t i = 0; i < Show::BONUS_SLOTS; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool sold = SlotBought(i, week->number);
    // The state and label are recorded before the check for a button, so they are right even for a
    // slot that has no widget.
    bonusInteractable[at] = !sold;
    // The loop counts slots from 0 and the price counts ids from 1, hence i + 1.
    bonusLabels[at] = SlotLabel(i + 1, week->number, sold);
    if (at >= bonus.size()) continue;
    if (platform::UIButton* button = bonus[at].Get()) {
      button->SetInteractable(!sold);
      // A sold slot loses its button graphic and keeps its label, which then reads "Sold".
      if (platform::Graphic* image = button->TargetGraphic()) image->SetEnabled(!sold);
    }
    if (at < bonusButtonLabels.size())
      if (platform::UILabel* label = bonusButtonLabels[at].Get()) label->SetText(bonusLabels[at]);
  }
}

// Checks the slot and the roster, then asks; nothing is charged until the dialog's yes button runs
// BuySegment. The id counts from 1 up to BONUS_SLOTS.
void UIShowSetup::TryToButSegment(int32_t id) {
  PlayerController* player = Player();
  if (!player || !week || id < 1 || id > Show::BONUS_SLOTS) {
    platform::Log("UIShowSetup.TryToButSegment: no slot {} to buy here", id);
    return;
  }
  // The requirement grows with the slot: the second needs twice as many wrestlers as the first.
  const int32_t needed = WRESTLERS_PER_SLOT * id;
  // Counted as wrestler cards, versions of one character included.
  if (static_cast<int32_t>(player->GetWrestlers().size()) < needed) {
    UIPopUpSeam::ShowMessage("Requires " + std::to_string(needed) + " unique wrestler characters in your collection.");
    return;
  }
  const int32_t price = SlotPrice(id, week->number);
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog =
      screens ? TextSizeScaler::Copy(screens->verifyTextCash, GetGameObject(), SlotQuestion(price, week->number))
              : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIShowSetup.TryToButSegment: no confirmation dialog; nothing bought");
    return;
  }
  // The dialog may outlive the board, so the handler goes through a Ref and does nothing if the
  // board is gone.
  platform::Ref<UIShowSetup> self(this);
  // From here on the slot counts from 0, as BuySegment and the store key expect.
  const int32_t slot = id - 1;
  yes->onClick.Add([self, slot, price] {
    if (UIShowSetup* board = self.Get()) {
      board->BuySegment(slot, price);
      board->UpdateShow(false);
    }
  });
}

// Takes a slot counted from 0 and the price quoted in the dialog, and checks the range again
// before writing.
void UIShowSetup::BuySegment(int32_t slot, int32_t price) {
  PlayerController* player = Player();
  if (!player || !week || slot < 0 || slot >= Show::BONUS_SLOTS) return;
  // The cash is checked when yes is pressed, since it was not checked before asking. Having
  // exactly the price is enough.
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  {
    // The slot and its price land in one store commit: a restart never keeps one without the other.
    auto& store = platform::KeyValueStore::Instance();
    platform::StoreTransaction together(store);
    store.SetBool(BoughtExtraKeys::Segment(player->SecondFedKey(), slot, week->number + 1), true);
    player->AddCash(-price);
  }
  // The achievement checks and the redraw come after the block that holds the transaction has
  // closed.
  player->CheckBasedAchievement(AchievementType::StackedCard);
  player->CheckBasedAchievement(AchievementType::InYourHouse);
  DrawBonusButtons();
}

bool UIShowSetup::IsPricedKind(std::string_view type) { return PricedKindOf(type) != nullptr; }

// Empty means the kind cannot be bought: it has no price, or it is for an own title that the
// player does not hold or that has no recorded holders.
std::optional<int32_t> UIShowSetup::AddSegmentPrice(std::string_view type) {
  const PricedKind* kind = PricedKindOf(type);
  if (!kind) return std::nullopt;
  if (kind->price > 0) return kind->price;
  const std::optional<Title> title = OwnTitle(*kind);
  PlayerController* player = UIController::Player();
  if (!title || !player) return std::nullopt;
  const auto* holders = player->champions.Find(*title);
  if (!holders || holders->empty()) return std::nullopt;
  // The price is 1000 for each holder, so a title with two holders costs 2000.
  return 1000 * static_cast<int32_t>(holders->size());
}

// Returns true, after telling the player, when the show already has a match for this title. With
// no show it returns false.
bool UIShowSetup::CheckTitleMatch(Segment::TitleMatchType title) {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = week && player ? player->CurrentShow() : nullptr;
  if (!show) return false;
  const bool there = std::any_of(show->segments.begin(), show->segments.end(), [title](const Segment& seg) {
    return seg.isTitleMatch && seg.titleMatchType == title;
  });
  if (there) UIPopUpSeam::ShowMessage(TITLE_ON_SHOW);
  return there;
}

// Runs its checks in order: a known kind, a price, then either enough wrestlers or a title not yet
// on the show. Only then does it ask, and the yes button leads to BuyAddSegment.
void UIShowSetup::TryToAddSegment(const std::string& type) {
  const PricedKind* kind = PricedKindOf(type);
  if (!kind) {
    platform::Log("UIShowSetup.TryToAddSegment: '{}' has no price; nothing asked", type);
    return;
  }
  const std::optional<int32_t> price = AddSegmentPrice(type);
  if (!price) {
    platform::Log("UIShowSetup.TryToAddSegment: the player holds no title for '{}'; refused", type);
    return;
  }
  if (kind->wrestlers > 0) {
    if (ActiveWrestlers(kind->men) < kind->wrestlers) {
      UIPopUpSeam::ShowMessage(std::to_string(kind->wrestlers) + std::string(kind->shortfall));
      return;
    }
  } else if (const std::optional<Title> title = TitleOf(*kind); !title || CheckTitleMatch(*title)) {
    return;
  }
  const std::string what = kind->wrestlers > 0 ? "Battle Royal" : "Title Match";
  const std::string question = "Add a " + what + " to your show for a one-time cost of\n<color=#FF606C>$ " +
                               std::to_string(*price) + "</color>.\n\nProceed?";
  UIController* screens = UIController::Instance();
  // Asked over the bonus-segment screen, which stands in front of the board.
  Panel* over = screens ? screens->Current() : nullptr;
  platform::GameObject* parent = over ? over->GetGameObject() : GetGameObject();
  TextSizeScaler* dialog = screens ? TextSizeScaler::Copy(screens->verifyTextCash, parent, question) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIShowSetup.TryToAddSegment: no confirmation dialog; nothing added");
    return;
  }
  platform::Ref<UIShowSetup> self(this);
  // The amount is copied into the handler, so the player pays the price shown in the question even
  // if the number of holders changes before the answer.
  const int32_t asked = *price;
  yes->onClick.Add([self, type, asked] {
    if (UIShowSetup* board = self.Get()) board->BuyAddSegment(type, asked);
  });
}

// Checks cash at the moment of the answer, then charges and adds. AddSegment saves the shows
// itself, so it has to be called while the transaction is still open.
void UIShowSetup::BuyAddSegment(const std::string& type, int32_t price) {
  PlayerController* player = Player();
  if (!player) return;
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  // The charge and the saved show with its new segment land in one store commit.
  platform::StoreTransaction together(platform::KeyValueStore::Instance());
  player->AddCash(-price);
  AddSegment(type);
}

// Tries three sources in order: the player's own titles, the PlainKinds table, then the segment
// type names. The table comes first so that its filter, title and elimination settings win over a
// bare type; empty means that no source knows the name or that the player lacks the title.
std::optional<Segment> UIShowSetup::MakeAddedSegment(std::string_view type) {
  Segment seg;
  if (type == "MATCH_ONE_TITLE" || type == "MATCH_TWO_TITLE") {
    const IPlayerController& player = IPlayerController::Instance();
    const Title title = type == "MATCH_ONE_TITLE" ? player.ChampOneType() : player.ChampTwoType();
    if (title == Title::NONE) return std::nullopt;
    // Unpacks the pair into the two fields in one step; its order, form then filter, must match
    // the order here.
    std::tie(seg.segmentType, seg.segmentFilter) = OwnTitleLayout(title);
    seg.isTitleMatch = true;
    seg.titleMatchType = title;
    return seg;
  }
  for (const PlainKind& kind : PlainKinds()) {
    if (kind.type != type) continue;
    seg.segmentType = kind.segmentType;
    seg.segmentFilter = kind.filter;
    seg.isEliminationMatch = kind.elimination;
    if (kind.title) {
      seg.isTitleMatch = true;
      seg.titleMatchType = *kind.title;
    }
    return seg;
  }
  for (const auto& [name, value] : Segment::SEGMENT_TYPE_NAMES)
    if (name == type) {
      // Only the form is set here; the filter and the title fields keep the defaults of Segment.
      seg.segmentType = value;
      return seg;
    }
  return std::nullopt;
}

void UIShowSetup::AddSegment(const std::string& type) {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = week && player ? player->CurrentShow() : nullptr;
  // Built before anything is changed, so an unknown kind leaves the show and its tiles as they
  // were.
  std::optional<Segment> seg = MakeAddedSegment(type);
  if (!show || !seg) {
    platform::Log("UIShowSetup.AddSegment: '{}' is no kind to add here; the show is unchanged", type);
    return;
  }
  show->AddSegment(std::move(*seg));
  // The new segment shifts the others, so the board is rebuilt in the show's order.
  DestroyTiles();
  // The old order refers to the tiles just destroyed, so it is dropped before UpdateShow draws the
  // board again.
  tileOrder_.clear();
  UpdateShow(false);
  if (PlayerController* player = Player()) player->SaveMyShows();
  // The question was asked over another screen, so the board is brought back to the front to show
  // the new segment.
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::ShowSetup);
}

}  // namespace tuvex
