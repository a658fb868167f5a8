// The calendar's TV ratings: a new rating for the managed brand after each played show, the
// rivals' ratings, the four-row table and the bonus it pays.
#include <cmath>
#include <vector>
#include <fmt/format.h>

#include "calendar/UICalendar.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/CalendarSession.h"
#include "data/session/TutorialState.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/format/Culture.h"
#include "platform/format/Format.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// The bands leave gaps around the thresholds used below: a draw from TOP is above 15, one from
// HIGH is above 10 but not above 15, and the lower two do not pass 10. Moving a band means
// checking those comparisons too.
constexpr std::pair<float, float> TOP{15.1f, 20};
constexpr std::pair<float, float> HIGH{10.1f, 15};
constexpr std::pair<float, float> LOW{5.1f, 10};
constexpr std::pair<float, float> BOTTOM{1, 5};
constexpr platform::Color GREY{0.5f, 0.5f, 0.5f, 1};

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

float Draw(std::pair<float, float> band) { return platform::RandomRange(band.first, band.second); }

// Draws one rating from each band in falling order, so the first key holds the strongest rival and
// the fourth the weakest. The table relies on that order.
void DrawRivals() {
  Store().SetFloat("FloatFed1", Draw(TOP));
  Store().SetFloat("FloatFed2", Draw(HIGH));
  Store().SetFloat("FloatFed3", Draw(LOW));
  Store().SetFloat("FloatFed4", Draw(BOTTOM));
}

// Returns the list without a and b, in its old order: {0, 1, 2, 3} without 1 leaves {0, 2, 3}. The
// default b of -1 matches none of the values used here.
std::vector<int32_t> Without(std::vector<int32_t> all, int32_t a, int32_t b = -1) {
  std::erase_if(all, [a, b](int32_t v) { return v == a || v == b; });
  return all;
}

// Finds the lowest of rows 0 to 2 not taken by a or b; with 0 and 2 taken it gives 1.
int32_t FirstFree(int32_t a, int32_t b) {
  for (int32_t row = 0; row < 3; ++row)
    if (row != a && row != b) return row;
  return 2;
}

// Gives -1 past the end, which ShowLogo treats as an unknown federation and answers by hiding the
// logo.
int32_t At(const std::vector<int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : -1; }

}  // namespace

// The tests run from strongest to weakest, so their order matters: spending above 3000 wins
// whatever the stars. At a cost of 2000, 7 tenths gives HIGH, while 8 tenths skips both middle
// tests and reaches the switch, where r decides.
std::pair<float, float> UICalendar::RatingBand(const Show* latest, float r) {
  if (!latest) return LOW;
  // Widened to 64 bits before the addition, so the sum is not computed in 32 bits.
  const int64_t cost = int64_t{latest->venueCost} + latest->matchesCost;
  // Star ratings come in tenths; comparing them as whole tenths keeps 0.8 equal to 0.8.
  const auto stars = static_cast<int32_t>(std::lround(latest->GetStarRating() * 10));
  if (cost > 3000) return TOP;
  if (cost > 1500 && stars < 8) return HIGH;
  // A cheap show at the starting venue with under 8 tenths is settled here, so the 6 and 4 cases
  // below serve other venues.
  if (latest->venueCard == STARTING_VENUE && stars < 8) return r > 0.66f ? LOW : HIGH;
  switch (stars) {
    case 10: return TOP;
    case 8: return r > 0.75f ? HIGH : TOP;
    case 6: return r > 0.66f ? LOW : HIGH;
    case 4: return r > 0.66f ? HIGH : LOW;
    default: return LOW;
  }
}

// Thresholds are strict, so one brand at exactly 15 earns 200. With two brands, each share also
// depends on the other's rating: 16 and 12 pay 300 + 200 = 500, while 12 and 11 pay 200 + 100 =
// 300.
int32_t UICalendar::TVBonus(float t, float u, bool twoBrands) {
  if (!twoBrands) return t > 15 ? 300 : t > 10 ? 200 : 100;
  const int32_t first = t > 15 ? (t > u ? 300 : 200) : t > 10 ? (t > u || u > 15 ? 200 : 100) : 100;
  const int32_t second = u > 15 ? (u > t ? 300 : 200) : u > 10 ? (t > 15 || u > t ? 200 : 100) : 100;
  return first + second;
}

