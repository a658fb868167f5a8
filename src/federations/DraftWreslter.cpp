/*
 * Fills and animates a single list row. Init sets the card, colours and buttons and restarts the
 * hint routine, which calls TimerHelp at intervals to pulse the hint over the switch button. Hire,
 * Info and SwitchGimmick answer taps and do nothing while the row is flying or has no card. The
 * active state of the switch button, set in Init from IsGimmick, is what TimerHelp and
 * SwitchGimmick later test.
 */
#include "federations/DraftWreslter.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/seams/SoundControllerSeam.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// Puts each word on its own line: "Iron Duke" becomes two lines.
std::string Stacked(std::string name) {
  std::replace(name.begin(), name.end(), ' ', '\n');
  return name;
}

// Loops without end; StartHints ends it by stopping the routine named "hints".
platform::Routine Hints(DraftWreslter* cell) {
  co_await platform::WaitForSeconds(DraftWreslter::FIRST_HINT);
  while (true) {
    cell->TimerHelp();
    co_await platform::WaitForSeconds(DraftWreslter::HINT_EVERY);
  }
}

}  // namespace

double DraftWreslter::timer = 0;

void DraftWreslter::Init(Wrestler wrestler, int list, int clr, bool isArrow) {
  card = std::move(wrestler);
  fed = list;
  flying = false;
  if (!card) return;
  Show(*card);
  const Look* look = Look::Instance();
  platform::Color boxColor = Look::POOL_BOX;
  platform::Color rim = Look::POOL_RIM;
  // The pool (fed below 0) keeps its fixed colours, and so does a scheme number outside either
  // table. A federation's row takes its box from schemeB and its rim and arrow from schemeA.
  if (fed >= 0 && look && clr >= 0 && clr < static_cast<int>(look->schemeA.size()) &&
      clr < static_cast<int>(look->schemeB.size())) {
    boxColor = look->schemeB[static_cast<std::size_t>(clr)];
    rim = look->schemeA[static_cast<std::size_t>(clr)];
  }
  if (platform::UIImage* image = box.Get()) image->SetColor(boxColor);
  if (platform::UIImage* image = outline.Get()) image->SetColor(rim);
  if (platform::UIButton* arrow = arrowInner.Get()) {
    arrow->GetGameObject()->SetActive(isArrow);
    if (auto* image = arrow->GetGameObject()->GetComponent<platform::UIImage>()) image->SetColor(rim);
  }
  if (platform::UIButton* button = skin.Get()) button->GetGameObject()->SetActive(IsGimmick());
  // A reused row may still be in the middle of a hint, so the old fade is ended before the new
  // routine starts its wait.
  HideHelp();
  StartHints();
}

void DraftWreslter::Show(const WrestlerBaseCard& wrestler) {
  if (platform::UIImage* image = head.Get()) image->SetSprite(CardArt::Picture(wrestler.HeadshotImage(), wrestler));
  if (platform::UILabel* label = price.Get()) {
    label->SetText(Stacked(wrestler.Name()));
    if (const Look* look = Look::Instance()) look->GetFactionFont(wrestler.faction, wrestler.WrestlerType(), label);
    label->SetColor(platform::Color::Black());
  }
}

// Stopping first keeps a refilled row from running two hint loops at once. An inactive row starts
// none.
void DraftWreslter::StartHints() {
  platform::StopRoutine(this, "hints");
  if (GetGameObject()->ActiveInHierarchy()) platform::StartRoutine(this, "hints", Hints(this));
}

void DraftWreslter::HideHelp() {
  platform::CanvasGroup* group = help.Get();
  if (!group) return;
  // The fade is killed before the alpha is set, or it would go on writing its own value over the
  // 0.
  platform::Tweens::KillByTarget(group);
  group->SetAlpha(0);
  group->GetGameObject()->SetActive(false);
}

