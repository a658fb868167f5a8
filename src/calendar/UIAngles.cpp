/*
 * Runs the screen where the player sets up the month's three angles. Slots are copies of one
 * source; a slot's kind choice arrives in SelectAngle, which swaps its panels at once if the slot
 * is paid or asks for payment first and lets Unlock do it. Apply gathers the complete slots into
 * fcards, and Verify hands these to the player, saves their texts and resets the payments.
 * SetupCard later rebuilds a slot from such a text. Update runs the carousel and decides which
 * slot the labels describe.
 */
#include "calendar/UIAngles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/cards/AchievementType.h"
#include "data/cards/AngleText.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIAnglesSeam.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/ScreenRegistry.h"
#include "shell/SoundController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"

namespace tuvex {
namespace {

using platform::GameObject;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Without a player this answers false, so the ids of the first set are used.
bool IsSecondFed() {
  const PlayerController* player = UIController::Player();
  return player && !player->SecondFedKey().empty();
}

std::string WrestlerName(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found && *found ? (*found)->Name() : std::to_string(id);
}

// Null for an id the catalogue lacks; Side relies on this to refuse a saved text.
std::shared_ptr<BaseCard> CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found && *found ? std::static_pointer_cast<BaseCard>(*found) : nullptr;
}

// The ids of one side of a saved angle; none when a piece is not a catalogue wrestler.
std::optional<std::vector<int32_t>> Side(const std::string& text) {
  // "12,34" gives {12, 34} if both are in the catalogue. An empty piece refuses the whole side, so
  // "12," fails as well: the loop runs once more at the end of the text and finds nothing there.
  std::vector<int32_t> ids;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string piece = text.substr(start, end - start);
    char* stop = nullptr;
    const long id = std::strtol(piece.c_str(), &stop, 10);
    // The range is tested before the cast, since a number too large for 32 bits could otherwise
    // turn into some other wrestler's id.
    if (piece.empty() || *stop != '\0' || id <= 0 || id > std::numeric_limits<int32_t>::max() ||
        !CatalogueWrestler(static_cast<int32_t>(id)))
      return std::nullopt;
    ids.push_back(static_cast<int32_t>(id));
    start = end + 1;
  }
  if (ids.empty() || ids.size() > 2) return std::nullopt;
  return ids;
}

}  // namespace

// The seam lets other code empty the slots without knowing this class; if the screen does not
// exist, the call does nothing.
void UIAngles::Register(ScreenRegistry& screens) {
  // The slots draw their wrestlers' portraits.
  CardArt::Register();
  screens.Register(ScreenType::Angles, [](GameObject* parent) { return UIAngles::Build(parent); });
  UIAnglesSeam::clean.Register([] {
    if (UIAngles* angles = Instance()) angles->Clean();
  });
}

UIAngles* UIAngles::Instance() {
  UIController* screens = UIController::Instance();
  Panel* screen = screens ? screens->GetScreen(ScreenType::Angles) : nullptr;
  return screen ? screen->GetComponent<UIAngles>() : nullptr;
}

// The two sets take neighbouring ids, 100000 to 100002 and 100003 to 100005. SetupCard gets the
// slot back with % 3: 100004 is slot 1 of the second set.
int32_t UIAngles::AngleId(int32_t slot) { return 100000 + slot + (IsSecondFed() ? 3 : 0); }

// Compares addresses, so a slot that has been replaced or belongs elsewhere gives -1.
int32_t UIAngles::IndexOf(const Angle& slot) const {
  for (int32_t i = 0; i < SLOTS; ++i)
    if (viewCards[static_cast<std::size_t>(i)].Get() == &slot) return i;
  return -1;
}

std::string UIAngles::MonthYear() const {
  const PlayerController* player = UIController::Player();
  return player ? player->MonthString() + " " + player->YearString() : std::string();
}

// ---- making and restoring slots ----

