// The pages of a rival federation: Manage (the trades, its results and ZEV's), its six title
// pages with the wrestlers who would challenge the holders, and its headlines: the hottest feud,
// a new couple, a wrestler rumoured to leave, a mic spot and a skit.
#include <algorithm>
#include <set>

#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "federations/UIActivity.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {

namespace {

using Status = WrestlerBaseCard::Status;

// The border is inclusive: 205 is still a cruiserweight, 206 is not.
constexpr int32_t LIGHT_LIMIT = 205;
constexpr int32_t TRAINING_ROSTER = 50;
// Left margins of rosterLabel, one for each of its two texts; ShowFedSend picks the margin and the
// text by the same test.
constexpr float TRAIN_MARGIN = -9;
constexpr float LOCKED_MARGIN = -22;
// Men's filler ids run from 1000000 and women's begin at 1000015, so more than 15 men would run
// into the women's ids.
constexpr int32_t MALE_FILLERS = 15;
constexpr int32_t FEMALE_FILLERS = 5;
constexpr int32_t HEAVY_FILLERS = 8;  // fillers 0..8 weigh in as heavyweights
// How many of the strongest men the TV page passes over, first by weight and then by status.
constexpr int32_t TV_HEAVY_REMOVED = 5;
constexpr int32_t TV_TOP_REMOVED = 3;
// Added to the whole width and height of the news area, not to each side.
constexpr float EDGE_RIM = 24;
constexpr float COUPLE_ACROSS = 240;

// These helpers skip a reference that holds no object, so a page can be filled even where a widget
// is not set.
void ShowObject(const platform::Ref<platform::GameObject>& object, bool on) {
  if (platform::GameObject* o = object.Get()) o->SetActive(on);
}
template <class W>
void ShowWidget(const platform::Ref<W>& widget, bool on) {
  if (W* w = widget.Get()) w->GetGameObject()->SetActive(on);
}
void SetText(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.Get()) l->SetText(text);
}
// page indexes the colour table unchecked; callers pass fixed numbers.
void HeaderColor(const platform::Ref<platform::UILabel>& label, std::size_t page) {
  if (platform::UILabel* l = label.Get()) l->SetColor(UIActivity::colors[page]);
}

// Null for an id the catalogue lacks; callers must test for it.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found ? *found : nullptr;
}

void Picture(const platform::Ref<platform::UIImage>& image, const BaseCard& card, const std::string& key) {
  if (platform::UIImage* i = image.Get()) {
    i->SetSprite(CardArt::Picture(key, card));
    // Switched on here as well, since an earlier page may have hidden the image.
    i->GetGameObject()->SetActive(true);
  }
}

// A rival's filler as a card: its id is its character, men 1000000 + i, women 1000015 + j.
std::shared_ptr<WrestlerBaseCard> Filler(int32_t slot, bool male, int32_t index) {
  auto card = std::make_shared<WrestlerBaseCard>();
  card->cardType = CardType::ALL;
  card->id = (male ? DataLoader::NONAME_ID : DataLoader::FENAME_ID) + index;
  // Giving each filler a character of its own keeps RivalRoster from merging fillers when it drops
  // repeated characters.
  card->characterNumber = card->id;
  card->faction = "0";
  card->gender = male;
  // Sets the men on both sides of LIGHT_LIMIT: 0 to 8 are heavy, 9 to 14 light. Both the world and
  // the cruiserweight page therefore have fillers to list.
  card->characterWeight = male && index <= HEAVY_FILLERS ? 230 : 200;
  card->name = RivalWorld::GenericName(male, slot, index);
  return card;
}

// Reads characterStatus, not the currentCharacterStatus that the player's own rankings use.
bool Top(const WrestlerBaseCard& w) {
  return w.characterStatus == Status::Legendary || w.characterStatus == Status::Main_Eventer;
}

std::string Row(std::size_t number, const std::string& name) {
  return "<color=#FFE178>" + std::to_string(number) + ".</color> " + name + "\n\n";
}