void DraftWreslter::TimerHelp() {
  platform::UIButton* button = skin.Get();
  platform::CanvasGroup* group = help.Get();
  if (!button || !group || !button->GetGameObject()->ActiveSelf()) return;
  if (platform::Time() < timer) return;
  platform::Tweens::KillByTarget(group);
  group->SetAlpha(0);
  group->GetGameObject()->SetActive(true);
  // Delay, rise and fall take 1 + 2 + 2 = 5 seconds, the same as HINT_EVERY, so the next call from
  // Hints takes over as the first pulse has faded out.
  platform::Tweens::Fade(group, 0.9f, 2).SetDelay(1).SetLoops(4, platform::LoopType::YOYO);
}

// Counts the character's versions that the player owns and needs at least two: of three versions
// with two owned the switch shows, with one owned it does not.
bool DraftWreslter::IsGimmick() const {
  const PlayerController* player = UIController::Player();
  if (!card || !player) return false;
  const auto* versions = DataLoader::Instance().gimmicks.Find(card->characterNumber);
  if (!versions) return false;
  int owned = 0;
  for (int32_t id : *versions) owned += player->IsOwned(id) ? 1 : 0;
  return owned > 1;
}

void DraftWreslter::SwitchGimmick() {
  platform::UIButton* button = skin.Get();
  if (flying || !card || !button || !button->GetGameObject()->ActiveSelf()) return;
  const PlayerController* player = UIController::Player();
  const auto* versions = DataLoader::Instance().gimmicks.Find(card->characterNumber);
  if (!player || !versions || versions->empty()) return;
  // The timer is static, so one switch holds back new hints in all rows for 8 seconds.
  timer = platform::Time() + 8;
  const auto at = std::find(versions->begin(), versions->end(), card->id);
  std::size_t next = 0;
  // Looks for the next owned id after the current one; if there is none, next stays 0 and the
  // choice wraps to the front. With versions 10, 11, 12 and 10 and 12 owned, 10 leads to 12 and 12
  // back to 10.
  for (auto it = at == versions->end() ? versions->end() : at + 1; it != versions->end(); ++it) {
    if (player->IsOwned(*it)) {
      next = static_cast<std::size_t>(it - versions->begin());
      break;
    }
  }
  Wrestler version;
  for (const auto& owned : player->GetWrestlers())
    if (owned && owned->id == (*versions)[next]) version = owned;
  if (!version) return;
  card = version;
  Show(*card);
  OnSwitch.Invoke(card, fed);
}

void DraftWreslter::Info() {
  if (!flying && card) OnInfo.Invoke(card, fed);
}

void DraftWreslter::Hire() {
  if (flying || !card) return;
  flying = true;
  SoundControllerSeam::playSound.Call();
  auto* rect = platform::RectTransform::Of(GetGameObject());
  // Last among its siblings, the row is drawn over its neighbours as it flies.
  GetGameObject()->SetAsLastSibling();
  const platform::Vector3 at = rect->LocalPosition();
  // Pool rows fly towards positive x and federation rows towards negative x, by a row's width, and
  // the tilt changes sign with them.
  platform::Tweens::MoveLocalX(rect, -at.x + (fed < 0 ? 1 : -1) * rect->GetRect().width, FLIGHT);
  platform::Tweens::RotateLocal(rect, platform::Vector3{0, 0, fed < 0 ? 45.0f : -45.0f}, FLIGHT);
  platform::Ref<DraftWreslter> self(this);
  // The shrink waits 0.1 seconds and lasts 0.1, so it ends together with the 0.2 second move and
  // its completion can close the whole flight.
  platform::Tweens::Scale(rect, 0.0f, FLIGHT / 2).SetDelay(FLIGHT / 2).OnComplete([self, at] {
    DraftWreslter* cell = self.Get();
    if (!cell) return;
    auto* r = platform::RectTransform::Of(cell->GetGameObject());
    // The list reuses this object, so scale, angle and position are put back before the event goes
    // out. OnHired comes last, and its listeners find a row that is in place and takes taps again.
    r->SetLocalScale({1, 1, 1});
    r->SetLocalEulerAngles({0, 0, 0});
    r->SetLocalPosition(at);
    cell->flying = false;
    cell->OnHired.Invoke(cell->card);
  });
}

}  // namespace tuvex
