/*
 * Fills a tag-team back from the card and from the state of the game around it. Template lays out
 * the panel and ties the records button to OpenStats; UpdateBackInfo takes the first id of each
 * side as the two members and passes them to the helpers. Pictures come from the catalogue, fans
 * from the player's own copies where there are any, and the record from the player's shows. The
 * segment being booked decides whether the card's own bonuses or fixed match values are written.
 */
#include "cards/CardViewBackFlavor.h"

#include <array>

#include "cards/CardBackLayout.h"
#include "cards/UICards.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/session/CardHandOver.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/BookingSession.h"
#include "data/session/TutorialState.h"
#include "data/show/Show.h"
#include "platform/core/Log.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"
#include "shell/kit/UISelector.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"

namespace tuvex {
namespace {

// The tag-match option of the tag setup, under which a tag team brings only its push.
constexpr int32_t TAG_MATCH_OPTION = 9;
// The records row: its control a full tap target inside the rim at the card's foot.
constexpr float RECORDS_Y = -222;

// The pointer is borrowed from the catalogue's entry, so callers must not keep or delete it. An
// unknown id and an empty entry both give null.
const WrestlerBaseCard* CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found && *found ? found->get() : nullptr;
}

// Matches take only the team's push; talking segments take its bonuses.
bool IsMatchSetup() {
  using Type = Segment::SegmentType;
  const Type type = BookingSession::Instance().currentType;
  if (type == Type::MATCH || type == Type::MATCH3 || type == Type::MATCH4) return true;
  // A two-team tag segment is a match only while a selector is present and stands on the tag-match
  // option. With no selector it counts as a talking segment, and the card's bonuses are shown.
  const UISelector* selector = UICards::CurrentSelector();
  return type == Type::TAG2_MATCH && selector && selector->optionIndex == TAG_MATCH_OPTION;
}

// The member's fans as the player's copy colours them; a member the player does not own shows
// the catalogue card's.
std::string Fans(int32_t id) {
  const PlayerController* player = UIController::Player();
  if (auto own = player ? player->GetWrestlerCard(id) : nullptr) return own->ColorAlign();
  platform::Log("CardViewBackFlavor: tag-team member " + std::to_string(id) +
                " is not in the collection; the catalogue card's alignment is shown");
  // Also reached when there is no player at all. An id that the catalogue lacks as well gives an
  // empty text.
  const WrestlerBaseCard* printed = CatalogueWrestler(id);
  return printed ? printed->ColorAlign() : "";
}

void ShowPicture(CardViewBack& back, platform::UIImage* picture, int32_t id) {
  if (!picture) return;
  if (const WrestlerBaseCard* wrestler = CatalogueWrestler(id))
    picture->SetSprite(CardArt::Picture(wrestler->SelectedImage(), *wrestler));
  back.DepthEntrance(picture, 1);
}

}  // namespace

platform::GameObject* CardViewBackFlavor::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "TagTeamBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackFlavor>();
  platform::GameObject* in = panel.inside;
  back->AlignmentValue = CardBackLayout::Line(in, "Fans", 0, 262, 400);
  // Picture 2 stands on the left and picture 1 on the right. UpdateBackInfo gives the first member
  // to picture 2, so the pictures read left to right in the same order as the names' fans line.
  back->wrestler2Sprite = CardBackLayout::Picture(in, "Wrestler2", -90, 168, 170, 144);
  back->wrestler1Sprite = CardBackLayout::Picture(in, "Wrestler1", 90, 168, 170, 144);
  back->SkillValue = CardBackLayout::Row(in, "Skill", "Skill", 79);
  back->MicValue = CardBackLayout::Row(in, "Mic", "Mic", 45);
  back->PopValue = CardBackLayout::Row(in, "Pop", "Pop", 11);
  back->PushValue = CardBackLayout::Row(in, "Push", "Push", -23);
  back->wlData = CardBackLayout::Line(in, "WinLoss", -160, RECORDS_Y, 80, 32, true);
  back->clap = platform::UIFactory::Panel(in, "Clap", Look::NOTICE_GOLD, {48, 48}, 24);
  // Height -23 is that of the Push row, which the clap marks; moving the row means moving this
  // too.
  platform::RectTransform::Of(back->clap->GetGameObject())->Place({0.5f, 0.5f}, {30, -23}, {48, 48});
  back->clap->SetEnabled(false);
  back->gold = Look::NOTICE_GOLD;
  back->cardDescription = CardBackLayout::Line(in, "Description", 0, -100, 400, 32, true);
  back->wlButton = CardBackLayout::Control(in, "Records", "RECORDS", RECORDS_Y);
  platform::RectTransform::Of(back->wlButton->GetGameObject())->Place({0.5f, 0.5f}, {50, RECORDS_Y}, {300, 120});
  // The handler holds a Ref and asks it again at each click, doing nothing when it yields no back,
  // rather than keeping the raw pointer.
  platform::Ref<CardViewBackFlavor> self(back);
  back->wlButton->onClick.Add([self] {
    if (CardViewBackFlavor* s = self.Get()) s->OpenStats();
  });
  panel.root->SetActive(false);
  return panel.root;
}

