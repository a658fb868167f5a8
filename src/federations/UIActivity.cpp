/*
 * Shows news pages for the player's federation and the other three. RivalWorld's currentFed is the
 * shared state that says whose pages are up: 0 is the player's own, 1 to 3 are the other slots,
 * and one of these may be the player's second federation. OnEnable takes any waiting contender
 * request, assigns logos and colours to the slots, then calls SwitchMyFed or SwitchFed, which
 * finish by stepping to a page that has content. For a contender request, BookWrestler hands the
 * picked cards to the setup screen's pickers.
 */
#include "federations/UIActivity.h"

#include <algorithm>

#include "data/seams/UIActivitySeam.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

// Static, so the message about an empty cycle is logged once per run and not at each attempt.
bool UIActivity::emptyCycleLogged_ = false;

namespace {

// The logo frame of the shown federation.
constexpr platform::Color GOLD = Look::NOTICE_GOLD;
constexpr float TINT_ALPHA = 0.35f;

}  // namespace

void UIActivity::Awake() {
  for (OtherFed& fed : RivalWorld::Instance().otherFeds) fed.charNumbers = {};
  GetData();
  // The handler captures nothing and works on the shared world, so it repeats the clearing and
  // loading above without holding this screen.
  UIActivitySeam::start.Register([] {
    for (OtherFed& fed : RivalWorld::Instance().otherFeds) fed.charNumbers = {};
    GetData();
  });
}

void UIActivity::OnDestroy() {
  UIActivitySeam::start.Unregister();
  Panel::OnDestroy();
}

// The second federation's slot, or -1 when there is none. A result above 0 therefore also proves
// that the player and SFed() are not null, which OnEnable relies on.
int32_t UIActivity::SecondSlot() const {
  const PlayerController* player = Player();
  return player && player->IsSecondActive() && player->SFed() ? player->SFed()->activity : -1;
}

void UIActivity::OnEnable() {
  Panel::OnEnable();
  TakeContenderRequest();
  const PlayerController* player = Player();
  const int32_t scheme = platform::KeyValueStore::Instance().GetInt("ColorScheme", 0);
  // Collects the three schemes the player doesn't wear: with scheme 1 the list is 0, 2, 3. Entry k
  // - 1 belongs to slot k.
  otherColors.clear();
  for (int32_t c = 0; c < 4; ++c)
    if (c != scheme) otherColors.push_back(c);
  const int32_t second = SecondSlot();
  if (second > 0 && player->SFed()->color >= 0) {
    // Moves the second federation's colour to its own slot. With 0, 2, 3, slot 3 and colour 0, the
    // erase leaves 2, 3 and the insert at index 2 gives 2, 3, 0. Erasing comes first so that the
    // clamp uses the shortened list.
    std::erase(otherColors, player->SFed()->color);
    otherColors.insert(otherColors.begin() + std::clamp(second - 1, 0, static_cast<int32_t>(otherColors.size())),
                       player->SFed()->color);
  }
  const int32_t own = player ? player->Federation() : 0;
  if (UIFedImage* logo = feds[0].Get()) logo->Init(own, scheme);
  int32_t k = 1;
  // Slots are filled with the federation numbers in order, leaving out the player's: if that is 1,
  // slots 1, 2 and 3 show 0, 2 and 3.
  for (int32_t f = 0; f < 4 && k < 4; ++f) {
    if (f == own) continue;
    if (UIFedImage* logo = feds[static_cast<std::size_t>(k)].Get())
      logo->Init(f, otherColors.size() >= static_cast<std::size_t>(k) ? otherColors[static_cast<std::size_t>(k - 1)] : 0);
    ++k;
  }
  OutlineLogos(scheme);
  for (int32_t r = 0; r < 4; ++r)
    if (platform::GameObject* marker = rosters[static_cast<std::size_t>(r)].Get())
      marker->SetActive(second > 0 && !InBooking() && (r == 0 || r == second));
  Clean();
  if (platform::UIImage* bar = influence.Get()) bar->SetFillAmount(player ? player->Power() / 10.0f : 0);
  RivalWorld& world = RivalWorld::Instance();
  if (isWorld_) {
    // The world view shows rivals, so a current slot that belongs to the player gives way to the
    // first one that doesn't: with the second federation in slot 1 that is slot 2. A rival already
    // selected stays.
    if (world.currentFed == 0 || world.currentFed == second)
      for (int32_t s = 1; s <= 3; ++s)
        if (s != second) {
          world.currentFed = s;
          break;
        }
  } else {
    world.currentFed = player && player->IsSecondFed() && second > 0 ? second : 0;
  }
  // Copied and cleared at once, so a page asked for by one request isn't opened again at the next
  // visit.
  const int32_t page = pendingPage_;
  pendingPage_ = -1;
  if (world.currentFed == 0)
    SwitchMyFed();
  else
    SwitchFed(world.currentFed);
  // Comes after the switch, which picks a page itself and would otherwise override the requested
  // one.
  if (page >= 0) Forward(page);
}

