// The saved-value store: typed values, persistence, the tamper guard, transactions and what
// happens when the disk refuses a commit.
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/system/KeyValueStore.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// A raw connection to the store file, for looking at and editing rows behind the store's back.
class RawDb {
 public:
  // Opens its own connection, so it sees what the store has committed, not what the store still
  // holds in memory.
  explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  // Runs several statements separated by semicolons in one call, which the key_renamed case
  // depends on.
  bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Counts the rows matching an SQL condition; the default "1" matches the whole table. If the
  // statement can't be prepared, st stays null, the step gives no row and the result is -1, which
  // no expected count equals. The condition is pasted into the SQL, so pass literals. Finalizing
  // matters because sqlite3_close refuses while a statement is open.
  int64_t Count(const std::string& where = "1") {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, ("SELECT COUNT(*) FROM kv WHERE " + where).c_str(), -1, &st, nullptr);
    int64_t n = -1;
    if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
  }

 private:
  sqlite3* db_ = nullptr;
};

class ServicesStoreTest : public ::testing::Test {
 protected:
  // Opens the same file at each call, so dropping one store and calling this again stands for a
  // restart of the game.
  std::unique_ptr<KeyValueStore> OpenStore() { return KeyValueStore::Open(dir / "store.sqlite"); }
  TempDir dir;
};

TEST_F(ServicesStoreTest, TypedValuesReadBackAndMissingOrWrongTypeGiveTheDefault) {
  auto store = OpenStore();
  ASSERT_TRUE(store->IsPersistent());
  store->SetInt("int", -123456789);
  store->SetFloat("float", 0.87f);
  store->SetBool("bool", true);
  store->SetString("string", "héllo\nworld");
  store->SetBytes("bytes", {0, 1, 254, 255});
  store->SetString("empty", "");

  EXPECT_EQ(store->GetInt("int", 7), -123456789);
  EXPECT_EQ(store->GetFloat("float", 7), 0.87f);
  EXPECT_TRUE(store->GetBool("bool", false));
  EXPECT_EQ(store->GetString("string", "x"), "héllo\nworld");
  EXPECT_EQ(store->GetBytes("bytes"), (std::vector<uint8_t>{0, 1, 254, 255}));
  EXPECT_EQ(store->GetString("empty", "x"), "");
  EXPECT_EQ(store->TypeOf("float"), StoreType::FLOAT);

  // Missing keys and reads of another type both give the caller's default.
  EXPECT_EQ(store->GetInt("missing", 42), 42);
  EXPECT_EQ(store->GetInt("string", 42), 42);
  EXPECT_EQ(store->GetFloat("int", 1.5f), 1.5f);
  // The stored int is not zero, so a conversion to bool would give true; false shows that the
  // types are kept apart.
  EXPECT_FALSE(store->GetBool("int", false));
  EXPECT_EQ(store->GetString("int", "fallback"), "fallback");
  // GetBytes takes no default and gives an empty vector instead.
  EXPECT_TRUE(store->GetBytes("string").empty());
  EXPECT_FALSE(store->TypeOf("missing").has_value());

  // A key changes type when set with another one.
  store->SetString("int", "now text");
  EXPECT_EQ(store->GetInt("int", 5), 5);
  EXPECT_EQ(store->GetString("int"), "now text");
}

TEST_F(ServicesStoreTest, HasDeleteDeleteAllAndKeys) {
  auto store = OpenStore();
  for (const char* key : {"b", "a", "Music", "Audio", "c"}) store->SetInt(key, 1);
  EXPECT_TRUE(store->HasKey("a"));
  store->DeleteKey("a");
  store->DeleteKey("never-there");
  EXPECT_FALSE(store->HasKey("a"));
  // Byte order, not alphabetical order: capitals sort before small letters, so "Music" comes
  // before "b".
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Audio", "Music", "b", "c"}));

  // The list names the keys to keep, not the ones to delete: "b" and "c" go.
  store->DeleteAll({"Music", "Audio"});
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Audio", "Music"}));
  ASSERT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(OpenStore()->Keys(), (std::vector<std::string>{"Audio", "Music"}));
}

