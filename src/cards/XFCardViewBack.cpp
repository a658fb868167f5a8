#include "cards/XFCardViewBack.h"

#include <algorithm>
#include <cmath>

#include "cards/CardBackLayout.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/format/Format.h"
#include "platform/format/NumberParser.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

std::string Number(float value) { return platform::Format::Shortest(value); }

// The version of a character whose head a slot shows: the one last chosen, else the first;
// none when the part names no character the catalogue knows.
std::optional<int32_t> HeadVersion(std::string_view part) {
  const auto character = platform::NumberParser::TryParseInt(part);
  if (!character) {
    platform::Log("XFCardViewBack: \"" + std::string(part) + "\" is no character number; its head slot is hidden");
    return std::nullopt;
  }
  const auto* versions = DataLoader::Instance().gimmicks.Find(*character);
  if (!versions || versions->empty()) {
    platform::Log("XFCardViewBack: character " + std::to_string(*character) + " has no versions; its head slot is hidden");
    return std::nullopt;
  }
  const int32_t first = versions->front();
  const int32_t remembered =
      platform::KeyValueStore::Instance().GetInt("CurrentVersion" + std::to_string(*character), first);
  if (std::find(versions->begin(), versions->end(), remembered) != versions->end()) return remembered;
  platform::Log("XFCardViewBack: remembered version " + std::to_string(remembered) + " is not one of character " +
                std::to_string(*character) + "'s; its first version is shown");
  return first;
}

}  // namespace

std::string XFCardViewBack::Percent(float fraction) {
  // Rounded to a ten-thousandth so that float noise (0.07 x 100) does not reach the card.
  const double percent = std::round(static_cast<double>(fraction) * 100.0 * 10000.0) / 10000.0;
  return platform::Format::Shortest(percent);
}

std::string XFCardViewBack::Items(const XFactorBaseCard::Roll& roll, const std::string& s, bool isPass) {
  std::string text;
  if (roll.Rating > 0) text += "Up to <sprite name=star>" + s;
  else if (roll.Rating < 0) text += "-<sprite name=redstar>" + s;
  if (roll.Push != 0) text += (isPass ? "+" : "") + std::to_string(roll.Push) + " PUSH" + s;
  if (roll.DQ != 0) text += "+" + Percent(roll.DQ) + "% DQ" + s;
  if (roll.Injury != 0) text += "+" + Percent(roll.Injury) + "% Injury Chance" + s;
  if (roll.Victim != 0) text += "+" + Percent(roll.Victim) + "% Chance to Injure Opponent" + s;
  if (roll.Cash != 0) text += "+<color=#60FFA9>$ " + std::to_string(roll.Cash) + "</color> Game Cash" + s;
  return text;
}

platform::GameObject* XFCardViewBack::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "XFactorBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<XFCardViewBack>();
  platform::GameObject* in = panel.inside;
  back->headshotSprite = CardBackLayout::Emblem(in, "Picture", 0);
  back->headshotSprite->SetAlpha(1);
  const float besideX = CardBackLayout::BESIDE_X;
  const float beside = CardBackLayout::BESIDE_WIDTH;
  back->type = CardBackLayout::Line(in, "Type", besideX, 272, beside, 36);
  back->type->SetColor(Look::NOTICE_GOLD);
  back->fan = CardBackLayout::Line(in, "Fans", besideX, 238, beside);
  back->pass = CardBackLayout::Line(in, "Pass", besideX, 206, beside);
  back->fail = CardBackLayout::Line(in, "Fail", besideX, 174, beside);
  back->backfire = CardBackLayout::Line(in, "Backfire", 0, 140, 400);
  // The bonus and penalty lists run to several lines each: the penalties start where the
  // bonuses end (placed as they are filled).
  back->passDetails = CardBackLayout::Line(in, "PassDetails", 0, 0, DETAILS_WIDTH, 32, true);
  back->failDetails = CardBackLayout::Line(in, "FailDetails", 0, 0, DETAILS_WIDTH, 32, true);
  // Set close, so that the longest lists of the catalogue stay clear of the heads.
  for (platform::UILabel* list : {back->passDetails.Get(), back->failDetails.Get()}) {
    list->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::TOP);
    list->SetLineSpacing(DETAILS_LINE_SPACING);
  }
  platform::UILabel* hard = CardBackLayout::Line(in, "Hardcore", 131, 170, 150, 32);
  hard->SetText("HARDCORE");
  hard->SetColor(Look::CLEAR_RED);
  back->hardcore = hard->GetGameObject();
  platform::RectTransform* row = platform::UIFactory::Rect("Heads", in, {400, HEAD});
  row->Place({0.5f, 0.5f}, {0, -298 + 4 + HEAD / 2}, {400, HEAD});
  for (int i = 0; i < HEAD_SLOTS; ++i) {
    platform::UIImage* head =
        CardBackLayout::Picture(row->GetGameObject(), "Head" + std::to_string(i), -150 + 100.0f * i, 0, HEAD, HEAD);
    head->SetAlpha(1);
    back->wrestlers.emplace_back(head);
  }
  panel.root->SetActive(false);
  return panel.root;
}

