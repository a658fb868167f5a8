/*
 * Dispatches the operator's words to one handler, which parses them, checks the values, makes a
 * single change or query and reports the result. Parse splits the words, Count and the small
 * checks judge the values, and Usage ends a handler with its help text. The store is written only
 * after the whole command line has passed, so a refused command leaves it as it was. Wrong
 * arguments give exit code 2; a refusal by the store or the publisher, an unfit input file or
 * missing cipher settings give 1.
 */
#include "server/OperatorCommands.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/Json.h"
#include "platform/format/DateTime.h"
#include "platform/system/Paths.h"
#include "server/BundlePublisher.h"
#include "server/FormChecker.h"
#include "server/GamePages.h"
#include "server/PageTable.h"

namespace tuvex::server {

namespace {

// 16u << 10 is 16384 bytes, the "16 KiB" that InboxAdd's error text promises; change the two
// together.
constexpr std::size_t MESSAGE_LENGTH = 16u << 10;
constexpr std::size_t PROMO_CODE_LENGTH = 32;
constexpr std::size_t VERSION_LENGTH = 32;

// The help texts serve two cases: asked for with --help they go to out_ with code 0, after a usage
// error to err_ with code 2.
constexpr const char* INBOX_ADD_HELP = R"(usage: tuvex-server inbox add --header TEXT --message TEXT [--date TEXT]
                         [--cash N] [--token N] [--gimmick N] [--cards ID,ID,...] [--id N]
Adds a message to the inbox that inbox_new.php serves to every player. "|" in the message is a
line break in the game, "supportID" shows the player's support key. --date is shown as it is
(default: today, as 1/5/2026); --id is the message's id ("Created", default: one above every id
so far and not below the server clock). Prints the id.
)";
constexpr const char* INBOX_REMOVE_HELP = R"(usage: tuvex-server inbox remove ID
Removes the inbox message with that id.
)";
constexpr const char* INBOX_LIST_HELP = R"(usage: tuvex-server inbox list
Lists the inbox: id, date, header, cash/token/gimmick gifts and gift cards.
)";
constexpr const char* PROMO_ADD_HELP = R"(usage: tuvex-server promo add CODE --slot N
       tuvex-server promo add CODE [--cash N] [--token N] [--gimmick N] [--cards ID,ID,...] [--uses N]
The first form lists CODE in slot N (1 to 5) of cheat_get.php; the game itself grants a listed
code's gifts. The second makes CODE redeemable through redeem.php with the given gifts, at most
--uses times over all players (default 1; 0 for no limit), since redeem.php is not told who asks.
Codes are letters and digits, kept in upper case as the game sends them.
)";
constexpr const char* PROMO_REMOVE_HELP = R"(usage: tuvex-server promo remove CODE
Removes a listed or redeemable code.
)";
constexpr const char* PROMO_LIST_HELP = R"(usage: tuvex-server promo list
Lists the listed codes by slot, then the redeemable ones with their gifts and uses.
)";
constexpr const char* PUBLISH_HELP = R"(usage: tuvex-server publish [--from DIR]
Bundles every .xml file of DIR (default: the shipped content/catalogue) as the content bundle
"data", writes it into Android/ and iOS/ of the content folder and then raises data.manifest by
one. Prints the new version.
)";
constexpr const char* SET_VERSION_HELP = R"(usage: tuvex-server set-version VERSION
Sets what gameversion.php answers (dotted numbers, such as 1.4.2). A game older than it stops on
its update screen. Until it is set the server answers its own version.
)";
// Shared by both seed-sibling forms and by Run, which prints it when the game's name is missing or
// unknown.
constexpr const char* SEED_HELP = R"(usage: tuvex-server seed-sibling pellor --player ID --file RECORD.json [--plain]
       tuvex-server seed-sibling quenby --player ID --cards ID,ID,...
pellor: RECORD.json is one JSON object of the fields that Pellor's player_get_tuvex.php returns
("Cards", "Stats", "Teams", "Achievements", "Cash", "Tokens", "GTokens", "AddSegments",
"AddMerch", "AddRoster"); values are kept as given (numbers as their text, null as null), or with
--plain enciphered as the transfer reads them ("Achievements" compressed first). Pellor's
player_check.php then knows the player.
quenby: the card ids that Quenby's player_80_cards.php returns (enciphered when served).
)";