TEST_F(ServicesStoreTest, ValuesSurviveReopenAndUnusualKeysAreJustText) {
  const std::string quoteKey = "it's\"; DROP TABLE kv; --";
  // The length of 7 (3 + 1 + 3) is needed, since without it the string would end at the zero byte
  // and the key would be just "nul". The HasKey("nul") check below catches the same cut inside the
  // store.
  const std::string nulKey = std::string("nul\0key", 7);
  {
    auto store = OpenStore();
    store->SetInt("int", std::numeric_limits<int32_t>::min());
    store->SetFloat("float", -0.0f);
    store->SetBool("bool", false);
    store->SetString(quoteKey, "safe");
    store->SetString(nulKey, "kept");
    store->SetBytes("empty-bytes", {});
    store->SetBytes("bytes", std::vector<uint8_t>(100000, 0xab));
    ASSERT_TRUE(store->Commit());
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("int", 0), std::numeric_limits<int32_t>::min());
  // -0.0f equals 0.0f, so a plain comparison would miss a lost sign.
  EXPECT_TRUE(std::signbit(store->GetFloat("float", 1)));
  EXPECT_TRUE(store->HasKey("bool"));
  // The default is the opposite of the stored value, so a lost row would read as true and fail.
  EXPECT_FALSE(store->GetBool("bool", true));
  EXPECT_EQ(store->GetString(quoteKey), "safe");
  EXPECT_EQ(store->GetString(nulKey), "kept");
  EXPECT_FALSE(store->HasKey("nul"));
  EXPECT_EQ(store->TypeOf("empty-bytes"), StoreType::BYTES);
  EXPECT_EQ(store->GetBytes("bytes"), std::vector<uint8_t>(100000, 0xab));
}