void UIAngles::MakeSlot(int32_t slot) {
  Angle* source = viewCard.Get();
  platform::RectTransform* holder = container.Get();
  // The slot's entry then stays null, which the code reading viewCards has to allow for.
  if (!source || !holder) return;
  GameObject* copy = platform::Instantiate(source->GetGameObject(), holder->GetGameObject());
  copy->SetName("Angle" + std::to_string(slot + 1));
  copy->SetActive(true);
  // Slot 2 at the content's centre, the others a spacing to either side.
  platform::RectTransform* place = platform::RectTransform::Of(copy);
  place->SetAnchorMin({0.5f, 0.5f});
  place->SetAnchorMax({0.5f, 0.5f});
  place->SetAnchoredPosition({SLOT_SPACING * static_cast<float>(slot - 1), 0});
  Angle* angle = copy->GetComponent<Angle>();
  // The handler holds a reference it checks on use, so a slot that outlasts the screen raises its
  // event to nobody.
  platform::Ref<UIAngles> self(this);
  angle->OnPress = [self](Angle& raised, GameObject* r1, GameObject* r2, GameObject* enable, CardType kind) {
    if (UIAngles* s = self.Get()) s->SelectAngle(raised, r1, r2, enable, kind);
  };
  viewCards[static_cast<std::size_t>(slot)] = angle;
}

// Slots that still exist are kept with their picks; only missing ones are made. A paid slot gets
// its saved angle back whatever its kind, while an unpaid one has to wait for Unlock.
void UIAngles::Init() {
  slot2Paid = Store().GetBool("slot2Paid", false);
  slot3Paid = Store().GetBool("slot3Paid", false);
  for (int32_t i = 0; i < SLOTS; ++i) {
    if (viewCards[static_cast<std::size_t>(i)].Get()) continue;
    MakeSlot(i);
    if (IsPaid(i)) SetupCard(AngleId(i), CardType::ALL);
  }
  if (PlayerController* player = UIController::Player()) {
    const bool second = IsSecondFed();
    // Ids are collected first because removing cards while walking the player's list would disturb
    // the walk. The old angle cards must go: Verify skips AddCard for an id already owned, so a
    // card left here would block the new one.
    std::vector<int32_t> gone;
    for (const auto& card : player->MyCards())
      if (card && (second ? card->IsAngleSecond() : card->IsAngleFirst())) gone.push_back(card->id);
    for (int32_t i = 0; i < SLOTS; ++i) gone.push_back(AngleId(i));
    for (int32_t id : gone) player->RemoveCard(id);
  }
  price = UNLOCK_PRICE;
  if (platform::UIScrollView* view = scroll.Get()) view->SetHorizontalNormalizedPosition(0);
}

// Rebuilds a slot from its saved text, with ALL accepting either kind. The checks come before the
// first change, so a text that fails them leaves the slot as it was.
void UIAngles::SetupCard(int32_t id, CardType selectedType) {
  const std::string key = "Angle" + std::to_string(id);
  const std::string text = Store().GetString(key, "");
  if (text.empty()) return;
  const auto fields = AngleText::Read(text);
  const auto sideA = fields ? Side(fields->cardA) : std::nullopt;
  const auto sideB = fields ? Side(fields->cardB) : std::nullopt;
  if (!fields || !sideA || !sideB) {
    platform::Log("UIAngles.SetupCard: the saved text of {} cannot be restored; the slot stays empty, the text is kept",
                  key);
    return;
  }
  // If the player has just unlocked the slot as a feud and the saved angle is a tag team, the slot
  // stays empty for new picks.
  if (selectedType != CardType::ALL && selectedType != fields->type) return;
  const int32_t index = (id - 100000) % 3;
  Angle* slot = viewCards[static_cast<std::size_t>(index)].Get();
  if (!slot) return;
  // Must precede the kind selection below: with a handler in place, choosing the kind would be
  // reported to SelectAngle as if the player had tapped.
  slot->OnPress = nullptr;
  const bool tag = fields->type == CardType::TAG_TEAM;
  tag ? slot->SelectT() : slot->SelectB();
  platform::Destroy(slot->selection.Get());
  // The other kind's panel goes and its reference is cleared at once, because IsFeud judges the
  // kind by whether the feud panel's reference is set.
  platform::Ref<GameObject>& gone = tag ? slot->feuds : slot->tags;
  platform::Destroy(gone.Get());
  gone = nullptr;
  if (GameObject* shown = (tag ? slot->tags : slot->feuds).Get()) shown->SetActive(true);
  // SetWrestler fills the head chosen last, so the index has to be set before each wrestler.
  const auto put = [slot](int32_t head, int32_t wrestler) {
    slot->SetIndex(head);
    slot->SetWrestler(CatalogueWrestler(wrestler));
  };
  // Both first heads come before the partners, as the second row is locked until they are filled.
  // Sides "12,34" and "56,78" put 12, 56, 34 and 78 into heads 0 to 3.
  put(0, sideA->front());
  put(1, sideB->front());
  if (sideA->size() > 1) put(2, (*sideA)[1]);
  if (sideB->size() > 1) put(3, (*sideB)[1]);
}

