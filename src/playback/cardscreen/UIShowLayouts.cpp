// The card playback screen's layouts: which of a segment's cards stand in which display slot,
// with which picture, where and how large, and the set-up each segment type does before its
// card animation (the value arrays, an elimination tag match's survivors, the special skits,
// the mat decorations of the custom matches).
#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "playback/cardscreen/CardPlaybackArt.h"
#include "playback/cardscreen/UIShow.h"
#include "shell/kit/CardArt.h"

namespace tuvex {
namespace {

using platform::Vector2;

// Size and height of a manager's frame are multiplied by this on top of the screen's aspect. At
// aspect 1 the frame measures 335 x 1.1 = 368.5 by 471.9 and stands at y -181.5.
constexpr float MANAGER_SCALE = 1.1f;
constexpr Vector2 MANAGER_SIZE{335, 429};
constexpr float MANAGER_Y = -165;
// The decoration scale that fits a phone's canvas.
constexpr float DECORATION_FIT = 0.9185587f;

// Searches by character number, not by the catalogue's key, so it walks the whole list and takes
// the first match. It gives null when no wrestler has the number, and the callers must allow for
// that.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t characterNumber) {
  for (const auto& [id, wrestler] : DataLoader::Instance().wrestlers)
    if (wrestler && wrestler->characterNumber == characterNumber) return wrestler;
  return nullptr;
}

// Here cardSlot is an index into the segment's cards, not a display slot. In singles and three-way
// matches each manager follows his wrestler (2 then 3, 4 then 5, 6 then 7); in tag matches he
// closes his team's run, at 5 or 9. The remaining kinds have no manager slots.
bool IsManagerSlot(Segment::SegmentType type, int cardSlot) {
  if (type == Segment::SegmentType::MATCH || type == Segment::SegmentType::MATCH3)
    return cardSlot == 3 || cardSlot == 5 || cardSlot == 7;
  if (Segment::IsTagKind(type)) return cardSlot == 5 || cardSlot == 9;
  return false;
}

// Lets a short list serve a longer row of cards by repeating its last entry. The list must not be
// empty, since back() on an empty vector is undefined; ShowCards turns empty layouts away before
// it gets here.
template <class T>
const T& EntryOrLast(const std::vector<T>& list, std::size_t i) {
  return i < list.size() ? list[i] : list.back();
}

}  // namespace

// The authored layouts, in canvas units from the layer's centre: the wrestlers stand on the
// mat, team one's row above team two's in the tag matches with the active wrestlers in the
// middle column, the managers' large frames below them.
UIShow::UIShow()
    : matchPostions{{-150, 200}, {150, 200}},
      matchSize{190, 266},
      match3Postions{{-200, 200}, {0, 200}, {200, 200}},
      match3Size{170, 238},
      tagPostions{{0, 350}, {-200, 350}, {0, 155}, {200, 155}},
      tagSize{140, 196},
      tag2Postions{{0, 350}, {-200, 350}, {0, 155}},
      tag2Size{140, 196},
      tag3Postions{{0, 350}, {-170, 350}, {170, 350}, {0, 150}, {170, 150}, {-170, 150}},
      tag3Size{120, 168},
      brPostions{{-190, 380}, {0, 380}, {190, 380}, {-190, 190}, {0, 190}, {190, 190}, {-190, 0}, {0, 0}, {190, 0}},
      brSize{{120, 168}},
      msPostions{{0, 330}, {-200, 330}, {200, 330}, {-200, 60}, {200, 60}, {0, 60}},
      msSize{{170, 238}},
      // The single-speaker segments put their one participant large in the middle.
      customLayouts{{289, {{0, 240}}, {{230, 322}}}, {548, {{-200, 330}, {200, 330}}, {{150, 210}}}},
      // Cut-outs standing taller than the rest: the sponsors' banners hang higher.
      customManagers{{1394, -150}, {1395, -150}, {1396, -150}},
      matchArray{2, 8, 17, 18},
      match3Array{2, 8, 14, 17, 18, 19},
      tagmatchArray{0, 4, 6, 10, 17, 18},
      tagmatch2Array{0, 4, 6, 17, 18},
      tagmatch3Array{0, 4, 2, 6, 10, 8, 17, 18},
      micspotArray{12, 6, 0, 10, 4},
      skitArray{12, 6, 0, 10, 4, 14},
      brArray{4, 2, 14, 6, 10, 8, 12, 0, 16} {}