void UIActivity::OutlineLogos(int32_t scheme) {
  const Look* look = Look::Instance();
  if (!look) return;
  // Skips a slot without an outline image and a colour number outside the scheme table.
  const auto rim = [&](std::size_t k, int32_t c) {
    platform::UIImage* outline = rostersOutline[k].Get();
    if (outline && c >= 0 && static_cast<std::size_t>(c) < look->schemeA.size()) outline->SetColor(look->schemeA[static_cast<std::size_t>(c)]);
  };
  rim(0, scheme);
  for (std::size_t k = 1; k < 4; ++k)
    if (k <= otherColors.size()) rim(k, otherColors[k - 1]);
}

void UIActivity::OnDisable() {
  myShows.clear();
  Panel::OnDisable();
}

void UIActivity::TakeContenderRequest() {
  auto& request = BookingSession::Instance().contender;
  if (!request) return;
  // The request is copied and then cleared, so it is served once; the page and pickers are set
  // from the copy.
  const BookingSession::ContenderRequest taken = *request;
  request.reset();
  isWorld_ = taken.isWorld;
  pendingPage_ = taken.page;
  selector_ = {};
  tagselector_ = {};
  trioselector_ = {};
  UIController* screens = UIController::Instance();
  const std::vector<ScreenType>& road = screens ? screens->Road() : std::vector<ScreenType>{};
  Panel* setup = nullptr;
  // Walks the road from its newest entry back, passing over this news screen, to the nearest
  // screen that exists.
  for (auto it = road.rbegin(); it != road.rend() && !setup; ++it)
    if (*it != ScreenType::News) setup = screens->GetScreen(*it);
  if (!setup) {
    platform::Log("UIActivity: a contender request came with no setup screen below: no picker to fill");
    return;
  }
  // A negative slot means that no picker is wanted and gives null, as does a slot that no picker
  // carries.
  const auto find = [&](int32_t slot) -> UISelector* {
    if (slot < 0) return nullptr;
    for (UISelector* picker : setup->GetGameObject()->GetComponentsInChildren<UISelector>(true))
      if (picker->optionIndex == slot) return picker;
    return nullptr;
  };
  selector_ = find(taken.selector);
  tagselector_ = find(taken.tagselector);
  trioselector_ = find(taken.trioselector);
  if (!selector_.Get()) platform::Log("UIActivity: the setup screen has no picker for slot {}", taken.selector);
}

void UIActivity::ResetSelector() {
  selector_ = {};
  tagselector_ = {};
  trioselector_ = {};
}

void UIActivity::BookWrestler(const std::string& name) {
  PlayerController* player = Player();
  std::vector<int32_t> ids;
  std::size_t from = 0;
  // Splits a comma-separated list of card ids: "12,7" gives 12 and 7. An empty string still makes
  // one pass and yields a single 0, as atoi does for text without a number.
  while (from <= name.size()) {
    const std::size_t comma = name.find(',', from);
    const std::string part = name.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    ids.push_back(std::atoi(part.c_str()));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  // The pickers are fetched before OpenPrevious leaves this screen, so the picks below don't
  // depend on what the change of screen does to the members.
  UISelector* first = selector_.Get();
  UISelector* second = tagselector_.Get();
  UISelector* third = trioselector_.Get();
  if (UIController* screens = UIController::Instance()) screens->OpenPrevious();
  if (!player) {
    ResetSelector();
    return;
  }
  if (first && !ids.empty()) first->SelectCard(player->GetCard(ids[0]));
  if (second && ids.size() >= 2) second->SelectCard(player->GetCard(ids[1]));
  if (third && ids.size() >= 3) third->SelectCard(player->GetCard(ids[2]));
  // The pick is made: the next visit from the calendar is plain news again.
  ResetSelector();
}

void UIActivity::LoadMyShows() {
  myShows = ShowsOf(RivalWorld::Instance().currentFed);
}

// Takes an index into otherColors, which is the slot less one. An index out of range leaves the
// tint as it was.
void UIActivity::SwitchSchemes(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= otherColors.size()) return;
  const Look* look = Look::Instance();
  if (!look) return;
  const auto scheme = static_cast<std::size_t>(otherColors[static_cast<std::size_t>(index)]);
  if (platform::UIImage* wash = tint.Get(); wash && scheme < look->schemeA.size())
    wash->SetColor(look->schemeA[scheme].WithAlpha(TINT_ALPHA));
}

