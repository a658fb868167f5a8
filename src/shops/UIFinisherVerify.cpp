/*
 * Dresses a copied confirmation dialog for one finisher. Dress adds this component to the dialog's
 * own object, builds the bands, picture and name inside its box, and keeps references to the
 * dialog's message and buttons. Init must follow, since until then the bands are white and the
 * name is empty. Remove and RemoveFast pass on to the dialog, which owns the closing.
 */
#include "shops/UIFinisherVerify.h"

#include "data/catalogue/DataLoader.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/TextSizeScaler.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;

// Below the question's first line, within the blank lines the question leaves for it.
constexpr float BAND_TOP = 110;
// The outermost band covers 110 to 360 from the top of the box, so the blank lines in the question
// must span at least that much.
constexpr float BAND_HEIGHT = 250;
constexpr platform::Vector2 PICTURE{160, 160};

// The inset shrinks a band on all four sides. With 8 the top is 118, the height 250 - 16 = 234 and
// the side margin 48, so a border of the band beneath stays visible.
platform::UIImage* Band(platform::GameObject* box, const char* name, float inset) {
  platform::UIImage* band = platform::UIFactory::Panel(box, name, platform::Color::White(), {100, 100}, 24);
  ShellWidgets::TopBand(RectTransform::Of(band->GetGameObject()), BAND_TOP + inset, BAND_HEIGHT - 2 * inset, 40 + inset);
  band->SetRaycastTarget(false);
  return band;
}

}  // namespace

const UIFinisherVerify::Style& UIFinisherVerify::StyleOf(int index) {
  static const std::array<Style, 6> styles{{
      {Look::BELT_GOLD, Look::CARD_FACE, Look::KIND_MATCH},
      {Look::CLEAR_RED, Look::CARD_FACE, Look::KIND_BATTLE_ROYAL},
      {Look::STEEL_BLUE, Look::CARD_FACE, Look::VENUE_FIELD},
      {Look::REARRANGE_PURPLE, Look::CARD_FACE, Look::KIND_MIC_SPOT},
      {Look::GO_GREEN, Look::CARD_FACE, Look::KIND_SKIT},
      {Look::RARITY_SILVER, Look::CARD_FACE, Look::FACE_GREY},
  }};
  const int size = static_cast<int>(styles.size());
  // C++ keeps the sign of the left operand in %, so adding size before the second % brings
  // negative indices into range: -1 gives 5, and 7 gives 1.
  return styles[static_cast<std::size_t>(((index % size) + size) % size)];
}

UIFinisherVerify* UIFinisherVerify::Dress(TextSizeScaler& dialog) {
  auto* verify = dialog.GetGameObject()->AddComponent<UIFinisherVerify>();
  verify->dialog_ = &dialog;
  verify->message = dialog.message;
  verify->yes = dialog.yes;
  verify->no = dialog.no;
  // A dialog without a box still gets its dressing, placed straight on the dialog's object.
  platform::RectTransform* boxRect = dialog.box.Get();
  platform::GameObject* box = boxRect ? boxRect->GetGameObject() : dialog.GetGameObject();
  // Creation order is stacking order: the largest band goes first and each smaller one lies on top
  // of it.
  verify->layer1 = Band(box, "Layer1", 0);
  verify->layer2 = Band(box, "Layer2", 8);
  verify->layer3 = Band(box, "Layer3", 16);
  RectTransform* pictureRect = platform::UIFactory::Rect("Finisher", box, PICTURE);
  auto* picture = pictureRect->GetGameObject()->AddComponent<platform::UIImage>();
  pictureRect->Place({0.5f, 1}, {0, -(BAND_TOP + 18)}, PICTURE);
  picture->SetRaycastTarget(false);
  verify->finisher = picture;
  platform::UILabel* name = platform::UIFactory::Label(box, "FinisherName", "", 52, "display", platform::Color::White());
  // The name runs from 290 to 350, below the 160 high picture and still within the outermost band.
  ShellWidgets::TopBand(RectTransform::Of(name->GetGameObject()), BAND_TOP + 180, 60, 60);
  name->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  name->SetRichText(true);
  name->SetRaycastTarget(false);
  verify->fname = name;
  // The bands lie under the question's text.
  if (platform::UILabel* text = dialog.message.Get()) text->GetGameObject()->SetAsLastSibling();
  return verify;
}

void UIFinisherVerify::Init(const UIFinishers::Finishers& entry) {
  const auto* found = DataLoader::Instance().wrestlers.Find(entry.id);
  // The lookup can fail in two ways, with no entry or with an empty one, and both leave card null.
  // The dialog then uses style 0 and the name keeps its default font, but it still opens.
  const WrestlerBaseCard* card = found && *found ? found->get() : nullptr;
  const Look* look = Look::Instance();
  const int styleIndex = card && look ? look->GetFactionFontID(card->faction, card->wrestlerType) : 0;
  const Style& style = StyleOf(styleIndex);
  // The colours go on in reverse: the largest band takes color3 and the smallest takes color1.
  if (platform::UIImage* band = layer1.Get()) band->SetColor(style.color3);
  if (platform::UIImage* band = layer2.Get()) band->SetColor(style.color2);
  if (platform::UIImage* band = layer3.Get()) band->SetColor(style.color1);
  if (platform::UILabel* title = fname.Get()) {
    if (card && look) look->GetFactionFont(card->faction, card->wrestlerType, title);
    title->SetText(entry.finisher + "<sprite name=emoji>");
  }
  if (platform::UIImage* picture = finisher.Get()) picture->SetSprite(platform::Sprite::Load(UIFinishers::Picture(entry.finisher)));
}

void UIFinisherVerify::Remove() {
  // The dialog may already be gone, in which case there is nothing left to close.
  if (TextSizeScaler* box = dialog_.Get()) box->Remove();
}

void UIFinisherVerify::RemoveFast() {
  if (TextSizeScaler* box = dialog_.Get()) box->RemoveFast();
}

}  // namespace tuvex
