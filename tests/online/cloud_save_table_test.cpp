// The cloud save's shared table for the numbers the player state holds: each is sent from the
// player (or its stored key) and comes back through the player's own setter; a value that is
// not in its field's form is refused.
#include "online/CloudSaveTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "online/CloudRecord.h"
#include "online/online_support.h"
#include "platform/codecs/Json.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"

namespace tuvex::test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

std::optional<CloudRecord> RecordOf(const Fields& fields) {
  platform::Json::Value object = platform::Json::Value::object();
  for (const auto& [name, value] : fields) object[name] = value;
  platform::Json::Value array = platform::Json::Value::array();
  array.push_back(object);
  return CloudRecord::Parse("player_get.php", platform::Json::Write(array));
}

bool IsPlayerNumber(const CloudSaveTable::Field& field) { return field.get || field.set; }

class CloudSaveTableTest : public OnlineTest {};

TEST_F(CloudSaveTableTest, EveryPlayerNumberComesBackThroughThePlayer) {
  Fields sent;
  std::vector<std::string> names;
  {
    PlayerController sender;
    sender.SetPower(7);
    sender.SetFederation(2);
    sender.SetCommissioner(1);
    sender.SetIsNewDraft(true);
    sender.SetYear(3);
    sender.SetMonth(9);
    sender.SetCash(41250);
    sender.SetTokens(12);
    sender.SetGimmicks(4);
    for (const CloudSaveTable::Field& field : CloudSaveTable::Fields()) {
      if (!IsPlayerNumber(field)) continue;
      const auto value = CloudSaveTable::Value(sender, field);
      ASSERT_TRUE(value) << field.field;
      sent.emplace_back(field.field, *value);
      names.emplace_back(field.field);
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Power", "Fed", "Com", "IsNewDraft", "Year", "Month", "Cash", "Tokens",
                                             "GTokens"}));
  // The draft flag and the date go as they are written; the currencies enciphered.
  EXPECT_EQ(sent[0].second, "7");
  EXPECT_EQ(sent[3].second, "1");
  EXPECT_NE(sent[6].second, "41250");

  // The stored keys are changed under the record, so only the restore can bring them back.
  for (const CloudSaveTable::Field& field : CloudSaveTable::Fields())
    if (IsPlayerNumber(field) && !field.key.empty()) platform::KeyValueStore::Instance().SetInt(field.key, -5);
  PlayerController receiver;
  const auto record = RecordOf(sent);
  ASSERT_TRUE(record);
  for (const CloudSaveTable::Field& field : CloudSaveTable::Fields()) {
    if (!IsPlayerNumber(field)) continue;
    EXPECT_TRUE(CloudSaveTable::Restore(*record, field, receiver)) << field.field;
  }
  EXPECT_EQ(receiver.Power(), 7);
  EXPECT_EQ(receiver.Federation(), 2);
  EXPECT_EQ(receiver.Commissioner(), 1);
  EXPECT_TRUE(receiver.IsNewDraft());
  EXPECT_TRUE(platform::KeyValueStore::Instance().GetBool("IsNewDraft", false));
  EXPECT_EQ(receiver.Year(), 3);
  EXPECT_EQ(receiver.Month(), 9);
  EXPECT_EQ(receiver.Cash(), 41250);
  EXPECT_EQ(receiver.Tokens(), 12);
  EXPECT_EQ(receiver.Gimmicks(), 4);
  EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("Federation", 0), 2);
  EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("Month", 0), 9);
}

TEST_F(CloudSaveTableTest, ANumberOutOfItsFieldsFormIsRefusedAndLeavesThePlayerAsItWas) {
  struct Case {
    const char* field;
    std::string value;
  };
  const Case cases[] = {
      {"Power", "seven"},                   // digits expected
      {"Power", Helper::Encrypt("7")},      // enciphered where digits are sent
      {"Cash", "41250"},                    // plain where the cipher is expected
      {"Tokens", Helper::Encrypt("lots")},  // deciphers, but to no number
      {"Month", ""},                        // missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    PlayerController player;
    player.SetPower(3);
    player.SetCash(100);
    player.SetTokens(2);
    player.SetMonth(4);
    const auto record = RecordOf({{c.field, c.value}});
    ASSERT_TRUE(record);
    const CloudSaveTable::Field* field = CloudSaveTable::Find(c.field);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(CloudSaveTable::Restore(*record, *field, player));
    EXPECT_EQ(player.Power(), 3);
    EXPECT_EQ(player.Cash(), 100);
    EXPECT_EQ(player.Tokens(), 2);
    EXPECT_EQ(player.Month(), 4);
  }
}

}  // namespace
}  // namespace tuvex::test
