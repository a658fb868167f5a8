/*
 * Fills the back of a wrestler card and handles its buttons and sliders. UpdateBackInfo stores the
 * wrestler and runs the Show methods in a fixed order, since later ones read or overwrite what
 * earlier ones set; the click handlers then work on that stored wrestler. Prices and limits are
 * shown here, but changes of alignment, status and rank go through UICards, which is told the card
 * and this back before it is called. Turning a wrestler hardcore is the purchase carried out here,
 * after a confirmation.
 */
#include "cards/CardViewBackWrestler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cards/UICards.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/CardHandOver.h"
#include "data/session/TutorialState.h"
#include "data/util/Helper.h"
#include "online/GameController.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/format/Culture.h"
#include "platform/format/Format.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// The helpers pass over a null reference, so a back that lacks some widgets still fills the
// others.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

template <typename T>
void SetShown(const platform::Ref<T>& widget, bool shown) {
  if (T* w = widget.Get()) w->GetGameObject()->SetActive(shown);
}

void SetText(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.Get()) l->SetText(text);
}

bool OnShop() {
  const UIController* screens = UIController::Instance();
  const Panel* current = screens ? screens->Current() : nullptr;
  return current && current->screenType == ScreenType::Shop;
}

bool OnFactions() {
  const UIController* screens = UIController::Instance();
  return screens && screens->IsCurrentFactions();
}

// The colours of the running Look come first and the seven built-in steps are the fallback. An
// index outside both, such as -1, gives white, so a slider value can be passed without a check.
platform::Color AlignColor(int align) {
  const Look* look = Look::Instance();
  if (look && align >= 0 && align < static_cast<int>(look->schemeAlign.size()))
    return look->schemeAlign[static_cast<std::size_t>(align)];
  return align >= 0 && align < 7 ? Look::ALIGN_STEPS[static_cast<std::size_t>(align)] : platform::Color::White();
}

// Reads "3,,12,x" as 3 and 12: empty entries and entries that are not whole numbers are dropped.
// An empty list gives an empty result.
std::vector<int32_t> Numbers(const std::string& commaList) {
  std::vector<int32_t> out;
  std::size_t from = 0;
  // The comparison includes the size so that the last entry is read too. For "3,12" the second
  // entry ends at 4, the next start becomes 5, and the loop stops.
  while (from <= commaList.size()) {
    const std::size_t comma = std::min(commaList.find(',', from), commaList.size());
    const std::string entry = commaList.substr(from, comma - from);
    char* end = nullptr;
    const long value = std::strtol(entry.c_str(), &end, 10);
    // The end pointer must have reached the terminator, so "12b" is dropped and not read as 12.
    if (!entry.empty() && end && *end == '\0') out.push_back(static_cast<int32_t>(value));
    from = comma + 1;
  }
  return out;
}

// Compares whole entries, so "12" is not found in "112,3" as a plain substring search would have
// it. An empty value matches an empty list, which is why callers test for empty text first.
bool ListHas(const std::string& commaList, const std::string& value) {
  std::size_t from = 0;
  while (from <= commaList.size()) {
    const std::size_t comma = std::min(commaList.find(',', from), commaList.size());
    if (commaList.substr(from, comma - from) == value) return true;
    from = comma + 1;
  }
  return false;
}

}  // namespace

// ---- texts ----

std::string CardViewBackWrestler::WinPercent(float fraction) {
  // Three decimals, without the leading zero below 1: 0.625 becomes ".625", while 1 stays "1.000".
  // The front character is tested as well because 0.9996 rounds to "1.000", which must keep its
  // first digit.
  std::string text = platform::Format::Number(static_cast<double>(fraction), "N3", platform::Culture::EnUs());
  if (fraction < 1 && !text.empty() && text.front() == '0') text.erase(0, 1);
  return "Win%   " + text;
}

std::string CardViewBackWrestler::WeightClass(int32_t pounds) {
  // The cruiserweight limit itself still counts as cruiserweight. Above it, 244 pounds is "Light
  // Heavy" and 245 is "Heavyweight".
  if (pounds <= WrestlerBaseCard::CRUISERWEIGHT_LIMIT) return "Cruiserweight";
  return pounds < 245 ? "Light Heavy" : "Heavyweight";
}

std::pair<std::string, std::string> CardViewBackWrestler::HeightAndWeight(const WrestlerBaseCard& card) {
  // Tested first, so a local wrestler shows "Unknown" whatever its id or stored measurements.
  if (card.characterNumber == 7 || card.IsLocal()) return {"Unknown", "Unknown"};
  if (card.id == 749) return {"10' 0\" <size=24>(while levitating)", "0 lbs <size=24>(while levitating)"};
  if (card.id == 752) return {"Unknowable", "Immeasurable"};
  return {card.characterHeight, std::to_string(card.characterWeight) + " lbs"};
}

