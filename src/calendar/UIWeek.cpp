/*
 * Draws one week's show on the calendar and opens the screen that fits it when it is chosen.
 * SetupShow clears the shared parts, draws the logo and picks a face: locked, preview, open or
 * finished. DrawFinished and DrawOpen add the winners or the featured champions, and ApplyFace
 * switches the remaining parts to match. OpenShow tests the week in a fixed order and passes the
 * week, the logo or a preview request on through BookingSession. It tells a preview by the label's
 * text, so SetupShow has to have run before it.
 */
#include "calendar/UIWeek.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include "calendar/UIAngles.h"
#include "calendar/UIAwards.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/seams/UIResultSeam.h"
#include "data/session/BookingSession.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/CanvasGroup.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using TitleMatchType = Segment::TitleMatchType;
using SegmentType = Segment::SegmentType;

// Without a Look the tint is white, which leaves a picture in its own colours.
platform::Color Scheme(int role) {
  const Look* look = Look::Instance();
  return look ? look->CurrentScheme(role) : platform::Color::White();
}

// A layer takes its picture by key; a layer without one is switched off.
void SetLayer(platform::UIImage* image, const std::string& key) {
  if (!image) return;
  if (key.empty())
    image->SetSprite(std::shared_ptr<const platform::Sprite>());
  else
    image->SetSprite(std::string_view(key));
  // The sprite is asked for after it was set, so a key that yields no picture switches the layer
  // off just as an empty key does.
  image->GetGameObject()->SetActive(image->GetSprite() != nullptr);
}

const std::string& KeyAt(const std::vector<std::string>& keys, int32_t f) {
  // The function returns a reference, so the empty result has to outlive the call; a local string
  // would be gone by then.
  static const std::string none;
  return f >= 0 && f < static_cast<int32_t>(keys.size()) ? keys[static_cast<std::size_t>(f)] : none;
}

// The stand-in screens that have no component to fill yet: said once per screen and run.
void SkipOnce(bool& said, std::string_view call) {
  // The flag belongs to the caller, which keeps one static per screen, so one missing screen does
  // not silence the message of another.
  if (said) return;
  said = true;
  platform::Log("UIWeek.OpenShow: {} is not there yet; the screen opens without it", call);
}

}  // namespace

// Zero counts as earned. 1200 reads $ 1200 in the first colour, -350 reads -$ 350 in the second.
std::string UIWeek::EarningsText(int32_t earnings) {
  if (earnings >= 0) return fmt::format("EARNED: <color=#60FFA9>$ {}</color>", earnings);
  // The value is widened before its sign is dropped, because the lowest 32-bit number has no
  // positive counterpart in 32 bits.
  return fmt::format("EARNED: <color=#FF606C>-$ {}</color>", std::llabs(int64_t{earnings}));
}

std::vector<int32_t> UIWeek::MainEventWinners(const tuvex::Show& show) {
  // The walk starts at the end of the show and passes over talk segments and disqualifications.
  // For match A, a disqualified match B and a closing skit, the winners are those of A. The list
  // is empty when no segment qualifies.
  for (auto it = show.segments.rbegin(); it != show.segments.rend(); ++it) {
    if (it->segmentType == SegmentType::MIC_SPOT || it->segmentType == SegmentType::SKIT) continue;
    if (it->IsDisQualify()) continue;
    return it->winnerIDs;
  }
  return {};
}

int UIWeek::HolderCount(int32_t titleType) { return Segment::HolderCount(static_cast<TitleMatchType>(titleType)); }