// Pads a page body to 11 lines where it is short, so the page keeps its height.
std::string Padded(std::string text) {
  // Rows end in line breaks, so the line count is the breaks plus one: three single rows have 6
  // breaks and count as 7 lines, which leaves 4 to add.
  const auto lines = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  // The test also keeps the difference positive; a negative one would turn into a huge count in
  // the cast.
  if (lines <= 10) text += std::string(static_cast<std::size_t>(UIActivity::FILLER_LINES - lines), '\n');
  return text;
}

// At most one of card and filler is set. With neither, the page shows no head for this holder.
struct Holder {
  std::string name;
  std::shared_ptr<WrestlerBaseCard> card;  // the catalogue card of a real holder
  // -1 until a holder is found, so that a missing holder strikes nobody off the contenders.
  int32_t character = -1;                   // his character, or a filler's own card id
  std::shared_ptr<WrestlerBaseCard> filler;  // a filler holder as a card
};

// For a nameless champion the id is an index into the rival's generic names, not a card id. A
// woman with index 2 becomes character 1000017, the same number her filler carries in RivalRoster,
// so she can be left out of her own contenders.
Holder HolderOf(const ActivityWrestler& champion, int32_t slot, bool woman) {
  Holder holder;
  if (champion.isNoName) {
    holder.name = RivalWorld::GenericName(!woman, slot, champion.id);
    holder.character = (woman ? DataLoader::FENAME_ID : DataLoader::NONAME_ID) + champion.id;
    // Without a name there is no filler card, and so no picture.
    if (!holder.name.empty()) holder.filler = Filler(slot, !woman, champion.id);
    return holder;
  }
  holder.card = CatalogueWrestler(champion.id);
  if (!holder.card) {
    platform::Log("UIActivity.ShowFedChamp: holder {} of rival {} is not in the catalogue: no holder shown", champion.id,
                  slot);
    return holder;
  }
  holder.name = holder.card->name;
  holder.character = holder.card->characterNumber;
  return holder;
}

// Replaces the first match only, and returns the text unchanged when there is none.
std::string Replace(std::string text, std::string_view from, const std::string& to) {
  if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

// Rival slots 1 to 3 number the four federations with the player's own left out. If his is 1, slot
// 1 is federation 0, slot 2 is 2 and slot 3 is 3. Any other slot gives an empty string.
std::string UIActivity::Acronym(int32_t slot) {
  const PlayerController* player = Player();
  const int32_t own = player ? player->Federation() : 0;
  const auto& federations = DataLoader::Instance().federations;
  for (int32_t f = 0, k = 0; f < 4; ++f)
    if (f != own && ++k == slot)
      return static_cast<std::size_t>(f) < federations.size() ? federations[static_cast<std::size_t>(f)].Acronym : "";
  return "";
}

int32_t UIActivity::ShowCount() {
  const PlayerController* player = Player();
  if (!player) return 0;
  // In second mode the larger of the two synced counts is used instead of the player's own show
  // list.
  if (player->IsSecondActive() && player->SFed()) return std::max(player->SFed()->synced1, player->SFed()->synced2);
  const ShowList& shows = player->MyShows();
  auto count = static_cast<int32_t>(shows.size());
  // Only the last show is tested for being unfinished; it is not counted until it ends.
  if (!shows.empty() && shows.back() && !shows.back()->showFinished) --count;
  return std::max(count, 0);
}

// Gathers the rival's characters, the wrestlers drafted to it and its fillers, then sorts them by
// latest rank and keeps one card per character. Callers rely on the best coming first, as they
// stop after a few rows. An unknown slot gives an empty list.
UIActivity::WrestlerList UIActivity::RivalRoster(int32_t slot) {
  WrestlerList list;
  if (slot < 1 || slot > RivalWorld::RIVALS) return list;
  const DataLoader& loader = DataLoader::Instance();
  // A shop key that is not stored enters as -1.
  std::set<int32_t> onSale;
  for (std::string_view key : SHOP_KEYS) onSale.insert(platform::KeyValueStore::Instance().GetInt(key, -1));
  // A character whose first card is on sale is left out; the characters after it still list.
  for (int32_t character : RivalWorld::Instance().otherFeds[static_cast<std::size_t>(slot - 1)].charNumbers) {
    const auto* versions = loader.gimmicks.Find(character);
    if (!versions || versions->empty() || onSale.count(versions->front())) continue;
    if (auto card = CatalogueWrestler(versions->front())) list.push_back(card);
  }
  if (const PlayerController* player = Player()) {
    // Drafted wrestlers are added without the on sale test above.
    const std::set<int32_t>& drafted = slot == 1 ? player->Fed1DraftCards()
                                       : slot == 2 ? player->Fed2DraftCards()
                                                   : player->Fed3DraftCards();
    for (int32_t entry : drafted) {
      std::shared_ptr<WrestlerBaseCard> card;
      // The drafted set holds card ids in a new draft and character numbers otherwise; a character
      // number is turned into that character's first card.
      if (player->IsNewDraft())
        card = CatalogueWrestler(entry);
      else if (const auto* versions = loader.gimmicks.Find(entry); versions && !versions->empty())
        card = CatalogueWrestler(versions->front());
      if (card) list.push_back(card);
    }
  }
  // Fillers go in last, so on equal rank and status the stable sort leaves real wrestlers ahead of
  // them.
  for (int32_t i = 0; i < MALE_FILLERS; ++i) list.push_back(Filler(slot, true, i));
  for (int32_t j = 0; j < FEMALE_FILLERS; ++j) list.push_back(Filler(slot, false, j));
  // The rank is read once per card here, so the comparison works on fixed numbers.
  std::vector<std::pair<int32_t, std::shared_ptr<WrestlerBaseCard>>> ranked;
  for (const auto& w : list) ranked.push_back({w->GetLatestRank(), w});
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second->characterStatus > b.second->characterStatus;
  });
  // Done after the sort, so a character who is both in the federation and drafted keeps his higher
  // ranked card.
  WrestlerList roster;
  std::set<int32_t> seen;
  for (const auto& [rank, w] : ranked)
    if (seen.insert(w->characterNumber).second) roster.push_back(w);
  return roster;
}

