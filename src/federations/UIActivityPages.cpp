// The pages of the player's own federation: six title pages with each holder and his ranked
// contenders, the risers, the hottest feuds, fresh talent and the injury report.
#include <algorithm>
#include <set>

#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "federations/UIActivity.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {

namespace {

using TitleMatchType = Segment::TitleMatchType;
using Status = WrestlerBaseCard::Status;

// Shows the contender rankings look back over; ShowChamp and ShowTeams ask for one more while the
// newest show is unfinished.
constexpr int32_t SHOWS_WINDOW = 12;
constexpr int32_t RISE_SHOWS = 10;
constexpr int32_t FEUD_SHOWS = 5;
// Row caps for team titles. A team's name can run over several lines, so fewer rows fit than the
// seven a singles title gets, and a trio takes three name lines.
constexpr int32_t TEAM_ROWS = 5;
constexpr int32_t TRIO_ROWS = 3;
constexpr int32_t TV_THINNED = 2;
// Inclusive upper weight of the light class: 205 still counts as light in Accepts and ThinTv, 206
// is heavy.
constexpr int32_t LIGHT_LIMIT = 205;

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

// Gives null for an id the catalogue lacks, so callers test the result before reading the card.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found ? *found : nullptr;
}

// Sets the sprite and also switches the object on, because Clean hides several of these images
// between pages.
void Picture(const platform::Ref<platform::UIImage>& image, const WrestlerBaseCard& w, bool headshot) {
  if (platform::UIImage* i = image.Get()) {
    i->SetSprite(CardArt::Picture(headshot ? w.HeadshotImage() : w.SelectedImage(), w));
    i->GetGameObject()->SetActive(true);
  }
}

// An empty result means the title has no headline here. CONTINENTAL is such a case, and ShowChamp
// writes the TV page's headline itself.
std::string SinglesHeadline(TitleMatchType t) {
  switch (t) {
    case TitleMatchType::WORLD: return "WORLD\nCHAMPION";
    case TitleMatchType::CRUISERWEIGHT: return "CRUISERWEIGHT\nCHAMPION";
    case TitleMatchType::LADIES: return "LADIES\nCHAMPION";
    case TitleMatchType::HARDCORE: return "HARDCORE\nCHAMPION";
    case TitleMatchType::UNISEX: return "UNISEX\nCHAMPION";
    case TitleMatchType::TECHNICAL: return "TECHNICAL\nCHAMPION";
    case TitleMatchType::TAG: return "TAG\nCHAMPIONS";
    case TitleMatchType::TAGLADIES: return "TAG LADIES\nCHAMPIONS";
    case TitleMatchType::POWER: return "POWER\nCHAMPIONS";
    case TitleMatchType::TAGTV: return "TAG TV\nCHAMPIONS";
    case TitleMatchType::TAGTVLADIES: return "TAG TV LADIES\nCHAMPIONS";
    case TitleMatchType::TAGTRIOS: return "TAG TRIOS\nCHAMPIONS";
    case TitleMatchType::TAGLADIESTRIOS: return "TAG LADIES TRIOS\nCHAMPIONS";
    default: return {};
  }
}

// The singles contender filter of a title; `holder` is the holder's character (-1 none).
bool Accepts(TitleMatchType t, const WrestlerBaseCard& w, int32_t holder) {
  const bool notHolder = w.characterNumber != holder;
  switch (t) {
    case TitleMatchType::WORLD: return w.gender && notHolder;
    case TitleMatchType::CRUISERWEIGHT: return w.gender && w.characterWeight <= LIGHT_LIMIT && notHolder;
    case TitleMatchType::LADIES: return !w.gender && notHolder;
    case TitleMatchType::HARDCORE: return w.gender && w.Hardcore() && notHolder;
    case TitleMatchType::UNISEX: return notHolder;
    case TitleMatchType::TECHNICAL: return w.gender && !w.Hardcore() && notHolder;
    default: return true;
  }
}

// The cast comparison rejects fractions first: 15 passes, 15.5 and 12 do not. Zero counts as a
// multiple.
bool MultipleOfFive(float rank) { return static_cast<int32_t>(rank) == rank && static_cast<int32_t>(rank) % 5 == 0; }