// Gives each of the three logo layers the scheme role it is tinted with, where -1 means the layer
// keeps its colour. Federation 0 in week 1 gets 0, 2, -1: the first layer takes role 0, the second
// role 2 and the third is left alone. Weeks and federations outside the table get -1 throughout.
std::array<int, 3> UIWeek::LogoTints(int32_t federation, int32_t weekNumber) {
  static constexpr std::array<std::array<std::array<int, 3>, 3>, 4> TINTS{{
      {{{0, 1, -1}, {0, 2, -1}, {2, 0, 1}}},
      {{{2, 0, -1}, {2, 0, 1}, {2, 0, 1}}},
      {{{2, 0, 1}, {0, 1, 2}, {2, 1, 0}}},
      {{{2, 0, 0}, {2, 0, -1}, {1, 2, 0}}},
  }};
  if (federation < 0 || federation > 3 || weekNumber < 0 || weekNumber > 2) return {-1, -1, -1};
  return TINTS[static_cast<std::size_t>(federation)][static_cast<std::size_t>(weekNumber)];
}

// The button's state doubles as the mark of an open week, and a missing button counts as closed.
// SetupShow reads it as input and may turn it on for a preview, so it must be set afresh before
// the next SetupShow.
bool UIWeek::ButtonOn() const {
  const platform::UIButton* button = weekButton.Get();
  return button && button->Interactable();
}

void UIWeek::SetButton(bool on) {
  if (platform::UIButton* button = weekButton.Get()) button->SetInteractable(on);
}

void UIWeek::SetupShow() {
  PlayerController* player = UIController::Player();
  // Nothing is touched while there is no player or no federation, which is what -1 stands for
  // here.
  if (!player || player->Federation() == -1) return;
  const int32_t f = player->IsSecondFed() ? player->SecondFederation() : player->Federation();
  const std::shared_ptr<tuvex::Show> show = week.GetShow();
  if (platform::GameObject* lock = locked.Get()) lock->SetActive(false);
  platform::UILabel* label = showName.Get();
  // This has to be worked out before SetButton is called further down, since that changes what
  // ButtonOn answers.
  const bool closed = !ButtonOn() || (show && show->showFinished);
  if (platform::GameObject* glow = particle.Get()) glow->SetActive(!closed);
  // This is only the starting text; the winners, the featured champions or a preview may replace
  // it below.
  if (label) label->SetText(std::string(closed ? LOCKED : isHouse ? OPTIONAL : UP_NEXT));
  // Heads and belts are all switched off first, because the drawing methods only switch on the
  // ones they fill. Otherwise heads from an earlier drawing would stay.
  for (int i = 0; i < SLOTS; ++i) {
    if (platform::UIImage* image = heads[static_cast<std::size_t>(i)].Get()) image->GetGameObject()->SetActive(false);
    if (platform::UIImage* belt = belts[static_cast<std::size_t>(i)].Get()) belt->GetGameObject()->SetActive(false);
  }
  DrawLogo(f);
  // The missing show must be caught here, as the lines below read from it.
  if (!show || (isHouse && !ButtonOn()) || show->segments.empty()) return ApplyFace(Face::LOCKED);
  // A finished show is tested before the button, so its result appears even when the week's button
  // is off.
  if (show->showFinished) return DrawFinished(*show);
  if (ButtonOn()) return DrawOpen(*show);
  if (isHouse) return ApplyFace(Face::LOCKED);
  if (label) label->SetText(std::string(PREVIEW));
  // A regular week that is not open yet can still be looked at, so its button is turned on after
  // the face has been chosen.
  SetButton(true);
  ApplyFace(Face::PREVIEW);
}