// What Parse makes of a command line. Option names keep their dashes as keys ("--cash"), and a key
// is present only if the operator gave it, which is how handlers tell a default from a given
// value.
struct Arguments {
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
  std::vector<std::string> positional;
  bool help = false;
};

// Sorts words into options with a value, bare flags and positionals, by the two sets the handler
// passes. Returns nullopt with error set for an unknown option or a missing value. Missing
// required options are not noticed here, so handlers test for them and then find error empty.
std::optional<Arguments> Parse(const std::vector<std::string>& args, std::set<std::string> valued,
                               std::set<std::string> flags, std::string& error) {
  Arguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Parsing goes on after --help, so a bad option later in the line still ends in a usage error
    // instead of the help with code 0.
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else if (valued.contains(arg)) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      // Takes the next word whatever it looks like and skips it in the loop: "--header --help"
      // sets the header to "--help" and asks for no help. A repeated option keeps its last value.
      parsed.values[arg] = args[++i];
    } else if (flags.contains(arg)) {
      parsed.flags.insert(arg);
    } else if (arg.starts_with("--")) {
      // Only a double dash marks an option, so a word like "-5" goes on to the positionals.
      error = "unknown option " + arg;
      return std::nullopt;
    } else {
      parsed.positional.push_back(arg);
    }
  }
  return parsed;
}

// Reads an option as a number from 0 to INT32_MAX. An absent option counts as 0, so a caller for
// whom 0 and "not given" differ has to look in args.values itself, as PromoAdd does for --uses and
// --slot.
std::optional<int64_t> Count(const Arguments& args, const std::string& name, std::string& error) {
  auto it = args.values.find(name);
  if (it == args.values.end()) return int64_t{0};
  int64_t value = 0;
  const std::string& text = it->second;
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so comparing end with the end of the
  // text is what refuses "12x". Overflow of int64_t shows in code, and "-1" parses but fails the
  // range test.
  if (text.empty() || code != std::errc() || end != text.data() + text.size() || value < 0 || value > INT32_MAX) {
    error = name + " takes a whole number from 0 to 2147483647";
    return std::nullopt;
  }
  return value;
}

// Compares against ASCII ranges rather than calling isalnum, so the result doesn't depend on the
// locale and bytes above 127 are refused.
bool IsPromoCode(std::string_view code) {
  if (code.empty() || code.size() > PROMO_CODE_LENGTH) return false;
  for (const char c : code) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Works on its own copy and changes ASCII letters only. Adding and removing a code both go through
// it, so "summer5" and "Summer5" name the same code, SUMMER5.
std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Accepts digits in groups parted by single dots: "1.4.2" and "7" pass, "1..2", ".5" and "1."
// don't. The number of groups is bounded only by the total length.
bool IsVersion(std::string_view text) {
  if (text.empty() || text.size() > VERSION_LENGTH || text.front() == '.' || text.back() == '.') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Reading text[i - 1] stays in bounds because a leading dot was refused above, so c can't be a
    // dot when i is 0.
    if (c == '.' && text[i - 1] == '.') return false;
    if (c != '.' && (c < '0' || c > '9')) return false;
  }
  return true;
}

// The date as the game's own screens write one: month/day/year without leading zeros.
std::string ShortDate(int64_t seconds) {
  const auto date = platform::DateTime::FromEpoch(seconds);
  return fmt::format("{}/{}/{}", date.Month(), date.Day(), date.Year());
}

// Checks the size before reading, so an oversized file is never loaded. A missing, unreadable or
// too large file gives nullopt without a reason; the error_code overload keeps file_size from
// throwing.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > platform::Json::MAX_TEXT_SIZE) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Must list the same words as the dispatch in Run. A word added here without a branch there would
// fall through to the seed-sibling handling at its end.
bool OperatorCommands::IsCommand(const std::string& word) {
  return word == "inbox" || word == "promo" || word == "publish" || word == "set-version" || word == "seed-sibling";
}

// Returns the code it was given, so a handler can print its help and leave in one statement.
int OperatorCommands::Usage(const char* text, int code) {
  (code == 0 ? out_ : err_) << text;
  return code;
}