std::string UIShow::CardPicture(const BaseCard& card) { return CardArt::TileImage(card); }

// Takes an index into the segment's cards. With no segment, or with an index off either end, the
// result is null, so callers can pass a computed slot or -1 unchecked. An entry within range may
// be null as well.
std::shared_ptr<BaseCard> UIShow::CardAt(int slot) const {
  if (!segment || slot < 0 || slot >= static_cast<int>(segment->cards.size())) return nullptr;
  return segment->cards[static_cast<std::size_t>(slot)];
}

// The slot is a display slot. The animator's "Visible" flag is also the screen's record of who is
// still standing: IsVisible reads it back for the count, the flashes and the final line-up.
void UIShow::SetVisible(int slot, bool visible) {
  if (slot < 0 || slot >= static_cast<int>(cardAnims.size())) return;
  if (platform::Animator* anim = cardAnims[static_cast<std::size_t>(slot)].Get()) anim->SetBool("Visible", visible);
}

// An empty key takes the picture away. The image is enabled only while it holds a sprite, so a
// picture that could not be found switches the image off too.
void UIShow::SetPicture(int slot, const std::string& key, const BaseCard& card) {
  if (slot < 0 || slot >= static_cast<int>(cardImages.size())) return;
  platform::UIImage* image = cardImages[static_cast<std::size_t>(slot)].Get();
  if (!image) return;
  image->SetSprite(key.empty() ? std::shared_ptr<const platform::Sprite>() : CardArt::Picture(key, card));
  image->SetEnabled(image->GetSprite() != nullptr);
}

// Turns a position in the value arrays into that wrestler's card, stepping over the managers. In a
// tag match position 2 is card 6, because cards 4 and 5 are not counted wrestlers there. ValueSlot
// does the same for the display slot, and the two must agree on the order. A card that is not a
// wrestler comes back as null through the cast.
std::shared_ptr<WrestlerBaseCard> UIShow::GetWrestlerCard(int i) const {
  if (!segment || i < 0) return nullptr;
  const Type type = segment->segmentType;
  int slot = -1;
  const auto from = [&](std::initializer_list<int> slots) {
    // A position past the list leaves the slot at -1, which CardAt answers with null.
    if (i < static_cast<int>(slots.size())) slot = *(slots.begin() + i);
  };
  switch (type) {
    case Type::MATCH:
    case Type::MATCH3: from({2, 4, 6}); break;
    case Type::TAG_MATCH:
    case Type::TAG2_MATCH: from({2, 3, 6, 7}); break;
    case Type::TAG3_MATCH: from({2, 3, 4, 6, 7, 8}); break;
    case Type::MIC_SPOT:
    case Type::SKIT: slot = i + 1; break;
    case Type::BATTLE_ROYAL_10:
    case Type::BATTLE_ROYAL_20: slot = i + 2; break;
    case Type::MATCH4: break;
  }
  return std::dynamic_pointer_cast<WrestlerBaseCard>(CardAt(slot));
}

// Must run first in every set-up, with the segment already set. The targets are a pointer into the
// segment's own ratings, so later changes through it (redrawn ratings, bonuses, battle royal
// swaps) change the segment itself. The current values are a separate array of the same length,
// starting at zero.
void UIShow::Values() {
  targetValues = &segment->segmentWrestlerRatings;
  currentValues.assign(targetValues->size(), 0);
  // Every picture is given anew by the set-up: a slot without a card shows none.
  for (auto& ref : cardImages)
    if (platform::UIImage* image = ref.Get()) image->SetSprite(std::shared_ptr<const platform::Sprite>());
}