// False means there is nothing to show: the page found no data for its headline, or the number is
// not handled here, such as 9. Pages 1 to 6 share one method, which reads currentPage itself.
bool UIActivity::PageFed() {
  switch (currentPage) {
    case 0: return ShowFedSend();
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: return ShowFedChamp();
    case 7: return ShowFedFeud();
    case 8: return ShowFedCouple();
    case 10: return ShowFedLeave();
    case 11: return ShowFedMic();
    case 12: return ShowFedSkit();
    default: return false;
  }
}

// Fills the Manage page. Three conditions drive it separately: claim for the news rim and the
// result text, train for the roster text and the training button, and count for the buttons that
// need a finished show.
bool UIActivity::ShowFedSend() {
  const int32_t slot = RivalWorld::Instance().currentFed;
  const std::string acronym = Acronym(slot);
  SetText(top, "Manage");
  SetText(header, "");
  SetText(description, std::string(22, ' '));
  const int32_t count = ShowCount();
  const Look* look = Look::Instance();
  // The slot is 1-based, and both it and the scheme it leads to are checked before they are used
  // as indexes.
  if (look && slot >= 1 && static_cast<std::size_t>(slot) <= otherColors.size()) {
    const auto scheme = static_cast<std::size_t>(otherColors[static_cast<std::size_t>(slot - 1)]);
    if (scheme < look->schemeB.size())
      for (const auto& label : fedLabels)
        if (platform::UILabel* l = label.Get()) l->SetColor(look->schemeB[scheme]);
  }
  const bool claim = platform::KeyValueStore::Instance().GetBool("CanRedeemPower", false);
  if (!newsEdge.empty())
    if (platform::UIImage* first = newsEdge.front().Get()) {
      // The rims are sized only when they will be seen. With an area of 300 by 100 each becomes
      // 324 by 124.
      if (claim)
        if (platform::RectTransform* area = newsTransform.Get() ? platform::RectTransform::Of(newsTransform.Get()) : nullptr)
          for (const auto& edge : newsEdge)
            if (platform::UIImage* e = edge.Get())
              platform::RectTransform::Of(e->GetGameObject())->SetSizeDelta(area->Size() + platform::Vector2{EDGE_RIM, EDGE_RIM});
      // Set both ways, so that a rim shown earlier disappears once there is nothing to claim.
      if (platform::GameObject* parent = first->GetGameObject()->Parent()) parent->SetActive(claim);
    }
  SetText(resultLabel, claim ? "View " + acronym + " Show Results to Claim Power!" : "View " + acronym + " Show Results!");
  const PlayerController* player = Player();
  // Counts the player's wrestler cards: 49 keep training locked, 50 open it.
  const bool train = player && static_cast<int32_t>(player->GetWrestlers().size()) >= TRAINING_ROSTER;
  rosterMargin = train ? TRAIN_MARGIN : LOCKED_MARGIN;
  if (platform::UILabel* label = rosterLabel.Get()) {
    label->SetText(train ? "Send to train for one year!         View ZEV Show Results!"
                         : "<color=#FFD700>50 Wrestlers</color> required to use!       View ZEV Show Results!");
    label->SetMargins(rosterMargin, 0, 0, 0);
  }
  // Only the second child, the training button, is locked; the first one is left as it is. The
  // count is checked first because GetChild(1) needs two children.
  if (platform::GameObject* send = buttonSend.Get(); send && send->ChildCount() >= 2)
    if (auto* training = send->GetChild(1)->GetComponent<platform::UIButton>()) training->SetInteractable(train);
  SetText(listLabel, "Acquire wrestlers from " + acronym + "!   Ship Out wrestlers to " + acronym + "!");
  // With no finished show these buttons are locked, and the labels below go to half strength by
  // the same count.
  for (const auto& button : toDisable)
    if (platform::UIButton* b = button.Get()) b->SetInteractable(count > 0);
  for (const auto& label : toGray)
    if (platform::UILabel* l = label.Get()) l->SetAlpha(count < 1 ? 0.5f : 1.0f);
  if (platform::UIImage* g = gradient.Get()) {
    if (look) g->SetColor(look->CurrentScheme(1).WithAlpha(0.25f));
    g->GetGameObject()->SetActive(true);
  }
  for (const auto* group : {&buttonSend, &buttonResult, &buttonRoster}) ShowObject(*group, true);
  return true;
}

