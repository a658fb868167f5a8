/*
 * Prepares the choice of show types: it sets each option's icon, compares the roster with the
 * type's minimum, and hides types that are already scheduled or replaced by a bigger variant.
 * Start runs this as one pass in ShowOptions, which draws its rules from RequirementOf, CountFor
 * and Partner. From the second year on, a copy of last year's option is made before that pass, and
 * lastYear_ and previous let the pass hide it again. UIShowPreview and OpenUI lead away from the
 * panel and destroy it.
 */
#include "calendar/UIP4VOptions.h"

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/BookingSession.h"
#include "data/show/Month.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"

namespace tuvex {

// A minimum of 0 means the type has no requirement. The labels begin with a slash because
// ShowOptions puts the current count in front, as in "27/30 Men Wrestlers Required". What is
// counted for each type is decided in CountFor, so the two switches must be changed together.
UIP4VOptions::Requirement UIP4VOptions::RequirementOf(int i) {
  switch (i) {
    case 12: return {30, "/30 Men Wrestlers Required"};
    case 13: return {4, "/4 Couples Required"};
    case 14: return {25, "/25 Wrestlers Required"};
    case 15:
    case 19:
    case 22: return {30, "/30 Wrestlers Required"};
    case 16: return {8, "/8 Tag Teams Required"};
    case 17: return {15, "/15 Ladies Wrestlers Required"};
    case 18: return {8, "/8 Cruiserweights Wrestlers Required"};
    case 20: return {16, "/16 Non-Hardcore Wrestlers Required"};
    case 21: return {16, "/16 Hardcore Wrestlers Required"};
    case 23: return {8, "/8 Ladies Wrestlers Required"};
    default: return {0, ""};
  }
}

// The pairs 3 and 15, 7 and 19, 10 and 22 are listed in both directions, so either one finds the
// other; -1 means no partner.
int32_t UIP4VOptions::Partner(int i) {
  switch (i) {
    case 3: return 15;
    case 7: return 19;
    case 10: return 22;
    case 15: return 3;
    case 19: return 7;
    case 22: return 10;
    default: return -1;
  }
}

int32_t UIP4VOptions::CountFor(int i, const PlayerController& player) {
  if (i == 13 || i == 16) {
    // Angle tag teams are made without a class and count for neither.
    const std::string_view wanted = i == 13 ? "Couples" : "TagTeam";
    int32_t count = 0;
    for (const auto& card : player.GetCardType(CardType::TAG_TEAM))
      if (const auto* team = dynamic_cast<const FlavorBaseCard*>(card.get()); team && team->cardClass == wanted)
        ++count;
    return count;
  }
  // Types without a case of their own, such as 14 and 15, count every wrestler that isn't null.
  // Types 17 and 23 share a count but not a minimum: ten women are enough for 23, which needs 8,
  // but not for 17, which needs 15.
  int32_t count = 0;
  for (const auto& wrestler : player.GetWrestlers()) {
    if (!wrestler) continue;
    switch (i) {
      case 12: count += wrestler->gender ? 1 : 0; break;
      case 17:
      case 23: count += wrestler->gender ? 0 : 1; break;
      // A weight of 205 still counts and 206 does not.
      case 18: count += wrestler->characterWeight < 206 ? 1 : 0; break;
      case 20: count += wrestler->Hardcore() ? 0 : 1; break;
      case 21: count += wrestler->Hardcore() ? 1 : 0; break;
      default: ++count; break;
    }
  }
  return count;
}

void UIP4VOptions::Start() { ShowOptions(); }

void UIP4VOptions::Hide(int32_t type) {
  if (type < 0 || type >= TYPES) return;
  if (platform::GameObject* option = options[static_cast<std::size_t>(type)].Get()) option->SetActive(false);
}

void UIP4VOptions::CopyLastYear(int32_t type, PlayerController& player) {
  platform::GameObject* source = type >= 0 && type < TYPES ? options[static_cast<std::size_t>(type)].Get() : nullptr;
  if (!source) {
    platform::Log("UIP4VOptions: last year's show type {} has no option; no copy", type);
    return;
  }
  platform::GameObject* copy = platform::Instantiate(source, source->Parent());
  copy->SetName("Previous");
  // The copy is filled by child position: the first child holds the picture and the second the
  // title. A missing child or component is skipped.
  if (copy->ChildCount() > 0)
    if (auto* picture = copy->GetChild(0)->GetComponent<platform::UIImage>())
      picture->SetSprite(std::string_view(DataLoader::Instance().ShowIcon(type)));
  if (copy->ChildCount() > 1)
    if (auto* title = copy->GetChild(1)->GetComponent<platform::UILabel>())
      title->SetText("Last Year's " + player.MonthString() + " Show");
  if (auto* button = copy->GetComponent<platform::UIButton>()) {
    platform::Ref<UIP4VOptions> self(this);
    button->onClick.Add([self, type] {
      if (UIP4VOptions* panel = self.Get()) panel->UIShowPreview(type);
    });
  }
  copy->SetAsFirstSibling();
  previous = platform::Ref<platform::GameObject>(copy);
}

void UIP4VOptions::ShowOptions() {
  PlayerController* player = UIController::Player();
  if (!player) {
    platform::Log("UIP4VOptions: no player state; the options stay as built");
    return;
  }
  // Cleared first, so a repeated call can't keep an earlier result; -1 means there is no copy to
  // make or hide.
  lastYear_ = -1;
  if (player->Year() >= 1)
    if (const Month* last = player->GetPreviousMonth()) lastYear_ = last->showTypeID;
  if (lastYear_ >= TYPES) {
    platform::Log("UIP4VOptions: last year's show type {} is not a type; no copy", lastYear_);
    lastYear_ = -1;
  }
  // Must come before the loop below, which may hide the very option that is copied.
  if (lastYear_ >= 0) CopyLastYear(lastYear_, *player);
  const auto hidePrevious = [this](int32_t type) {
    if (lastYear_ == type)
      if (platform::GameObject* copy = previous.Get()) copy->SetActive(false);
  };
  for (int i = 0; i < TYPES; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (platform::UIImage* picture = logo[index].Get())
      picture->SetSprite(std::string_view(DataLoader::Instance().ShowIcon(i)));
    // One match in any of the twelve months is enough, and the search stops there.
    bool scheduled = false;
    for (int32_t m = 0; m < 12 && !scheduled; ++m)
      if (const Month* month = player->GetMonth(m)) scheduled = month->showTypeID == i;
    platform::UIButton* button = buttons[index].Get();
    const Requirement need = RequirementOf(i);
    if (need.minimum > 0 && button) {
      const int32_t count = CountFor(i, *player);
      // Reaching the minimum exactly is enough. Types without a minimum keep the button state they
      // were built with.
      button->SetInteractable(count >= need.minimum);
      if (platform::UILabel* label = required[index].Get())
        label->SetText(std::to_string(count) + std::string(need.label));
    }
    // If 3 or 15 is scheduled, both disappear, along with a copy of either. If neither is, 30
    // wrestlers enable 15 and hide 3, while 29 leave 3 in view beside a disabled 15. Last year's
    // copy stays in that second case.
    if (scheduled) {
      hidePrevious(i);
      Hide(i);
      if (const int32_t partner = Partner(i); partner >= 0) {
        hidePrevious(partner);
        Hide(partner);
      }
    } else if (i >= 15 && Partner(i) >= 0 && button && button->Interactable()) {
      // The bigger variant replaces its base once the roster is large enough.
      Hide(Partner(i));
    }
    // The requirement text shows only while the button is disabled; an option without a button
    // hides it.
    if (platform::UILabel* label = required[index].Get())
      label->GetGameObject()->SetActive(button && !button->Interactable());
  }
}

void UIP4VOptions::UIShowPreview(int32_t id) {
  // The request is stored before the screen opens, so it is already in the session when the
  // preview starts.
  BookingSession::Instance().preview = BookingSession::PreviewRequest{id, 3, true};
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::ShowPreview);
  platform::Destroy(GetGameObject());
}

void UIP4VOptions::OpenUI(const std::string& ui) {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  if (UIController* screens = UIController::Instance()) screens->Open(std::string_view(ui));
  // Comes last because it removes this panel, and it runs even when there is no UIController to
  // open the screen.
  platform::Destroy(GetGameObject());
}

}  // namespace tuvex