// The TV page leaves out at most two men of each weight class whose score is only seeds and
// wins over seeded men.
void ThinTv(std::vector<UIActivity::Ranking>& list) {
  for (const bool heavy : {true, false}) {
    int32_t removed = 0;
    for (std::size_t i = 0; i < list.size() && removed < TV_THINNED;) {
      const WrestlerBaseCard& w = *list[i].wrestler;
      const bool inClass = heavy ? w.characterWeight > LIGHT_LIMIT : w.characterWeight <= LIGHT_LIMIT;
      if (w.gender && inClass && list[i].rank <= 100 && MultipleOfFive(list[i].rank)) {
        // The next entry slides into place i after the erase, so i advances only when nothing was
        // removed; otherwise that entry would be skipped.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        ++removed;
      } else {
        ++i;
      }
    }
  }
}

std::string Row(int32_t number, const std::string& name) {
  return "\t<color=#FFE178>" + std::to_string(number) + ".</color> " + name + "\n";
}

// The search resumes after the inserted text. ShowTeams replaces "\n" with "\n\t", which contains
// the searched text, so restarting at the same position would never end. For the same reason
// `from` must not be empty.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

const std::array<platform::Color, UIActivity::OWN_PAGES> UIActivity::colors = Look::NEWS_HEADLINES;

// ShowInjury indexes this by a card's injureType, so the order carries meaning: 5 reads "busted
// knee". Entry 0 is blank.
const std::array<std::string_view, 17> UIActivity::injuries{
    "",           "busted jaw",      "busted leg",  "busted ankle", "busted neck",     "busted knee",
    "busted head", "busted shoulder", "busted arm",  "busted rib",   "busted back",     "busted foot",
    "busted hand", "busted nose",     "busted cheekbone", "busted elbow", "busted wrist"};
const std::array<std::string_view, 6> UIActivity::micheaders{"UNBELIEVABLE!", "OUTRAGEOUS!", "WILD STUFF!",
                                                              "TOUGH TALK!",   "AMAZING!",    "IMPRESSIVE!"};
const std::array<std::string_view, 6> UIActivity::micbody{
    "{0} was quite the spectacle in front of the {1} crowd!",
    "{0} trashed talked the entire {1} roster!",
    "{0} put the rest of the {1} on notice! ",
    "{0} cut an incredible promo on everyone in {1}!",
    "{0} put out an open challenge to the {1} roster!",
    "{0} had an awesome appearance on the {1} flagship interview show!"};
// The entries line up with skitbody by index: 3, "REDEMPTION!", belongs to the turn from Bad to
// Good. Keep both arrays in the same order.
const std::array<std::string_view, 6> UIActivity::skitheaders{"SURGING POPULARITY!", "HOLY MOLY!",    "HOT MERCH!",
                                                               "REDEMPTION!",         "#1 CONTENDER!", "SHOCKING TURN!"};
const std::array<std::string_view, 6> UIActivity::skitbody{
    "{1} fans are really loving {0}! ",
    "{0} is making headlines in {1}! ",
    "{0} merchandise is selling like crazy in {1}! ",
    "{0} has turned from Bad to Good! {1} fans are ecstatic!",
    "{0} has been named the #1 contender in {1}!",
    "{0} has gone from Good to Bad! {1} fans are livid!"};

// Puts the shared widgets back to a neutral state. The page methods mainly switch on what they
// need and count on the rest being hidden, so this has to run before a page is drawn. An object
// that a new page turns on should be reset here, or it will show through on the next one.
void UIActivity::Clean() {
  SetText(top, "News");
  ShowWidget(gradient, false);
  SetText(injured, "");
  SetText(pages, "");
  SetText(wnames, "");
  PlaceDescription(false);
  if (platform::UILabel* d = description.Get()) {
    d->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    d->GetGameObject()->SetActive(true);
  }
  for (const auto* group : {&bnrs, &heads, &wrstlrs, &contenders, &reminder}) ShowObject(*group, false);
  for (const auto* image : {&belt, &wrestler2, &head2, &head3}) ShowWidget(*image, false);
  for (const auto* group : {&buttonSend, &buttonResult, &buttonRoster}) ShowObject(*group, false);
  if (platform::UIImage* w = wrestler1.Get()) {
    // Undoes any colouring and sideways shift left on the shared portrait; only x returns to 0,
    // the height is kept.
    w->SetColor(platform::Color::White());
    platform::RectTransform* rt = platform::RectTransform::Of(w->GetGameObject());
    rt->SetAnchoredPosition({0, rt->AnchoredPosition().y});
  }
  for (const auto& label : contenderList) ShowWidget(label, false);
  for (const auto& button : contenderButton) ShowWidget(button, false);
}

