/*
 * Gathers the sponsors the player owns from one group and lets tabs choose which of them the card
 * shows. AdjustCard rebuilds the list from the player's cards, restores the stored choice and then
 * labels the tabs. Clicks and that restore both go through Switch, which reorders the tabs, stores
 * the chosen id and binds the sponsor by way of the base class. Tabs and sponsors share their
 * index, so scards must be filled before any switch can bind a card.
 */
#include "cards/SponsorCardView.h"

#include "cards/CardTemplates.h"
#include "data/seams/IPlayerController.h"
#include "data/session/ScreenState.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr platform::Vector2 TAB{170, 120};
constexpr float TAB_STEP = 100;
// How far a tab reaches in under the card's edge.
constexpr float TUCKED = 20;

}  // namespace

std::string SponsorCardView::GroupKey(const BaseCard& card) {
  // Both keys end in the lowest sponsor id of their group, as TabLabel lists them.
  if (card.IsDrawSponsor()) return "SponsorTab589";
  if (card.IsStipulationSponsor()) return "SponsorTab618";
  return "";
}

std::string SponsorCardView::ShortTitle(Segment::TitleMatchType type) {
  using T = Segment::TitleMatchType;
  switch (type) {
    case T::CRUISERWEIGHT: return "CW";
    case T::TAGLADIES: return "L. Tag";
    case T::HARDCORE: return "HC";
    case T::UNISEX: return "Unisex";
    case T::TECHNICAL: return "Tech";
    case T::POWER: return "P. C.";
    case T::TAGTV: return "TV Tag";
    case T::TAGTVLADIES: return "L. TV Tag";
    case T::TAGTRIOS: return "Trios";
    case T::TAGLADIESTRIOS: return "L. Trios";
    default: return "";
  }
}

std::string SponsorCardView::TabLabel(int32_t id) {
  switch (id) {
    case 589: return "DRAW";
    case 590: return "DCO";
    case 591: return "DDQ";
    case 618: return "World";
    case 619: return "TV";
    // Ids 620 and 623 have no fixed title; the label follows the belt types the player controller
    // reports at the time of the call.
    case 620: return ShortTitle(IPlayerController::Instance().ChampOneType());
    case 621: return "Tag";
    case 622: return "Ladies";
    case 623: return ShortTitle(IPlayerController::Instance().ChampTwoType());
    default: return "";
  }
}

SponsorCardView* SponsorCardView::Template(GameObject* parent, const std::vector<CardBackType>& backs) {
  SponsorCardView* view = nullptr;
  CardTemplates::Front(parent, CardType::SPONSOR, backs, [&](GameObject* root) {
    view = root->AddComponent<SponsorCardView>();
    return view;
  });
  // The tabs hang off the card's right edge inside the face, so they turn with it.
  GameObject* face = view->FlipFace();
  GameObject* row = platform::UIFactory::Rect("Tabs", face, {TAB.x, TAB_STEP * (TABS - 1) + TAB.y})->GetGameObject();
  // Of a tab's width of 170, 150 stands out past the card's right edge and 20 stays behind it.
  RectTransform::Of(row)->Place({1, 1}, {TAB.x - TUCKED, 0}, {TAB.x, TAB_STEP * (TABS - 1) + TAB.y});
  // As first sibling the row is drawn before the rest of the face, which therefore covers the
  // tucked part.
  row->SetAsFirstSibling();
  // Sized beforehand because the loop fills both lists from the last index down.
  view->tabs.resize(TABS);
  view->tabLabel.resize(TABS);
  // Tab 0 is drawn last, on top of the others, as their rest order puts it.
  for (int i = TABS - 1; i >= 0; --i) {
    platform::UIImage* tab = platform::UIFactory::Panel(row, "Tab" + std::to_string(i), Look::NEUTRAL_STEEL, TAB, 20);
    // Tabs are 120 high but only 100 apart, so neighbours overlap by 20 and their drawing order
    // matters.
    RectTransform::Of(tab->GetGameObject())->Place({0.5f, 1}, {0, -TAB_STEP * static_cast<float>(i)}, TAB);
    auto* button = tab->GetGameObject()->AddComponent<platform::UIButton>();
    button->SetTargetGraphic(tab);
    platform::UILabel* text = platform::UIFactory::Label(tab->GetGameObject(), "Label", "", 32, "heading",
                                                         platform::Color::White());
    // Moved right by half the tucked width, which centres the text on the visible part of the tab.
    RectTransform::Of(text->GetGameObject())->Place({0.5f, 0.5f}, {TUCKED / 2, 0}, {TAB.x - TUCKED - 8, TAB.y - 16});
    text->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    text->SetAutoSize(true, 32, 36);
    text->SetRaycastTarget(false);
    tab->GetGameObject()->SetActive(false);
    view->tabs[static_cast<std::size_t>(i)] = button;
    view->tabLabel[static_cast<std::size_t>(i)] = text;
  }
  return view;
}

