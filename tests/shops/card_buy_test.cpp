// The purchase confirmation: the X-Factor questions by id, the price caption, the upgrade texts,
// the gimmick row of a later version, a sponsor's green name, and the refresh question.
#include <gtest/gtest.h>

#include "card_shop_fixture.h"
#include "player/PlayerController.h"
#include "shops/UICardBuy.h"
#include "shops/UIRefreshText.h"

namespace tuvex::test {
namespace {

// Builds the purchase dialog by hand and reads the texts, colours and materials it shows for
// different cards. SetUp gives it the labels and images it writes to, so DisplayConfirmCard can
// fill them straight away. The question and price rules are also called directly with tables of
// cases, and the dialog tests then show the same rules reaching the labels. Cards come from Made,
// or from the loaded catalogue where the versions of one wrestler matter.
class CardBuyTest : public CardShopTest {
 protected:
  void SetUp() override {
    CardShopTest::SetUp();
    dialog = platform::CreateObject("CardBuy", holder)->AddComponent<UICardBuy>();
    dialog->cardLogo = Label("Name");
    dialog->description = Label("Question");
    dialog->cashAmount = Label("Price");
    // The four lists run in parallel: index k in each belongs to the same slot of the gimmick row.
    for (int k = 0; k < 4; ++k) {
      dialog->wrestlerABC.push_back(platform::CreateObject("Face", holder)->AddComponent<platform::UIImage>());
      dialog->nameABC.push_back(Label("Name" + std::to_string(k)));
      dialog->tabABC.push_back(platform::CreateObject("Tab", holder)->AddComponent<platform::UIImage>());
      dialog->tabTextABC.push_back(Label("Letter" + std::to_string(k)));
    }
    dialog->tabText = Label("Letter");
  }
  platform::UILabel* Label(const std::string& name) {
    return platform::CreateObject(name, holder)->AddComponent<platform::UILabel>();
  }
  UICardBuy* dialog = nullptr;
};

TEST_F(CardBuyTest, PricesShowInThousandsFromAThousandUp) {
  // Below 1000 the amount stands as it is. From there it is divided by 1000 and keeps its decimal,
  // so 12500 gives 12.5k.
  const std::pair<int64_t, const char*> cases[] = {
      {999, "$ 999"}, {1000, "$ 1k"}, {1500, "$ 1.5k"}, {12500, "$ 12.5k"}, {0, "$ 0"}};
  for (const auto& [cash, text] : cases) EXPECT_EQ(Shop::PriceText(cash), text);
}

TEST_F(CardBuyTest, XFactorQuestionsGoByIdRange) {
  const std::string small = "<size=25><line-height=75%>";
  const std::string once = "\n\nIt is good for one use only and can be purchased again.";
  // Match cards run from 817 to 822, with 816 and 823 just outside. The number they show is one
  // less than the count passed in, but not below zero: 3 gives 2 and 0 gives 0. The other
  // questions leave the count out.
  const struct {
    int32_t id;
    int32_t matches;
    std::string question;
  } cases[] = {
      {816, 3, small + "Are you sure you want to purchase this unique X-Factor card?" + once},
      {817, 3,
       small + "Are you sure you want to purchase this X-Factor match card?" + once +
           "\n\nIt can only be used in Special Matches. You currently own 2 Special Matches."},
      {822, 0,
       small + "Are you sure you want to purchase this X-Factor match card?" + once +
           "\n\nIt can only be used in Special Matches. You currently own 0 Special Matches."},
      {823, 1,
       small + "Are you sure you want to purchase this X-Factor weapon card?" + once +
           "\n\nIt can only be used by Wrestlers that are Hardcore."},
      {837, 1, small + "Are you sure you want to purchase this X-Factor tactics card?" + once},
      {838, 1, "Are you sure you wish to purchase this card?"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UICardBuy::Question(*Made(c.id, CardType::XFACTOR), c.matches), c.question) << c.id;
  // The id does not decide alone: 817 as a MATCH card gets the plain question.
  EXPECT_EQ(UICardBuy::Question(*Made(817, CardType::MATCH), 3), "Are you sure you wish to purchase this card?");
}

TEST_F(CardBuyTest, TheDialogCountsOwnedMatchesAndPaintsASponsorGreen) {
  for (int32_t id : {9001, 9002, 9003}) {
    auto match = std::make_shared<MatchBaseCard>();
    match->id = id;
    match->cardType = CardType::MATCH;
    player->AddCard(match, true);
  }
  ASSERT_EQ(player->GetCardType(CardType::MATCH).size(), 3u);
  // Three matches are owned, so the question says 2 by the same subtraction. The 2 passed in here
  // is unrelated: it is the index that the dialog keeps.
  dialog->DisplayConfirmCard(Made(818, CardType::XFACTOR, 0, 1500), 2, nullptr);
  EXPECT_NE(dialog->description->Text().find("You currently own 2 Special Matches."), std::string::npos);
  EXPECT_EQ(dialog->cashAmount->Text(), "$ 1.5k");
  EXPECT_EQ(dialog->index, 2);
  auto sponsor = Made(9100, CardType::SPONSOR, 0, 999);
  sponsor->name = "Big Cola";
  dialog->DisplayConfirmCard(sponsor, 0, nullptr);
  EXPECT_EQ(dialog->cardLogo->Text(), "Big Cola");
  EXPECT_EQ(dialog->cardLogo->GetColor(), (platform::Color{0, 1, 0, 1}));
  EXPECT_EQ(dialog->cashAmount->Text(), "$ 999");
  EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
}

TEST_F(CardBuyTest, ALaterVersionShowsItsGimmickRowWithTheUnownedGreyed) {
  Own(100);
  dialog->DisplayConfirmCard(Catalogue(350), 3, nullptr);
  // A owned, B not, C the card bought (skipped), D not.
  const std::vector<std::string> names{"Ace Early", "???", "???"};
  // Slots are filled without a gap: with C left out, D moves up to index 2.
  for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(dialog->nameABC[k]->Text(), names[k]) << k;
  EXPECT_EQ(dialog->tabABC[1]->GetColor(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(dialog->wrestlerABC[1]->Material(), platform::MaterialKind::GRAYSCALE);
  EXPECT_EQ(dialog->wrestlerABC[0]->Material(), platform::MaterialKind::DEFAULT);
  EXPECT_EQ(dialog->tabTextABC[1]->Text(), "B");
  EXPECT_EQ(dialog->tabTextABC[2]->Text(), "D");
  EXPECT_EQ(dialog->tabText->Text(), "C");
}

TEST_F(CardBuyTest, TheRefreshQuestionIsSetWheneverItShows) {
  auto* object = platform::CreateObject("Refresh", holder);
  // The question is written when the object is switched on, so the label must be assigned while it
  // is still off.
  object->SetActive(false);
  auto* refresh = object->AddComponent<UIRefreshText>();
  refresh->text = Label("Text");
  object->SetActive(true);
  EXPECT_EQ(refresh->text->Text(), "THIS WILL REFRESH THE SHOP!\n\nARE YOU SURE?");
}

TEST_F(CardBuyTest, ThePlaceholderIsAnEmptyCardOfItsOwnKind) {
  const auto card = Shop::Placeholder();
  EXPECT_EQ(card->id, 0);
  EXPECT_EQ(card->name, "");
  EXPECT_EQ(static_cast<int>(card->cardType), 17);
  EXPECT_EQ(card->cashCost, 0);
  // The first MATCH entry holds a null front and still wins, although a later one has a view. A
  // kind without an entry gives null as well, so the result does not tell the two cases apart.
  std::vector<CardFrontType> fronts{{CardType::MATCH, nullptr}, {CardType::MATCH, view}};
  EXPECT_EQ(Shop::FrontOf(fronts, *Made(1, CardType::MATCH)), nullptr) << "the first entry of the kind wins";
  EXPECT_EQ(Shop::FrontOf(fronts, *Made(1, CardType::SKIT)), nullptr);
}

}  // namespace
}  // namespace tuvex::test
