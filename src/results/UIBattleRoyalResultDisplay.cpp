/*
 * Fills one battle royal panel from its segment, for ten or twenty participants. The size is
 * settled first, then the rating and title, and then one slot per participant, with team1IDs, the
 * skill changes and the slot lists all matched by index. Lists of unequal length are logged once
 * and do not stop the rest from being shown.
 */
#include "results/UIBattleRoyalResultDisplay.h"

#include "data/catalogue/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace tuvex {

void UIBattleRoyalResultDisplay::UpdateResultData() {
  const Segment* s = GetSegment();
  if (!s) return;
  const bool twenty = s->segmentType == Segment::SegmentType::BATTLE_ROYAL_20;
  // Both sizes share this panel, so ten participants shrink its height and hide the two extra
  // groups below; twenty keep the template's height.
  if (!twenty)
    if (auto* layout = GetGameObject()->GetComponent<platform::LayoutElement>()) layout->SetPreferredHeight(TEN_HEIGHT);
  ShowStars(segmentRating.Get(), dudRating.Get(), s->GetStarRating());
  Write(segmentTitle, "Battle Royal");
  for (auto* group : {group15.Get(), gpoup20.Get()})
    if (group) group->SetActive(twenty);
  if (s->team1IDs.size() > wrestlerHeadshot.size())
    LogOnce("the template has fewer slots than participants; the rest are not shown");
  if (s->teamSkillChange.size() < s->team1IDs.size())
    LogOnce("the segment keeps fewer skill changes than participants; the missing ones count as none");
  const int32_t winner = At(s->winnerIDs, 0);
  const DataLoader& data = DataLoader::Instance();
  for (std::size_t i = 0; i < s->team1IDs.size() && i < wrestlerHeadshot.size(); ++i) {
    const auto card = data.GetCard(s->team1IDs[i]);
    // A participant whose card is not found leaves the slot as the template has it, and the later
    // ones keep their own slots.
    if (!card) continue;
    if (platform::UIImage* head = wrestlerHeadshot[i].Get()) head->SetSprite(PictureOf(card->id));
    platform::UILabel* label = At(wrestlerSkill, i).Get();
    platform::UIImage* frame = At(wrestlerBorder, i).Get();
    const bool won = card->id == winner;
    // The closing sentence is written only when the winner turns up among the participants shown.
    if (won) Write(segmentText, card->Name() + " has outlasted all the other participants to win the Battle Royal!");
    if (frame) frame->SetColor(won ? GOLD : WHITE);
    if (!label) continue;
    label->SetText(won ? "Winner!\n" : "");
    label->SetColor(won ? GOLD : WHITE);
    // The skill change is appended, so the winner's label has "Winner!" on the first line and the
    // change on the second; the others show the change alone.
    label->SetText(label->Text() + SkillText(At(s->teamSkillChange, i)));
  }
}

}  // namespace tuvex