// Draws one title page: the holders, the belt and a numbered list of contenders from RivalRoster.
// It expects currentPage in 1..6, as PageFed assures, because p - 1 indexes the tables without a
// check.
bool UIActivity::ShowFedChamp() {
  const int32_t p = currentPage;
  const int32_t slot = RivalWorld::Instance().currentFed;
  const OtherFed fed = RivalWorld::Instance().SelectedFed();
  const std::string acronym = Acronym(slot);
  static constexpr std::array<std::string_view, 6> WORDS{" WORLD\nCHAMPION",   " TV\nCHAMPION",
                                                         " CRUISERWEIGHT\nCHAMPION", " LADIES\nCHAMPION",
                                                         " TAG\nCHAMPIONS",  " LADIES TAG\nCHAMPIONS"};
  // HOLDER is the place in fed.champs of the page's champion, or of a team's first member, whose
  // partner is the next entry. Page 5 reads entries 1 and 2, page 6 reads 6 and 7. These tables
  // and WORDS share one order, so a change to the pages must touch them all.
  static constexpr std::array<std::size_t, 6> HOLDER{0, 4, 3, 5, 1, 6};
  // BELT holds TitleMatchType values, cast back when the belt picture is chosen.
  static constexpr std::array<int32_t, 6> BELT{2, 1, 3, 4, 0, 5};
  static constexpr std::array<std::size_t, 6> ROWS{5, 5, 3, 3, 3, 3};
  const auto i = static_cast<std::size_t>(p - 1);
  HeaderColor(header, 3);
  SetText(header, acronym + std::string(WORDS[i]));
  PlaceDescription(true);
  if (platform::UILabel* d = description.Get()) d->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::TOP);
  const bool women = p == 4 || p == 6;
  const bool team = p == 5 || p == 6;
  const Holder first = HolderOf(fed.champs[HOLDER[i]], slot, women);
  // For a single title the second holder stays empty, and isHolder does not look at it.
  const Holder second = team ? HolderOf(fed.champs[HOLDER[i] + 1], slot, women) : Holder{};
  // A real holder shows his headshot, a filler his blackshot, and a holder with neither hides the
  // image so no old face remains.
  const auto showHolder = [&](const Holder& h, const platform::Ref<platform::UIImage>& head) {
    if (h.card)
      Picture(head, *h.card, h.card->HeadshotImage());
    else if (h.filler)
      Picture(head, *h.filler, h.filler->BlackshotImage());
    else
      ShowWidget(head, false);
  };
  showHolder(first, head1);
  if (team) showHolder(second, head2);
  SetText(wnames, team ? first.name + " &\n" + second.name : first.name);
  // The same count as in Acronym, but it yields the federation's index for the belt picture, and 0
  // if the slot matches none.
  const int32_t federation = [&] {
    const PlayerController* player = Player();
    const int32_t own = player ? player->Federation() : 0;
    for (int32_t f = 0, k = 0; f < 4; ++f)
      if (f != own && ++k == slot) return f;
    return 0;
  }();
  if (const Look* look = Look::Instance())
    if (platform::UIImage* b = belt.Get()) b->SetSprite(look->SetBelt(static_cast<Segment::TitleMatchType>(BELT[i]), federation));
  const WrestlerList roster = RivalRoster(slot);
  std::string text;
  std::size_t rows = 0;
  const auto add = [&](const std::string& name) { text += Row(++rows, name); };
  // Compares characters, so another card of the champion cannot appear as his own challenger.
  const auto isHolder = [&](const WrestlerBaseCard& w) {
    return w.characterNumber == first.character || (team && w.characterNumber == second.character);
  };
  if (team) {
    struct Team {
      int32_t score;
      std::shared_ptr<WrestlerBaseCard> a, b;
    };
    std::vector<Team> teams;
    for (const auto& [id, flavor] : DataLoader::Instance().flavors) {
      // Tag teams come from the TAG_TEAM cards of the catalogue, not from pairs made up out of the
      // roster; fillers therefore never form a team here.
      if (flavor->cardType != CardType::TAG_TEAM || flavor->regVersion != 0) continue;
      if (flavor->CardsA().empty() || flavor->CardsB().empty()) continue;
      const int32_t idA = flavor->CardsA().front();
      const int32_t idB = flavor->CardsB().front();
      // Both partners must be on the roster. The men's page finds them by the string ids in the
      // unlock requirements, the ladies' page by the first card id of each side.
      const auto listed = std::count_if(roster.begin(), roster.end(), [&](const auto& w) {
        if (!women) return w->stringID == flavor->unlockRequirements.CardA || w->stringID == flavor->unlockRequirements.CardB;
        return w->id == idA || w->id == idB;
      });
      if (listed != 2) continue;
      const auto a = CatalogueWrestler(idA);
      const auto b = CatalogueWrestler(idB);
      // gender is true for men, so an equal value means a wrestler of the wrong gender for this
      // page.
      if (!a || !b || a->gender == women || b->gender == women) continue;
      // With A and B listed, B and A is refused, and so are B and C or C and A. A and C still
      // passes, since A leads both teams.
      const bool twice = std::any_of(teams.begin(), teams.end(), [&](const Team& t) {
        return (t.a->id == a->id && t.b->id == b->id) || t.a->id == b->id || t.b->id == a->id;
      });
      if (!twice) teams.push_back({a->GetLatestRank() + b->GetLatestRank(), a, b});
    }
    std::stable_sort(teams.begin(), teams.end(), [](const Team& x, const Team& y) { return x.score > y.score; });
    for (const Team& t : teams) {
      // The limit is tested before adding, and teams with a holder do not use up a row.
      if (rows >= ROWS[i]) break;
      if (isHolder(*t.a) || isHolder(*t.b)) continue;
      add(t.a->name + " &\n" + t.b->name);
    }
    // The partner's image is hidden if he has no name to go with it.
    ShowWidget(head2, !second.name.empty());
  } else if (p == 2) {
    // Works on a copy, from the top of the sorted roster, to find challengers below the world
    // title level. The five best heavy men go first, then the three best remaining men who are not
    // Top; the rest are listed without Top names.
    WrestlerList tv = roster;
    const auto removeFirst = [&](int32_t most, auto&& rule) {
      int32_t removed = 0;
      for (auto it = tv.begin(); it != tv.end() && removed < most;) {
        // Women and the holder are passed over without counting towards most.
        if ((*it)->gender && !isHolder(**it) && rule(**it)) {
          // erase returns the next element, so the iterator moves on by itself only when nothing
          // was removed.
          it = tv.erase(it);
          ++removed;
        } else {
          ++it;
        }
      }
    };
    removeFirst(TV_HEAVY_REMOVED, [](const WrestlerBaseCard& w) { return w.characterWeight > LIGHT_LIMIT; });
    removeFirst(TV_TOP_REMOVED, [](const WrestlerBaseCard& w) { return !Top(w); });
    for (const auto& w : tv) {
      if (rows >= ROWS[i]) break;
      if (w->gender && !isHolder(*w) && !Top(*w)) add(w->name);
    }
  } else {
    // The roster is sorted, so the first matches are the strongest challengers. Page 1 takes men
    // over the limit, page 3 men up to it, and page 4 the women.
    for (const auto& w : roster) {
      if (rows >= ROWS[i]) break;
      if (isHolder(*w)) continue;
      const bool listed = p == 1 ? w->gender && w->characterWeight > LIGHT_LIMIT
                        : p == 3 ? w->gender && w->characterWeight <= LIGHT_LIMIT
                                 : !w->gender;
      if (listed) add(w->name);
    }
  }
  SetText(description, Padded(text));
  ShowObject(heads, true);
  ShowObject(contenders, true);
  ShowWidget(belt, true);
  return true;
}

