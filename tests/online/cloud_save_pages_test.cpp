// Every upload field list of the game against the tuvex-server page it goes to: the same names in
// the same order, and each of them with a value in the form built from them.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "online/CloudSaveForm.h"
#include "online_support.h"
#include "player/PlayerController.h"
#include "support/server_page_fields.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;

class CloudSavePagesTest : public OnlineTest {};

TEST_F(CloudSavePagesTest, EveryUploadListIsItsPagesFieldList) {
  struct Case {
    std::string_view page;
    std::span<const std::string_view> fields;
    bool withOptional;
    // The server reads a form by its names; the game's other uploads keep the page's order too.
    bool inPageOrder = true;
  };
  const Case cases[] = {
      {"player_save_latest.php", CloudSaveForm::FULL_FIELDS, true},
      {"player_save_first.php", CloudSaveForm::SECOND_FIRST_FIELDS, true},
      {"player_save_second.php", CloudSaveForm::SECOND_FIELDS, true},
      // The upload of both brands leaves the page's optional "SupportID" out, and sends the
      // account first.
      {"player_save_second.php", CloudSaveForm::BOTH_SECOND_FIELDS, false, false},
      {"player_save_second_wrestlers.php", CloudSaveForm::SECOND_WRESTLERS_FIELDS, true},
      {"player_save_secondpurchase.php", CloudSaveForm::SECOND_PURCHASE_FIELDS, true},
      {"player_save_nooboffer.php", CloudSaveForm::PROMO_FLAGS_FIELDS, true},
      {"player_manager.php", CloudSaveForm::MANAGER_FIELDS, true},
      {"player_shop.php", CloudSaveForm::SHOP_FIELDS, true},
      {"player_seven.php", CloudSaveForm::SEVEN_FIELDS, true},
      {"player_teams.php", CloudSaveForm::TEAMS_FIELDS, true},
      {"player_finisher.php", CloudSaveForm::FINISHER_FIELDS, true},
      {"player_feds.php", CloudSaveForm::FEDS_FIELDS, true},
      {"quenby/player_promo.php", CloudSaveForm::PROMO_FIELDS, true},
  };
  PlayerController player;
  for (const Case& c : cases) {
    std::vector<std::string> sent(c.fields.begin(), c.fields.end());
    std::vector<std::string> page = ServerPageFields(c.page, c.withOptional);
    if (!c.inPageOrder) {
      std::sort(sent.begin(), sent.end());
      std::sort(page.begin(), page.end());
    }
    ASSERT_FALSE(page.empty()) << c.page;
    EXPECT_EQ(sent, page) << c.page;
    for (std::string_view field : c.fields) EXPECT_TRUE(CloudSaveForm::Value(player, field)) << c.page << " " << field;
  }
}

}  // namespace
