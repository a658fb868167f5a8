/*
 * Shows a federation's results for the current week, making the show once and reading it back
 * after that. OnEnable chooses between the rival and ZEV; both work out the week with WeekOf, let
 * PrepareShow put the right show into showData, and list it through ListShow. Each slot has a copy
 * in memory and one in the key-value store, valid for one pair of week key and show count. The
 * generator reads IsZEV and the rival chosen in RivalWorld, so both must be set before PrepareShow
 * runs. A waiting Power claim is settled after a rival's show is listed.
 */
#include "federations/UIFedResult.h"

#include <algorithm>
#include <map>
#include <string>

#include "data/session/RivalWorld.h"
#include "data/util/Helper.h"
#include "online/GameController.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "player/PlayerController.h"
#include "player/SavedValue.h"
#include "shell/UIController.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

// A cached show: its saved form, under a record name of its own so no other blob decodes as one.
using ShowRecord = SavedValue<"FedShow", std::string>;
using DeclinedRecord = SavedValue<"DeclinedMap", std::map<int32_t, bool>>;

std::string Key(std::string_view name, int32_t slot) { return std::string(name) + std::to_string(slot); }

// Undoes EncodeShow's two layers, the record and the JSON text inside it. Empty text, a record of
// another kind or JSON that is not an object gives nullopt, which makes the caller build a new
// show.
std::optional<Show> DecodeShow(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto record = Helper::Deserialize<ShowRecord>(text);
  if (!record) return std::nullopt;
  const auto json = platform::Json::Parse(record->value);
  if (!json || !json->is_object()) return std::nullopt;
  return Show::ReadJson(*json);
}

std::string EncodeShow(const Show& show) {
  platform::Json::Value json;
  show.WriteJson(json);
  ShowRecord record;
  record.value = platform::Json::Write(json);
  return Helper::Serialize(record);
}

}  // namespace

std::string UIFedResult::FedWeek::Title() const {
  if (week == 0) return "P4V RESULTS";
  return "WEEK " + std::to_string(week) + " RESULTS";
}

// Counts the shows and takes the remainder by four as the week. The player's own last show counts
// only when finished, so an unfinished one steps the week back: six shows give week 2, or week 1
// while the sixth is open; four shows with the fourth open give week 3, not 0. A second brand goes
// by the higher of its two synced counts and has no such step.
UIFedResult::FedWeek UIFedResult::WeekOf(const PlayerController& player) {
  FedWeek at;
  const bool second = player.IsSecondActive() && player.SFed().has_value();
  at.count = second ? std::max(player.SFed()->synced1, player.SFed()->synced2)
                    : static_cast<int32_t>(player.MyShows().size());
  at.week = at.count % 4;
  const auto& shows = player.MyShows();
  if (!second && !shows.empty() && shows.back() && !shows.back()->showFinished) at.week = at.week == 0 ? 3 : at.week - 1;
  at.key = at.count + at.week;
  return at;
}

Show* UIFedResult::SlotData(int32_t slot) {
  switch (slot) {
    case 1: return &fed1Data;
    case 2: return &fed2Data;
    case 3: return &fed3Data;
    case ZEV_SLOT: return &fed4Data;
    default: return nullptr;
  }
}