// Checks the command word first, then picks the handler by the second word where the command has
// verbs.
int OperatorCommands::Run(const std::vector<std::string>& words) {
  if (words.empty() || !IsCommand(words[0])) {
    err_ << "unknown command" << (words.empty() ? "" : " " + words[0]) << "; see tuvex-server --help\n";
    return 2;
  }
  const std::string& command = words[0];
  const std::string verb = words.size() > 1 ? words[1] : "";
  // A command given alone has one word, so the start is clamped: min(2, 1) makes begin equal to
  // end and rest empty, where begin + 2 would run past the end.
  const std::vector<std::string> rest(words.begin() + std::min<std::ptrdiff_t>(2, std::ssize(words)), words.end());
  // publish and set-version have no verb, so their arguments start one word earlier: "set-version
  // 1.4.2" passes {"1.4.2"}.
  const std::vector<std::string> afterCommand(words.begin() + 1, words.end());
  if (command == "publish") return Publish(afterCommand);
  if (command == "set-version") return SetVersion(afterCommand);
  if (command == "inbox") {
    if (verb == "add") return InboxAdd(rest);
    if (verb == "remove") return InboxRemove(rest);
    if (verb == "list") return InboxList(rest);
    return Usage("usage: tuvex-server inbox add|remove|list ... (each takes --help)\n", verb == "--help" ? 0 : 2);
  }
  if (command == "promo") {
    if (verb == "add") return PromoAdd(rest);
    if (verb == "remove") return PromoRemove(rest);
    if (verb == "list") return PromoList(rest);
    return Usage("usage: tuvex-server promo add|remove|list ... (each takes --help)\n", verb == "--help" ? 0 : 2);
  }
  // The other commands have returned by now, which leaves seed-sibling, whose verb is the game's
  // name.
  if (verb == "pellor") return SeedPellor(rest);
  if (verb == "quenby") return SeedQuenby(rest);
  return Usage(SEED_HELP, verb == "--help" ? 0 : 2);
}

int OperatorCommands::InboxAdd(const std::vector<std::string>& words) {
  std::string error;
  auto args =
      Parse(words, {"--header", "--message", "--date", "--cash", "--token", "--gimmick", "--cards", "--id"}, {}, error);
  if (args && args->help) return Usage(INBOX_ADD_HELP, 0);
  if (!args || !args->positional.empty() || !args->values.contains("--header") || !args->values.contains("--message")) {
    // error is empty when the options parsed well but --header or --message is missing or a stray
    // word was given; then the usage text alone has to explain it.
    if (!error.empty()) err_ << error << "\n";
    return Usage(INBOX_ADD_HELP, 2);
  }
  InboxMessage message;
  message.header = args->values["--header"];
  message.message = args->values["--message"];
  message.date = args->values.contains("--date") ? args->values["--date"] : ShortDate(clock_.Now());
  // operator[] yields an empty string when --cards is absent, so no separate default is needed.
  message.cards = args->values["--cards"];
  // All four are read before any is tested, and each failure overwrites error: with both --cash
  // and --id wrong, the message names --id.
  const auto cash = Count(*args, "--cash", error);
  const auto token = Count(*args, "--token", error);
  const auto gimmick = Count(*args, "--gimmick", error);
  const auto id = Count(*args, "--id", error);
  if (!cash || !token || !gimmick || !id) {
    err_ << error << "\n";
    return 2;
  }
  message.cash = *cash;
  message.token = *token;
  message.gimmick = *gimmick;
  // Without --id this is 0, the same as for "--id 0", so the store sees no difference between the
  // two.
  message.id = *id;
  if (!FormChecker::IsUtf8Label(message.header, PageTable::LABEL_LENGTH) ||
      !FormChecker::IsUtf8Label(message.date, PageTable::LABEL_LENGTH) ||
      !FormChecker::IsUtf8Label(message.message, MESSAGE_LENGTH) || !FormChecker::IsIdList(message.cards)) {
    err_ << "the header and date take up to 256 bytes and the message up to 16 KiB of UTF-8 without control "
            "characters; --cards takes card ids joined with \",\"\n";
    return 2;
  }
  // On TAKEN, added.value is the id already in use; on success it is the id the message got, which
  // the operator needs for "inbox remove".
  const auto added = store_.AddInboxMessage(message, clock_.Now());
  if (added.status == StoreStatus::TAKEN) {
    err_ << "an inbox message with id " << added.value << " exists already\n";
    return 1;
  }
  if (!added.Ok()) {
    err_ << "the message could not be stored\n";
    return 1;
  }
  out_ << "inbox message " << added.value << " added\n";
  return 0;
}