// Turns a name such as "Main_Eventer" into "Main Eventer" for display.
std::string CardViewBackWrestler::Spoken(std::string_view enumName) {
  std::string text(enumName);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// Five thousand for each step away from the current alignment, except that returning to the base
// is free. With current 5 and base 2, value 3 costs $ 10k, value 2 is free and value 5 shows
// nothing.
std::string CardViewBackWrestler::AlignPrice(int value, int current, int base) {
  if (value == current) return "";
  if (value == base) return "Cost: <color=#60FFA9>Free</color>";
  return "Cost: <color=#FF606C>$ " + std::to_string(5 * std::abs(current - value)) + "k</color>";
}

// Unlike alignment there is no free way back to the base: moving from 3 to 5, or from 5 to 3,
// shows $ 10k.
std::string CardViewBackWrestler::StatusPrice(int value, int current) {
  const int steps = std::abs(current - value);
  return steps == 0 ? "" : "Cost: <color=#FF606C>$ " + std::to_string(5 * steps) + "k</color>";
}

// Corrects a value by one step. With highest 4, value 5 becomes 4. The lower end is 1, or the base
// if that is smaller: with base 3, value 0 becomes 1, while with base 0 it may stay.
int CardViewBackWrestler::ClampStatus(int value, int base, int highest) {
  if (value > highest) return value - 1;
  if (value < std::min(base, 1)) return value + 1;
  return value;
}

// One number range covers two lists: 1 up to the catalogue size names catalogue factions, and
// higher numbers name the player's stables. With 10 catalogue factions, entry 12 is stable 2,
// shown as "Team 2" if it has no name. Entries of 0 or less, or past the last stable, give "None".
std::string CardViewBackWrestler::FactionName(int32_t entry) {
  const auto& catalogue = DataLoader::Instance().factions;
  const int32_t count = static_cast<int32_t>(catalogue.size());
  if (entry > count) {
    const PlayerController* player = UIController::Player();
    const int32_t stable = entry - count;
    if (player && stable >= 1 && stable <= player->StablesCount()) {
      const std::string& name = player->Stables()[static_cast<std::size_t>(stable - 1)].name;
      return name.empty() ? "Team " + std::to_string(stable) : name;
    }
    return "None";
  }
  if (entry >= 1) return catalogue[static_cast<std::size_t>(entry - 1)].name;
  return "None";
}

// ---- lifecycle ----

void CardViewBackWrestler::Awake() {
  // The handlers capture this reference and not the raw pointer, and do nothing if it gives null
  // when the event arrives.
  platform::Ref<CardViewBackWrestler> self(this);
  auto on = [self](const platform::Ref<platform::UIButton>& button, void (CardViewBackWrestler::*act)()) {
    if (platform::UIButton* b = button.Get())
      b->onClick.Add([self, act] {
        if (CardViewBackWrestler* s = self.Get()) (s->*act)();
      });
  };
  on(factionArrow, &CardViewBackWrestler::SlideFactions);
  on(teamArrow, &CardViewBackWrestler::SlideTagTeams);
  on(wlButton, &CardViewBackWrestler::OpenResults);
  on(statusButton, &CardViewBackWrestler::BuyWrestlerUpgrade);
  on(statsButton, &CardViewBackWrestler::OpenStats);
  on(factionButton, &CardViewBackWrestler::SelectFaction);
  on(hardcoreSwitchButton, &CardViewBackWrestler::SwitchHardcore);
  // These two buttons are stored as plain objects, so their button component has to be looked up;
  // a missing object gives an empty reference, which the binding skips.
  const auto buttonOf = [](const platform::Ref<platform::GameObject>& object) {
    return platform::Ref<platform::UIButton>(object.Get() ? object->GetComponent<platform::UIButton>() : nullptr);
  };
  on(buttonOf(trainButton), &CardViewBackWrestler::SelectTrain);
  on(buttonOf(hardcoreButton), &CardViewBackWrestler::TryToChange);
  // The value sent with the event is ignored and the handler reads the slider itself, because
  // ShowOwnedControls calls the same handler without an event.
  if (platform::UISlider* slider = alignSlider.Get())
    slider->onValueChanged.Add([self](float) {
      if (CardViewBackWrestler* s = self.Get()) s->OnValueChanged(s->alignSlider.Get());
    });
  if (platform::UISlider* slider = statusSlider.Get())
    slider->onValueChanged.Add([self](float) {
      if (CardViewBackWrestler* s = self.Get()) s->OnStatusChanged(s->statusSlider.Get());
    });
  if (platform::UIButton* b = alignButton.Get())
    b->onClick.Add([self] {
      if (CardViewBackWrestler* s = self.Get()) s->ChangeWrestlerAlign(s->alignSlider.Get());
    });
  if (platform::UIButton* b = statusChangeButton.Get())
    b->onClick.Add([self] {
      if (CardViewBackWrestler* s = self.Get()) s->BuyWrestlerStatus(s->statusSlider.Get());
    });
  if (platform::UIButton* b = turnButton.Get())
    b->onClick.Add([self] {
      if (CardViewBackWrestler* s = self.Get()) {
        SetShown(s->data, false);
        SetShown(s->status, true);
      }
    });
}

void CardViewBackWrestler::OnDestroy() {
  // The fades started by ShowOwnedControls loop without end, so they have to be ended here. The
  // casts give the picture and the labels one common type for the list.
  mySequence.Kill();
  for (platform::Graphic* g : {static_cast<platform::Graphic*>(back.Get()), static_cast<platform::Graphic*>(venueBonus.Get()),
                               static_cast<platform::Graphic*>(statusData.Get()), static_cast<platform::Graphic*>(upgradeData.Get())})
    if (g) platform::Tweens::KillByTarget(g);
  CardViewBack::OnDestroy();
}

// ---- filling ----

void CardViewBackWrestler::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  auto shown = std::dynamic_pointer_cast<WrestlerBaseCard>(card);
  if (!shown) return;
  // ListFactions appends to these lists, so without the clearing a second fill would still list
  // the teams and factions of the previous wrestler.
  teams.clear();
  types.clear();
  factions.clear();
  wrestler = shown;
  const PlayerController* player = UIController::Player();
  const bool owned = player && player->IsOwned(wrestler->id);
  const bool allMaxed = owned && wrestler->CurrentSkill() >= wrestler->MaxSkill() &&
                        wrestler->CurrentMic() >= wrestler->MaxMic() && wrestler->CurrentPop() >= wrestler->MaxPop();
  // The set holds the wrestlers whose hardcore is switched off; an id that is absent means
  // switched on.
  const bool switchedOff = player && player->HardcoreSwitch().count(wrestler->id) != 0;
  SetShown(hardcore, wrestler->hardcore);
  SetShown(hardcoreCheck, !switchedOff);
  if (platform::UIImage* icon = hardcore.Get()) icon->SetColor(platform::Color(1, 1, 1, switchedOff ? 0.5f : 1));
  // The check's parent is shown or hidden separately from the check, so the switch appears just
  // for an owned hardcore wrestler, whether it is on or off.
  if (platform::GameObject* check = hardcoreCheck.Get())
    if (auto* holder = platform::Transform::Of(check)->ParentTransform())
      holder->GetGameObject()->SetActive(wrestler->hardcore && owned);
  // Has to run before ShowStatusLine, which aligns its text by whether the status button is
  // active.
  ShowButtons(owned, allMaxed);
  if (platform::UIImage* picture = back.Get()) {
    picture->SetSprite(CardArt::Picture(wrestler->SelectedImage(), *wrestler));
    // Card 32 is mirrored by a negative x scale. The other cards set the scale back to 1, so the
    // mirroring does not stay on a reused back.
    platform::Transform::Of(picture->GetGameObject())
        ->SetLocalScale(wrestler->id == 32 ? platform::Vector3{-1, 1, 1} : platform::Vector3{1, 1, 1});
  }
  ShowBonusIcons();
  SetText(styleData, wrestler->WrestlerType());
  float fraction = 0;
  // The call also writes the win fraction into its argument, so it has to come before the
  // percentage line.
  SetText(wlData, wrestler->GetWinLossString(fraction));
  SetText(percentage, WinPercent(fraction));
  ShowStats(owned);
  ShowStatusLine(owned);
  ShowProfile();
  ListFactions();
  ShowOwnedControls(owned);
  // Comes last because it overwrites numbers and colours that ShowStats has written.
  PreviewMaxima();
}