void UIFedResult::PrepareShow(int32_t slot, const FedWeek& week) {
  Show* data = SlotData(slot);
  if (!data) {
    platform::Log("UIFedResult: rival slot {} is not one of the four; nothing to list", slot);
    showData = Show{};
    return;
  }
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  // The week key alone repeats (3 shows and week 3, 5 shows and week 1 both give 6), so the
  // count beside it decides too.
  const bool current = store.GetInt(Key("SavedWeek", slot), 0) == week.key &&
                       store.GetInt(Key("SavedCount", slot), -1) == week.count;
  // On a first opening with no shows yet the week key is 0, the same as the default for a missing
  // key; the count's default of -1 is what keeps that from passing as a stored show.
  if (current) {
    if (data->segments.empty()) {
      if (auto stored = DecodeShow(store.GetString(Key("SavedShow", slot), "")))
        *data = std::move(*stored);
      else
        platform::Log("UIFedResult: the stored show of slot {} does not decode; it is made anew", slot);
    }
    if (!data->segments.empty()) {
      showData = *data;
      return;
    }
  }
  // The order matters: Autofill fills the template that GetShow returns, and SetUpSegmentID reads
  // the winners of that simulation. The result is stored only after both, so a cached show does
  // not go through them again.
  showData = GetShow(week.week);
  Autofill();
  SetUpSegmentID();
  *data = showData;
  store.SetInt(Key("SavedWeek", slot), week.key);
  store.SetInt(Key("SavedCount", slot), week.count);
  store.SetString(Key("SavedShow", slot), EncodeShow(showData));
}

// Clears the claim flag before paying, so the next opening does not pay again. RandomInt leaves
// out its upper end, so the pay is 2 or 3, and Power stops at MAX_POWER: 9 and a pay of 3 give 10,
// while 3 is still returned. The rivals' lists of declined cards are emptied at the same time.
int32_t UIFedResult::ClaimPower(PlayerController& player) {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  store.SetBool("CanRedeemPower", false);
  const int32_t pay = platform::RandomInt(2, 4);
  player.SetPower(std::min(player.Power() + pay, MAX_POWER));
  for (int32_t slot = 1; slot <= RivalWorld::RIVALS; ++slot) {
    const std::string key = "Fed" + std::to_string(slot) + "FailCards";
    auto declined = Helper::Deserialize<DeclinedRecord>(store.GetString(key, ""));
    if (!declined) continue;
    declined->value.clear();
    store.SetString(key, Helper::Serialize(*declined));
  }
  player.SaveFedsCards();
  if (GameController* root = GameController::Controller) root->SaveFeds();
  return pay;
}

void UIFedResult::OnEnable() {
  if (IsZEV || RivalWorld::Instance().isZEV)
    GenerateZEVResult();
  else
    ShowRival();
}

void UIFedResult::OnDisable() { WipeResultsOutput(); }

void UIFedResult::ShowRival() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  const int32_t slot = RivalWorld::Instance().currentFed;
  if (UIFedImage* logo = fedImage.Get()) {
    const int32_t fed = PlayerController::RivalFederation(player->Federation(), slot).value_or(0);
    const int32_t scheme = platform::KeyValueStore::Instance().GetInt("ColorScheme", 0);
    const auto schemes = player->IsSecondActive() && player->SFed()
                             ? PlayerController::RivalSchemes(scheme, player->SFed()->color, player->SFed()->activity)
                             : PlayerController::RivalSchemes(scheme);
    // The schemes are listed from slot 1 on, so slot 1 reads entry 0; a slot outside the list gets
    // colour 0.
    const int32_t color = slot >= 1 && static_cast<std::size_t>(slot) <= schemes.size()
                              ? schemes[static_cast<std::size_t>(slot - 1)]
                              : 0;
    logo->Init(fed, color);
  }
  const FedWeek week = WeekOf(*player);
  if (platform::UILabel* label = weekLabel.Get()) label->SetText(week.Title());
  PrepareShow(slot, week);
  ListShow();
  if (platform::KeyValueStore::Instance().GetBool("CanRedeemPower", false)) AnimateInfluence();
}

void UIFedResult::GenerateZEVResult() {
  // GetShow, FillPools and ApplyResults look at this flag, so it has to stand until PrepareShow is
  // done, even when RivalWorld's flag brought us here.
  IsZEV = true;
  PlayerController* player = UIController::Player();
  if (UIFedImage* logo = fedImage.Get()) logo->Init(ZEV_SLOT);
  if (player) {
    const FedWeek week = WeekOf(*player);
    if (platform::UILabel* label = weekLabel.Get()) label->SetText(week.Title());
    PrepareShow(ZEV_SLOT, week);
    ListShow();
  }
  // ZEV never pays the monthly Power; the next opening shows a rival again.
  IsZEV = false;
  RivalWorld::Instance().isZEV = false;
}

