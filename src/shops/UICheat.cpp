/*
 * Redeems typed codes, some settled on the device and the rest by a server request. TryToRedeem
 * normalizes the input and asks MatchSlot, whose result leads to RedeemInternalCheat, to the
 * Redeem routine or to a refusal. Both redeeming paths end in Message, which hands gifts to the
 * popup, and a success is followed by a shop save. Local codes are remembered as flags in the
 * key-value store, while waiting_ keeps a second attempt out during a request. Slot numbers tie
 * together the codes, messages, flags and used marks, so their order must stay the same.
 */
#include "shops/UICheat.h"

#include <algorithm>
#include <cctype>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "online/GameController.h"
#include "online/ServerRequest.h"
#include "platform/anim/Tweens.h"
#include "platform/codecs/Json.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "player/CloudSaveTexts.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// The slot must be below SLOTS, as the array access is not checked.
std::string Flag(std::size_t slot) { return UICheat::FLAG_PREFIX + UICheat::InternalCheats()[slot]; }

// A gift amount as the server writes it: a whole number within the game's limits.
std::optional<int32_t> Amount(const platform::Json::Value& object, std::string_view key) {
  // Zero is a valid amount; text that does not parse, a negative number or one above MAX_GIFT
  // gives no value.
  const auto value = platform::StrictNumber::Parse<int32_t>(platform::Json::Text(object, key));
  if (!value || *value < 0 || *value > UICheat::MAX_GIFT) return std::nullopt;
  return value;
}

}  // namespace

// Built once on first use. For server slots the prefix is cut off the saved key, and Flag puts it
// back, so both sides address the same stored entry. This relies on each of those keys beginning
// with FLAG_PREFIX.
const std::array<std::string, UICheat::SLOTS>& UICheat::InternalCheats() {
  static const std::array<std::string, SLOTS> codes = [] {
    std::array<std::string, SLOTS> list{"QUILLBARK", "PEBBLEHOLSTER", "WINDLEGRAVEN"};
    const auto& flags = CloudSaveTexts::PromoFlagKeys();
    const std::string_view prefix = FLAG_PREFIX;
    for (std::size_t i = 0; i < SERVER_SLOTS && i < flags.size(); ++i) list[BUILT_IN + i] = flags[i].substr(prefix.size());
    return list;
  }();
  return codes;
}

// Indexed by the same slot as InternalCheats, so an entry moved in one list must move in the
// other.
const std::array<std::string, UICheat::SLOTS>& UICheat::InternalCheatMessages() {
  static const std::array<std::string, SLOTS> messages{
      "10% off all Training costs Backstage. Does not expire.",
      "10% off all Match costs when using on Show. Does not expire.",
      "10% off all healing costs in Shop. Does not expire.",
      SLOT_MESSAGE, SLOT_MESSAGE, SLOT_MESSAGE, SLOT_MESSAGE, SLOT_MESSAGE};
  return messages;
}

const std::vector<int32_t>& UICheat::SlotCards() {
  static const std::vector<int32_t> cards{507, 843, 845, 131, 304, 324};
  return cards;
}

std::string UICheat::Normalized(std::string_view input) {
  std::string code(platform::AsciiText::TrimBlanks(input));
  // The character goes in as unsigned because toupper is undefined for negative values other than
  // EOF.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return code;
}

// Has three outcomes: a slot below SLOTS is redeemed locally, SLOTS itself means refused without
// asking the server, and no value means the code is unknown here and the server must decide.
std::optional<std::size_t> UICheat::MatchSlot(std::string_view code) {
  // A slot the server left empty holds "": it must never match, or any empty input would pay.
  if (code.empty()) return SLOTS;
  // The server's listed codes are tried first and normalized like the input, so case and outer
  // blanks do not matter. A match at position 1 returns BUILT_IN + 1.
  const auto& dynamic = DataLoader::Instance().dynamic;
  for (std::size_t i = 0; i < dynamic.size() && i < SERVER_SLOTS; ++i) {
    const std::string listed = Normalized(dynamic[i]);
    if (!listed.empty() && listed == code) return BUILT_IN + i;
  }
  const auto& codes = InternalCheats();
  const auto found = std::find(codes.begin(), codes.end(), code);
  if (found == codes.end()) return std::nullopt;
  const std::size_t slot = static_cast<std::size_t>(found - codes.begin());
  // A server slot's name is only its flag's name; typing it redeems nothing.
  return slot < BUILT_IN ? slot : SLOTS;
}

