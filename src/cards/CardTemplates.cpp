/*
 * Builds the hidden templates that card views are copied from: a front for any kind, with an empty
 * container for its back, and a plain back panel. Both follow the same path: create the root,
 * attach the component, draw rim, body and texts, store the widgets in the component's fields, and
 * switch the root off last. The widgets hold little card data, so a copy has to be filled and
 * switched on by its user.
 */
#include "cards/CardTemplates.h"

#include "cards/CardViewBackPlain.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr float RIM = 10;
// The share of the body's height given to the picture, before its top margin is taken off.
constexpr float PICTURE = 2.0f / 3.0f;

// A centred white label that starts empty and takes no taps, so it never blocks a button beneath
// it.
platform::UILabel* Text(GameObject* parent, const std::string& name, float size, const char* face,
                        platform::Vector2 anchor, platform::Vector2 at, platform::Vector2 box) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, "", size, face, platform::Color::White());
  RectTransform::Of(label->GetGameObject())->Place(anchor, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

// The name is both printed on the card and used in the template's object name, so MERCH gives
// "Merch" and "CardMerch"; changing a name changes both.
std::string CardTemplates::KindName(CardType kind) {
  switch (kind) {
    case CardType::WRESTLER: return "Wrestler";
    case CardType::VENUE: return "Venue";
    case CardType::MATCH: return "Match";
    case CardType::FLAVOR: return "Flavor";
    case CardType::MIC_SPOT: return "Mic Spot";
    case CardType::SKIT: return "Skit";
    case CardType::EVENT: return "Event";
    case CardType::SPONSOR: return "Sponsor";
    case CardType::MERCH: return "Merch";
    case CardType::TAG_TEAM: return "Tag Team";
    case CardType::FACTION_FEUD: return "Faction Feud";
    case CardType::BLOOD_FEUD: return "Blood Feud";
    case CardType::XFACTOR: return "X-Factor";
    default: return "Card";
  }
}

// Rarities match by exact spelling. Anything else, including an unset rarity, falls to bronze,
// which is also the rim colour the templates start with.
platform::Color CardTemplates::RimColor(const BaseCard& card) {
  if (card.rarity == "Rare") return Look::RARITY_GOLD;
  if (card.rarity == "Uncommon") return Look::RARITY_SILVER;
  return Look::RARITY_BRONZE;
}

CardView* CardTemplates::Front(GameObject* parent, CardType kind, const std::vector<CardBackType>& backs) {
  return Front(parent, kind, backs, [](GameObject* root) { return root->AddComponent<CardView>(); });
}

// The make function chooses the view class. It must attach the view to the root it is given and
// return it, never nullptr, as the result is written to at once. It runs before any child exists,
// so it can't rely on the picture or labels.
CardView* CardTemplates::Front(GameObject* parent, CardType kind, const std::vector<CardBackType>& backs,
                               const std::function<CardView*(GameObject*)>& make) {
  RectTransform* rect = platform::UIFactory::Rect("Card" + KindName(kind), parent, {WIDTH, HEIGHT});
  GameObject* root = rect->GetGameObject();
  CardView* view = make(root);
  // Made from the kind's number alone: two fronts of one kind share an identifier even when make
  // gives them different view classes.
  view->identifier = "card" + std::to_string(static_cast<int>(kind));
  view->backTypes = backs;

  // The face that turns, then the sheen over it: the face is the second-to-last child.
  RectTransform* face = platform::UIFactory::Rect("Face", root, {WIDTH, HEIGHT});
  face->Stretch();
  platform::UIImage* rim =
      platform::UIFactory::Panel(face->GetGameObject(), "Rim", Look::RARITY_BRONZE, {WIDTH, HEIGHT}, 28);
  RectTransform::Of(rim->GetGameObject())->Stretch();
  platform::UIImage* body = platform::UIFactory::Panel(face->GetGameObject(), "Front", Look::CARD_FACE,
                                                       {WIDTH - 2 * RIM, HEIGHT - 2 * RIM}, 22);
  RectTransform::Of(body->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {WIDTH - 2 * RIM, HEIGHT - 2 * RIM});
  // The whole body is the flip button, which is why the picture, band and labels laid over it
  // refuse taps.
  view->flipButton = body->GetGameObject()->AddComponent<platform::UIButton>();
  GameObject* front = body->GetGameObject();
  const float inner = WIDTH - 2 * RIM;
  RectTransform* art = RectTransform::Create("Picture", front);
  // The picture keeps 12 units free on each side and gives up 12 of its height to the top margin:
  // a body 600 high would give 400 - 12 = 388.
  art->Place({0.5f, 1}, {0, -12}, {inner - 24, (HEIGHT - 2 * RIM) * PICTURE - 12});
  auto* picture = art->GetGameObject()->AddComponent<platform::UIImage>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  platform::UIImage* band = platform::UIFactory::Panel(front, "Band", Look::CARD_BAND, {inner, 96}, 0);
  RectTransform::Of(band->GetGameObject())->Place({0.5f, 0}, {0, 128}, {inner, 96});
  band->SetRaycastTarget(false);
  platform::UILabel* name = Text(band->GetGameObject(), "Name", 48, "display", {0.5f, 0.5f}, {0, 0}, {inner - 24, 88});
  // Long names shrink from 48 down to 32 at the smallest.
  name->SetAutoSize(true, 32, 48);
  platform::UILabel* kindLabel = Text(front, "Kind", 32, "heading", {0.5f, 0}, {0, 72}, {inner - 24, 40});
  kindLabel->SetText(KindName(kind));
  kindLabel->SetColor(Look::NOTICE_GOLD);
  platform::UILabel* income = Text(front, "Income", 36, "display", {0.5f, 0}, {0, 32}, {inner - 24, 44});
  income->SetColor(Look::GAIN_GREEN);
  income->SetText("");

  RectTransform* back = platform::UIFactory::Rect("Back", face->GetGameObject(), {WIDTH, HEIGHT});
  back->Stretch();
  // The container is pre-turned by half a circle inside the face. When the face itself has turned
  // 180 degrees the two rotations add up to a full circle, and the back reads the right way round
  // instead of mirrored.
  back->SetLocalEulerAngles({0, 180, 0});
  view->backButton = back->GetGameObject()->AddComponent<platform::UIButton>();
  back->GetGameObject()->SetActive(false);

  // Made after the face and directly under the root, so it does not turn with it. Another child
  // added to the root after this one would break the face's place as second-to-last.
  RectTransform* sheen = platform::UIFactory::Rect("Sheen", root, {WIDTH, HEIGHT});
  sheen->Stretch();

  view->cardImage = picture;
  view->label = name;
  view->income = income;
  view->back = back;
  root->SetActive(false);
  return view;
}

// The back for use where a kind has no panel of its own design. It has no button, and its panels,
// picture and labels all refuse taps, leaving them to whatever holds the copy.
GameObject* CardTemplates::PlainBack(GameObject* parent) {
  RectTransform* rect = platform::UIFactory::Rect("PlainBack", parent, {WIDTH, HEIGHT});
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  auto* back = root->AddComponent<CardViewBackPlain>();
  platform::UIImage* rim = platform::UIFactory::Panel(root, "Rim", Look::RARITY_BRONZE, {WIDTH, HEIGHT}, 28);
  RectTransform::Of(rim->GetGameObject())->Stretch();
  rim->SetRaycastTarget(false);
  const float inner = WIDTH - 2 * RIM;
  platform::UIImage* body = platform::UIFactory::Panel(root, "Body", Look::CARD_FACE, {inner, HEIGHT - 2 * RIM}, 22);
  RectTransform::Of(body->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {inner, HEIGHT - 2 * RIM});
  body->SetRaycastTarget(false);
  GameObject* inside = body->GetGameObject();
  RectTransform* art = RectTransform::Create("Picture", inside);
  art->Place({0.5f, 0.5f}, {0, 40}, {inner - 40, inner - 40});
  auto* picture = art->GetGameObject()->AddComponent<platform::UIImage>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  platform::UILabel* title = Text(inside, "Title", 44, "display", {0.5f, 1}, {0, -50}, {inner - 32, 64});
  title->SetAutoSize(true, 32, 44);
  platform::UILabel* kind = Text(inside, "Kind", 32, "heading", {0.5f, 1}, {0, -104}, {inner - 32, 40});
  kind->SetColor(Look::NOTICE_GOLD);
  // The text shares the middle of the body with the picture and is created after it; moving either
  // box changes how far they overlap.
  platform::UILabel* text = Text(inside, "Text", 32, "body", {0.5f, 0.5f}, {0, -10}, {inner - 40, 300});
  text->SetWrap(true);
  platform::UILabel* numbers = Text(inside, "Numbers", 34, "display", {0.5f, 0}, {0, 48}, {inner - 32, 48});
  // The component reaches its widgets only through these fields, so a widget added above needs its
  // own assignment here before CardViewBackPlain can fill it.
  back->frame = rim;
  back->picture = picture;
  back->title = title;
  back->kind = kind;
  back->text = text;
  back->numbers = numbers;
  root->SetActive(false);
  return root;
}

}  // namespace tuvex