void XFCardViewBack::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  const auto* x = dynamic_cast<const XFactorBaseCard*>(card.get());
  if (!x) return LogWrongKind(TypeName(), card.get());
  if (platform::UIImage* picture = headshotSprite.Get()) picture->SetSprite(CardArt::Picture(x->HeadshotImage(), *x));
  if (auto* label = type.Get())
    label->SetText(x->type == XFactorBaseCard::Type::Match ? "X-Factor <size=25>(Match)" : "X-Factor <size=25>(Wrestler)");
  if (auto* label = backfire.Get())
    label->SetText(x->backfireRoll != 0 ? "Backfire Chance: " + Percent(x->backfireRoll) + "%" : "No Backfire");
  if (auto* label = pass.Get()) label->SetText("Pass Chance: " + Percent(x->universalRoll) + "%");
  if (auto* label = fail.Get()) label->SetText("Fail Chance: " + Percent(1 - x->universalRoll) + "%");
  if (auto* label = fan.Get()) {
    const bool all = x->characterAlignment == WrestlerBaseCard::Align::All;
    label->SetText(all ? "" : "<color=white>FANS</color>: " + std::string(WrestlerBaseCard::AlignName(x->characterAlignment)));
    const Look* look = Look::Instance();
    const size_t index = static_cast<size_t>(x->characterAlignment);
    if (look && index < look->schemeAlign.size()) label->SetColor(look->schemeAlign[index]);
  }
  const bool sure = x->universalRoll == 1;
  const std::string s = sure ? "\n" : ", ";
  if (sure)
    if (auto* label = fail.Get()) label->GetGameObject()->SetActive(false);
  std::string passText = (sure ? "Pass Bonus:\n" : "Pass Bonus: ") + Items(x->pass, s, true);
  std::string failText = "Fail Penalty: " + Items(x->fail, s, false);
  passText.resize(passText.size() - std::min(passText.size(), s.size()));
  failText.resize(failText.size() - std::min(failText.size(), s.size()));
  if (auto* label = passDetails.Get()) label->SetText(passText);
  if (auto* label = failDetails.Get()) label->SetText(failText);
  StackDetails();
  if (platform::GameObject* mark = hardcore.Get()) mark->SetActive(x->hardcore);
  ShowHeads(*x);
}

void XFCardViewBack::StackDetails() {
  float top = DETAILS_TOP;
  for (platform::UILabel* list : {passDetails.Get(), failDetails.Get()}) {
    if (!list) continue;
    const float height = list->GetPreferredHeight(DETAILS_WIDTH);
    platform::RectTransform::Of(list->GetGameObject())
        ->Place({0.5f, 0.5f}, {0, top - height / 2}, {DETAILS_WIDTH, height});
    top -= height;
  }
}

void XFCardViewBack::ShowHeads(const XFactorBaseCard& card) {
  if (wrestlers.empty()) return;
  platform::UIImage* firstSlot = wrestlers.front().Get();
  platform::GameObject* row = firstSlot ? firstSlot->GetGameObject()->Parent() : nullptr;
  if (card.wrestlers.empty()) {
    if (row) row->SetActive(false);
    return;
  }
  std::vector<std::string_view> parts;
  std::string_view rest = card.wrestlers;
  for (;;) {
    const size_t comma = rest.find(',');
    parts.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  const DataLoader& loader = DataLoader::Instance();
  for (size_t i = 0; i < wrestlers.size(); ++i) {
    platform::UIImage* slot = wrestlers[i].Get();
    if (!slot) continue;
    const std::optional<int32_t> version = i < parts.size() ? HeadVersion(parts[i]) : std::nullopt;
    const auto* found = version ? loader.wrestlers.Find(*version) : nullptr;
    if (!found || !*found) {
      slot->GetGameObject()->SetActive(false);
      continue;
    }
    slot->GetGameObject()->SetActive(true);
    slot->SetSprite(CardArt::Picture((*found)->HeadshotImage(), **found));
  }
}

}  // namespace tuvex
