/*
 * Builds the back of a venue card, fills it, offers the venue's upgrade and plays the refresh
 * after the venue has grown. Both fill methods store the venue first, because the ownership test,
 * the progress display and a later press on the upgrade area read it from there. Upgrade changes
 * nothing in the venue itself: it opens a confirmation card. UpgradeBackInfo then replaces the old
 * texts through a chain of delayed tweens, which OnDestroy must end.
 */
#include "cards/CardViewBackVenue.h"

#include <cmath>

#include "cards/CardBackLayout.h"
#include "cards/UICards.h"
#include "cards/VenueUpgrade.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using Size = VenueBaseCard::VenueSize;

constexpr const char* SHOW_SPRITE = "<sprite index=4>";
constexpr float PULSE_ALPHA = 0.3f;
// Ten loops of 0.2 seconds last as long as the two-second crowd count, and an even number of
// back-and-forth loops brings the label back to its starting scale.
constexpr int32_t CAPACITY_PULSES = 10;

std::string SizeName(Size size) { return std::string(VenueUpgrade::SizeName(size)); }

}  // namespace

// Medium with "Shows" gives four sprites, then " Shows", then the second line. A size outside the
// three cases gives an empty string.
std::string CardViewBackVenue::UpgradeLine(Size size, const std::string& words) {
  int sprites = 0;
  switch (size) {
    case Size::Small: sprites = 3; break;
    case Size::Medium: sprites = 4; break;
    case Size::Large: sprites = 5; break;
    default: return "";
  }
  std::string line;
  for (int i = 0; i < sprites; ++i) line += SHOW_SPRITE;
  return line + " " + words + "\nto upgrade to next size:";
}

platform::GameObject* CardViewBackVenue::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "VenueBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackVenue>();
  platform::GameObject* in = panel.inside;
  back->headshotSprite = CardBackLayout::Emblem(in, "Picture", 186);
  back->sizeText = CardBackLayout::Line(in, "Size", CardBackLayout::BESIDE_X, 262, CardBackLayout::BESIDE_WIDTH, 40);
  back->sizeText->SetColor(Look::NOTICE_GOLD);
  // A region's name takes the card's width: its caption stands beside the emblem above it.
  platform::UILabel* region =
      CardBackLayout::Line(in, "RegionCaption", CardBackLayout::BESIDE_X, 196, CardBackLayout::BESIDE_WIDTH);
  region->SetText("Region");
  region->SetColor(Look::NOTICE_GOLD);
  back->regionText = CardBackLayout::Line(in, "Region", 0, CardBackLayout::BELOW_EMBLEM, 400);
  back->capacityText = CardBackLayout::Row(in, "Crowd", "Capacity", 88);
  back->costText = CardBackLayout::Row(in, "Cost", "Cost", 50);
  // This label needs a starting text because UpdateBackInfo leaves it alone when the venue's limit
  // is none of the three known words.
  back->usageType = CardBackLayout::Row(in, "Shows", "Usage", 12);
  // A venue whose limit names no kind of show hosts them all.
  back->usageType->SetText("All");
  back->flavorText = CardBackLayout::Line(in, "FlavorText", 0, -54, 400, 32, true);
  platform::UIImage* area = platform::UIFactory::Panel(in, "Upgrade", Look::CARD_BAND, {400, 170}, 20);
  platform::RectTransform::Of(area->GetGameObject())->Place({0.5f, 0.5f}, {0, -200}, {400, 170});
  back->upgrade = area->GetGameObject();
  back->upgradeText = CardBackLayout::Line(area->GetGameObject(), "UpgradeText", 0, 45, 380, 32, true);
  back->upgradeText->SetText("Fully upgraded");
  platform::UIImage* bar = platform::UIFactory::Panel(area->GetGameObject(), "Progress", Look::GAIN_GREEN, {360, 44}, 12);
  platform::RectTransform::Of(bar->GetGameObject())->Place({0.5f, 0.5f}, {0, -40}, {360, 44});
  bar->SetType(platform::UIImage::Type::FILLED);
  back->progress = bar;
  back->progressText = CardBackLayout::Line(area->GetGameObject(), "ProgressText", 0, -40, 360, 32);
  // The whole area is the control, so the prompt is an easy target.
  auto* control = area->GetGameObject()->AddComponent<platform::UIButton>();
  // The handler looks the back up through this reference at the moment of the press and does
  // nothing if it gives null.
  platform::Ref<CardViewBackVenue> self(back);
  control->onClick.Add([self] {
    if (CardViewBackVenue* s = self.Get()) s->Upgrade();
  });
  panel.root->SetActive(false);
  return panel.root;
}