void UICalendar::UpdateRatings() {
  PlayerController* player = UIController::Player();
  // Leaving here keeps the reward flag set, so the new rating is still drawn on a later showing.
  if (!player || player->Federation() < 0) return;
  const bool second = player->IsSecondActive();
  const auto& fed = player->SFed();
  // A reference into the session, so clearing it at the end clears the shared flag.
  bool& reward = CalendarSession::Instance().isTVReward;
  if (reward) {
    const float r = platform::RandomFraction();
    const int32_t latest = player->GetLatestShowID();
    const ShowList& shows = player->MyShows();
    const Show* show = latest >= 0 && latest < static_cast<int32_t>(shows.size())
                           ? shows[static_cast<std::size_t>(latest)].get()
                           : nullptr;
    // The new rating is stored under the managed brand's key prefix.
    Store().SetFloat(player->SecondFedKey() + "TVPlace", Draw(RatingBand(show, r)));
    // With a second brand, the rivals are redrawn and the bonus reopens only when its two synced
    // values are equal; with one brand this happens after every reward.
    if (!second || !fed || fed->synced1 == fed->synced2) {
      Store().SetBool("CanRedeemTVRating", true);
      DrawRivals();
      // Forgetting the third rating makes the two-brand table pick its rival again from the new
      // draws.
      Store().DeleteKey("ThirdTVPlace");
    }
  }
  float a = Store().GetFloat("TVPlace", 0);
  // Zero means nothing has been stored yet, so the first showing gets a starting rating and a set
  // of rivals.
  if (a == 0) {
    Store().SetFloat("TVPlace", Draw(LOW));
    DrawRivals();
    a = Store().GetFloat("TVPlace", 0);
  }
  const float f4 = Store().GetFloat("FloatFed4", 0);
  // The fourth rival's rating doubles as the sign that ratings exist: at 0 the notice shows and
  // the rows read N/A.
  if (platform::GameObject* notice = norating.Get()) notice->SetActive(f4 == 0);
  if (second)
    DrawRatingsTwoBrands(a, f4, *player);
  else
    DrawRatingsOneBrand(a, f4, *player);
  const bool claimable = Store().GetBool("CanRedeemTVRating", false);
  if (platform::UIButton* button = claimReward.Get()) button->SetInteractable(claimable);
  if (platform::UIImage* image = claimImage.Get()) image->SetColor(claimable ? platform::Color::White() : GREY);
  if (platform::UILabel* label = claimLabel.Get()) label->SetColor(claimable ? platform::Color::White() : GREY);
  ShowClaim(claimable && !TutorialState::IsRunning());
  // Cleared after the draw, so showing the calendar again keeps the same ratings until another
  // reward sets the flag.
  reward = false;
}

void UICalendar::ShowClaim(bool on) {
  if (platform::GameObject* glow = claimGlow.Get()) glow->SetActive(on);
}

void UICalendar::DrawRow(int row, int32_t federation, int32_t scheme, float value, bool rated) {
  // Rows run from 0 at the top to 3; anything else is dropped before the arrays are indexed.
  if (row < 0 || row > 3) return;
  RatingRow& entry = rows_[static_cast<std::size_t>(row)];
  entry.federation = federation;
  entry.scheme = scheme;
  entry.value = rated ? platform::Format::Number(value, "0.00", platform::Culture::EnUs()) : "N/A";
  if (platform::UILabel* label = fedValue[static_cast<std::size_t>(row)].Get()) label->SetText(entry.value);
  if (UIFedImage* logo = fedTitle[static_cast<std::size_t>(row)].Get()) ShowLogo(*logo, federation, scheme);
}

void UICalendar::ShowLogo(UIFedImage& logo, int32_t federation, std::optional<int32_t> scheme) {
  const bool known = federation >= 0 && federation < static_cast<int32_t>(DataLoader::Instance().federations.size());
  logo.GetGameObject()->SetActive(known);
  if (!known) {
    platform::Log("UICalendar: federation {} is not in the catalogue; its logo stays off", federation);
    return;
  }
  if (scheme)
    logo.Init(federation, *scheme);
  else
    logo.Init(federation);
}