void SponsorCardView::Awake() {
  CardView::Awake();
  platform::Ref<SponsorCardView> self(this);
  // Only tabs already in the list at this point get a click handler. The index is captured by
  // value because the handler outlives the loop.
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (platform::UIButton* tab = tabs[i].Get())
      tab->onClick.Add([self, i] {
        if (SponsorCardView* view = self.Get()) view->SwitchTab(static_cast<int>(i));
      });
}

int SponsorCardView::StoredTab() const {
  if (!card) return 0;
  const std::string key = GroupKey(*card);
  if (key.empty()) return 0;
  const int32_t chosen = platform::KeyValueStore::Instance().GetInt(key, 0);
  // The store holds an id, not a position, so the choice survives a change in what the player
  // owns. An id no longer in the list falls back to the first sponsor.
  for (std::size_t i = 0; i < scards.size(); ++i)
    if (scards[i] && scards[i]->id == chosen) return static_cast<int>(i);
  return 0;
}

void SponsorCardView::AdjustCard(const CardList* myCards) {
  if (!myCards || !card) return;
  const bool draw = card->IsDrawSponsor();
  scards.clear();
  for (const auto& owned : *myCards)
    if (owned && (draw ? owned->IsDrawSponsor() : owned->IsStipulationSponsor())) scards.push_back(owned);
  for (const auto& tab : tabs)
    if (tab.Get()) tab->GetGameObject()->SetActive(false);
  if (scards.empty()) {
    platform::Log("SponsorCardView: the player owns no sponsor of card " + std::to_string(card->id) +
                  "'s group; its own front is shown");
    return;
  }
  // Runs even for a single sponsor, so its front is bound; the tabs appear only when there is a
  // choice to make.
  SwitchTabNoFlip(StoredTab());
  if (scards.size() == 1) return;
  for (std::size_t i = 0; i < scards.size() && i < tabs.size(); ++i) {
    if (platform::UIButton* tab = tabs[i].Get()) tab->GetGameObject()->SetActive(true);
    if (platform::UILabel* text = tabLabel[i].Get()) text->SetText(TabLabel(scards[i]->id));
  }
}

void SponsorCardView::SwitchTab(int index) { Switch(index, true); }

void SponsorCardView::SwitchTabNoFlip(int index) { Switch(index, false); }

void SponsorCardView::Switch(int index, bool clearFlip) {
  const auto at = [&](int i) -> platform::UIButton* {
    return i >= 0 && static_cast<std::size_t>(i) < tabs.size() ? tabs[static_cast<std::size_t>(i)].Get() : nullptr;
  };
  if (platform::UIButton* previous = at(prevTab)) {
    previous->SetInteractable(true);
    if (platform::Graphic* image = previous->TargetGraphic()) image->SetRaycastTarget(true);
    // Puts the previous tab back to its rest place, the order Template created: tab 0 at 5, tab 2
    // at 3. This must come before the chosen tab is raised, so that when both are the same tab the
    // chosen state wins.
    previous->GetGameObject()->SetSiblingIndex(TABS - 1 - prevTab);
  }
  // An index outside the owned sponsors falls back to the first one.
  if (index < 0 || static_cast<std::size_t>(index) >= scards.size()) index = 0;
  if (platform::UIButton* chosen = at(index)) {
    // The chosen tab goes on top and stops taking clicks until another one is picked.
    chosen->SetInteractable(false);
    if (platform::Graphic* image = chosen->TargetGraphic()) image->SetRaycastTarget(false);
    chosen->GetGameObject()->SetSiblingIndex(TABS - 1);
  }
  prevTab = index;
  // Only a click clears the flip state; restoring the stored tab leaves it alone.
  if (clearFlip) ScreenState::Instance().isFlip = false;
  if (scards.empty()) return;
  const std::shared_ptr<BaseCard> sponsor = scards[static_cast<std::size_t>(index)];
  if (!sponsor) return;
  const std::string key = GroupKey(*sponsor);
  // Stored on a restore too, so a choice the player no longer owns is replaced by the sponsor
  // actually shown.
  if (!key.empty()) platform::KeyValueStore::Instance().SetInt(key, sponsor->id);
  CardView::SelectCard(sponsor);
}

}  // namespace tuvex