// The two lists run in parallel: ids holds display slots and cards holds indexes into the
// segment's cards, and the shorter one ends the loop. In a singles match slot 2 gets card 2, slot
// 8 card 4, slot 17 card 3 and slot 18 card 5. The managers list holds card indexes, not display
// slots.
void UIShow::PictureSlots(const std::vector<int>& ids, const std::vector<int>& cards,
                          const std::vector<int>& managers) {
  for (std::size_t k = 0; k < ids.size() && k < cards.size(); ++k) {
    const std::shared_ptr<BaseCard> card = CardAt(cards[k]);
    // A card with id 0 counts as an empty place, just like a missing one.
    if (!card || card->id == 0) continue;
    const bool manager = std::find(managers.begin(), managers.end(), cards[k]) != managers.end();
    if (!manager) {
      SetPicture(ids[k], CardPicture(*card), *card);
      continue;
    }
    std::shared_ptr<WrestlerBaseCard> face;
    // A manager's frame shows a catalogue wrestler's face. Without an icon the card's own id is
    // looked up; otherwise the icon is the character number to search for.
    if (card->icon < 1) {
      const auto* own = DataLoader::Instance().wrestlers.Find(card->id);
      if (own && *own) face = *own;
    } else {
      face = CatalogueWrestler(card->icon);
    }
    // With no face found, the empty key clears the slot rather than showing the manager's own card
    // in the frame.
    if (face)
      SetPicture(ids[k], CardPicture(*face), *face);
    else
      SetPicture(ids[k], "", *card);
  }
}

// Shows the picture of the segment's card 1 in display slot 19, if that card has an icon. It must
// come after Values, which clears every picture. In a three-way match slot 19 also belongs to the
// third manager, so PictureSlots, which runs later, replaces this picture when card 7 has one to
// show.
void UIShow::BattlePicture() {
  const std::shared_ptr<BaseCard> extra = CardAt(1);
  if (!extra || extra->icon < 1 || cardAnims.size() < 20 || cardImages.size() < 20) return;
  platform::RectTransform* rt = platform::RectTransform::Of(cardAnims[19].Get() ? cardAnims[19].Get()->GetGameObject() : nullptr);
  platform::UIImage* image = cardImages[19].Get();
  if (!rt || !image) return;
  SetVisible(19, true);
  // The x is the frame's present one, scaled, while the y is replaced outright by the managers'
  // height.
  rt->SetAnchoredPosition({rt->AnchoredPosition().x * aspect * MANAGER_SCALE, MANAGER_Y * aspect * MANAGER_SCALE});
  rt->SetSizeDelta({MANAGER_SIZE.x * aspect * MANAGER_SCALE, MANAGER_SIZE.y * aspect * MANAGER_SCALE});
  // The battle picture is preferred. Only when it cannot be loaded does the wrestler's face stand
  // in, and without a face either the slot is left with no sprite.
  if (auto battle = platform::Sprite::Load(extra->BattleAnimation())) {
    image->SetSprite(battle);
    return;
  }
  const auto face = CatalogueWrestler(extra->icon);
  image->SetSprite(face ? CardArt::Picture(CardPicture(*face), *face) : std::shared_ptr<const platform::Sprite>());
}

// The order matters: Values empties all pictures, then the two picture steps fill them again.
void UIShow::ProcessMatch() {
  Values();
  BattlePicture();
  const bool three = segment->segmentType == Type::MATCH3;
  // Wrestlers come first and managers after them, in the order of the slot arrays.
  // ShowSegmentCards repeats the same pairs, so a change here must be made there too, or a picture
  // will land on a card that is placed elsewhere.
  PictureSlots(three ? match3Array : matchArray, three ? std::vector<int>{2, 4, 6, 3, 5, 7} : std::vector<int>{2, 4, 3, 5},
               {3, 5, 7});
}