TEST_F(ServicesStoreTest, SecretFileIsPrivateAndReused) {
  { OpenStore()->SetInt("a", 1); }
  const auto secret = dir / "store.secret";
  struct stat info {};
  ASSERT_EQ(stat(secret.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
  std::ifstream in(secret, std::ios::binary);
  // The extra parentheses keep the compiler from reading this line as a function declaration.
  const std::string before((std::istreambuf_iterator<char>(in)), {});
  // No Commit was called above, so reading 1 also shows that a store writes its pending values
  // when it is destroyed, unless a hold is open.
  EXPECT_EQ(OpenStore()->GetInt("a", 0), 1);
  std::ifstream again(secret, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
}

// name becomes the end of the test's name, so it may hold letters, digits and underscores; sql is
// run on the file while the store is closed.
struct TamperCase {
  const char* name;
  const char* sql;
};

class ServicesStoreTamperTest : public ServicesStoreTest, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(ServicesStoreTamperTest, EditedRowReadsAsMissingAndOnlyItsKeyIsLogged) {
  {
    auto store = OpenStore();
    store->SetString("Cash", "secret-value-100");
    store->SetString("Other", "secret-value-200");
    store->SetInt("Gems", 5);
    ASSERT_TRUE(store->Commit());
  }
  {
    // The store above is already destroyed, so the edit meets no open transaction and the next
    // open has to read it from disk.
    RawDb raw(dir / "store.sqlite");
    ASSERT_TRUE(raw.Exec(GetParam().sql));
  }
  // Starts before the store opens, so the count of 1 below covers the open and the reads after it:
  // a rejected row is reported once, not at each read.
  LogCapture log;
  auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("Cash"));
  EXPECT_EQ(store->GetString("Cash", "none"), "none");
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Gems", "Other"}));
  EXPECT_EQ(store->GetInt("Gems", 0), 5);
  EXPECT_EQ(log.Count("\"Cash\""), 1);
  EXPECT_EQ(log.Count("\"Gems\""), 0);
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("secret-value"), std::string::npos) << line;

  // Deleting the rejected row removes it from the file too; setting it again makes it valid.
  store->SetString("Cash", "fresh");
  ASSERT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(OpenStore()->GetString("Cash"), "fresh");
}

// Three cases show what the tag has to cover. "type" leaves the value alone, so the type counts.
// "tag_swap" uses a tag that is valid for another row. "key_renamed" moves the whole row of Other,
// with its matching value and tag, to Cash and then copies it back: Other still reads, while the
// same content under the key Cash is rejected, so the tag depends on the key too.
INSTANTIATE_TEST_SUITE_P(
    Edits, ServicesStoreTamperTest,
    ::testing::Values(TamperCase{"value", "UPDATE kv SET value = CAST('secret-value-999' AS BLOB) WHERE key = 'Cash'"},
                      TamperCase{"type", "UPDATE kv SET type = 4 WHERE key = 'Cash'"},
                      TamperCase{"tag_swap",
                                 "UPDATE kv SET tag = (SELECT tag FROM kv WHERE key = 'Other') WHERE key = 'Cash'"},
                      TamperCase{"tag_zeroed", "UPDATE kv SET tag = zeroblob(32) WHERE key = 'Cash'"},
                      TamperCase{"key_renamed",
                                 "DELETE FROM kv WHERE key = 'Cash'; "
                                 "UPDATE kv SET key = 'Cash' WHERE key = 'Other'; "
                                 "INSERT INTO kv SELECT 'Other', type, value, tag FROM kv WHERE key = 'Cash'"},
                      TamperCase{"bad_width", "UPDATE kv SET value = X'0102', type = 0 WHERE key = 'Cash'"},
                      TamperCase{"unknown_type", "UPDATE kv SET type = 99 WHERE key = 'Cash'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesStoreTest, RejectedRowsAreDeletedFromTheFileByDeleteAll) {
  {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    ASSERT_TRUE(store->Commit());
  }
  {
    RawDb raw(dir / "store.sqlite");
    ASSERT_TRUE(raw.Exec("UPDATE kv SET value = X'09000000' WHERE key = 'a'"));
  }
  auto store = OpenStore();
  // "a" now reads as missing, so deleting just the keys the store can see would leave its row
  // behind; the count of 0 rules that out.
  store->DeleteAll();
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(RawDb(dir / "store.sqlite").Count(), 0);
}

TEST_F(ServicesStoreTest, ValueOverEightMebibytesIsRefusedAndLogged) {
  LogCapture log;
  auto store = OpenStore();
  store->SetString("big", "old");
  // One byte over the limit. A refused write leaves the earlier value in place, so "big" still
  // reads "old", and a key with no earlier value stays absent.
  store->SetString("big", std::string(KeyValueStore::MAX_VALUE_BYTES + 1, 'x'));
  store->SetBytes("bigbytes", std::vector<uint8_t>(KeyValueStore::MAX_VALUE_BYTES + 1, 1));
  EXPECT_EQ(store->GetString("big"), "old");
  EXPECT_FALSE(store->HasKey("bigbytes"));
  EXPECT_EQ(log.Count("refused"), 2);

  // Exactly the limit is accepted and round-trips.
  store->SetBytes("limit", std::vector<uint8_t>(KeyValueStore::MAX_VALUE_BYTES, 7));
  ASSERT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(OpenStore()->GetBytes("limit").size(), KeyValueStore::MAX_VALUE_BYTES);
}

TEST_F(ServicesStoreTest, HoldsNestAndCommitOnceAtTheOutermostEnd) {
  auto store = OpenStore();
  store->SetInt("before", 1);
  ASSERT_TRUE(store->Commit());
  {
    // Holds the store until the end of the scope. The destructor ends the hold, and the outermost
    // one commits.
    platform::StoreTransaction outer(*store);
    store->SetInt("results", 10);
    EXPECT_EQ(store->GetInt("results", 0), 10);  // reads see held writes at once
    store->Commit();                             // the frame end commits nothing while held
    {
      platform::StoreTransaction inner(*store);
      store->SetInt("more", 20);
      store->DeleteKey("before");
    }
    // The inner hold has ended, but the outer one is still open, so this writes nothing either.
    // The raw counts below show both sides: the new key is not in the file yet and the deleted one
    // still is.
    store->Commit();
    RawDb raw(dir / "store.sqlite");
    EXPECT_EQ(raw.Count("key = 'results'"), 0);
    EXPECT_EQ(raw.Count("key = 'before'"), 1);
  }
  RawDb raw(dir / "store.sqlite");
  // No Commit stands between the end of the scope and this read, so the outer destructor has
  // written both sets and the delete together.
  EXPECT_EQ(raw.Count("key IN ('results', 'more')"), 2);
  EXPECT_EQ(raw.Count("key = 'before'"), 0);
  EXPECT_EQ(store->PendingWrites(), 0u);
}

TEST_F(ServicesStoreTest, WritesHeldWhenTheStoreGoesAwayAreDropped) {
  {
    auto store = OpenStore();
    store->SetInt("kept", 1);
    store->Commit();
    // Has no matching EndHold. The scope ends with the hold open, so the store drops "held"
    // instead of writing half of a transaction.
    store->BeginHold();
    store->SetInt("held", 2);
  }
  auto store = OpenStore();
  EXPECT_TRUE(store->HasKey("kept"));
  EXPECT_FALSE(store->HasKey("held"));
}

TEST_F(ServicesStoreTest, UnbalancedEndHoldIsLoggedAndHarmless) {
  LogCapture log;
  auto store = OpenStore();
  store->EndHold();
  // A stray EndHold must not upset the hold count: this ordinary write still commits and leaves
  // nothing pending.
  store->SetInt("a", 1);
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(store->PendingWrites(), 0u);
  EXPECT_TRUE(log.Contains("never began"));
}

// The file size limit makes the disk refuse writes the way a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignoring it first
    // turns the oversized write into an ordinary error that SQLite can report.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    // Lowers the soft limit alone. The hard limit stays, so Lift can raise the soft one again
    // without privileges. The limit applies to the whole process, so keep its scope short.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { Lift(); }
  // May run early and again from the destructor; lifted_ makes the second call do nothing. The
  // limit goes back before the signal handler, so no write can meet the low limit with the default
  // action in place.
  void Lift() {
    if (lifted_) return;
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
    lifted_ = true;
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool lifted_ = false;
};

TEST_F(ServicesStoreTest, FullDiskKeepsValuesInMemoryRetriesAndLosesNothing) {
  auto store = OpenStore();
  store->SetString("saved", "earlier frame");
  ASSERT_TRUE(store->Commit());

  LogCapture log;
  // 2 MiB against a limit of 256 KiB, eight times too large, so the commit can't fit. The small
  // values share its transaction and have to fail with it.
  const std::vector<uint8_t> big(2 * 1024 * 1024, 0x5a);
  {
    FileSizeLimit limit(256 * 1024);
    store->SetBytes("big", big);
    store->SetInt("small", 3);
    // Delete and set of one key in the same frame: the later set must win, in memory now and in
    // the file after the retry.
    store->DeleteKey("saved");
    store->SetString("saved", "this frame");
    EXPECT_FALSE(store->Commit());
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(store->GetBytes("big"), big);
    EXPECT_EQ(store->GetInt("small", 0), 3);
    EXPECT_EQ(store->GetString("saved"), "this frame");
    EXPECT_GT(store->PendingWrites(), 0u);
  }
  EXPECT_EQ(log.Count("values stay in memory"), 1);  // logged once, not every frame

  // The file still holds the earlier frame, untouched by the failed ones.
  {
    auto second = KeyValueStore::Open(dir / "store.sqlite");
    EXPECT_EQ(second->GetString("saved"), "earlier frame");
    EXPECT_FALSE(second->HasKey("small"));
  }

  // Nothing was set since the failure, so this commit writes what the failed ones left pending,
  // now that the limit is lifted.
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(store->PendingWrites(), 0u);
  EXPECT_TRUE(log.Contains("works again"));
  store.reset();
  auto reopened = OpenStore();
  EXPECT_EQ(reopened->GetBytes("big"), big);
  EXPECT_EQ(reopened->GetInt("small", 0), 3);
  EXPECT_EQ(reopened->GetString("saved"), "this frame");
}

TEST_F(ServicesStoreTest, FileLockedByAnotherProcessIsRetriedNextFrame) {
  auto store = OpenStore();
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Commit());
  RawDb other(dir / "store.sqlite");
  // A second connection with an exclusive transaction blocks the store just as another process
  // would, until its COMMIT.
  ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));
  store->SetInt("a", 2);
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(store->GetInt("a", 0), 2);
  ASSERT_TRUE(other.Exec("COMMIT"));
  // The value 2 is not set again; it stayed pending from the failed commit.
  EXPECT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(OpenStore()->GetInt("a", 0), 2);
}