// No value means the answer cannot be used, which the caller reports as code not found. Only the
// first object of the array is read.
std::optional<UICheat::Gifts> UICheat::ReadRedeem(std::string_view text) {
  const auto parsed = platform::Json::Parse(text);
  if (!parsed || !parsed->is_array() || parsed->empty() || !(*parsed)[0].is_object()) return std::nullopt;
  const platform::Json::Value& first = (*parsed)[0];
  Gifts gifts;
  gifts.redeemed = platform::Json::Text(first, "Redeemed") == "1";
  // Returns before the amounts are read, so an already redeemed answer need not carry valid ones.
  if (gifts.redeemed) return gifts;
  const auto token = Amount(first, "Token");
  const auto cash = Amount(first, "Cash");
  const auto gimmick = Amount(first, "Gimmick");
  // One bad amount rejects the whole answer, whereas a bad card id further down is merely dropped
  // and the other gifts stay.
  if (!token || !cash || !gimmick) {
    platform::LogWarning("UICheat: the server's gifts are not whole amounts within 0 to 1,000,000; code not found");
    return std::nullopt;
  }
  gifts.token = *token;
  gifts.cash = *cash;
  gifts.gimmick = *gimmick;
  const std::string cards = platform::Json::Text(first, "Cards");
  if (cards.empty()) return gifts;
  for (std::string_view part : platform::AsciiText::Split(cards, ',')) {
    const auto id = platform::StrictNumber::Parse<int32_t>(platform::AsciiText::TrimBlanks(part));
    if (id && DataLoader::Instance().GetCard(*id)) {
      gifts.cards.push_back(*id);
    } else {
      platform::LogWarning("UICheat: a gift card the catalogue does not hold was dropped");
    }
  }
  return gifts;
}

void UICheat::OnEnable() {
  Panel::OnEnable();
  ShowUsed();
}

void UICheat::ShowUsed() {
  for (std::size_t i = 0; i < SLOTS; ++i)
    if (platform::GameObject* mark = cheats[i].Get()) mark->SetActive(Store().GetBool(Flag(i), false));
}

// The length limit applies to the raw input, outer blanks included, before any copy is normalized.
void UICheat::TryToRedeem(const std::string& typed) {
  if (waiting_) return platform::Log("UICheat: a code is on its way to the server; the tap is ignored");
  if (typed.size() > INPUT_LIMIT) return Message(NOT_FOUND);
  const std::string code = Normalized(typed);
  if (code.empty()) return Message(NOT_FOUND);
  const auto slot = MatchSlot(code);
  if (!slot) {
    StartRoutine("Redeem", Redeem(this, code));
    return;
  }
  // Must come after the empty check above: SLOTS is a refusal, not an index.
  if (*slot >= SLOTS) return Message(NOT_FOUND);
  RedeemInternalCheat(*slot);
}

void UICheat::RedeemInternalCheat(std::size_t slot) {
  if (slot >= SLOTS) return;
  const std::string flag = Flag(slot);
  if (Store().GetBool(flag, false)) return Message(ALREADY);
  // Set before anything is handed out, so the same code tried again meets the flag and gets the
  // ALREADY answer.
  Store().SetBool(flag, true);
  std::optional<Gifts> gifts;
  // Server slots all give the same cash and cards. Built-in slots leave gifts empty, so the popup
  // receives only their message.
  if (slot >= BUILT_IN) {
    gifts = Gifts{};
    gifts->cash = SLOT_CASH;
    for (const int32_t id : SlotCards()) {
      if (DataLoader::Instance().GetCard(id)) {
        gifts->cards.push_back(id);
      } else {
        platform::LogWarning("UICheat: slot gift card {} is not in the catalogue; dropped", id);
      }
    }
  }
  Message(InternalCheatMessages()[slot], gifts);
  if (InternalCheats()[slot] == MATCH_CODE) {
    // The catalogue is updated before the player's cards, and both run with the flag already
    // stored.
    DataLoader::Instance().UpdateMatchCheats();
    if (PlayerController* player = UIController::Player()) player->UpdateMyCards();
  }
  if (GameController* root = GameController::Controller) root->SaveShop();
  ShowUsed();
}