// The elimination set-up works on the ratings through the target pointer, so it has to follow
// Values. It must also precede the count, because it changes the ratings the count runs towards.
void UIShow::ProcessTagMatch() {
  Values();
  if (segment->isEliminationMatch) EliminationSetUp();
  BattlePicture();
  const bool three = segment->segmentType == Type::TAG3_MATCH;
  // Team one's cards 2 and 3 go to slots 0 and 4, team two's 6 and 7 to slots 6 and 10, and the
  // managers to 17 and 18. With three a side, slots 2 and 8 take the extra partners.
  PictureSlots(three ? tagmatch3Array : tagmatchArray,
               three ? std::vector<int>{2, 3, 4, 6, 7, 8, 5, 9} : std::vector<int>{2, 3, 6, 7, 5, 9}, {5, 9});
}

// Two against one: team two has only card 6, in slot 6. This kind draws no survivors.
void UIShow::ProcessTag2Match() {
  Values();
  BattlePicture();
  PictureSlots(tagmatch2Array, {2, 3, 6, 5, 9}, {5, 9});
}

// Participants start at card 1 here, and none is treated as a manager, so each shows its own
// picture.
void UIShow::ProcessMicSpot() {
  Values();
  PictureSlots(micspotArray, {1, 2, 3, 4, 5}, {});
}

// Card 0 is the segment's own card, and its id picks the special skits. One of them lights the
// spotlight; the others name how many participants, counted from position 0, begin with their
// value already past its target.
void UIShow::ProcessSkit() {
  Values();
  PictureSlots(skitArray, {1, 2, 3, 4, 5, 6}, {});
  const std::shared_ptr<BaseCard> own = CardAt(0);
  const int32_t id = own ? own->id : 0;
  int raised = 0;
  if (id == 289) {
    if (platform::GameObject* light = spotlight.Get()) light->SetActive(true);
  } else if (id == 292 || id == 293) {
    raised = 1;
  } else if (id == 294 || id == 295) {
    raised = 2;
  } else if (id == 296) {
    raised = 3;
  }
  // A value one above its target counts as complete from the start. For id 296 that covers
  // positions 0, 1 and 2, which stand in slots 12, 6 and 0: the same slots FlashCandidates picks
  // as the ones being hit in that skit.
  for (int i = 0; i < raised && i < static_cast<int>(currentValues.size()); ++i)
    currentValues[static_cast<std::size_t>(i)] = (*targetValues)[static_cast<std::size_t>(i)] + 1;
}

// Nine entrants, cards 2 to 10, stand on the mat at once. Cards from 11 on wait unseen until
// EntrantChange brings them into a beaten wrestler's slot.
void UIShow::ProcessBR() {
  Values();
  PictureSlots(brArray, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {});
}

// Compares position by position, so the winners must be listed in team one's order. It holds only
// while the winners list is whole: Eliminate shortens it later, and the sizes then differ. No
// winners gives false, which EliminationSetUp takes as a win for team two.
bool UIShow::TeamOneWon() const {
  // By ids: a restored segment holds other card objects than its sides.
  if (!segment || segment->winners.empty() || segment->winners.size() != segment->team1.size()) return false;
  for (std::size_t k = 0; k < segment->winners.size(); ++k) {
    const auto& w = segment->winners[k];
    const auto& t = segment->team1[k];
    if (!w || !t || w->id != t->id) return false;
  }
  return true;
}