void UIFedResult::ListShow() {
  // The old panels go first; otherwise a second listing would be added below the first.
  WipeResultsOutput();
  UpdateResultsOutput();
  if (platform::UIScrollView* scroll = resultScroll.Get()) scroll->SetVerticalNormalizedPosition(1);
  const PlayerController* player = UIController::Player();
  if (platform::UIImage* bar = influence.Get(); bar && player)
    bar->SetFillAmount(static_cast<float>(player->Power()) / static_cast<float>(MAX_POWER));
}

void UIFedResult::WipeResultsOutput() {
  for (auto& object : results)
    if (platform::GameObject* o = object.Get()) platform::Destroy(o);
  results.clear();
}

void UIFedResult::UpdateResultsOutput() {
  platform::GameObject* anchor = resultAnchor.Get();
  if (!anchor) return;
  for (Segment& seg : showData.segments)
    if (UIResultDisplay* panel = ResultsTypeDisplay::Place(resultsTypeDisplays, seg, anchor))
      results.emplace_back(panel->GetGameObject());
}

void UIFedResult::AnimateInfluence() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  // The claim comes before the widgets are checked, so the pay is kept even when there is nothing
  // to animate.
  const int32_t pay = ClaimPower(*player);
  platform::UIImage* pip = bar.Get();
  platform::UIImage* target = influence.Get();
  platform::GameObject* from = resultAnchor.Get();
  if (!pip || !target || !from) return;
  UIController* screens = UIController::Instance();
  platform::RectTransform* cash = screens ? screens->cashArea.Get() : nullptr;
  platform::GameObject* area = cash ? cash->GetGameObject() : GetGameObject();
  // From here on the name bar means the influence bar and hides the member of that name, which was
  // read above as pip.
  platform::Ref<platform::UIImage> bar(target);
  const float fill = static_cast<float>(player->Power()) / static_cast<float>(MAX_POWER);
  for (int32_t i = 0; i < pay; ++i) {
    platform::GameObject* copy = platform::Instantiate(pip->GetGameObject(), area);
    if (!copy) continue;
    copy->SetActive(true);
    platform::Transform* t = platform::Transform::Of(copy);
    t->SetPosition(platform::Transform::Of(from)->Position());
    t->SetLocalScale({0, 0, 0});
    // Pips start a tenth of a second apart and make two moves of 0.3 seconds, so the third of
    // three lands after about 0.8 seconds. The first to land already sets the full new level.
    const double delay = static_cast<double>(i) * 0.1;
    const platform::Vector3 start = t->Position();
    const platform::Vector3 jitter{static_cast<float>(platform::RandomInt(-5, 6)),
                                   static_cast<float>(platform::RandomInt(-5, 6)), 90};
    platform::Tweens::Move(t, start + jitter, 0.3).SetDelay(delay).SetEase(platform::Ease::OUT_QUAD);
    platform::Ref<platform::GameObject> self(copy);
    platform::Tweens::Scale(t, 1, 0.3).SetDelay(delay).OnComplete([self, bar, fill] {
      platform::GameObject* o = self.Get();
      platform::UIImage* b = bar.Get();
      if (!o) return;
      if (!b) {
        platform::Destroy(o);
        return;
      }
      platform::Tweens::Move(platform::Transform::Of(o), platform::Transform::Of(b->GetGameObject())->Position(), 0.3)
          .SetEase(platform::Ease::IN_QUAD)
          .OnComplete([self, bar, fill] {
            if (platform::UIImage* landed = bar.Get()) landed->SetFillAmount(fill);
            if (platform::GameObject* done = self.Get()) platform::Destroy(done);
          });
    });
  }
}

}  // namespace tuvex