// Maps the page number to its group: 0-5 titles, 6-8 risers, 9-11 feuds, 12-14 fresh talent, 15
// injuries. False means there is nothing to show, which also covers numbers outside the range such
// as BEFORE_FIRST_PAGE.
bool UIActivity::Page() {
  if (currentPage >= 0 && currentPage <= 5) return ShowChamp();
  if (currentPage >= 6 && currentPage <= 8) return ShowRise();
  if (currentPage >= 9 && currentPage <= 11) return ShowFeuds();
  if (currentPage >= 12 && currentPage <= 14) return ShowFresh();
  if (currentPage == 15) return ShowInjury();
  return false;
}

// A contender can be booked only if the picker lists that exact card id and the card is active
// now. A null picker counts as no, without a log line.
bool UIActivity::HasActive(const UISelector* picker, int32_t id) const {
  if (!picker) return false;
  const bool listed = std::any_of(picker->Cards().begin(), picker->Cards().end(),
                                  [&](const auto& card) { return card && card->id == id && card->IsActiveNow(); });
  if (!listed)
    platform::Log("UIActivity: contender {} is not an active candidate of slot {} ({} candidates): Ineligible", id,
                  picker->optionIndex, picker->Cards().size());
  return listed;
}

// The three lists run in parallel. Empty `ids` means the page is only being read, so the Book
// buttons stay hidden; otherwise `ids` and `eligible` need an entry for each row. Callers keep the
// rows within CONTENDER_ROWS.
void UIActivity::FillRows(const std::vector<std::string>& texts, const std::vector<std::string>& ids,
                          const std::vector<bool>& eligible) {
  const bool booking = !ids.empty();
  for (std::size_t i = 0; i < texts.size() && i < contenderList.size(); ++i) {
    if (platform::UILabel* label = contenderList[i].Get()) {
      label->SetText(texts[i]);
      label->GetGameObject()->SetActive(true);
    }
    platform::UIButton* button = contenderButton[i].Get();
    if (!button) continue;
    button->GetGameObject()->SetActive(booking);
    if (!booking) continue;
    // The object's name carries the row's card id, or a team's comma-joined ids, so the button
    // itself tells which contender it stands for.
    button->GetGameObject()->SetName(ids[i]);
    button->SetInteractable(eligible[i]);
    if (auto* caption = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true))
      caption->SetText(eligible[i] ? "Book" : "Ineligible");
  }
  // ShowChamp has hidden the description, so an empty list turns it back on with blank lines.
  // Returning here also keeps the size() - 1 below from wrapping around.
  if (texts.empty()) {
    if (platform::UILabel* d = description.Get()) {
      d->SetText(std::string(10, '\n'));
      d->GetGameObject()->SetActive(true);
    }
    return;
  }
  // Pads a short list with line breaks on its last row. Each text counts its breaks plus one, so a
  // singles row is 2 pieces: three rows make 6 and get 5 extra breaks, five rows make 10 and get
  // 1, six rows make 12 and get none.
  std::size_t pieces = 0;
  for (const std::string& t : texts) pieces += static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')) + 1;
  if (pieces <= 10)
    if (platform::UILabel* last = contenderList[std::min(texts.size(), contenderList.size()) - 1].Get())
      last->SetText(texts.back() + std::string(FILLER_LINES - pieces, '\n'));
}