void CardViewBackWrestler::ShowButtons(bool owned, bool allMaxed) {
  const UIController* screens = UIController::Instance();
  const bool shop = OnShop();
  const bool tutorial = TutorialState::IsRunning();
  const bool local = wrestler->IsLocal();
  // The button serves three uses, matching BuyWrestlerUpgrade: raising the status, moving up once
  // the stats are full, and treating an injury. A wrestler with none of these open gets no button
  // here.
  SetShown(statusButton, owned && !shop && !local &&
                             (wrestler->characterStatus != wrestler->maxCharacterStatus || allMaxed || wrestler->injured));
  if (platform::UIButton* turn = turnButton.Get()) turn->SetInteractable(owned && !shop);
  SetShown(trainButton, owned && !allMaxed && !(screens && screens->IsPreviousShop()) && !shop &&
                            !(screens && screens->IsCurrentBackstage()) && !tutorial && !local &&
                            !(screens && screens->IsPreviousChampSelect()) && !OnFactions());
  SetShown(hardcoreButton, owned && !wrestler->hardcore && !shop && !tutorial);
  SetShown(wlButton, owned && !shop && !tutorial);
}

void CardViewBackWrestler::ShowBonusIcons() {
  const DataLoader& loader = DataLoader::Instance();
  if (platform::UIImage* icon = venueBonus.Get()) {
    // Switched off first, so a wrestler without a matching venue does not keep the icon of an
    // earlier one. The first match ends the search.
    icon->SetEnabled(false);
    for (const auto& [id, venue] : loader.venues) {
      if (!venue || venue->focus.empty() || !ListHas(wrestler->faction, venue->focus)) continue;
      icon->SetEnabled(true);
      icon->SetSprite(CardArt::Picture(venue->HeadshotImage(), *venue));
      break;
    }
  }
  if (platform::UIImage* icon = weaponBonus.Get()) {
    icon->SetEnabled(false);
    for (const auto& [id, xfactor] : loader.xfactors) {
      // The search runs the other way round from the venues: here the item lists the wrestlers it
      // suits, by their string id.
      if (!xfactor || xfactor->wrestlers.empty() || !ListHas(xfactor->wrestlers, wrestler->stringID)) continue;
      icon->SetEnabled(true);
      icon->SetSprite(CardArt::Picture(xfactor->HeadshotImage(), *xfactor));
      break;
    }
  }
}