// Drops only the slots on screen; saved texts and payments stay, and the next Init makes new
// slots.
void UIAngles::Clean() {
  for (auto& slot : viewCards) {
    if (Angle* angle = slot.Get()) platform::Destroy(angle->GetGameObject());
    slot = nullptr;
  }
}

// The fresh slots are left empty and saved angles are not restored into them. Resetting
// currentIndex makes the next Update write the labels again.
void UIAngles::Clear() {
  Clean();
  for (int32_t i = 0; i < SLOTS; ++i) MakeSlot(i);
  currentIndex = -1;
}

void UIAngles::TryToClear() {
  Confirm(UIController::Instance() ? UIController::Instance()->verifyTextFast : "",
          "Are you sure you want to clear these Angles?", &UIAngles::Clear);
}

void UIAngles::Confirm(const std::string& templateName, const std::string& question, void (UIAngles::*action)()) {
  TextSizeScaler* dialog = templateName.empty() ? nullptr : TextSizeScaler::Copy(templateName, GetGameObject(), question);
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  // Without a dialog the action is not run, so nothing is cleared or applied unasked.
  if (!yes) {
    platform::LogWarning("UIAngles: no confirmation dialog for \"{}\"", question);
    return;
  }
  platform::Ref<UIAngles> self(this);
  yes->onClick.Add([self, action] {
    if (UIAngles* s = self.Get()) (s->*action)();
  });
}

// ---- the kind choice and the unlocks ----

void UIAngles::SelectAngle(Angle& raised, GameObject* remove1, GameObject* remove2, GameObject* enable,
                           CardType cardType) {
  // The slot is found from the one that raised the event and not from the centred index, so the
  // payment concerns the slot that was tapped even if the carousel has moved.
  const int32_t slot = IndexOf(raised);
  if (slot < 0) {
    platform::Log("UIAngles.SelectAngle: the slot is not one of this screen's; nothing changes");
    return;
  }
  if (IsPaid(slot)) {
    platform::Destroy(remove1);
    platform::Destroy(remove2);
    if (enable) enable->SetActive(true);
    return;
  }
  UIController* screens = UIController::Instance();
  // Integer division shows whole thousands, so 2500 would read "$ 2k"; the price should stay a
  // multiple of 1000.
  const std::string question = "Are you sure you want to unlock this Angle card for\n<color=#FF606C>$ " +
                               std::to_string(price / 1000) + "k</color>?\n\nThis applies to only " + MonthYear() +
                               ".";
  TextSizeScaler* dialog = screens ? TextSizeScaler::Copy(screens->verifyText, GetGameObject(), question) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIAngles.SelectAngle: no confirmation dialog; slot {} stays locked", slot + 1);
    return;
  }
  platform::Ref<UIAngles> self(this);
  // The panels are held as references because the answer may come after they are gone.
  platform::Ref<GameObject> r1(remove1), r2(remove2), on(enable);
  platform::Ref<TextSizeScaler> box(dialog);
  yes->onClick.Add([self, slot, r1, r2, on, cardType, box] {
    UIAngles* s = self.Get();
    if (!s) return;
    // Short of cash: the dialog goes and the not-enough-cash message takes its place.
    PlayerController* player = UIController::Player();
    // Only closes the dialog; the refusal itself happens in Unlock, which tests the cash again.
    if (player && !s->IsPaid(slot) && player->Cash() < s->price)
      if (TextSizeScaler* d = box.Get()) platform::Destroy(d->GetGameObject());
    s->Unlock(slot, r1, r2, on, cardType);
  });
}

void UIAngles::Unlock(int32_t slot, platform::Ref<GameObject> remove1, platform::Ref<GameObject> remove2,
                      platform::Ref<GameObject> enable, CardType cardType) {
  // Cash is tested and taken before anything changes on screen, so a refused purchase leaves the
  // slot as it was.
  PlayerController* player = UIController::Player();
  if (!player) return;
  // A yes answered twice finds the slot paid and charges nothing more.
  if (!IsPaid(slot)) {
    if (player->Cash() < price) {
      if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
      return;
    }
    player->AddCash(-price);
  }
  platform::Destroy(remove1.Get());
  platform::Destroy(remove2.Get());
  if (GameObject* shown = enable.Get()) shown->SetActive(true);
  (slot == 1 ? slot2Paid : slot3Paid) = true;
  // Stored at once, so that a player who leaves before applying does not pay again; Verify clears
  // it.
  Store().SetBool(slot == 1 ? "slot2Paid" : "slot3Paid", true);
  SetupCard(AngleId(slot), cardType);
  if (platform::UILabel* label = priceLabel.Get()) label->SetText(FREE);
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
}