bool UIActivity::ShowFedFeud() {
  const OtherFed fed = RivalWorld::Instance().SelectedFed();
  // 0 means the rival has no feud. Both exits come before any widget is touched, so a skipped page
  // leaves the screen as it was.
  if (fed.feud == 0) return false;
  const auto* found = DataLoader::Instance().flavors.Find(fed.feud);
  if (!found) {
    platform::Log("UIActivity.ShowFedFeud: feud card {} is not in the catalogue: page skipped", fed.feud);
    return false;
  }
  // The second banner of each side is hidden first; fill switches it on again only for a side with
  // a second wrestler.
  ShowWidget(bannersOne[1], false);
  ShowWidget(bannersTwo[1], false);
  HeaderColor(header, 11);
  SetText(header, "HOTTEST FEUD!");
  const auto fill = [](const std::vector<int32_t>& ids, auto& banners) {
    std::size_t next = 0;
    for (int32_t id : ids) {
      if (next >= banners.size()) break;
      const auto card = CatalogueWrestler(id);
      if (card) Picture(banners[next], *card, card->BlackshotImage());
      // Moves on even when a card is not found, so the wrestlers after it keep their places.
      ++next;
    }
  };
  fill((*found)->CardsA(), bannersOne);
  fill((*found)->CardsB(), bannersTwo);
  SetText(description, "");
  ShowObject(bnrs, true);
  return true;
}