void UIWeek::DrawLogo(int32_t f) {
  const DataLoader& loader = DataLoader::Instance();
  // The house show takes its three pictures and tints straight from the federation's catalogue
  // entry. An unknown federation leaves the keys empty, and SetLayer then switches the layers off.
  if (isHouse) {
    const bool known = f >= 0 && f < static_cast<int32_t>(loader.federations.size());
    if (!known) platform::Log("UIWeek: federation {} is not in the catalogue; the house logo stays off", f);
    const FedComItem* fed = known ? &loader.federations[static_cast<std::size_t>(f)] : nullptr;
    const std::array<platform::UIImage*, 3> layers{logoA.Get(), logoB.Get(), logoC.Get()};
    const std::array<std::string, 3> keys{fed ? fed->spriteA : "", fed ? fed->spriteB : "", fed ? fed->spriteC : ""};
    for (int i = 0; i < 3; ++i) {
      SetLayer(layers[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(i)]);
      if (layers[static_cast<std::size_t>(i)]) layers[static_cast<std::size_t>(i)]->SetColor(Scheme(i));
    }
    // The flag reads as false when it was never stored, which gives the $ 5k text.
    const bool discount = platform::KeyValueStore::Instance().GetBool("UsedInternalCheatMARBLEFEN", false);
    if (platform::UILabel* price = selectType.Get()) price->SetText(discount ? "$ 4k" : "$ 5k");
    return;
  }
  // Week number 3 uses the first layer alone: the icon of the chosen show type, or, while the type
  // is -1, the second layer's picture in the scheme's colour.
  if (week.number == 3) {
    platform::UIImage* a = logoA.Get();
    platform::UIImage* b = logoB.Get();
    if (!a) return;
    const int32_t type = week.ShowTypeID();
    if (type == -1) {
      if (b) a->SetSprite(b->GetSprite());
      a->SetColor(Scheme(0));
      a->GetGameObject()->SetActive(a->GetSprite() != nullptr);
      return;
    }
    const std::string icon = loader.ShowIcon(type);
    SetLayer(a, icon);
    // White undoes the scheme tint that the layer received if it was drawn before a type was
    // chosen.
    a->SetColor(platform::Color::White());
    return;
  }
  const std::array<platform::UIImage*, 3> layers{logoA.Get(), logoB.Get(), logoC.Get()};
  const std::array<const std::vector<std::string>*, 3> keys{&logosA, &logosB, &logosC};
  const std::array<int, 3> tints = LogoTints(f, week.number);
  for (std::size_t i = 0; i < 3; ++i) {
    SetLayer(layers[i], KeyAt(*keys[i], f));
    // A picture list shorter than the federation number gives an empty key, so that layer goes
    // off; a negative tint leaves the colour as it is.
    if (layers[i] && tints[i] >= 0) layers[i]->SetColor(Scheme(tints[i]));
  }
}

void UIWeek::DrawFinished(const tuvex::Show& show) {
  if (platform::UILabel* earnings = showEarnings.Get())
    earnings->SetText(EarningsText(show.showEarnings + show.xfactorEarnings));
  if (platform::UIImage* rating = showRating.Get()) rating->SetFillAmount(show.GetStarRating());
  const std::vector<int32_t> winners = MainEventWinners(show);
  int shown = 0;
  for (int32_t id : winners) {
    if (shown >= SLOTS) break;
    // A winner without a card is skipped without using up a slot, so the heads fill from the first
    // slot on with no gap.
    if (!DataLoader::Instance().GetCard(id)) {
      platform::Log("UIWeek: winner {} has no card; no headshot", id);
      continue;
    }
    ShowHeadshot(shown++, id);
  }
  // The wording follows the number of winners, not the number of heads shown, so it stays right
  // when a card is missing.
  if (!winners.empty())
    if (platform::UILabel* label = showName.Get())
      label->SetText(std::string(winners.size() > 1 ? BIG_WINNERS : BIG_WINNER));
  ApplyFace(Face::FINISHED);
  // ApplyFace leaves the group of heads alone on a finished face, so it is decided here: with no
  // head to show the group goes off.
  if (platform::GameObject* group = head.Get()) group->SetActive(shown > 0);
}