void UICalendar::DrawRatingsOneBrand(float a, float f4, PlayerController& player) {
  const std::vector<int32_t> rivals = Without({0, 1, 2, 3}, player.Federation());
  const int32_t scheme = Store().GetInt("ColorScheme", 0);
  const std::vector<int32_t> colours = Without({0, 1, 2, 3}, scheme);
  // Picks the two rivals from the bands the brand is not in, so three ratings fill three places. A
  // brand at 12 meets FloatFed1 (say 17) and FloatFed3 (say 7), so the rows are 17, 12, 7.
  const float l = Store().GetFloat(a > 15 ? "FloatFed2" : "FloatFed1", 0);
  const float m = Store().GetFloat(a > 15 || a > 10 ? "FloatFed3" : "FloatFed2", 0);
  const int brand = a >= l && a >= m ? 0 : (a > l || a > m) ? 1 : 2;
  const int lRow = l > a && l > m ? 0 : (l < a && l < m) ? 2 : 1;
  const int mRow = m > a && m > l ? 0 : (m <= a && m <= l) ? 2 : 1;
  const bool rated = f4 != 0;
  DrawRow(brand, player.Federation(), scheme, a, rated);
  DrawRow(lRow, At(rivals, 0), At(colours, 0), l, rated);
  DrawRow(mRow, At(rivals, 1), At(colours, 1), m, rated);
  // The weakest rival is fixed to the bottom row and is not compared with the others.
  DrawRow(3, At(rivals, 2), At(colours, 2), f4, rated);
}

void UICalendar::DrawRatingsTwoBrands(float a, float f4, PlayerController& player) {
  float v = Store().GetFloat("SECONDTVPlace", 0);
  float w = Store().GetFloat("ThirdTVPlace", 0);
  // Equal ratings are always told apart, and the lowered one is kept.
  if (v > 0 && a > 0 && a == v) {
    const float r1 = platform::RandomFraction();
    const float r2 = platform::RandomFraction();
    if (r1 > 0.5f) {
      a -= r2;
      Store().SetFloat("TVPlace", a);
    } else {
      v -= r2;
      Store().SetFloat("SECONDTVPlace", v);
    }
  }
  if (w == 0) {
    // Estimates each brand's row from its band and the other's rating, to find the place left for
    // a rival. For 16 and 12 the rows are 0 and 1, so row 2 is free and FloatFed3 is used; for 12
    // and 11 they are 1 and 2, so FloatFed1 goes on top.
    const int32_t p1 = a > 15 ? (a > v ? 0 : 1) : a > 10 ? (a > v || v > 15 ? 1 : 2) : (a > v ? 1 : 2);
    const int32_t p2 = v > 15 ? (v > a ? 0 : 1) : v > 10 ? (a > 15 || v > a ? 1 : 2) : (v > a ? 1 : 2);
    w = Store().GetFloat(fmt::format("FloatFed{}", FirstFree(p1, p2) + 1), 0);
    // The choice is stored, so the same rival rating returns on later showings until UpdateRatings
    // deletes it.
    Store().SetFloat("ThirdTVPlace", w);
  }
  // The final rows come from the actual ratings, and the rival takes whichever of the top three is
  // left.
  const int32_t r1 = a > v ? (a > w ? 0 : 1) : (a > w ? 1 : 2);
  const int32_t r2 = v > a ? (v > w ? 0 : 1) : (v > w ? 1 : 2);
  const int32_t r3 = FirstFree(r1, r2);
  const std::vector<int32_t> rivals = Without({0, 1, 2, 3}, player.Federation(), player.SecondFederation());
  const int32_t firstScheme = Store().GetInt("ColorScheme", 0);
  const int32_t secondScheme = player.SFed() ? player.SFed()->color : -1;
  // Without a second federation its scheme is -1 and removes nothing, which leaves more colours
  // than the two rows use.
  const std::vector<int32_t> colours = Without({0, 1, 2, 3}, firstScheme, secondScheme);
  const bool rated = f4 != 0;
  DrawRow(r1, player.Federation(), firstScheme, a, rated);
  DrawRow(r2, player.SecondFederation(), secondScheme, v, rated);
  DrawRow(r3, At(rivals, 0), At(colours, 0), w, rated);
  DrawRow(3, At(rivals, 1), At(colours, 1), f4, rated);
}

void UICalendar::ClaimTVBonus() {
  PlayerController* player = UIController::Player();
  // A second tap that got through before the button greyed finds nothing to claim.
  if (!player || !Store().GetBool("CanRedeemTVRating", false)) {
    platform::Log("UICalendar.ClaimTVBonus: no TV bonus to claim; nothing paid");
    return;
  }
  if (platform::UIButton* button = claimReward.Get()) button->SetInteractable(false);
  if (platform::UIImage* image = claimImage.Get()) image->SetColor(GREY);
  if (platform::UILabel* label = claimLabel.Get()) label->SetColor(GREY);
  // The claim is closed before the cash is added, so a repeated call stops at the check above.
  Store().SetBool("CanRedeemTVRating", false);
  ShowClaim(false);
  const float t = Store().GetFloat("TVPlace", 0);
  const float u = Store().GetFloat("SECONDTVPlace", 0);
  player->AddCash(TVBonus(t, u, player->IsSecondActive()));
}

}  // namespace tuvex