int OperatorCommands::InboxRemove(const std::vector<std::string>& words) {
  std::string error;
  auto args = Parse(words, {}, {}, error);
  if (args && args->help) return Usage(INBOX_REMOVE_HELP, 0);
  int64_t id = 0;
  // A failed parse or a wrong number of words becomes an empty text, so the single test below
  // covers those cases as well as a malformed number.
  const std::string text = args && args->positional.size() == 1 ? args->positional[0] : "";
  // Parsed here as a full int64_t instead of through Count, so ids above 2147483647 can be removed
  // too.
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || code != std::errc() || end != text.data() + text.size()) return Usage(INBOX_REMOVE_HELP, 2);
  const StoreStatus status = store_.RemoveInboxMessage(id);
  if (status == StoreStatus::NOT_FOUND) {
    err_ << "no inbox message " << id << "\n";
    return 1;
  }
  if (status != StoreStatus::OK) {
    err_ << "the message could not be removed\n";
    return 1;
  }
  out_ << "inbox message " << id << " removed\n";
  return 0;
}

int OperatorCommands::InboxList(const std::vector<std::string>& words) {
  std::string error;
  auto args = Parse(words, {}, {}, error);
  if (args && args->help) return Usage(INBOX_LIST_HELP, 0);
  if (!args || !args->positional.empty()) return Usage(INBOX_LIST_HELP, 2);
  const auto messages = store_.InboxMessages();
  if (!messages.Ok()) {
    err_ << "the inbox could not be read\n";
    return 1;
  }
  for (const InboxMessage& m : messages.value) {
    // Tab-separated columns, with the three gifts sharing one: a message giving 500 cash and 2
    // tokens shows "500/2/0". The cards column comes last and may be empty.
    out_ << fmt::format("{}\t{}\t{}\t{}/{}/{}\t{}\n", m.id, m.date, m.header, m.cash, m.token, m.gimmick, m.cards);
  }
  return 0;
}

// Adds either a listed code (--slot) or a redeemable one (gifts and uses). Both become one
// PromoCode, told apart by its slot: 1 to 5 for a listed code, 0 for a redeemable one.
int OperatorCommands::PromoAdd(const std::vector<std::string>& words) {
  std::string error;
  auto args = Parse(words, {"--slot", "--cash", "--token", "--gimmick", "--cards", "--uses"}, {}, error);
  if (args && args->help) return Usage(PROMO_ADD_HELP, 0);
  if (!args || args->positional.size() != 1 || !IsPromoCode(args->positional[0])) {
    if (!error.empty()) err_ << error << "\n";
    return Usage(PROMO_ADD_HELP, 2);
  }
  PromoCode code;
  code.code = UpperCase(args->positional[0]);
  const auto slot = Count(*args, "--slot", error);
  const auto cash = Count(*args, "--cash", error);
  const auto token = Count(*args, "--token", error);
  const auto gimmick = Count(*args, "--gimmick", error);
  // Remembered because Count gives 0 both for an absent --uses and for "--uses 0", and these mean
  // different limits below.
  const bool usesGiven = args->values.contains("--uses");
  const auto uses = Count(*args, "--uses", error);
  if (!slot || !cash || !token || !gimmick || !uses) {
    err_ << error << "\n";
    return 2;
  }
  const bool listed = args->values.contains("--slot");
  // A listed code may carry no other option, so --slot has to be the single entry: "--slot 3" has
  // size 1, "--slot 3 --cash 5" has 2. This test must stay above the read of values["--cards"],
  // since operator[] inserts a missing key and would make the size 2 for every listed code.
  // "--slot 0" is refused here and can't pass for a redeemable code.
  if (listed && (*slot < 1 || *slot > 5 || args->values.size() > 1)) {
    err_ << "--slot takes 1 to 5 and no gifts: the game grants a listed code's gifts itself\n";
    return 2;
  }
  // The cast loses nothing: the slot is 1 to 5 when given and 0 otherwise.
  code.slot = static_cast<int>(*slot);
  code.cash = *cash;
  code.token = *token;
  code.gimmick = *gimmick;
  code.cards = args->values["--cards"];
  // Without --uses a code works once; "--uses 0" stores 0, which PromoList shows as "no limit".
  code.maxUses = usesGiven ? *uses : 1;
  if (!FormChecker::IsIdList(code.cards)) {
    err_ << "--cards takes card ids joined with \",\"\n";
    return 2;
  }
  const StoreStatus status = store_.AddPromoCode(code);
  if (status == StoreStatus::TAKEN) {
    err_ << "the code " << code.code << (listed ? " or its slot" : "") << " is taken already\n";
    return 1;
  }
  if (status != StoreStatus::OK) {
    err_ << "the code could not be stored\n";
    return 1;
  }
  out_ << "promo code " << code.code << (listed ? " listed in slot " + std::to_string(code.slot) : " added") << "\n";
  return 0;
}