void UIActivity::SwitchMyFed() {
  RivalWorld::Instance().currentFed = 0;
  // Starts ahead of the first page, because the Forward() at the end moves on before it shows
  // anything.
  currentPage = BEFORE_FIRST_PAGE;
  Clean();
  LoadMyShows();
  const Look* look = Look::Instance();
  for (std::size_t k = 0; k < fedFrames.size(); ++k)
    if (platform::UIImage* frame = fedFrames[k].Get())
      frame->SetColor(k == 0 ? GOLD : look ? look->CurrentScheme(1) : Look::NEUTRAL_STEEL);
  const int32_t scheme = platform::KeyValueStore::Instance().GetInt("ColorScheme", 0);
  if (UIFedImage* logo = background.Get()) logo->Init(Player() ? Player()->Federation() : 0, scheme);
  if (platform::UIImage* wash = tint.Get(); wash && look && scheme >= 0 && static_cast<std::size_t>(scheme) < look->schemeA.size())
    wash->SetColor(look->schemeA[static_cast<std::size_t>(scheme)].WithAlpha(TINT_ALPHA));
  Forward();
}

void UIActivity::SwitchFed(int32_t slot) {
  RivalWorld& world = RivalWorld::Instance();
  // The rivals are generated on first need, before any of their pages is drawn.
  if (!world.isFedGenerated) GenerateOtherFeds();
  world.currentFed = slot;
  // Outside the world view a rival starts from page 0, so the closing Forward() tries page 1
  // first. The second federation has its own pages and is set back to the start below.
  currentPage = isWorld_ ? BEFORE_FIRST_PAGE : 0;
  Clean();
  if (slot == SecondSlot()) {
    LoadMyShows();
    currentPage = BEFORE_FIRST_PAGE;
  }
  const Look* look = Look::Instance();
  for (std::size_t k = 0; k < fedFrames.size(); ++k)
    if (platform::UIImage* frame = fedFrames[k].Get())
      frame->SetColor(static_cast<int32_t>(k) == slot ? GOLD : look ? look->CurrentScheme(1) : Look::NEUTRAL_STEEL);
  SwitchSchemes(slot - 1);
  if (UIFedImage* logo = background.Get(); logo && static_cast<std::size_t>(slot) <= otherColors.size()) {
    const PlayerController* player = Player();
    const int32_t own = player ? player->Federation() : 0;
    int32_t f = -1;
    // Finds the federation behind the slot in the same order as OnEnable: the player's number
    // doesn't advance k. With own 1 and slot 2, n = 0 makes k 1 and n = 2 makes it 2, so f is 2.
    for (int32_t n = 0, k = 0; n < 4; ++n)
      if (n != own && ++k == slot) f = n;
    logo->Init(std::max(f, 0), otherColors[static_cast<std::size_t>(slot - 1)]);
  }
  Forward();
}

void UIActivity::Forward() { Step(1); }
void UIActivity::Backward() { Step(-1); }

// Moves through the pages in either direction, wrapping at both ends, until Page or PageFed
// returns true. The player's two federations and the rivals have different page counts.
void UIActivity::Step(int32_t direction) {
  const int32_t fed = RivalWorld::Instance().currentFed;
  if (fed < 0 || fed > 3) return;
  const bool own = fed == 0 || fed == SecondSlot();
  const int32_t count = own ? OWN_PAGES : RIVAL_PAGES;
  // A cycle with nothing to show stops after one round rather than spinning.
  for (int32_t tries = 0; tries <= count; ++tries) {
    currentPage += direction;
    if (currentPage >= count) currentPage = 0;
    if (currentPage < 0) currentPage = count - 1;
    // Cleared before each try, so a page that turns out empty leaves nothing behind for the next.
    Clean();
    if (own ? Page() : PageFed()) return;
  }
  // Nothing stale from the last page stays on screen.
  if (platform::UILabel* label = header.Get()) label->SetText("");
  if (platform::UILabel* label = description.Get()) label->SetText("");
  if (!emptyCycleLogged_) {
    emptyCycleLogged_ = true;
    platform::Log("UIActivity: no page of federation {} has anything to show: stepping stops", fed);
  }
}

// Unlike Forward(), this opens exactly the given page and doesn't step past it when it has nothing
// to show.
void UIActivity::Forward(int32_t count) {
  currentPage = count;
  Clean();
  Page();
}

}  // namespace tuvex