void UIWeek::DrawOpen(const tuvex::Show& show) {
  PlayerController* player = UIController::Player();
  const auto& fed = player->SFed();
  // The brand on screen is ahead when its own counter is the larger one. On the first brand,
  // synced1 = 5 and synced2 = 4 make it ahead; on the second brand the same numbers do not.
  const bool ahead = fed && (player->IsSecondFed() ? fed->synced1 < fed->synced2 : fed->synced2 < fed->synced1);
  platform::UILabel* label = showName.Get();
  if (player->IsSecondActive() && !isHouse && ahead) {
    const int32_t other = player->IsSecondFed() ? player->Federation() : player->SecondFederation();
    const auto& feds = DataLoader::Instance().federations;
    std::string acronym;
    if (other >= 0 && other < static_cast<int32_t>(feds.size()))
      acronym = feds[static_cast<std::size_t>(other)].Acronym;
    else
      platform::Log("UIWeek: the other brand's federation {} is not in the catalogue; no acronym", other);
    // The numbers count from 0, so the week before, counted from 1, is the number itself: week 2
    // asks for WEEK 2. Week 0 has its predecessor in the month before, hence 4.
    if (label)
      label->SetText(
          fmt::format("PREVIEW!\n\nFINISH {}\nWEEK {} SHOW\nTO PROCEED!", acronym, week.number == 0 ? 4 : week.number));
    return ApplyFace(Face::OPEN);
  }
  // Looks from the end of the show for its last title match and features that title's current
  // holders. The loop ends at the first one found, even when no head can be shown for it.
  for (auto it = show.segments.rbegin(); it != show.segments.rend(); ++it) {
    if (!it->isTitleMatch) continue;
    const auto title = static_cast<int32_t>(it->titleMatchType);
    const int count = HolderCount(title);
    const auto* holders = player->champions.Find(it->titleMatchType);
    if (count == 0 || title > LAST_FEATURED_TITLE || !holders) {
      platform::Log("UIWeek: title {} has no holders to feature; the heads stay off", title);
      break;
    }
    const Look* look = Look::Instance();
    int shown = 0;
    for (int k = 0; k < count && k < static_cast<int>(holders->size()); ++k) {
      const auto& holder = (*holders)[static_cast<std::size_t>(k)];
      // An empty holder slot does not advance shown, so the next holder takes the place and the
      // heads stay together.
      if (!holder) {
        platform::Log("UIWeek: holder {} of title {} has no card; its head stays off", k, title);
        continue;
      }
      ShowHeadshot(shown, holder->id);
      if (platform::UIImage* belt = belts[static_cast<std::size_t>(shown)].Get()) {
        belt->SetSprite(look ? look->SetBelt(it->titleMatchType) : nullptr);
        belt->GetGameObject()->SetActive(true);
      }
      ++shown;
    }
    if (label && shown > 0) label->SetText(std::string(FEATURING));
    break;
  }
  ApplyFace(Face::OPEN);
  // Heads are filled from slot 0, so the first one tells whether there are any. Its real state is
  // read because ShowHeadshot does nothing when the card or image is missing.
  const platform::UIImage* first = heads[0].Get();
  if (platform::GameObject* group = head.Get()) group->SetActive(first && first->GetGameObject()->ActiveSelf());
}

// Puts a card's picture into a slot and switches it on. The slot is not checked here, so callers
// have to pass a number from 0 up to SLOTS - 1.
void UIWeek::ShowHeadshot(int slot, int32_t cardId) {
  platform::UIImage* image = heads[static_cast<std::size_t>(slot)].Get();
  const std::shared_ptr<BaseCard> card = DataLoader::Instance().GetCard(cardId);
  if (!image || !card) return;
  image->SetSprite(CardArt::Picture(CardArt::TileImage(*card), *card));
  image->GetGameObject()->SetActive(true);
}

void UIWeek::ApplyFace(Face face) {
  const bool finished = face == Face::FINISHED;
  // The lock is only ever switched on here; SetupShow switches it off at its start, so this relies
  // on that call coming first.
  if (face == Face::LOCKED)
    if (platform::GameObject* lock = locked.Get()) lock->SetActive(true);
  // Locked and preview faces hide the heads. For the open and finished faces the drawing methods
  // set the group themselves.
  if (face != Face::FINISHED && face != Face::OPEN)
    if (platform::GameObject* group = head.Get()) group->SetActive(false);
  if (platform::UILabel* earnings = showEarnings.Get()) earnings->GetGameObject()->SetActive(finished);
  if (platform::GameObject* holder = ratingHolder.Get()) holder->SetActive(finished);
  if (!isHouse)
    if (platform::UIImage* frame = outline.Get())
      frame->SetSprite(std::string_view(finished ? completedOutline : regularOutline));
}