// Without a venue or a player the answer is false, so callers need no checks of their own.
bool CardViewBackVenue::Owned() const {
  const PlayerController* player = UIController::Player();
  return venue && player && player->IsOwned(venue->id);
}

void CardViewBackVenue::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  // The cast shares ownership with the caller's pointer, so the venue stays alive for a press on
  // the upgrade area long after this call.
  auto place = std::dynamic_pointer_cast<VenueBaseCard>(card);
  if (!place) return LogWrongKind(TypeName(), card.get());
  venue = place;
  if (platform::UIImage* picture = headshotSprite.Get()) {
    picture->SetSprite(CardArt::Picture(venue->HeadshotImage(), *venue));
    PictureEntrance(picture, 0.85f, 186);
  }
  if (auto* label = regionText.Get()) label->SetText(venue->RegionString());
  // An owned venue shows the size it has grown to, while one the player does not own shows the
  // size its card starts with.
  if (auto* label = sizeText.Get()) label->SetText(SizeName(Owned() ? venue->currentSize : venue->size));
  PlayPrice(costText.Get(), venue->costToPlay);
  if (auto* label = capacityText.Get()) label->SetText(std::to_string(venue->currentCapacity));
  if (auto* label = flavorText.Get()) label->SetText(venue->flavorText);
  ShowProgress();
  if (auto* label = usageType.Get()) {
    // Any other limit leaves the label unchanged, which is "All" on a back that has not been
    // filled before.
    if (venue->venueLimit == "REG") label->SetText("Non-P4Vs");
    else if (venue->venueLimit == "P4V") label->SetText("P4V");
    else if (venue->venueLimit == "BOTH") label->SetText("All");
  }
  if (auto* label = upgradeText.Get(); label && venue->currentSize != Size::Max)
    label->SetText(UpgradeLine(venue->currentSize, "Shows"));
}

// Needs a stored venue, which both fill methods set before calling. With a goal of 20, progress 5
// fills a quarter of the bar and shows "5/20"; progress 20 fills it and shows the upgrade prompt.
void CardViewBackVenue::ShowProgress() {
  const int32_t goal = venue->GoalProgress();
  const bool reached = goal <= venue->currentProgress;
  // The test for a positive goal avoids a division by zero: a goal of 0 counts as reached, yet its
  // bar stays empty.
  if (platform::UIImage* bar = progress.Get())
    bar->SetFillAmount(goal > 0 ? static_cast<float>(venue->currentProgress) / static_cast<float>(goal) : 0);
  platform::UILabel* label = progressText.Get();
  // The offer needs a cash multiplier other than 0, a size below Max and an owned venue. Otherwise
  // the whole area is hidden, and the control on it goes too.
  if (venue->cashMultiplier != 0 && venue->currentSize != Size::Max && Owned()) {
    if (label)
      label->SetText(reached ? "press to UPGRADE"
                             : std::to_string(venue->currentProgress) + "/" + std::to_string(goal));
  } else if (platform::GameObject* area = upgrade.Get()) {
    area->SetActive(false);
  }
  if (!label) return;
  // A pulse from an earlier fill loops without end, so it has to stop before the colour is reset;
  // otherwise it would go on changing the alpha. Starting from white also makes the new pulse run
  // between 1 and 0.3.
  platform::Tweens::KillByTarget(label);
  label->SetColor(platform::Color::White());
  if (reached)
    platform::Tweens::Fade(label, PULSE_ALPHA, 2).SetEase(platform::Ease::LINEAR).SetLoops(-1, platform::LoopType::YOYO);
}

void CardViewBackVenue::Upgrade() {
  // The control covers the area before the goal is reached too, so a press has to be tested here:
  // 19 of 20 shows does nothing.
  if (!venue || venue->currentProgress < venue->GoalProgress()) return;
  UICards* cards = UICards::Instance();
  VenueUpgrade* confirm = cards ? cards->venueUpgrade.Get() : nullptr;
  if (!confirm) {
    platform::Log("CardViewBackVenue: no upgrade card to open for venue " + std::to_string(venue->id));
    return;
  }
  confirm->DisplayConfirmCard(venue);
}