// ---- applying ----

bool UIAngles::IsComplete(const Angle& slot) {
  // Partners come in pairs: heads {5, 7, 0, 0} and {5, 7, 9, 3} are complete, {5, 7, 9, 0} is not.
  const auto& c = slot.Cards();
  return slot.IsKindChosen() && c[0] != 0 && c[1] != 0 && ((c[2] != 0) == (c[3] != 0));
}

// Expects a slot that passed IsComplete, which is why looking at head 2 alone tells a single feud
// from one with partners.
std::shared_ptr<FlavorBaseCard> UIAngles::MakeCard(const Angle& slot, int32_t id) {
  const auto& c = slot.Cards();
  AngleText::Fields fields;
  fields.type = slot.IsFeud() ? CardType::BLOOD_FEUD : CardType::TAG_TEAM;
  fields.regVersion = slot.RegVersion();
  fields.cardA = std::to_string(c[0]);
  fields.cardB = std::to_string(c[1]);
  if (fields.type == CardType::TAG_TEAM) {
    fields.name = WrestlerName(c[0]) + " & " + WrestlerName(c[1]);
  } else if (c[2] == 0) {
    fields.name = WrestlerName(c[0]) + " vs " + WrestlerName(c[1]);
  } else {
    fields.name = WrestlerName(c[0]) + " & " + WrestlerName(c[2]) + "\nvs\n" + WrestlerName(c[1]) + " & " +
                  WrestlerName(c[3]);
    // Heads 12, 56, 34 and 78 give sides "12,34" and "56,78", the form that Side reads back.
    fields.cardA += "," + std::to_string(c[2]);
    fields.cardB += "," + std::to_string(c[3]);
  }
  // The card is made from the written text, so it goes through the same format that is saved and
  // restored; a text that yields no card gives null.
  auto card = AngleText::Card(id, AngleText::Write(fields));
  return card ? std::make_shared<FlavorBaseCard>(*card) : nullptr;
}

void UIAngles::Apply() {
  // A question answered with no leaves its cards in fcards, so each attempt starts from an empty
  // list.
  fcards.clear();
  bool incomplete = false;
  for (int32_t i = 0; i < SLOTS; ++i) {
    const Angle* slot = viewCards[static_cast<std::size_t>(i)].Get();
    if (!slot || !IsComplete(*slot)) {
      incomplete = true;
      continue;
    }
    if (auto card = MakeCard(*slot, AngleId(i))) fcards.push_back(card);
  }
  // With every slot complete there is nothing to warn about, and the angles are applied without a
  // question.
  if (!incomplete) return Verify();
  const std::string warning = "\n\nWarning: Incomplete Angle cards will not be applied.";
  const std::string question = fcards.empty()
                                   ? "You have not selected any Angles for " + MonthYear() + ".\n\nProceed?" + warning
                                   : "Apply these Angles for " + MonthYear() + "?" + warning;
  Confirm(UIController::Instance() ? UIController::Instance()->verifyTextFast : "", question, &UIAngles::Verify);
}

void UIAngles::Verify() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  if (!fcards.empty()) {
    if (GameController* root = GameController::Controller) root->UpdatePromo("PromoAngles");
    player->CheckProgressAchievement(AchievementType::TutorialAngle);
  }
  for (const auto& card : fcards) {
    if (!player->IsOwned(card->id)) player->AddCard(card, false);
    // The card's id is the slot's AngleId, so this is the key under which SetupCard looks for the
    // text.
    Store().SetString("Angle" + std::to_string(card->id), AngleText::Write(*card));
  }
  Clean();
  fcards.clear();
  Store().SetBool(player->SecondFedKey() + "IsAngle", true);
  // A payment covers one month's angles, so both flags are dropped in the store and in memory
  // together.
  Store().SetBool("slot2Paid", false);
  Store().SetBool("slot3Paid", false);
  slot2Paid = slot3Paid = false;
  player->SaveMyAchievements();
  player->SaveMyCards();
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound();
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::MainCalendar);
}