int OperatorCommands::PromoRemove(const std::vector<std::string>& words) {
  std::string error;
  auto args = Parse(words, {}, {}, error);
  if (args && args->help) return Usage(PROMO_REMOVE_HELP, 0);
  // A code that PromoAdd would never have accepted is a usage error here and isn't looked up in
  // the store.
  if (!args || args->positional.size() != 1 || !IsPromoCode(args->positional[0])) return Usage(PROMO_REMOVE_HELP, 2);
  const std::string code = UpperCase(args->positional[0]);
  const StoreStatus status = store_.RemovePromoCode(code);
  if (status == StoreStatus::NOT_FOUND) {
    err_ << "no promo code " << code << "\n";
    return 1;
  }
  if (status != StoreStatus::OK) {
    err_ << "the code could not be removed\n";
    return 1;
  }
  out_ << "promo code " << code << " removed\n";
  return 0;
}

int OperatorCommands::PromoList(const std::vector<std::string>& words) {
  std::string error;
  auto args = Parse(words, {}, {}, error);
  if (args && args->help) return Usage(PROMO_LIST_HELP, 0);
  if (!args || !args->positional.empty()) return Usage(PROMO_LIST_HELP, 2);
  const auto codes = store_.PromoCodes();
  if (!codes.Ok()) {
    err_ << "the promo codes could not be read\n";
    return 1;
  }
  // Prints in the order the store returns them; nothing is sorted here.
  for (const PromoCode& c : codes.value) {
    // The slot decides the line's form: listed codes have no gifts or uses of their own to show.
    if (c.slot > 0) {
      out_ << fmt::format("{}\tslot {}\n", c.code, c.slot);
    } else {
      const std::string limit = c.maxUses == 0 ? "no limit" : std::to_string(c.maxUses);
      out_ << fmt::format("{}\tcash {} token {} gimmick {} cards {}\tused {} of {}\n", c.code, c.cash, c.token,
                          c.gimmick, c.cards.empty() ? "-" : c.cards, c.uses, limit);
    }
  }
  return 0;
}

// Bundles a folder of .xml files into the content store's folder. The work and its checks are
// BundlePublisher's; this method picks the source and reports the outcome.
int OperatorCommands::Publish(const std::vector<std::string>& words) {
  std::string error;
  auto args = Parse(words, {"--from"}, {}, error);
  if (args && args->help) return Usage(PUBLISH_HELP, 0);
  if (!args || !args->positional.empty()) {
    if (!error.empty()) err_ << error << "\n";
    return Usage(PUBLISH_HELP, 2);
  }
  // A relative --from is resolved against the working directory, while the default hangs on the
  // program's content folder.
  const std::filesystem::path from = args->values.contains("--from") ? std::filesystem::path(args->values["--from"])
                                                                     : platform::ContentDir() / "catalogue";
  const auto result = BundlePublisher::Publish(from, content_);
  if (!result.ok) {
    err_ << "nothing published: " << result.error << "\n";
    return 1;
  }
  out_ << "published content version " << result.version << " (" << result.files << " files)\n";
  return 0;
}

// Stores the version text exactly as typed once IsVersion accepts it. It isn't compared with the
// version set before.
int OperatorCommands::SetVersion(const std::vector<std::string>& words) {
  std::string error;
  auto args = Parse(words, {}, {}, error);
  if (args && args->help) return Usage(SET_VERSION_HELP, 0);
  if (!args || args->positional.size() != 1 || !IsVersion(args->positional[0])) return Usage(SET_VERSION_HELP, 2);
  if (store_.SetGameVersion(args->positional[0]) != StoreStatus::OK) {
    err_ << "the version could not be stored\n";
    return 1;
  }
  out_ << "game version set to " << args->positional[0] << "\n";
  return 0;
}