std::string CardViewBackFlavor::GetWinLossString(int32_t wrestlerA, int32_t wrestlerB) {
  const PlayerController* player = UIController::Player();
  if (!player) return "0\n0";
  const std::array<int32_t, 2> pair{wrestlerA, wrestlerB};
  int32_t wins = 0;
  int32_t losses = 0;
  for (const ShowList* shows : {&player->MyShows(), &player->HouseShows()})
    for (const auto& show : *shows) {
      // Empty entries and shows not yet finished count for neither number. Three wins and one loss
      // come out as "3\n1".
      if (!show || !show->showFinished) continue;
      wins += show->IsTagWinner(pair);
      losses += show->IsTagLoser(pair);
    }
  return std::to_string(wins) + "\n" + std::to_string(losses);
}

void CardViewBackFlavor::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  const auto* team = dynamic_cast<const FlavorBaseCard*>(card.get());
  if (!team || team->cardType != CardType::TAG_TEAM) return LogWrongKind(TypeName(), card.get());
  // Only the first id of each side is used; an empty side becomes id 0, which goes through the
  // same lookups as other ids.
  const int32_t a = team->CardsA().empty() ? 0 : team->CardsA().front();
  const int32_t b = team->CardsB().empty() ? 0 : team->CardsB().front();
  if (platform::UIButton* button = wlButton.Get()) {
    const UIController* screens = UIController::Instance();
    // The records can't be opened during the tutorial or when the previous screen is the shop.
    // Without a controller, the tutorial alone decides.
    button->SetInteractable(!TutorialState::IsRunning() && !(screens && screens->IsPreviousShop()));
  }
  ShowPicture(*this, wrestler1Sprite.Get(), b);
  ShowPicture(*this, wrestler2Sprite.Get(), a);
  if (auto* label = wlData.Get()) label->SetText(GetWinLossString(a, b));
  // In a match the card's own numbers and the angle are both left out: the rows read +0, +0, +0
  // and +1 whatever the card holds.
  if (IsMatchSetup()) {
    for (auto* label : {SkillValue.Get(), MicValue.Get(), PopValue.Get()})
      if (label) label->SetText("+0");
    if (auto* label = PushValue.Get()) label->SetText("+1");
  } else {
    // A repeating angle raises all four bonuses by one, so a Skill of 2 is passed on as 3.
    const int32_t angle = AnglePointsAt(team->id) ? 1 : 0;
    if (auto* label = SkillValue.Get()) label->SetText(BonusLine(team->bonuses.Skill + angle));
    if (auto* label = MicValue.Get()) label->SetText(BonusLine(team->bonuses.Mic + angle));
    if (auto* label = PopValue.Get()) label->SetText(BonusLine(team->bonuses.Pop + angle));
    if (auto* label = PushValue.Get()) label->SetText(BonusLine(team->bonuses.Push + angle));
  }
  // Judged by the card's own Push, not by the number in the row: 5 raised to 6 by an angle brings
  // no clap. Image and colour are set both ways, so filling the back again with a weaker team
  // clears them.
  const bool clapping = team->bonuses.Push > 5;
  if (platform::UIImage* image = clap.Get()) image->SetEnabled(clapping);
  if (auto* label = PushValue.Get()) label->SetColor(clapping ? gold : platform::Color::White());
  if (auto* label = cardDescription.Get()) label->SetText(team->flavorText);
  if (auto* label = AlignmentValue.Get()) label->SetText("FANS: " + Fans(a) + " & " + Fans(b));
}

void CardViewBackFlavor::OpenStats() {
  UIController* screens = UIController::Instance();
  if (!screens) return;
  // Raised before the screens open, so that it is there for them; with no controller the method
  // has already left and the flag stays as it was.
  CardHandOver::Instance().statsTagTeams = true;
  screens->Open("MainCalendar");
  screens->Open("StatSelect");
}

}  // namespace tuvex