// Draws how many of the winning side are to survive, and gives those expected to fall a rating
// from the losers' span, so that their count ends among the losers'. The new ratings are written
// into the segment. Eliminate reads the drawn number during the count.
void UIShow::EliminationSetUp() {
  std::vector<int32_t>& ratings = *targetValues;
  const bool three = segment->segmentType == Type::TAG3_MATCH;
  const int side = three ? 3 : 2;
  const bool one = TeamOneWon();
  // The ratings hold team one first and team two right behind it. With three a side and team two
  // winning, the winners start at position 3 and the losers at 0.
  const int winFrom = one ? 0 : side;
  const int loseFrom = one ? side : 0;
  // The searches below read two full sides, so a shorter list would be read past its end. The
  // count then goes on with unchanged ratings and one survivor.
  if (static_cast<int>(ratings.size()) < 2 * side) {
    platform::LogWarning("UIShow: an elimination tag match with {} ratings for {} wrestlers; no survivors redrawn",
                         ratings.size(), 2 * side);
    toSurvive = 1;
    return;
  }
  const auto lo = *std::min_element(ratings.begin() + loseFrom, ratings.begin() + loseFrom + side);
  const auto hi = *std::max_element(ratings.begin() + loseFrom, ratings.begin() + loseFrom + side);
  // Writes through the reference, so the segment's own rating is replaced. The new value is drawn
  // between the losers' lowest and highest rating.
  const auto redraw = [&](int position) {
    ratings[static_cast<std::size_t>(position)] = platform::RandomInt(lo, hi);
  };
  toEliminate = 0;
  // With an even draw from 0 to 1, one wrestler survives in 48 percent of cases, two in 40 and the
  // full side in 12. With two a side the last two cases come to the same, so both partners survive
  // in 52 percent.
  const float v = platform::RandomFraction();
  if (v <= 0.48f) {
    toSurvive = 1;
    if (!three) {
      redraw(winFrom + platform::RandomInt(0, 2));
    } else {
      int last = -1;
      // Two different winners have to be redrawn. As there are just two rounds, comparing with the
      // previous position is enough to keep them apart; the starting -1 matches no position.
      for (int n = 0; n < 2; ++n) {
        int position = platform::RandomInt(0, 3);
        while (position == last) position = platform::RandomInt(0, 3);
        last = position;
        redraw(winFrom + position);
      }
    }
  } else if (v <= 0.88f) {
    // With three a side one partner falls and is redrawn. With two a side both survive, so no
    // rating changes.
    toSurvive = 2;
    if (three) redraw(winFrom + platform::RandomInt(0, 3));
  } else {
    toSurvive = three ? 3 : 2;
  }
  // A local wrestler among the winners overrides the draw. This comes last so that it wins over
  // each case above; ratings already redrawn keep their new values.
  if (std::any_of(segment->winners.begin(), segment->winners.end(), [](const auto& w) { return w && w->IsLocal(); }))
    toSurvive = 1;
}

// Places and reveals the cards, using the same pairs of slots and cards as the set-up methods.
// Kinds with manager frames use the ShowCards that takes one size; skits, mic spots and battle
// royals use the one that takes lists.
void UIShow::ShowSegmentCards() {
  if (!segment) return;
  switch (segment->segmentType) {
    case Type::MATCH: ShowCards(matchArray, {2, 4, 3, 5}, matchSize, matchPostions); break;
    case Type::MATCH3: ShowCards(match3Array, {2, 4, 6, 3, 5, 7}, match3Size, match3Postions); break;
    case Type::TAG_MATCH: ShowCards(tagmatchArray, {2, 3, 6, 7, 5, 9}, tagSize, tagPostions); break;
    case Type::TAG2_MATCH: ShowCards(tagmatch2Array, {2, 3, 6, 5, 9}, tag2Size, tag2Postions); break;
    case Type::TAG3_MATCH: ShowCards(tagmatch3Array, {2, 3, 4, 6, 7, 8, 5, 9}, tag3Size, tag3Postions); break;
    case Type::MIC_SPOT:
    case Type::SKIT: {
      const bool skit = segment->segmentType == Type::SKIT;
      const std::vector<int> cards = skit ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{1, 2, 3, 4, 5};
      const std::shared_ptr<BaseCard> own = CardAt(0);
      // Matched by the id of the segment's own card; without such a card the standard layout is
      // used.
      const auto custom = std::find_if(customLayouts.begin(), customLayouts.end(),
                                       [&](const CustomLayout& l) { return own && l.id == own->id; });
      // In a custom layout, participants beyond its lists reuse the last entry, because isSkip is
      // false. Id 548, for example, has two places and a single size that serves both.
      if (custom != customLayouts.end())
        ShowCards(skit ? skitArray : micspotArray, cards, custom->sizes, custom->positions, false);
      else
        ShowCards(skit ? skitArray : micspotArray, cards, msSize, msPostions, true);
      break;
    }
    case Type::BATTLE_ROYAL_10:
    case Type::BATTLE_ROYAL_20: ShowCards(brArray, {2, 3, 4, 5, 6, 7, 8, 9, 10}, brSize, brPostions, false); break;
    case Type::MATCH4: break;
  }
}