void CardViewBackWrestler::ShowStats(bool owned) {
  const WrestlerBaseCard& w = *wrestler;
  // An owned wrestler shows its present values, another one the values printed on its card; the
  // maxima below follow the same rule.
  SetText(statSkill, std::to_string(owned ? w.CurrentSkill() : w.stats.SkillBase));
  SetText(statMic, std::to_string(owned ? w.CurrentMic() : w.stats.MicBase));
  SetText(statPop, std::to_string(owned ? w.CurrentPop() : w.stats.PopBase));
  SetText(statPush, std::to_string(owned ? w.Push() : w.stats.Push));
  SetText(total, std::to_string(owned ? w.TotalDraw() : w.TotalBaseDraw()));
  SetText(maxSkill, std::to_string(owned ? w.MaxSkill() : w.stats.SkillMax));
  SetText(maxMic, std::to_string(owned ? w.MaxMic() : w.stats.MicMax));
  SetText(maxPop, std::to_string(owned ? w.MaxPop() : w.stats.PopMax));
  // Compares the texts just written, so the gold colour follows whichever values were chosen
  // above. A stat of 80 with maximum 80 turns both labels gold; 79 of 80 leaves both white.
  for (auto [stat, max] : {std::pair{&statSkill, &maxSkill}, std::pair{&statMic, &maxMic}, std::pair{&statPop, &maxPop}}) {
    platform::UILabel* value = stat->Get();
    platform::UILabel* cap = max->Get();
    if (!value || !cap) continue;
    const platform::Color colour = value->Text() == cap->Text() ? gold : platform::Color::White();
    value->SetColor(colour);
    cap->SetColor(colour);
  }
  SetText(bonusSkill, w.BonusSkill() != 0 ? "+" + std::to_string(w.BonusSkill()) : "");
  SetText(bonusPush, w.BonusPush() != 0 ? "+" + std::to_string(w.BonusPush()) : "");
}