// prepare is a plain function pointer, so the lambdas given for it can't capture anything.
struct UnopenableCase {
  const char* name;
  void (*prepare)(const std::filesystem::path& file);
};

class ServicesStoreUnopenableTest : public ServicesStoreTest, public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(ServicesStoreUnopenableTest, GivesAWorkingMemoryStoreAndLeavesTheFileAlone) {
  const auto file = dir / "store.sqlite";
  GetParam().prepare(file);
  LogCapture log;
  // Comparing with a std::string compares the text; two const char pointers would compare
  // addresses. In the parent_is_file case the path is store.sqlite/store.sqlite, whose parent is a
  // text file.
  auto store = KeyValueStore::Open(GetParam().name == std::string("parent_is_file") ? file / "store.sqlite" : file);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_TRUE(log.Contains("memory"));
  store->SetInt("a", 4);
  EXPECT_EQ(store->GetInt("a", 0), 4);
  // Without a file, Commit still reports success, so callers need no special case.
  EXPECT_TRUE(store->Commit());
  // Skips the a_folder case, which has no content to compare. The text must match what the other
  // two cases write.
  if (std::filesystem::is_regular_file(file)) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "this is not a database, just some text\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ServicesStoreUnopenableTest,
    ::testing::Values(UnopenableCase{"not_a_database",
                                     [](const std::filesystem::path& f) {
                                       std::ofstream(f) << "this is not a database, just some text\n";
                                     }},
                      UnopenableCase{"a_folder",
                                     [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
                      UnopenableCase{"parent_is_file",
                                     [](const std::filesystem::path& f) {
                                       std::ofstream(f) << "this is not a database, just some text\n";
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServicesStoreMemoryTest, MemoryStoreWorksWithoutAnyFile) {
  auto store = KeyValueStore::Open(":memory:");
  EXPECT_FALSE(store->IsPersistent());
  store->SetBool("QuickSim", true);
  EXPECT_TRUE(store->Commit());
  EXPECT_TRUE(store->GetBool("QuickSim", false));
}

TEST(ServicesStoreDumpTest, SortedTypedLinesWithPrefixAndHexBytes) {
  auto store = KeyValueStore::OpenInMemory();
  store->SetString("b/name", "two words\nline");
  store->SetBytes("b/blob", {0x00, 0x0f, 0xff});
  store->SetInt("a", -5);
  store->SetFloat("b/ratio", 0.87f);
  store->SetBool("b/on", true);
  // Lines are sorted by key and read "key type value". A line break becomes a backslash and an n,
  // so a value stays on one line, and each byte gives two hex digits: 0x0f is "0f".
  EXPECT_EQ(store->Dump(),
            (std::vector<std::string>{"a int -5", "b/blob bytes 000fff", "b/name string two words\\nline",
                                      "b/on bool true", "b/ratio float 0.87"}));
  // The prefix is matched as plain text, not by path part: "b/r" finds "b/ratio" but not "b/name".
  EXPECT_EQ(store->Dump("b/r"), (std::vector<std::string>{"b/ratio float 0.87"}));
  EXPECT_TRUE(store->Dump("zzz").empty());
}

TEST(ServicesStoreTypeNameTest, NamesRoundTrip) {
  // The list is written by hand, so a new StoreType has to be added here to be tested.
  for (StoreType t : {StoreType::INT, StoreType::FLOAT, StoreType::BOOL, StoreType::STRING, StoreType::BYTES}) {
    EXPECT_EQ(platform::ParseStoreType(platform::StoreTypeName(t)), t);
  }
  EXPECT_FALSE(platform::ParseStoreType("double").has_value());
}

}  // namespace