// ---- labels and the carousel ----

void UIAngles::OnEnable() {
  // No slot counts as shown yet, so the next Update fills in the page and price labels.
  currentIndex = -1;
  // One complete slot is enough for "Apply!".
  bool complete = false;
  for (const auto& slot : viewCards)
    if (const Angle* angle = slot.Get(); angle && IsComplete(*angle)) complete = true;
  if (platform::UILabel* label = buyLabel.Get()) label->SetText(complete ? "Apply!" : "Proceed!");
}

// Update switches inertia off when the carousel is slow or past its ends, so each new drag has to
// switch it on again.
void UIAngles::IsScrolling(bool scrolling) {
  isScrolling = scrolling;
  if (scrolling)
    if (platform::UIScrollView* view = scroll.Get()) view->SetInertia(true);
}

void UIAngles::ShowCurrentCard() {
  if (selectedIndex < 0 || selectedIndex >= SLOTS) return;
  // Called on every Update, so it returns early unless a different slot has reached the centre.
  if (!viewCards[static_cast<std::size_t>(selectedIndex)].Get() || selectedIndex == currentIndex) return;
  currentIndex = selectedIndex;
  if (platform::UILabel* label = page.Get()) label->SetText(std::to_string(selectedIndex + 1) + "/3");
  if (platform::UILabel* label = priceLabel.Get())
    label->SetText(IsPaid(selectedIndex) ? std::string(FREE) : "$ " + std::to_string(price / 1000) + "k");
}

void UIAngles::Update() {
  platform::RectTransform* holder = container.Get();
  platform::UIScrollView* view = scroll.Get();
  if (!holder || !view) return;
  std::vector<Angle*> slots;
  for (const auto& slot : viewCards)
    if (Angle* angle = slot.Get()) slots.push_back(angle);
  if (slots.empty()) return;
  const platform::Vector2 at = holder->AnchoredPosition();
  // Beyond the first or last slot the glide is cut, so the carousel does not coast into empty
  // space.
  if ((at.x >= slots.front()->LocalX() || at.x <= slots.back()->LocalX()) && !isScrolling) view->SetInertia(false);
  float nearest = std::numeric_limits<float>::max();
  Angle* centred = nullptr;
  for (Angle* slot : slots) {
    platform::Transform* t = platform::Transform::Of(slot->GetGameObject());
    const platform::Vector3 local = t->LocalPosition();
    // A slot's distance from the centre is its own position plus the container's: a slot at 800 is
    // centred when the container stands at -800.
    const float dx = at.x + local.x, dy = at.y + local.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance < nearest) {
      nearest = distance;
      centred = slot;
    }
    // A canvas unit is a hundredth of a world unit, as on the collection's carousel.
    t->SetEulerAngles({0, std::clamp(dx / UNITS_PER_WORLD, -TILT_LIMIT, TILT_LIMIT), 0});
    // A tilt to the negative side can read back as a large angle: -10 comes as 350, which this
    // turns into 10, so both sides shrink alike.
    float y = t->LocalEulerAngles().y;
    if (y > TILT_LIMIT) y = 360 - y;
    const float scale = 1 - SHRINK_PER_DEGREE * std::abs(y);
    t->SetLocalScale({scale, scale, scale});
  }
  selectedIndex = IndexOf(*centred);
  ShowCurrentCard();
  const float speed = std::abs(view->Velocity().x);
  if (speed < SNAP_SPEED && !isScrolling) view->SetInertia(false);
  // While a finger drags or the glide is still fast, the container is left to the scroll view; the
  // snap below would fight it.
  if (speed > SNAP_SPEED || isScrolling) return;
  // Smoothstep on ten times the frame time: at 60 frames a second t is about 0.167 and s about
  // 0.074, so each frame covers some 7% of the remaining way. A frame of 0.1 s or longer lands on
  // the slot directly.
  const float t = std::clamp(static_cast<float>(platform::DeltaTime()) * 10, 0.0f, 1.0f);
  const float s = 3 * t * t - 2 * t * t * t;
  containerVector.x = at.x * (1 - s) + centred->LocalX() * s;
  holder->SetAnchoredPosition({containerVector.x, containerVector.y});
}

}  // namespace tuvex