// Plays in order: from second 1 to 2 the old size is erased and fades, from 2 to 3 the new one is
// typed and fades in, and from 3 to 5 the crowd counts up. The delays below carry this order, so
// changing one duration means moving the later delays.
void CardViewBackVenue::UpgradeBackInfo(std::shared_ptr<BaseCard> card) {
  auto place = std::dynamic_pointer_cast<VenueBaseCard>(card);
  if (!place) return LogWrongKind(TypeName(), card.get());
  venue = place;
  PlayPrice(costText.Get(), venue->costToPlay);
  platform::UILabel* size = sizeText.Get();
  platform::UILabel* capacity = capacityText.Get();
  // The tweens below read their starting values from these members, so they are reset before a
  // tween is made.
  shownCapacity_ = COUNT_FROM;
  shownSize_.clear();
  // The old size is taken from the label, since the venue already holds the new one.
  const std::string before = size ? size->Text() : "";
  shownLength_ = static_cast<int32_t>(before.size());
  const std::string after = SizeName(venue->currentSize);
  // Every tween below belongs to this panel: a card turned back mid-refresh ends them unwritten.
  platform::Ref<CardViewBackVenue> self(this);
  if (size) {
    // The length runs from the full text down to 0, so a six-letter size shows three letters
    // halfway through. The old text is captured by value because the tween outlives this call.
    platform::Tweens::To([self] { return self.Get() ? static_cast<float>(self.Get()->shownLength_) : 0.0f; },
                         [self, before](float length) {
                           CardViewBackVenue* s = self.Get();
                           if (!s) return;
                           s->shownLength_ = static_cast<int32_t>(std::lround(length));
                           // A negative length cast to size_t would become a huge count and bring
                           // the whole text back.
                           if (auto* label = s->sizeText.Get())
                             label->SetText(before.substr(0, static_cast<size_t>(std::max(0, s->shownLength_))));
                         },
                         0, 1, this)
        .SetDelay(1)
        .SetEase(platform::Ease::LINEAR)
        .OnStart([] {
          if (SoundController* sound = SoundController::Instance()) sound->PlayVenue1();
        });
    // This tween belongs to the label, not to the panel, which is why OnDestroy has to end tweens
    // on the labels as well.
    platform::Tweens::ColorTo(size, {0.5f, 0.5f, 0.5f, 0}, 1).SetDelay(1).SetEase(platform::Ease::LINEAR);
    // The typed length lives on the heap because both functions share it after this method has
    // returned.
    auto typed = std::make_shared<float>(0);
    platform::Tweens::To([typed] { return *typed; },
                         [self, typed, after](float letters) {
                           *typed = letters;
                           CardViewBackVenue* s = self.Get();
                           if (!s) return;
                           s->shownSize_ = after.substr(0, static_cast<size_t>(std::lround(letters)));
                           if (auto* label = s->sizeText.Get()) label->SetText(s->shownSize_);
                         },
                         static_cast<float>(after.size()), 1, this)
        .SetDelay(2)
        .SetEase(platform::Ease::LINEAR);
    platform::Tweens::ColorTo(size, platform::Color::White(), 1).SetDelay(2).SetEase(platform::Ease::LINEAR);
  }
  if (capacity) {
    // The count starts at 3000 and moves evenly: towards 5000 it shows 4000 after one second.
    platform::Tweens::To([self] { return self.Get() ? static_cast<float>(self.Get()->shownCapacity_) : 0.0f; },
                         [self](float count) {
                           CardViewBackVenue* s = self.Get();
                           if (!s) return;
                           s->shownCapacity_ = static_cast<int32_t>(std::lround(count));
                           if (auto* label = s->capacityText.Get()) label->SetText(std::to_string(s->shownCapacity_));
                         },
                         static_cast<float>(venue->currentCapacity), 2, this)
        .SetDelay(3)
        .SetEase(platform::Ease::LINEAR)
        .OnStart([] {
          // Playing the sound from OnStart ties it to the delayed start of the count; a plain call
          // here would sound at once.
          if (SoundController* sound = SoundController::Instance()) sound->PlayVenue2();
        });
    if (auto* transform = platform::Transform::Of(capacity->GetGameObject()))
      platform::Tweens::Scale(transform, transform->LocalScale() * 1.1f, 0.2)
          .SetDelay(3)
          .SetEase(platform::Ease::LINEAR)
          .SetLoops(CAPACITY_PULSES, platform::LoopType::YOYO);
  }
  // The bar and the upgrade line switch to the new size at once, without waiting for the delayed
  // tweens.
  ShowProgress();
  if (auto* label = upgradeText.Get(); label && venue->currentSize != Size::Max)
    label->SetText(UpgradeLine(venue->currentSize, "shows played"));
}

void CardViewBackVenue::OnDestroy() {
  // The tweens have three kinds of target: the panel for the text changes, the labels for colour
  // and pulse, and a transform for the scaling. Ending one kind leaves the others running.
  platform::Tweens::KillByTarget(this);
  for (platform::UILabel* label : {sizeText.Get(), capacityText.Get(), progressText.Get()}) {
    if (!label) continue;
    platform::Tweens::KillByTarget(label);
    if (auto* transform = platform::Transform::Of(label->GetGameObject())) platform::Tweens::KillByTarget(transform);
  }
  CardViewBack::OnDestroy();
}

}  // namespace tuvex