bool UIActivity::ShowFedCouple() {
  const OtherFed fed = RivalWorld::Instance().SelectedFed();
  if (fed.couple == 0) return false;
  const auto* found = DataLoader::Instance().flavors.Find(fed.couple);
  // A card that is not found leaves both null, so past the check below found can be used again for
  // the couple's name.
  const auto a = found && !(*found)->CardsA().empty() ? CatalogueWrestler((*found)->CardsA().front()) : nullptr;
  const auto b = found && !(*found)->CardsB().empty() ? CatalogueWrestler((*found)->CardsB().front()) : nullptr;
  if (!a || !b) {
    platform::Log("UIActivity.ShowFedCouple: couple card {} or its wrestlers are not in the catalogue: page skipped",
                  fed.couple);
    return false;
  }
  HeaderColor(header, 11);
  SetText(header, "HOT COUPLE!");
  Picture(wrestler1, *b, b->FrontImage());
  Picture(wrestler2, *a, a->FrontImage());
  // The pair stand side by side; the page reset puts the single picture back in the middle.
  if (platform::UIImage* w = wrestler1.Get()) {
    platform::RectTransform* rt = platform::RectTransform::Of(w->GetGameObject());
    // Only the position across changes; the height is kept as it was.
    rt->SetAnchoredPosition({COUPLE_ACROSS, rt->AnchoredPosition().y});
  }
  SetText(description, a->name + " and " + b->name + " have come together to form " + (*found)->name + "!");
  ShowObject(wrstlrs, true);
  return true;
}