// Works out the title of the page, its holder and the ranking, then filters the ranking down to
// numbered rows for FillRows. Titles held by two or more go on to ShowTeams, which reuses the
// header, belt and first portrait set here.
bool UIActivity::ShowChamp() {
  const int32_t p = currentPage;
  const PlayerController* player = Player();
  if (platform::UILabel* h = header.Get()) h->SetColor(colors[static_cast<std::size_t>(p)]);
  ShowObject(heads, true);
  ShowObject(contenders, true);
  ShowWidget(description, false);
  ShowWidget(belt, true);
  ShowObject(reminder, InBooking());
  SetText(pages, std::to_string(p + 1) + "/6");
  if (!player) return true;
  // True when the player runs a second federation and that one is on view; the titles, the belt
  // and the holders then come from it.
  const bool second = SecondSlot() > 0 && RivalWorld::Instance().currentFed == SecondSlot();
  const int32_t federation = second ? player->SecondFederation() : player->Federation();
  // An unfinished newest show takes up one place in the list without results to rank, so 13 shows
  // are asked for instead of 12.
  const int32_t window = !myShows.empty() && myShows.back() && !myShows.back()->showFinished ? SHOWS_WINDOW + 1 : SHOWS_WINDOW;
  // The default stands for page 1, the TV title. Pages 2 and 5 depend on which titles the
  // federation has chosen.
  TitleMatchType title = TitleMatchType::CONTINENTAL;
  if (p == 0) title = TitleMatchType::WORLD;
  if (p == 2) title = second ? player->GetSecondChampOne() : player->ChampOneType();
  if (p == 3) title = TitleMatchType::LADIES;
  if (p == 4) title = TitleMatchType::TAG;
  if (p == 5) title = second ? player->GetSecondChampTwo() : player->ChampTwoType();
  const std::vector<int32_t> holders = player->GetFedChampion(title, !second);
  const auto holder = holders.empty() ? nullptr : CatalogueWrestler(holders.front());
  if (!holder) platform::Log("UIActivity.ShowChamp: title {} has no holder in the catalogue: contenders only",
                             static_cast<int32_t>(title));
  if (const Look* look = Look::Instance())
    if (platform::UIImage* b = belt.Get()) b->SetSprite(look->SetBelt(title, federation));
  if (holder) {
    SetText(wnames, holder->name);
    Picture(head1, *holder, true);
  } else {
    // Clean does not hide this portrait, so without this a vacant title would keep the face of the
    // holder shown before.
    ShowWidget(head1, false);
  }
  if (p == 1) {
    SetText(header, "TV\nCHAMPION");
  } else if (const std::string headline = SinglesHeadline(title); !headline.empty()) {
    SetText(header, headline);
  }
  // The TV page stays on the singles path whatever its number of holders.
  if (holders.size() >= 2 && p != 1) return ShowTeams(p, title, holders);
  // A vacant title passes 0 as the champion's id, while the character filter below uses -1.
  auto list = GetContenders(myShows, p, holder ? holder->id : 0, title, window);
  const int32_t character = holder ? holder->characterNumber : -1;
  if (p == 1) ThinTv(list);
  std::vector<std::string> texts, ids;
  std::vector<bool> eligible;
  for (const Ranking& entry : list) {
    if (static_cast<int32_t>(texts.size()) >= CONTENDER_ROWS) break;
    const WrestlerBaseCard& w = *entry.wrestler;
    if (p == 1) {
      // Top names reach the TV list only with a score that is not a multiple of five: a
      // Main_Eventer at 40 is passed over, one at 42 is listed. Unlike ThinTv, this has no limit
      // on score or number.
      const bool top = w.currentCharacterStatus == Status::Legendary || w.currentCharacterStatus == Status::Main_Eventer;
      if (!w.gender || w.characterNumber == character || (top && MultipleOfFive(entry.rank))) continue;
    } else if (!Accepts(title, w, character)) {
      continue;
    }
    // Numbered by rows already accepted, not by place in the ranking, so skipped wrestlers leave
    // no gaps.
    texts.push_back(Row(static_cast<int32_t>(texts.size()) + 1, w.name));
    if (InBooking()) {
      ids.push_back(w.stringID.empty() ? std::to_string(w.id) : w.stringID);
      eligible.push_back(HasActive(selector_.Get(), w.id));
    }
  }
  FillRows(texts, ids, eligible);
  return true;
}