// The code is taken by value because the coroutine outlives the local string in TryToRedeem.
platform::Routine UICheat::Redeem(UICheat* self, std::string code) {
  self->waiting_ = true;
  self->Spinner(true);
  ServerRequest request = ServerRequest::Post(ServerSite::TUVEX, "redeem.php", {{"email", code}});
  co_await request.AsWait();
  // Cleared on every outcome before the answer is examined, so a failed request does not block the
  // next code.
  self->waiting_ = false;
  self->Spinner(false);
  if (!request.IsUsable()) {
    platform::Log("UICheat: redeem.php gave no usable answer ({}); code not found",
                  request.Error().empty() ? "empty" : request.Error());
    co_return self->Message(NOT_FOUND);
  }
  self->ParseRedeem(request.Text());
}

void UICheat::ParseRedeem(const std::string& text) {
  const auto gifts = ReadRedeem(text);
  if (!gifts) return Message(NOT_FOUND);
  if (gifts->redeemed) return Message(ALREADY);
  Message(REDEEMED, gifts);
  if (GameController* root = GameController::Controller) root->SaveShop();
}

// The gifts must be on the popup before Show is called. Amounts are overwritten even when 0, but
// an empty card list leaves giftCards as it was.
void UICheat::Message(const std::string& text, std::optional<Gifts> gifts) {
  // Every answer ends the attempt: the field is emptied for the next code.
  if (platform::UIInputField* field = input.Get()) field->SetTextWithoutNotify("");
  UIPopUp* popUp = UIPopUp::Current();
  if (!popUp) return UIPopUpSeam::ShowMessage(text);
  if (gifts) {
    popUp->giftCash = gifts->cash;
    popUp->giftToken = gifts->token;
    popUp->giftGimmick = gifts->gimmick;
    if (!gifts->cards.empty()) popUp->giftCards = gifts->cards;
  }
  popUp->Show(text);
}

void UICheat::Spinner(bool on) {
  if (platform::GameObject* holder = bublikContainer.Get()) holder->SetActive(on);
  // Both old animations are stopped first, whether switching on or off, so a restart never runs
  // two on the same ring.
  fill_.Kill();
  turn_.Kill();
  platform::UIImage* ring = bublik.Get();
  if (!on || !ring) return;
  ring->SetFillAmount(1);
  platform::Transform* spin = platform::Transform::Of(ring->GetGameObject());
  spin->SetLocalEulerAngles({0, 0, 0});
  // The callback holds a reference and looks the screen up again, so it does nothing if the screen
  // is gone.
  fill_ = platform::Tweens::FillAmount(ring, 0, SPIN_SECONDS).OnComplete([self = platform::Ref<UICheat>(this)] {
    if (UICheat* screen = self.Get()) screen->Clockwise();
  });
  // Half a turn a second, for as long as the server takes.
  turn_ = platform::Tweens::RotateLocal(spin, platform::Vector3(0, 0, 360), 2 * SPIN_SECONDS,
                                        platform::RotateMode::BEYOND_360)
              .SetEase(platform::Ease::LINEAR)
              .SetLoops(-1, platform::LoopType::RESTART);
}

// Runs at the end of each fill and starts the next one, until waiting_ is cleared or the ring is
// missing.
void UICheat::Clockwise() {
  platform::UIImage* ring = bublik.Get();
  if (!ring || !waiting_) return;
  ring->SetFillClockwise(!ring->FillClockwise());
  // Heads for the opposite end: the first sweep stops at 0, so the next goes to 1, and the one
  // after that back to 0. Comparing with the middle avoids relying on an exact float.
  const float end = ring->FillAmount() < 0.5f ? 1.0f : 0.0f;
  fill_ = platform::Tweens::FillAmount(ring, end, SPIN_SECONDS).OnComplete([self = platform::Ref<UICheat>(this)] {
    if (UICheat* screen = self.Get()) screen->Clockwise();
  });
}

}  // namespace tuvex