// The layout with one size for all wrestlers. Positions belong to the first entries of the lists,
// so wrestlers must be listed before managers: in a singles match entries 0 and 1 take the two
// positions, and the managers at entries 2 and 3 are placed by their own rule.
void UIShow::ShowCards(const std::vector<int>& ids, const std::vector<int>& cards, Vector2 size,
                       const std::vector<Vector2>& positions) {
  for (std::size_t i = 0; i < ids.size() && i < cards.size(); ++i) {
    const std::shared_ptr<BaseCard> c = CardAt(cards[i]);
    const int n = ids[i];
    if (!c || c->id == 0) continue;
    // A sponsor card with an icon has a face to show and passes; one without is left hidden.
    // Merchandise and tag team cards are not shown at all.
    if ((c->cardType == CardType::SPONSOR && c->icon == 0) || c->cardType == CardType::MERCH ||
        c->cardType == CardType::TAG_TEAM)
      continue;
    if (n < 0 || n >= static_cast<int>(cardAnims.size()) || !cardAnims[static_cast<std::size_t>(n)].Get()) continue;
    SetVisible(n, true);
    platform::RectTransform* rt = platform::RectTransform::Of(cardAnims[static_cast<std::size_t>(n)].Get()->GetGameObject());
    // The test needs the card index, not the display slot n.
    if (IsManagerSlot(segment->segmentType, cards[i])) {
      rt->SetSizeDelta({MANAGER_SIZE.x * MANAGER_SCALE * aspect, MANAGER_SIZE.y * MANAGER_SCALE * aspect});
      float y = MANAGER_Y;
      // In customManagers x holds a card id and y the height to use. Card 1394 hangs at -150
      // instead of -165, which is 16.5 units higher at aspect 1 once the manager scale is applied.
      const auto custom = std::find_if(customManagers.begin(), customManagers.end(),
                                       [&](const Vector2& m) { return static_cast<int32_t>(m.x) == c->id; });
      if (custom != customManagers.end()) y = custom->y;
      // Only the height is set by rule; the x already on the frame is scaled, which keeps the left
      // and right frames on their sides.
      rt->SetAnchoredPosition({rt->AnchoredPosition().x * aspect * MANAGER_SCALE, y * aspect * MANAGER_SCALE});
      continue;
    }
    rt->SetSizeDelta({size.x * aspect, size.y * aspect});
    // An entry without a position gets its size but stays where it stands.
    if (i < positions.size()) rt->SetAnchoredPosition({positions[i].x * aspect, positions[i].y * aspect});
  }
}