bool UIActivity::ShowFedLeave() {
  const OtherFed fed = RivalWorld::Instance().SelectedFed();
  // Values below 1 mean no rumour. Otherwise the number is the card id of the wrestler himself,
  // not of a flavor card.
  if (fed.shop < 1) return false;
  const auto card = CatalogueWrestler(fed.shop);
  if (!card) {
    platform::Log("UIActivity.ShowFedLeave: wrestler {} is not in the catalogue: page skipped", fed.shop);
    return false;
  }
  HeaderColor(header, 12);
  SetText(header, "RUMOR!");
  SetText(description, card->name + " might be leaving " + Acronym(RivalWorld::Instance().currentFed) + "!");
  Picture(wrestler1, *card, card->FrontImage());
  ShowObject(wrstlrs, true);
  return true;
}

namespace {

// A headline wrestler's name and picture: a catalogue card, or a filler of the rival's names.
void Headline(UIActivity& news, const ActivityWrestler& who, std::size_t colour, std::string_view headline,
              std::string_view body) {
  const int32_t slot = RivalWorld::Instance().currentFed;
  std::string name;
  // For a nameless wrestler the id is a name index, so it must not be looked up as a card.
  std::shared_ptr<WrestlerBaseCard> card = who.isNoName ? nullptr : CatalogueWrestler(who.id);
  if (card) {
    name = card->name;
  } else {
    // Reached both by nameless wrestlers and by ids the catalogue lacks, but only the second case
    // is logged. The name is drawn from the men's list.
    name = RivalWorld::GenericName(true, slot, who.id);
    if (!who.isNoName) platform::Log("UIActivity: headline wrestler {} is not in the catalogue: a filler stands in", who.id);
  }
  HeaderColor(news.header, colour);
  SetText(news.header, std::string(headline));
  // {0} becomes the wrestler's name and {1} the rival's acronym, each at its first place in the
  // text only.
  SetText(news.description, Replace(Replace(std::string(body), "{0}", name), "{1}", UIActivity::Acronym(slot)));
  if (card)
    Picture(news.wrestler1, *card, card->FrontImage());
  else if (const auto filler = Filler(slot, true, who.id); !filler->name.empty())
    Picture(news.wrestler1, *filler, filler->BlackshotImage());
  ShowObject(news.wrstlrs, true);
}

// Brings a stored label into the table: with 4 entries, 9 becomes 3 and -1 becomes 0. The table
// must not be empty, or the upper bound would lie below the lower.
std::size_t Clamped(int32_t label, std::size_t size) {
  return static_cast<std::size_t>(std::clamp(label, 0, static_cast<int32_t>(size) - 1));
}

}  // namespace

bool UIActivity::ShowFedMic() {
  const OtherFed fed = RivalWorld::Instance().SelectedFed();
  // One label picks both the headline and its body, and it is limited by the headers alone, so
  // micbody must have at least as many entries.
  const std::size_t label = Clamped(fed.micLabel, micheaders.size());
  Headline(*this, fed.mic, 8, micheaders[label], micbody[label]);
  return true;
}

bool UIActivity::ShowFedSkit() {
  const OtherFed fed = RivalWorld::Instance().SelectedFed();
  // As on the mic page, skitbody must be at least as long as skitheaders.
  const std::size_t label = Clamped(fed.skitLabel, skitheaders.size());
  Headline(*this, fed.skit, 0, skitheaders[label], skitbody[label]);
  return true;
}

}  // namespace tuvex