// Needs at least two holders, since the first two are read without a check; ShowChamp guarantees
// it. Three or more make it a trio title, with its own row limit and a third picker.
bool UIActivity::ShowTeams(int32_t page, TitleMatchType title, const std::vector<int32_t>& holders) {
  const bool trio = holders.size() >= 3;
  std::vector<std::shared_ptr<WrestlerBaseCard>> holderCards;
  // Missing cards are kept as null so that positions still match `holders`.
  for (int32_t id : holders) holderCards.push_back(CatalogueWrestler(id));
  if (holderCards[1]) Picture(head2, *holderCards[1], true);
  if (trio && holderCards[2]) Picture(head3, *holderCards[2], true);
  if (trio) {
    std::string names;
    for (std::size_t i = 0; i < 3; ++i) names += (i ? " &\n" : "") + (holderCards[i] ? holderCards[i]->name : std::string());
    SetText(wnames, names);
  } else {
    SetText(wnames, PlayerController::GetTagTeamName(holders[0], holders[1]));
  }
  const int32_t window = !myShows.empty() && myShows.back() && !myShows.back()->showFinished ? SHOWS_WINDOW + 1 : SHOWS_WINDOW;
  const auto teams = TagContenders(myShows, page, title, holders, window);
  // Holders are matched by character, so a team with a different card of a holder is dropped as
  // well.
  std::set<int32_t> holderCharacters;
  for (const auto& h : holderCards)
    if (h) holderCharacters.insert(h->characterNumber);
  // Booking a team needs one open picker per member. If one is missing, `ids` stays empty and
  // FillRows shows the rows without buttons.
  const bool booking = (!trio && selector_.Get() && tagselector_.Get()) ||
                       (trio && selector_.Get() && tagselector_.Get() && trioselector_.Get());
  std::vector<std::string> texts, ids;
  std::vector<bool> eligible;
  const int32_t limit = trio ? TRIO_ROWS : TEAM_ROWS;
  for (const TagTeam& team : teams) {
    if (static_cast<int32_t>(texts.size()) >= limit) break;
    // Plain pointers are enough here because `teams` owns the cards for the whole loop.
    std::vector<const WrestlerBaseCard*> members{team.wrestler1.get(), team.wrestler2.get()};
    if (team.wrestler3) members.push_back(team.wrestler3.get());
    if (std::any_of(members.begin(), members.end(),
                    [&](const WrestlerBaseCard* m) { return holderCharacters.count(m->characterNumber); }))
      continue;
    std::string name;
    if (members.size() == 3)
      name = members[0]->name + " &\n" + members[1]->name + " &\n" + members[2]->name;
    else
      name = PlayerController::GetTagTeamName(members[0]->id, members[1]->id);
    // Indents the continuation lines of a name under its first line: "A &\nB" becomes "A &\n\tB".
    texts.push_back("\t<color=#FFE178>" + std::to_string(texts.size() + 1) + ".</color> " + Replace(name, "\n", "\n\t") + "\n");
    if (booking) {
      std::string joined;
      for (const WrestlerBaseCard* m : members) joined += (joined.empty() ? "" : ",") + std::to_string(m->id);
      ids.push_back(joined);
      // Members are checked in the order they were joined: first against the main picker, second
      // against the tag picker, third against the trio picker. One failure makes the whole team
      // Ineligible.
      bool ok = HasActive(selector_.Get(), members[0]->id) && HasActive(tagselector_.Get(), members[1]->id);
      if (members.size() == 3) ok = ok && HasActive(trioselector_.Get(), members[2]->id);
      eligible.push_back(ok);
    }
  }
  FillRows(texts, ids, eligible);
  return true;
}