// Saves picture, colour and visibility of each layer for the screen about to open. A missing layer
// is written as an empty one, so nothing remains from the week handed over before.
void UIWeek::HandLogoOver() const {
  auto& logo = BookingSession::Instance().logo;
  const std::array<const platform::UIImage*, 3> layers{logoA.Get(), logoB.Get(), logoC.Get()};
  for (std::size_t i = 0; i < 3; ++i) {
    const platform::UIImage* image = layers[i];
    logo[i] =
        image ? BookingSession::LogoLayer{image->GetSprite(), image->GetColor(), image->GetGameObject()->ActiveSelf()}
              : BookingSession::LogoLayer{};
  }
}

void UIWeek::OpenShow() {
  UIController* screens = UIController::Instance();
  PlayerController* player = UIController::Player();
  if (!screens || !player) {
    platform::Log("UIWeek.OpenShow: no screen manager or player state; nothing opens");
    return;
  }
  BookingSession& session = BookingSession::Instance();
  const std::shared_ptr<tuvex::Show> show = week.GetShow();
  // A week without a show has no type yet, so it leads to the pay-per-view choice, and the
  // session's week is cleared first.
  if (!show) {
    session.week.reset();
    return screens->Open(ScreenType::AddP4V);
  }
  const bool anglesSet = platform::KeyValueStore::Instance().GetBool(player->SecondFedKey() + "IsAngle", false);
  // The first week asks for the angles before anything is booked. The stored flag carries the
  // brand's key in its name, so two brands are asked separately.
  if (week.number == 0 && !show->showFinished && !anglesSet) {
    screens->Open(ScreenType::Angles);
    // The screen's component is looked up after Open, because opening the screen may be what
    // brings it into being.
    if (UIAngles* angles = UIAngles::Instance()) return angles->Init();
    static bool saidAngles = false;
    return SkipOnce(saidAngles, "the angles screen's Init");
  }
  HandLogoOver();
  if (show->showFinished) {
    // The week is put into the session before the results screen opens, so it is there when the
    // screen is given its data.
    session.week = week;
    // The results screen answers its seam from its first opening on: it is opened first.
    screens->Open(ScreenType::ShowResults);
    UIResultSeam::setResultsData.Call(false);
    return;
  }
  const platform::UILabel* label = showName.Get();
  // The label's text decides between booking and looking. A change to how SetupShow writes PREVIEW
  // changes this route too, and without a label the week is treated as bookable.
  const bool preview = label && label->Text().find(PREVIEW) != std::string::npos;
  if (!preview) {
    // Months count from 0, so 11 is December. Its last week goes to the awards first, until they
    // exist.
    if (week.number == 3 && player->Month() == 11 && !player->AwardExists()) {
      UIPopUpSeam::ShowMessage(DECEMBER_AWARDS);
      UIAwards* awards = UIAwards::Instance();
      if (awards) awards->Prepare();
      screens->Open(ScreenType::Awards);
      // On a first opening there was no instance to prepare, so it is looked up again once the
      // screen is open.
      if (!awards) awards = UIAwards::Instance();
      if (awards) return awards->SetAwards();
      static bool saidAwards = false;
      return SkipOnce(saidAwards, "the awards screen's SetAwards");
    }
    session.week = week;
    session.playIntro = true;
    return screens->Open(ScreenType::ShowSetup);
  }
  // A preview must not pass for a booking, so the session's week is cleared and only the show type
  // and week number travel in the request.
  session.week.reset();
  session.preview = BookingSession::PreviewRequest{week.ShowTypeID(), week.number, false};
  screens->Open(ScreenType::ShowPreview);
}

}  // namespace tuvex