// The layout with lists of sizes and places. A short size list repeats its last entry, so one size
// can serve all. For places isSkip decides: true leaves cards past the list where they stand,
// false puts them on the last place.
void UIShow::ShowCards(const std::vector<int>& ids, const std::vector<int>& cards, const std::vector<Vector2>& size,
                       const std::vector<Vector2>& positions, bool isSkip) {
  // EntryOrLast needs at least one entry in each list, so an empty layout ends here.
  if (size.empty() || positions.empty()) {
    platform::LogWarning("UIShow.ShowCards: a layout without {}; its cards are not shown",
                         size.empty() ? "sizes" : "positions");
    return;
  }
  for (std::size_t i = 0; i < ids.size() && i < cards.size(); ++i) {
    const std::shared_ptr<BaseCard> c = CardAt(cards[i]);
    const int n = ids[i];
    if (!c || c->id == 0) continue;
    // Stricter than the other overload: sponsors are left out with or without an icon, and feud
    // cards as well. The continue inside the switch moves on to the next card.
    switch (c->cardType) {
      case CardType::SPONSOR:
      case CardType::TAG_TEAM:
      case CardType::FACTION_FEUD:
      case CardType::BLOOD_FEUD:
      case CardType::MERCH: continue;
      default: break;
    }
    if (n < 0 || n >= static_cast<int>(cardAnims.size()) || !cardAnims[static_cast<std::size_t>(n)].Get()) continue;
    SetVisible(n, true);
    platform::RectTransform* rt = platform::RectTransform::Of(cardAnims[static_cast<std::size_t>(n)].Get()->GetGameObject());
    const Vector2 s = EntryOrLast(size, i);
    rt->SetSizeDelta({s.x * aspect, s.y * aspect});
    if (i < positions.size() || !isSkip) {
      const Vector2 p = EntryOrLast(positions, i);
      rt->SetAnchoredPosition({p.x * aspect, p.y * aspect});
    }
  }
}

// Makes one numbered decoration under the given parent and records it in matchPrefabs. A missing
// parent is passed over silently, a missing decoration with a warning, so a custom match can still
// play without its scenery.
void UIShow::AddDecoration(int number, platform::GameObject* parent, bool scaled) {
  if (!parent) return;
  platform::GameObject* made = CardPlaybackArt::Decoration(number, parent);
  if (!made) {
    platform::LogWarning("UIShow: no mat decoration \"Matches/{}\"; none is placed", number);
    return;
  }
  if (scaled) {
    // At an aspect of 0.9185587 the decoration keeps its authored size; at aspect 1 it grows to
    // about 1.089 times that. All three axes use the same factor, so its proportions hold.
    const float s = aspect / DECORATION_FIT;
    platform::RectTransform::Of(made)->SetLocalScale({s, s, s});
  }
  matchPrefabs.emplace_back(made);
}

// The id of the segment's own card selects the decorations, and an id not listed adds nothing.
// What differs between the cases is the parent (the mat itself, the object around it, or the
// rope's object) and whether the piece follows the screen's aspect.
void UIShow::ProccessCustomMatch() {
  const std::shared_ptr<BaseCard> own = CardAt(0);
  if (!own) return;
  platform::GameObject* mat = floor.Get() ? floor.Get()->GetGameObject() : nullptr;
  platform::GameObject* around = mat ? mat->Parent() : nullptr;
  platform::GameObject* holder = rope.Get() ? rope.Get()->GetGameObject() : nullptr;
  const int id = own->id;
  switch (id) {
    case 228:
    case 238: AddDecoration(id, around, false); break;
    case 229:
    case 231:
    case 232:
    case 241:
    case 247: AddDecoration(id, around, true); break;
    case 230:
    case 233:
    case 234:
    case 236:
    case 242:
    case 244:
    case 250: AddDecoration(id, mat, true); break;
    // Some matches combine pieces that also serve other ids: this one reuses 236 and 241, each
    // under the same parent as in its own case.
    case 245:
      AddDecoration(236, mat, true);
      AddDecoration(241, around, true);
      AddDecoration(245, mat, true);
      break;
    case 246:
    case 249: AddDecoration(id, holder, false); break;
    case 248:
      // The three separate rope images are switched off before the pieces of this match are added.
      // The loop goes over pointers, so it reads the members themselves.
      for (auto* r : {&rope1, &rope2, &rope3})
        if (platform::UIImage* image = r->Get()) image->SetEnabled(false);
      AddDecoration(236, mat, true);
      AddDecoration(242, mat, true);
      AddDecoration(248, holder, false);
      break;
    default: break;
  }
}

}  // namespace tuvex
