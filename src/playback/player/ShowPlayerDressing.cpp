// The show player's dressing of the arena: the venue's barriers, floor, mats, shade and backdrop,
// then the show type's signs or the pay-per-view's recoloured ring.
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/show/Show.h"
#include "platform/assets/Sprite.h"
#include "platform/core/HtmlColor.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/WAniationManager.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// Rail set index for a missing venue and for any rails letter other than A, B or C, which take 0,
// 1 and 2.
constexpr int OTHER_RAILS = 3;
// Floor index for a missing venue and for any floor other than "wood", which takes 0.
constexpr int OTHER_FLOOR = 1;

// Expects the digits without a leading #, which is added here for the parser. Text that does not
// parse gives no value, so a caller can leave the present colour in place instead of painting a
// wrong one.
std::optional<platform::Color> ParseHex(const std::string& hex) {
  const auto parsed = platform::HtmlColor::Parse("#" + hex);
  if (!parsed) return std::nullopt;
  return platform::Color(parsed->RedFraction(), parsed->GreenFraction(), parsed->BlueFraction(),
                         parsed->AlphaFraction());
}

void Tint(const ShowPlayer::Renderers& renderers, const platform::Color& color) {
  for (const auto& renderer : renderers)
    if (platform::SpriteRenderer* sprite = renderer.Get()) sprite->SetColor(color);
}

void Put(const ShowPlayer::Renderers& renderers, const ShowPlayer::Picture& picture) {
  for (const auto& renderer : renderers)
    if (platform::SpriteRenderer* sprite = renderer.Get()) sprite->SetSprite(picture);
}

// White stands in when there is no Look to ask.
platform::Color SchemeColour(int slot) {
  const Look* look = Look::Instance();
  return look ? look->CurrentScheme(slot) : platform::Color::White();
}

}  // namespace

void ShowPlayer::Dress() {
  const auto* listed = DataLoader::Instance().venues.Find(show()->venueCard);
  const VenueBaseCard* card = listed && *listed ? listed->get() : nullptr;
  if (!card) platform::Log("ShowPlayer: venue {} is not in the catalogue; the arena keeps its plain look", show()->venueCard);
  // A null card is passed on deliberately: DressVenue then picks rails 3, floor 1, hidden mats and
  // shadeOut, and the backdrop below is cleared.
  DressVenue(card);
  DressShowType();
  if (platform::SpriteRenderer* backdrop = venue.Get())
    backdrop->SetSprite(card ? platform::Sprite::Load("Venues/" + std::to_string(show()->venueCard)) : nullptr);
}

void ShowPlayer::DressVenue(const VenueBaseCard* card) {
  if (card) ColorRails(card->railsHex);
  int rails = OTHER_RAILS;
  if (card && card->rails == "A") rails = 0;
  if (card && card->rails == "B") rails = 1;
  if (card && card->rails == "C") rails = 2;
  ChangeRails(rails);
  ChangeFloor(card && card->floor == "wood" ? 0 : OTHER_FLOOR);
  const bool hasMats = card && card->mats;
  const std::optional<platform::Color> matColour = hasMats ? ParseHex(card->matsHex) : std::nullopt;
  for (const auto& renderer : mats) {
    platform::SpriteRenderer* mat = renderer.Get();
    if (!mat) continue;
    // The parent is switched rather than the renderer, so whatever else hangs under it appears and
    // disappears with the mat.
    if (platform::GameObject* parent = mat->GetGameObject()->Parent()) parent->SetActive(hasMats);
    // A venue with mats but an unreadable colour still shows them, in the colour they already
    // have.
    if (matColour) mat->SetColor(*matColour);
  }
  if (platform::SpriteRenderer* floorShade = shade.Get())
    floorShade->SetSprite(card && card->floorShade == "black" ? shadeIn : shadeOut);
}

void ShowPlayer::DressShowType() {
  // A pay-per-view leaves here, so the three sign slots below are filled for the other shows only.
  if (show()->isP4V) return ChangeP4V(p4v());
  WAniationManager* manager = animManger.Get();
  if (!manager) return;
  const Renderers* places[] = {&manager->showA, &manager->showB, &manager->showC};
  const Picture* pictures[] = {&showImageA(), &showImageB(), &showImageC()};
  for (int slot = 0; slot < 3; ++slot) {
    Put(*places[slot], *pictures[slot]);
    Tint(*places[slot], SchemeColour(slot));
  }
}

void ShowPlayer::ColorRails(const std::string& hex) {
  const std::optional<platform::Color> colour = ParseHex(hex);
  if (!colour) {
    platform::Log("ShowPlayer.ColorRails: \"{}\" is no colour; the barriers keep theirs", hex);
    return;
  }
  Tint(railSprites, *colour);
}

// Turns on the set at the index and turns off the rest. An index past the end of the list turns
// them all off.
void ShowPlayer::ChangeRails(int index) {
  WAniationManager* manager = animManger.Get();
  if (!manager) return;
  for (std::size_t i = 0; i < manager->rails.size(); ++i)
    if (platform::GameObject* set = manager->rails[i].Get()) set->SetActive(static_cast<int>(i) == index);
}

void ShowPlayer::ChangeFloor(int index) {
  for (std::size_t i = 0; i < floors.size(); ++i)
    if (platform::GameObject* floor = floors[i].Get()) floor->SetActive(static_cast<int>(i) == index);
}

// Picks one look from the list for the first or second fed and spreads it over the ring. An empty
// list leaves the ring untouched.
void ShowPlayer::ChangeP4V(int index) {
  const bool second = IPlayerController::Instance().IsSecondFed();
  const std::vector<CustomColors>& looks = second ? secondColors : p4vColors;
  if (looks.empty()) {
    platform::Log("ShowPlayer.ChangeP4V: no pay-per-view looks; the ring keeps its own");
    return;
  }
  // With five looks, an index of 7 is logged and becomes 0. A negative index also ends at 0, in
  // the lookup below, but without a log line.
  if (index >= static_cast<int>(looks.size())) {
    platform::Log("ShowPlayer.ChangeP4V: show type {} has no look; the first is used", index);
    index = 0;
  }
  const CustomColors& look = looks[static_cast<std::size_t>(index < 0 ? 0 : index)];
  if (platform::SpriteRenderer* ringLogo = logo.Get()) ringLogo->SetSprite(look.logo);
  Tint(ropes1, look.rope1);
  Tint(ropes2, look.rope2);
  Tint(ropes3, look.rope3);
  Tint(turnbuckles, look.turnbuckle);
  Tint(posts, look.post);
  Tint(signs, look.flag);
  Tint(ring, look.mat);
  // The logo also goes on the manager's first sign slot; showB and showC are not touched on this
  // path.
  if (WAniationManager* manager = animManger.Get()) Put(manager->showA, look.logo);
}

}  // namespace tuvex