// Rates the player's wrestlers over their last ten shows and gives pages 6 to 8 the best three. A
// page whose place is not filled by a rating above 2 returns false.
bool UIActivity::ShowRise() {
  const int32_t p = currentPage;
  const PlayerController* player = Player();
  if (platform::UILabel* h = header.Get()) h->SetColor(colors[static_cast<std::size_t>(p)]);
  SetText(header, "On the Rise!");
  ShowObject(wrstlrs, true);
  if (!player) return false;
  auto wrestlers = player->GetWrestlers();
  std::vector<std::pair<int32_t, std::shared_ptr<WrestlerBaseCard>>> rated;
  for (const auto& w : wrestlers) rated.push_back({w->GetWinLossLatestRating(RISE_SHOWS, myShows), w});
  // The stable sort keeps equal ratings in roster order, so the three pages agree on who comes
  // first, second and third.
  std::stable_sort(rated.begin(), rated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  int32_t k = 0;
  for (std::size_t i = 0; i < 3 && i < rated.size(); ++i)
    if (rated[i].first > 2) ++k;
  const auto index = static_cast<std::size_t>(p - 6);
  if (index >= rated.size() || rated[index].first <= 2) return false;
  const WrestlerBaseCard& w = *rated[index].second;
  SetText(description, w.name + " is " + w.GetWinLossLatestString(RISE_SHOWS, myShows) + " in recent matches!");
  Picture(wrestler1, w, false);
  // The counter covers only the pages that have a riser: with two of them page 7 reads "2/2", and
  // a single riser gets no counter.
  SetText(pages, k >= 2 ? std::to_string(std::min(p - 5, k)) + "/" + std::to_string(k) : std::string());
  return true;
}

// Ranks the feud cards by how often they were played in the last five shows; pages 9 to 11 show
// the top three that were played at least once.
bool UIActivity::ShowFeuds() {
  const int32_t p = currentPage;
  const PlayerController* player = Player();
  if (platform::UILabel* h = header.Get()) h->SetColor(colors[static_cast<std::size_t>(p)]);
  SetText(header, "HOTTEST FEUDS!");
  // A side may have a single wrestler, so the second banner stays hidden unless `fill` finds a
  // card for it.
  ShowWidget(bannersOne[1], false);
  ShowWidget(bannersTwo[1], false);
  if (!player) return false;
  std::vector<std::pair<int32_t, std::shared_ptr<BaseCard>>> played;
  for (const auto& card : player->GetCardType(CardType::BLOOD_FEUD))
    if (card) played.push_back({card->GetShowsPlayed(FEUD_SHOWS, myShows), card});
  std::stable_sort(played.begin(), played.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  int32_t k = 0;
  for (std::size_t i = 0; i < 3 && i < played.size(); ++i)
    if (played[i].first >= 1) ++k;
  const auto index = static_cast<std::size_t>(p - 9);
  if (index >= played.size() || played[index].first < 1) return false;
  const auto* feud = dynamic_cast<const FlavorBaseCard*>(played[index].second.get());
  if (feud) {
    const auto fill = [&](const std::vector<int32_t>& ids, auto& banners) {
      std::size_t next = 0;
      for (int32_t id : ids) {
        if (next >= banners.size()) break;
        const auto card = player->GetCard(id);
        // The slot advances even when a card is missing, so each id keeps its own banner and the
        // next wrestler does not move up.
        platform::UIImage* image = banners[next++].Get();
        if (!card || !image) continue;
        image->SetSprite(CardArt::Picture(card->BlackshotImage(), *card));
        image->GetGameObject()->SetActive(true);
      }
    };
    fill(feud->CardsA(), bannersOne);
    fill(feud->CardsB(), bannersTwo);
  }
  SetText(description, "");
  SetText(pages, k >= 2 ? std::to_string(std::min(p - 8, k)) + "/" + std::to_string(k) : std::string());
  ShowObject(bnrs, true);
  return true;
}

bool UIActivity::ShowFresh() {
  const int32_t p = currentPage;
  const PlayerController* player = Player();
  if (platform::UILabel* h = header.Get()) h->SetColor(colors[static_cast<std::size_t>(p)]);
  SetText(header, "Fresh Talent!");
  if (!player) return false;
  const auto wrestlers = player->GetWrestlers();
  // Counts back from the end of the roster: with 20 wrestlers page 12 shows index 19 and page 14
  // index 17. The size test below stops the unsigned subtraction from wrapping when the roster is
  // shorter.
  const int32_t a = p - 11;
  if (static_cast<int32_t>(wrestlers.size()) < a) return false;
  const WrestlerBaseCard& w = *wrestlers[wrestlers.size() - static_cast<std::size_t>(a)];
  SetText(description, w.name + " has joined the fed!");
  Picture(wrestler1, w, false);
  ShowObject(wrstlrs, true);
  SetText(pages, std::to_string(a) + "/3");
  return true;
}

bool UIActivity::ShowInjury() {
  const PlayerController* player = Player();
  if (platform::UILabel* h = header.Get()) h->SetColor(colors[15]);
  SetText(header, "Injury Report!");
  SetText(description, "");
  if (!player) return false;
  const int32_t second = SecondSlot();
  const bool onSecond = second > 0 && RivalWorld::Instance().currentFed == second;
  std::set<int32_t> seen;
  std::string text;
  for (const auto& w : player->GetWrestlers()) {
    if (!w->injured) continue;
    // While two federations are run, each report lists only its own people: the second those found
    // in SFed, the first those not in it.
    if (second > 0 && player->SFed()->wrestlers.count(w->characterNumber) != (onSecond ? 1u : 0u)) continue;
    // Gives one line per character even if several of its cards are injured. It comes after the
    // other tests so that a healthy card does not use up the character's place.
    if (!seen.insert(w->characterNumber).second) continue;
    // Keeps an out-of-range type inside the table: 20 reads as the last entry, "busted wrist", and
    // a negative one as the blank entry 0.
    const auto type = static_cast<std::size_t>(std::clamp(w->injureType, 0, static_cast<int32_t>(injuries.size()) - 1));
    text += "<b>" + w->name + "</b> has a " + std::string(injuries[type]) + " and will be out for <b>" +
            std::to_string(w->injureDuration) + (w->injureDuration > 1 ? "</b> shows!\n\n" : "</b> show!\n\n");
  }
  SetText(injured, text);
  // False when nobody on this federation's list is injured, so the page counts as empty.
  return !seen.empty();
}

}  // namespace tuvex