void CardViewBackWrestler::ShowStatusLine(bool owned) {
  std::string line;
  // An injury is named ahead of local standing, and both just for an owned wrestler. A duration of
  // 1 reads "Injured for 1 Show", and 2 reads "2 Shows".
  if (owned && wrestler->injured) {
    line = "Injured for " + std::to_string(wrestler->injureDuration) + (wrestler->injureDuration <= 1 ? " Show" : " Shows");
  } else if (owned && wrestler->IsLocal()) {
    line = "Enhancement";
  } else {
    line = Spoken(WrestlerBaseCard::StatusName(owned ? wrestler->currentCharacterStatus : wrestler->characterStatus));
  }
  if (platform::UILabel* label = statusData.Get()) {
    label->SetText(line);
    // The text is centred when the status button is visible around it and stands left otherwise,
    // so the button's state must be settled before this point.
    const bool centred = statusButton.Get() && statusButton->GetGameObject()->ActiveSelf();
    label->SetAlignment(centred ? platform::TextAlignH::CENTER : platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  }
  const std::string alignName = Spoken(WrestlerBaseCard::AlignName(wrestler->currentCharacterAllignment));
  if (platform::UILabel* label = alignDescription.Get()) {
    label->SetColor(AlignColor(static_cast<int>(wrestler->currentCharacterAllignment)));
    label->SetText(alignName);
    if (platform::UIButton* turn = turnButton.Get())
      if (auto* caption = turn->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) {
        std::string upper = alignName;
        // The character is taken as unsigned because toupper is undefined for negative values,
        // which a plain char may hold.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        caption->SetText(upper);
      }
    SetText(statusDescription, Spoken(WrestlerBaseCard::StatusName(wrestler->currentCharacterStatus)));
  }
}

void CardViewBackWrestler::ShowProfile() {
  if (wrestler->gender) {
    SetText(klass, WeightClass(wrestler->characterWeight));
  } else {
    SetText(klassHeader, "");
    SetText(klass, "");
  }
  SetText(home, wrestler->characterHome);
  const auto [h, w] = HeightAndWeight(*wrestler);
  SetText(height, h);
  SetText(weight, w);
  SetText(cardBio, wrestler->bio);
}

void CardViewBackWrestler::ListFactions() {
  const PlayerController* player = UIController::Player();
  const DataLoader& loader = DataLoader::Instance();
  const int32_t catalogueCount = static_cast<int32_t>(loader.factions.size());
  if (player)
    for (int32_t n = 1; n <= player->StablesCount(); ++n) {
      const auto& stable = player->Stables()[static_cast<std::size_t>(n - 1)];
      // A stable that does not list this wrestler adds nothing to either list.
      if (std::find(stable.members.begin(), stable.members.end(), wrestler->id) == stable.members.end()) continue;
      std::vector<int32_t> members;
      // A 0 among the members marks an empty place, so just the filled places are counted: 7, 0, 9
      // makes a pair.
      for (int32_t m : stable.members)
        if (m != 0) members.push_back(m);
      // A stable of exactly two is listed as a team; any other size goes to the factions, numbered
      // after the catalogue. With 10 catalogue factions, stable 2 becomes entry 12, which
      // FactionName turns back into its name.
      if (members.size() == 2) {
        teams.push_back(stable.name.empty() ? "Team " + std::to_string(n) : stable.name);
        const auto* one = loader.FindWrestler(members[0]);
        const auto* two = loader.FindWrestler(members[1]);
        // Both wrestlers must be found in the catalogue and differ in gender to be a couple; if
        // one is missing, the pair reads as a tag team.
        types.push_back(one && two && one->gender != two->gender ? "COUPLE:" : "TAG TEAM:");
      } else {
        factions.push_back(n + catalogueCount);
      }
    }
  // Added after the stables, so a stable of the player's own is the one shown first.
  for (int32_t entry : Numbers(wrestler->faction)) factions.push_back(entry);
  // Takes out the first 0, so a wrestler whose list is just "0" ends with an empty list and shows
  // "None".
  if (const auto zero = std::find(factions.begin(), factions.end(), 0); zero != factions.end()) factions.erase(zero);
  SetText(faction, factions.empty() ? "None" : FactionName(factions.front()));
  SetShown(factionArrow, factions.size() > 1);
  for (const auto& [id, flavor] : loader.flavors) {
    if (!flavor || flavor->cardType != CardType::TAG_TEAM) continue;
    const auto& need = flavor->unlockRequirements;
    if (need.CardA != wrestler->stringID && need.CardB != wrestler->stringID) continue;
    // A name and its header are added as a pair, here and for the stables above, because
    // SlideTagTeams reads both lists with one index.
    teams.push_back(flavor->Name());
    types.push_back(flavor->cardClass == "Couples" ? "COUPLE:" : "TAG TEAM:");
  }
  mySequence.Kill();
  SetText(teamHeader, types.empty() ? "TAG TEAM:" : types.front());
  SetText(teamName, teams.empty() ? "None" : teams.front());
  SetShown(teamArrow, teams.size() > 1);
}

void CardViewBackWrestler::ShowOwnedControls(bool owned) {
  const Look* look = Look::Instance();
  // Endless fades from an earlier fill are ended before the colours are set, or they would
  // overwrite them again.
  for (platform::UILabel* label : {upgradeData.Get(), statusData.Get()})
    if (label) platform::Tweens::KillByTarget(label);
  // The hint starts fully transparent and becomes visible through the fade below, which runs just
  // for a wrestler ready to move up.
  if (platform::UILabel* hint = upgradeData.Get()) hint->SetColor(platform::Color(1, 1, 1, 0));
  if (platform::UILabel* line = statusData.Get())
    line->SetColor(wrestler->injured ? (look ? look->decashColor : Look::SPEND_RED) : platform::Color::White());
  platform::GameObject* holder = nullptr;
  if (platform::UILabel* last = appearance.Get())
    if (auto* parent = platform::Transform::Of(last->GetGameObject())->ParentTransform()) holder = parent->GetGameObject();
  bool appearanceShown = false;
  if (owned) {
    // The sliders are set silently and their handlers called by hand below, so the labels and
    // prices are refreshed even if the slider's value did not change.
    if (platform::UISlider* slider = alignSlider.Get())
      slider->SetValueWithoutNotify(static_cast<float>(wrestler->currentCharacterAllignment));
    if (platform::UISlider* slider = statusSlider.Get())
      slider->SetValueWithoutNotify(static_cast<float>(wrestler->currentCharacterStatus));
    OnValueChanged(alignSlider.Get());
    OnStatusChanged(statusSlider.Get());
    if (IsUpgrade()) {
      SetShown(statusButton, true);
      // The status line fades out while the upgrade hint fades in, both back and forth, so the two
      // texts take turns in the same place. The hint starts a quarter of a second later.
      if (platform::UILabel* line = statusData.Get())
        platform::Tweens::Fade(line, 0, 1).SetEase(platform::Ease::LINEAR).SetLoops(-1, platform::LoopType::YOYO);
      if (platform::UILabel* hint = upgradeData.Get())
        mySequence = platform::Tweens::Fade(hint, 1, 1)
                         .SetDelay(0.25)
                         .SetEase(platform::Ease::LINEAR)
                         .SetLoops(-1, platform::LoopType::YOYO);
    }
    const std::string last = wrestler->GetLastAppearance();
    SetText(appearance, last);
    const UIController* screens = UIController::Instance();
    appearanceShown = !last.empty() && !OnShop() && !(screens && screens->IsCurrentBackstage()) &&
                      !TutorialState::IsRunning();
  }
  // The object holding the line is hidden, not just its text, for an unowned wrestler, an empty
  // text, the shop, the backstage and the tutorial.
  if (holder) holder->SetActive(appearanceShown);
  if (platform::UIImage* picture = back.Get()) {
    auto* t = platform::Transform::Of(picture->GetGameObject());
    // The picture sits lower when the appearance line is shown. The entrance gets the x of the
    // same position, so both lines must choose by the same condition.
    t->SetLocalPosition(appearanceShown ? PICTURE_LOW : PICTURE_HIGH);
    picture->SetAlpha(0);
    PictureEntrance(picture, 1, (appearanceShown ? PICTURE_LOW : PICTURE_HIGH).x);
  }
}

void CardViewBackWrestler::PreviewMaxima() {
  const UIController* screens = UIController::Instance();
  const UICards* cards = UICards::Instance();
  const PlayerController* player = UIController::Player();
  const bool owned = player && player->IsOwned(wrestler->id);
  // The preview needs a wrestler for which IsA holds, the shop as the previous screen and a list
  // of exactly PREVIEW_LIST cards. An owned wrestler whose highest status is above its first one
  // is left out, so its own numbers stay visible.
  if (!wrestler->IsA() || !(screens && screens->IsPreviousShop()) ||
      (owned && wrestler->maxCharacterStatus != wrestler->characterStatus) || !cards ||
      cards->CardsCount() != PREVIEW_LIST)
    return;
  // Shows each stat at its maximum, and the total is taken from the maxima too so that it agrees
  // with them.
  SetText(statSkill, std::to_string(wrestler->stats.SkillMax));
  SetText(statMic, std::to_string(wrestler->stats.MicMax));
  SetText(statPop, std::to_string(wrestler->stats.PopMax));
  SetText(total, std::to_string(wrestler->TotalBaseMaxDraw()));
  for (auto* label : {statSkill.Get(), statMic.Get(), statPop.Get(), maxSkill.Get(), maxMic.Get(), maxPop.Get()})
    if (label) label->SetColor(gold);
}

// ---- sliders ----

void CardViewBackWrestler::OnValueChanged(platform::UISlider* slider) {
  // A missing slider or a back that has not been filled yet is ignored, since the handlers are
  // bound before the first fill.
  if (!slider || !wrestler) return;
  const int current = static_cast<int>(wrestler->currentCharacterAllignment);
  // During the tutorial the slider goes back to the current alignment. This is done silently,
  // because a notification would call this handler again from within itself.
  if (TutorialState::IsRunning()) slider->SetValueWithoutNotify(static_cast<float>(current));
  // The slider holds a float, so it is rounded to the nearest step: 2.6 counts as 3.
  const int value = static_cast<int>(std::lround(slider->Value()));
  SetText(alignPrice, AlignPrice(value, current, static_cast<int>(wrestler->characterAllignment)));
  if (platform::UILabel* label = alignLabel.Get()) {
    label->SetColor(AlignColor(value));
    const char* lead = value == current ? "<#FFFFFF>Current FAN STATUS is: </color> "
                                        : "<#FFFFFF>Change FAN STATUS to: </color> ";
    label->SetText(lead + Spoken(WrestlerBaseCard::AlignName(static_cast<Align>(value))));
  }
  // Offered just for a real change, so there is nothing to press while the slider stands on the
  // current alignment.
  SetShown(alignButton, value != current && !TutorialState::IsRunning());
}

void CardViewBackWrestler::OnStatusChanged(platform::UISlider* slider) {
  if (!slider || !wrestler) return;
  const int base = static_cast<int>(wrestler->characterStatus);
  const int highest = static_cast<int>(wrestler->maxCharacterStatus);
  const int current = static_cast<int>(wrestler->currentCharacterStatus);
  const int value = static_cast<int>(std::lround(slider->Value()));
  // A value outside the wrestler's range moves the slider back silently and leaves the texts
  // alone: with highest 4, a drag to 5 puts it on 4 while the label keeps its last text.
  const int allowed = ClampStatus(value, base, highest);
  if (allowed != value) {
    slider->SetValueWithoutNotify(static_cast<float>(allowed));
  } else {
    SetText(statusPrice, StatusPrice(value, current));
    const char* lead = value != current ? "Change STATUS to: " : "Current STATUS is: ";
    SetText(statusLabel, lead + Spoken(WrestlerBaseCard::StatusName(static_cast<Status>(value))));
    SetShown(statusChangeButton, value != current);
  }
  // When highest, current and base status are equal there is nothing to choose, so the slider
  // returns to its place and the price and button go away. An inactive slider skips this.
  if (slider->GetGameObject()->ActiveInHierarchy() && highest == current && current == base) {
    slider->SetValueWithoutNotify(static_cast<float>(current));
    SetText(statusPrice, "");
    SetShown(statusChangeButton, false);
    // Filling the back puts the slider on the current status; only a move asks for the max-out.
    if (value != current) UIPopUpSeam::ShowMessage(MAX_OUT);
  }
}

// True when the three stats equal their maxima, the current status is the highest allowed and that
// status is not beyond Main_Eventer. Locals and injured wrestlers are excluded. BuyWrestlerUpgrade
// asks the same question, so the blinking hint and the button agree.
bool CardViewBackWrestler::IsUpgrade() const {
  if (!wrestler) return false;
  const WrestlerBaseCard& w = *wrestler;
  return w.CurrentMic() == w.MaxMic() && w.CurrentPop() == w.MaxPop() && w.CurrentSkill() == w.MaxSkill() &&
         w.maxCharacterStatus == w.currentCharacterStatus && w.maxCharacterStatus <= Status::Main_Eventer &&
         !w.IsLocal() && !w.injured;
}

// ---- buttons ----

void CardViewBackWrestler::SlideFactions() {
  if (factions.empty()) return;
  // The remainder wraps around: with three factions, index 2 is followed by 0. The empty test
  // above also prevents a division by zero.
  currentFaction = (currentFaction + 1) % static_cast<int>(factions.size());
  SetText(faction, FactionName(factions[static_cast<std::size_t>(currentFaction)]));
}

void CardViewBackWrestler::SlideTagTeams() {
  if (teams.empty()) return;
  currentTeam = (currentTeam + 1) % static_cast<int>(teams.size());
  // One index serves both lists, which holds because ListFactions fills them in pairs.
  SetText(teamHeader, types[static_cast<std::size_t>(currentTeam)]);
  SetText(teamName, teams[static_cast<std::size_t>(currentTeam)]);
}

void CardViewBackWrestler::OpenStats() {
  UIController* screens = UIController::Instance();
  if (!screens || !wrestler) return;
  // The id is left here before the screen opens, since the call that opens it carries no wrestler.
  CardHandOver::Instance().statSingle = wrestler->id;
  // On the factions screen just the card view panel is closed, instead of calling Close on the
  // controller as elsewhere.
  if (OnFactions()) {
    if (Panel* cards = screens->GetScreen(ScreenType::CardView)) cards->Close();
  } else {
    screens->Close();
  }
  screens->Open(ScreenType::StatSingle);
}

void CardViewBackWrestler::OpenResults() {
  UIController* screens = UIController::Instance();
  if (!screens || !wrestler) return;
  CardHandOver::Instance().resultSingle = wrestler->id;
  if (OnFactions()) {
    if (Panel* cards = screens->GetScreen(ScreenType::CardView)) cards->Close();
  } else {
    screens->Close();
  }
  if (Panel* results = screens->GetScreen(ScreenType::ShowResultsSingle)) results->Open();
}

void CardViewBackWrestler::ChangeWrestlerAlign(platform::UISlider* slider) {
  UICards* cards = UICards::Instance();
  if (!cards || !slider || !wrestler) return;
  // TryToChangeAlign receives just the new alignment, so the wrestler and this back have to be
  // stored first; the status and upgrade calls follow the same rule.
  cards->pdCard = wrestler;
  cards->pdCardBack = this;
  cards->TryToChangeAlign(static_cast<Align>(std::lround(slider->Value())));
}

void CardViewBackWrestler::BuyWrestlerStatus(platform::UISlider* slider) {
  UICards* cards = UICards::Instance();
  if (!cards || !slider || !wrestler) return;
  cards->pdCard = wrestler;
  cards->pdCardBack = this;
  cards->TryToChangeStatus(static_cast<Status>(std::lround(slider->Value())));
}

void CardViewBackWrestler::OpenBackstage(const char* tab) {
  UIController* screens = UIController::Instance();
  if (!screens || !wrestler) return;
  CardHandOver& handOver = CardHandOver::Instance();
  // The tab and the wrestler are set before the screens change, so they are in place by the time
  // the backstage opens.
  handOver.backstageTab = tab;
  handOver.backstageWrestler = wrestler->id;
  screens->Close();
  screens->Open(ScreenType::Backstage);
  SetShown(screens->backCards, true);
}

void CardViewBackWrestler::BuyWrestlerUpgrade() {
  if (!wrestler) return;
  const UIController* screens = UIController::Instance();
  // The order of the tests decides what the button does: an injury leads to the backstage, then a
  // finished wrestler to the upgrade, and otherwise the status panel opens. On the backstage
  // itself an injured wrestler's press does nothing.
  if (wrestler->injured) {
    if (!(screens && screens->IsCurrentBackstage())) OpenBackstage("Injured");
    return;
  }
  if (IsUpgrade()) {
    UICards* cards = UICards::Instance();
    if (!cards) return;
    cards->pdCard = wrestler;
    cards->pdCardBack = this;
    cards->TryToUpgrade();
    return;
  }
  SetShown(data, false);
  SetShown(status, true);
}

void CardViewBackWrestler::SelectTrain() { OpenBackstage("Training"); }

void CardViewBackWrestler::SelectFaction() {
  if (!wrestler || TutorialState::IsRunning() || OnShop()) return;
  const std::vector<int32_t> entries = Numbers(wrestler->faction);
  if (currentFaction < 0 || currentFaction >= static_cast<int>(entries.size()) ||
      entries[static_cast<std::size_t>(currentFaction)] == 0)
    return;
  // Entries count from 1 while the value handed over counts from 0, so entry 4 is passed as 3. An
  // entry of 0 has been turned away above, so the result does not go below 0.
  CardHandOver::Instance().currentFaction = entries[static_cast<std::size_t>(currentFaction)] - 1;
  CardHandOver::Instance().openFactions = true;
  if (UIController* screens = UIController::Instance()) {
    screens->Close();
    screens->Open(ScreenType::Factions);
  }
}

void CardViewBackWrestler::TryToChange() {
  UIController* screens = UIController::Instance();
  if (!screens || !wrestler) return;
  const std::string question = "Are you sure you want to turn\n\n<size=50>" + wrestler->Name() +
                               "</size>\n\n HARDCORE?\n\nCOST:\n<color=#FF606C>$ 50k</color>";
  // Nothing is charged here; the dialog asks, and the price is taken in Apply once the player
  // agrees.
  TextSizeScaler* dialog = TextSizeScaler::Copy(screens->verifyTextCash, GetGameObject(), question);
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  // Covers both a dialog that could not be copied and one without a yes button.
  if (!yes) {
    platform::Log("CardViewBackWrestler.TryToChange: no cash confirmation to copy; nothing offered");
    return;
  }
  platform::Ref<CardViewBackWrestler> self(this);
  yes->onClick.Add([self] {
    if (CardViewBackWrestler* s = self.Get()) s->Apply();
  });
}

void CardViewBackWrestler::Apply() {
  PlayerController* player = UIController::Player();
  // Checked again because time passes between the question and the answer.
  if (!player || !wrestler) return;
  // A second confirmation, or one after the card was made hardcore, charges nothing.
  if (wrestler->hardcore) {
    platform::Log("CardViewBackWrestler.Apply: card " + std::to_string(wrestler->id) + " is hardcore already");
    return;
  }
  // Cash equal to the price is enough; with less, the player is told and nothing has been changed
  // yet.
  if (player->Cash() < HARDCORE_PRICE) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  // The flag and the payment both come before the saves below, so that what is saved includes
  // them.
  wrestler->hardcore = true;
  SetShown(hardcore, true);
  SetShown(hardcoreButton, false);
  player->AddCash(-HARDCORE_PRICE);
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  player->SaveMyCards();
  if (GameController* root = GameController::Controller) root->SaveManagerFocus();
}

void CardViewBackWrestler::SwitchHardcore() {
  PlayerController* player = UIController::Player();
  if (!player || !wrestler) return;
  // This is a reference to the player's own set, so the erase and insert below change the player's
  // data directly.
  std::set<int32_t>& off = player->HardcoreSwitch();
  // An id in the set means switched off, so finding it here turns hardcore on again: the check
  // appears, the icon gets its full alpha back and the id is removed. The other branch does the
  // reverse.
  if (off.count(wrestler->id) != 0) {
    SetShown(hardcoreCheck, true);
    if (platform::UIImage* icon = hardcore.Get()) icon->SetAlpha(1);
    off.erase(wrestler->id);
  } else {
    SetShown(hardcoreCheck, false);
    if (platform::UIImage* icon = hardcore.Get()) icon->SetAlpha(0.5f);
    off.insert(wrestler->id);
  }
  // Saved after either branch, so the switch is kept whichever way it went.
  player->SaveMyHardcore();
}

}  // namespace tuvex