// Builds a field list from the JSON object and stores it as one Pellor record. The store is called
// after the loop, so a bad field midway leaves no partly seeded record.
int OperatorCommands::SeedPellor(const std::vector<std::string>& words) {
  std::string error;
  auto args = Parse(words, {"--player", "--file"}, {"--plain"}, error);
  if (args && args->help) return Usage(SEED_HELP, 0);
  if (!args || !args->positional.empty() || !args->values.contains("--player") || !args->values.contains("--file")) {
    if (!error.empty()) err_ << error << "\n";
    return Usage(SEED_HELP, 2);
  }
  const std::string& player = args->values["--player"];
  if (!FormChecker::IsValue(FieldKind::UPLOADER_ID, player, 0)) {
    err_ << "--player takes an account id of 1 to 128 bytes\n";
    return 2;
  }
  const auto text = ReadSmallFile(args->values["--file"]);
  // A failed read and a failed parse both end as nullopt, which is why one message covers a
  // missing, oversized or malformed file.
  const auto json = text ? platform::Json::Parse(*text) : std::nullopt;
  if (!json || !json->is_object()) {
    err_ << "the file is not a JSON object of at most 8 MiB\n";
    return 1;
  }
  const bool plain = args->flags.contains("--plain");
  // Tested before the loop, so missing cipher settings are reported once and no field reaches
  // Helper::Encrypt without them.
  if (plain && !GamePages::CipherReady()) {
    err_ << "--plain needs the string cipher's settings (cipher.key, cipher.iv)\n";
    return 1;
  }
  Fields fields;
  for (const auto& [name, value] : json->items()) {
    // Booleans, arrays and nested objects are refused, so a field holding a list must come as
    // text. The message names the field but not its value, which is player data.
    if (!value.is_string() && !value.is_number() && !value.is_null()) {
      err_ << "field " << name << " is neither text, a number nor null\n";
      return 1;
    }
    std::string field = platform::Json::Text(value);
    // null is left as Text gives it even with --plain, so an absent value isn't turned into
    // ciphertext.
    if (plain && !value.is_null()) {
      // Compression must come before enciphering, because the transfer undoes the two in reverse
      // order: decipher first, then decompress.
      if (name == "Achievements") field = StringZipExtensions::Compress(field);
      field = Helper::Encrypt(field);
    }
    fields.emplace_back(name, std::move(field));
  }
  if (store_.PutSiblingRecord(SiblingRecord::PELLOR_SAVE, player, fields, clock_.Now()) != StoreStatus::OK) {
    err_ << "the record could not be stored\n";
    return 1;
  }
  // Reports the number of fields and leaves the player's id out of the output.
  out_ << "Pellor save seeded (" << fields.size() << " fields)\n";
  return 0;
}

// Stores the card ids as a record with the single field "Cards". They are kept in plain form,
// since enciphering happens when the page is served.
int OperatorCommands::SeedQuenby(const std::vector<std::string>& words) {
  std::string error;
  auto args = Parse(words, {"--player", "--cards"}, {}, error);
  if (args && args->help) return Usage(SEED_HELP, 0);
  if (!args || !args->positional.empty() || !args->values.contains("--player") || !args->values.contains("--cards")) {
    if (!error.empty()) err_ << error << "\n";
    return Usage(SEED_HELP, 2);
  }
  // Both keys are known to exist from the test above, so operator[] inserts nothing, and
  // references into a std::map stay valid across the two lookups.
  const std::string& player = args->values["--player"];
  const std::string& cards = args->values["--cards"];
  if (!FormChecker::IsValue(FieldKind::UPLOADER_ID, player, 0) || !FormChecker::IsIdList(cards)) {
    err_ << "--player takes an account id of 1 to 128 bytes, --cards card ids joined with \",\"\n";
    return 2;
  }
  if (store_.PutSiblingRecord(SiblingRecord::QUENBY_CARDS, player, {{"Cards", cards}}, clock_.Now()) !=
      StoreStatus::OK) {
    err_ << "the card list could not be stored\n";
    return 1;
  }
  out_ << "Quenby card list seeded\n";
  return 0;
}

}  // namespace tuvex::server
