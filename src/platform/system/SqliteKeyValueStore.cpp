/*
 * Typed values live in an in-memory map that answers the reads, and changed keys are written to a
 * SQLite table in batches. The setters encode a value to bytes and pass it to Put, which updates
 * the map and marks the key dirty; Commit later writes the dirty keys in one transaction, unless a
 * hold is open. Each row carries a keyed tag that is recomputed on load, so a row that does not
 * match is set aside. The secret must therefore be read before the rows. There is no lock here, so
 * a changing call must not overlap another call on the same store.
 */
#include "platform/system/SqliteKeyValueStore.h"

#include <bit>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include "platform/core/Log.h"
#include "platform/system/Paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Length of the secret and also of a tag: LoadRows checks stored tags against this same number, so
// the two cannot change separately.
constexpr std::size_t SECRET_BYTES = 32;
// How long a commit waits for another process holding the file before it gives up for this frame.
constexpr int BUSY_WAIT_MS = 20;

// Keys are any text; in log lines control characters become '?' and long keys are cut.
std::string LoggableKey(std::string_view key) {
  std::string out = Clip(key, 120);
  for (char& c : out) {
    // The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61 there, count as less
    // than 0x20 and turn into '?'.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return out;
}

// Lowest byte first whatever the machine's own order, so 0x12345678 becomes 78 56 34 12. The tags
// are computed over these bytes too, so another order would make saved rows fail their check.
std::vector<uint8_t> EncodeU32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}

// Needs at least four bytes and does not check. INT and FLOAT entries meet this because the
// setters encode exactly four and LoadRows drops rows of another width.
uint32_t DecodeU32(const std::vector<uint8_t>& b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

// The stored width of each fixed-size type; strings and bytes are any length up to the cap.
bool WidthFits(StoreType type, std::size_t size) {
  switch (type) {
    case StoreType::INT:
    case StoreType::FLOAT: return size == 4;
    case StoreType::BOOL: return size == 1;
    case StoreType::STRING:
    case StoreType::BYTES: return size <= KeyValueStore::MAX_VALUE_BYTES;
  }
  // Reached only for a number that is no StoreType; LoadRows rules those out before it casts.
  return false;
}

// Makes text fit on one line for Dump: a tab becomes \t and byte 0x1b becomes \x1b. Bytes from
// 0x80 up pass unchanged, so UTF-8 text stays readable.
std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (u < 0x20 || u == 0x7f)
      out += fmt::format("\\x{:02x}", u);
    else
      out += c;
  }
  return out;
}

// One read may return fewer bytes than asked for, so the loop continues from where the last one
// stopped. An interrupted call is repeated; end of file before size bytes counts as failure.
bool ReadExactly(int fd, uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = read(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Same loop as ReadExactly, for writes: a partial write continues at the first unwritten byte.
bool WriteExactly(int fd, const uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes a fresh secret to a temporary file and renames it into place, so a crash half-way never
// leaves a short secret that would disown every saved row.
bool CreateSecretFile(const fs::path& file, std::array<uint8_t, 32>& secret) {
  if (RAND_bytes(secret.data(), static_cast<int>(secret.size())) != 1) {
    LogError("store: no random bytes for the store secret");
    return false;
  }
  const fs::path temp = fs::path(file).concat(".new");
  // O_EXCL below refuses an existing file, so a leftover from an interrupted run has to go first
  // or no secret could be created again.
  unlink(temp.c_str());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    LogError("store: cannot create the store secret in {}: {}", file.parent_path().string(), std::strerror(errno));
    return false;
  }
  // The bytes are flushed before the rename, otherwise a power loss could leave the final name
  // pointing at a file without its content.
  const bool written = WriteExactly(fd, secret.data(), secret.size()) && fsync(fd) == 0;
  close(fd);
  if (!written || rename(temp.c_str(), file.c_str()) != 0) {
    LogError("store: cannot write the store secret in {}: {}", file.parent_path().string(), std::strerror(errno));
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore() = default;

SqliteKeyValueStore::~SqliteKeyValueStore() {
  // Writes still held by an open transaction scope are dropped, as a crash would drop them.
  if (holdDepth_ == 0) Commit();
  CloseDatabase();
  EVP_MAC_CTX_free(mac_);
  // A plain fill of memory that is about to go away may be dropped by the optimiser;
  // OPENSSL_cleanse is not.
  OPENSSL_cleanse(secret_.data(), secret_.size());
}

bool SqliteKeyValueStore::OpenFile(const fs::path& file) {
  fileLabel_ = file.string();
  macKeyed_ = false;  // the secret read below is the key of every tag from here on
  // A bare file name has an empty parent path; the directory step is skipped then and the secret
  // is looked up in the working directory.
  if (!file.parent_path().empty() && !EnsurePrivateDir(file.parent_path())) return false;
  if (!LoadSecret(file.parent_path() / "store.secret")) return false;

  std::error_code ec;
  // Has to be asked before the open, which creates a missing file.
  const bool fresh = !fs::exists(file, ec);
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    LogError("store: cannot open {}: {}", fileLabel_, db_ ? sqlite3_errmsg(db_) : "out of memory");
    // SQLite usually hands out a handle even when opening fails, and it must be closed all the
    // same.
    CloseDatabase();
    return false;
  }
  // Done before WAL mode is switched on, since SQLite gives the side files it creates the
  // permissions of the database file.
  if (fresh) chmod(file.c_str(), 0600);
  sqlite3_busy_timeout(db_, BUSY_WAIT_MS);
  sqlite3_extended_result_codes(db_, 1);
  // WAL with full syncs: a committed frame is on disk before Commit returns, and a process killed
  // mid-commit leaves the file as it was after the previous frame.
  if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
      !Exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
            "value BLOB NOT NULL, tag BLOB NOT NULL) WITHOUT ROWID") ||
      !Prepare() || !LoadRows()) {
    // The message is fetched while db_ is still open; after CloseDatabase there is no handle to
    // ask.
    LogError("store: {} is not a usable store ({}); keeping values in memory only", fileLabel_, sqlite3_errmsg(db_));
    CloseDatabase();
    // LoadRows may have stopped half-way, so the rows it did read are dropped rather than kept as
    // a partial set.
    entries_.clear();
    rejected_.clear();
    return false;
  }
  return true;
}

bool SqliteKeyValueStore::LoadSecret(const fs::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    // Only a missing file leads to a new secret. With any other error, such as denied permission
    // or a symbolic link refused by O_NOFOLLOW, the old secret may still exist, and replacing it
    // would turn every saved row into a rejected one.
    if (errno != ENOENT) {
      LogError("store: the store secret in {} cannot be read: {}", file.parent_path().string(), std::strerror(errno));
      return false;
    }
    return CreateSecretFile(file, secret_);
  }
  struct stat info {};
  // The order of the tests matters: info is filled in only if fstat succeeded. A file of 31 or 33
  // bytes counts as damaged, not as a secret to be padded or cut.
  const bool sized = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == SECRET_BYTES;
  const bool read = sized && ReadExactly(fd, secret_.data(), secret_.size());
  // Takes access away from group and others: mode 0644 & 077 gives 044, which is not zero, so the
  // file becomes 0600.
  if (read && (info.st_mode & 077) != 0) fchmod(fd, 0600);
  close(fd);
  if (read) return true;
  // A damaged secret cannot vouch for any row; a new one makes the old rows read as missing
  // (each logged) instead of leaving the game without a store.
  LogWarning("store: the store secret in {} is damaged; making a new one", file.parent_path().string());
  return CreateSecretFile(file, secret_);
}

// Both statements are kept for the life of the connection and reused for every row. The key is ?1
// in both, which lets WriteDirty bind it before it matters which one runs.
bool SqliteKeyValueStore::Prepare() {
  return sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, type, value, tag) VALUES (?1, ?2, ?3, ?4)", -1,
                            &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK;
}

// Sorts the rows into entries_ and rejected_. A bad row does not fail the load; only an SQLite
// error does.
bool SqliteKeyValueStore::LoadRows() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value, tag FROM kv", -1, &select, nullptr) != SQLITE_OK) return false;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // The length is taken from SQLite instead of the terminator, so a key containing a zero byte
    // stays whole. It is asked for after the text, so it is the length of the UTF-8 form.
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    const sqlite3_int64 typeNumber = sqlite3_column_int64(select, 1);
    const auto* valueData = static_cast<const uint8_t*>(sqlite3_column_blob(select, 2));
    const auto valueSize = static_cast<std::size_t>(sqlite3_column_bytes(select, 2));
    const auto* tagData = static_cast<const uint8_t*>(sqlite3_column_blob(select, 3));
    const auto tagSize = static_cast<std::size_t>(sqlite3_column_bytes(select, 3));

    // The range is checked on the 64-bit number before the cast; narrowing first could turn a
    // large number into a valid type.
    bool valid = sqlite3_column_type(select, 1) == SQLITE_INTEGER && typeNumber >= 0 &&
                 typeNumber <= static_cast<int>(StoreType::BYTES) && tagData && tagSize == SECRET_BYTES;
    Entry entry;
    if (valid) {
      entry.type = static_cast<StoreType>(typeNumber);
      valid = WidthFits(entry.type, valueSize);
    }
    if (valid) {
      // SQLite returns a null pointer for an empty blob, so an empty value is simply left as the
      // empty vector.
      if (valueSize > 0) entry.value.assign(valueData, valueData + valueSize);
      const Tag expected = ComputeTag(key, entry.type, entry.value);
      // Compares in a time that does not depend on where the first difference lies.
      valid = CRYPTO_memcmp(expected.data(), tagData, SECRET_BYTES) == 0;
    }
    if (!valid) {
      LogWarning("store: saved value \"{}\" failed its integrity check and reads as missing", LoggableKey(key));
      // The key is remembered so that DeleteKey and DeleteAll can still remove the row. It is
      // moved from here, which is why the log line comes first.
      rejected_.insert(std::move(key));
      continue;
    }
    entries_.insert_or_assign(std::move(key), std::move(entry));
  }
  sqlite3_finalize(select);
  // The loop also ends on errors such as a busy or corrupt file; only SQLITE_DONE means that every
  // row was seen.
  return rc == SQLITE_DONE;
}

// Statements go first, because sqlite3_close refuses a connection that still has some. Finalizing
// null does nothing and the pointers are cleared, so a second call, as from the destructor after a
// failed open, has no effect.
void SqliteKeyValueStore::CloseDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// The tag covers the key's length as well, so no key/type/value split can pass for another one.
SqliteKeyValueStore::Tag SqliteKeyValueStore::ComputeTag(std::string_view key, StoreType type,
                                                         const std::vector<uint8_t>& value) const {
  Tag tag{};
  // The MAC context is keyed once; each later tag restarts it on the same key, which spares the
  // digest lookup and the key schedule that keying costs every row of a big commit.
  if (!mac_) {
    // Fetched once for the process and shared by all stores; each store has its own context made
    // from it.
    static EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    mac_ = mac ? EVP_MAC_CTX_new(mac) : nullptr;
    if (!mac_) return tag;
    macKeyed_ = false;
  }
  bool ok = false;
  if (!macKeyed_) {
    char digest[] = "SHA256";
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                           OSSL_PARAM_construct_end()};
    ok = EVP_MAC_init(mac_, secret_.data(), secret_.size(), params) == 1;
    macKeyed_ = ok;
  } else {
    // A null key tells OpenSSL to start a new message with the key it already holds. This is why
    // OpenFile clears macKeyed_: otherwise tags would go on using the earlier secret.
    ok = EVP_MAC_init(mac_, nullptr, 0, nullptr) == 1;
  }
  // For key "ab" and int 1 the input is 02 00 00 00, then 'a' 'b', four type bytes, then 01 00 00
  // 00. The value needs no length because it comes last. Changing this layout makes every saved
  // row fail its check.
  const auto keyLength = EncodeU32(static_cast<uint32_t>(key.size()));
  const auto typeBytes = EncodeU32(static_cast<uint32_t>(type));
  std::size_t length = 0;
  ok = ok && EVP_MAC_update(mac_, keyLength.data(), keyLength.size()) == 1 &&
       EVP_MAC_update(mac_, reinterpret_cast<const unsigned char*>(key.data()), key.size()) == 1 &&
       EVP_MAC_update(mac_, typeBytes.data(), typeBytes.size()) == 1 &&
       EVP_MAC_update(mac_, value.data(), value.size()) == 1 &&
       EVP_MAC_final(mac_, tag.data(), &length, tag.size()) == 1 && length == tag.size();
  if (!ok) {
    // A context in an unknown state is dropped; the next tag starts from a fresh one.
    EVP_MAC_CTX_free(mac_);
    mac_ = nullptr;
    macKeyed_ = false;
    tag.fill(0);
  }
  return tag;
}

bool SqliteKeyValueStore::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A key stored with another type counts as absent, so GetString on an int key gives the fallback.
// The pointer leads into entries_ and ends with that entry.
const SqliteKeyValueStore::Entry* SqliteKeyValueStore::Find(std::string_view key, StoreType type) const {
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.type != type) return nullptr;
  return &it->second;
}

void SqliteKeyValueStore::MarkDirty(std::string_view key) {
  // A memory store has nowhere to write, so its dirty set stays empty and PendingWrites remains 0.
  if (!db_) return;
  // One search finds both whether the key is marked and where it goes.
  const auto at = dirty_.lower_bound(key);
  if (at == dirty_.end() || *at != key) dirty_.emplace_hint(at, key);
}

// The single way into entries_ for the setters. It replaces the type together with the value, so
// an int key can become a string key. An oversized value is refused and the old one stays.
void SqliteKeyValueStore::Put(std::string_view key, StoreType type, std::vector<uint8_t> value) {
  if (value.size() > MAX_VALUE_BYTES) {
    LogWarning("store: value for \"{}\" refused: {} bytes is over the {} MiB limit", LoggableKey(key), value.size(),
               MAX_VALUE_BYTES / (1024 * 1024));
    return;
  }
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
  it->second.type = type;
  it->second.value = std::move(value);
  if (!rejected_.empty()) {
    // The key has a good value again, and the next commit replaces the bad row with one that has a
    // fresh tag.
    if (auto r = rejected_.find(key); r != rejected_.end()) rejected_.erase(r);
  }
  MarkDirty(key);
}

int32_t SqliteKeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
  const Entry* e = Find(key, StoreType::INT);
  return e ? static_cast<int32_t>(DecodeU32(e->value)) : fallback;
}

float SqliteKeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const Entry* e = Find(key, StoreType::FLOAT);
  // Takes the bits as they are, with no numeric conversion, so a float comes back exactly as it
  // was set.
  return e ? std::bit_cast<float>(DecodeU32(e->value)) : fallback;
}

bool SqliteKeyValueStore::GetBool(std::string_view key, bool fallback) const {
  const Entry* e = Find(key, StoreType::BOOL);
  return e ? e->value[0] != 0 : fallback;
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const Entry* e = Find(key, StoreType::STRING);
  return e ? std::string(e->value.begin(), e->value.end()) : std::string(fallback);
}

std::vector<uint8_t> SqliteKeyValueStore::GetBytes(std::string_view key) const {
  const Entry* e = Find(key, StoreType::BYTES);
  return e ? e->value : std::vector<uint8_t>{};
}

void SqliteKeyValueStore::SetInt(std::string_view key, int32_t value) {
  Put(key, StoreType::INT, EncodeU32(static_cast<uint32_t>(value)));
}

void SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
  Put(key, StoreType::FLOAT, EncodeU32(std::bit_cast<uint32_t>(value)));
}

void SqliteKeyValueStore::SetBool(std::string_view key, bool value) {
  Put(key, StoreType::BOOL, {static_cast<uint8_t>(value ? 1 : 0)});
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  // Put makes the same test, but testing here avoids copying an oversized string into a vector
  // first.
  if (value.size() > MAX_VALUE_BYTES) {
    LogWarning("store: value for \"{}\" refused: {} bytes is over the {} MiB limit", LoggableKey(key), value.size(),
               MAX_VALUE_BYTES / (1024 * 1024));
    return;
  }
  Put(key, StoreType::STRING, std::vector<uint8_t>(value.begin(), value.end()));
}

void SqliteKeyValueStore::SetBytes(std::string_view key, std::vector<uint8_t> value) {
  Put(key, StoreType::BYTES, std::move(value));
}

// True for a key of any type. A rejected key is not in entries_, so it reports as missing here and
// in TypeOf.
bool SqliteKeyValueStore::HasKey(std::string_view key) const { return entries_.contains(key); }

std::optional<StoreType> SqliteKeyValueStore::TypeOf(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second.type;
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  auto r = rejected_.find(key);
  // An unknown key is not marked, which spares the next commit a DELETE that would match nothing.
  if (it == entries_.end() && r == rejected_.end()) return;
  if (it != entries_.end()) entries_.erase(it);
  if (r != rejected_.end()) rejected_.erase(r);
  MarkDirty(key);
}

void SqliteKeyValueStore::DeleteAll(const std::set<std::string, std::less<>>& except) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (except.contains(it->first)) {
      ++it;
      continue;
    }
    // Marked before the erase, because the name passed on lives inside the entry being removed.
    MarkDirty(it->first);
    it = entries_.erase(it);
  }
  for (auto it = rejected_.begin(); it != rejected_.end();) {
    if (except.contains(*it)) {
      ++it;
      continue;
    }
    MarkDirty(*it);
    it = rejected_.erase(it);
  }
}

std::vector<std::string> SqliteKeyValueStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) keys.push_back(key);
  return keys;
}

bool SqliteKeyValueStore::Commit() {
  // During a hold this returns true although nothing is written; the keys stay dirty until the
  // outermost EndHold commits them.
  if (holdDepth_ > 0 || !db_ || dirty_.empty()) return true;
  // IMMEDIATE takes the write lock at once. If another process holds it, the commit fails here
  // after the busy wait, before any row is touched.
  if (!Exec("BEGIN IMMEDIATE")) {
    ReportCommitFailure(sqlite3_errmsg(db_));
    return false;
  }
  if (!WriteDirty() || !Exec("COMMIT")) {
    // The text is read before the ROLLBACK, which would replace it with its own result.
    ReportCommitFailure(sqlite3_errmsg(db_));
    // A failed COMMIT may already have rolled back; only roll back a transaction still open.
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    return false;
  }
  // Cleared only once COMMIT has succeeded. After a failure the same keys are still dirty, so a
  // later commit tries them again.
  dirty_.clear();
  if (commitFailing_) Log("store: saving to {} works again", fileLabel_);
  commitFailing_ = false;
  return true;
}

bool SqliteKeyValueStore::WriteDirty() {
  // Both sets are in key order: a dirty key is often the entry after the previous one, which
  // spares a search of the whole map.
  auto next = entries_.begin();
  for (const std::string& key : dirty_) {
    // With entries a, b, c and dirty keys b, c: b is not at next and is searched for, next then
    // points to c, and c is taken without a search.
    auto it = next != entries_.end() && next->first == key ? next : entries_.find(key);
    if (it != entries_.end()) next = std::next(it);
    // A dirty key no longer in the map was deleted, so its row is erased; otherwise the row is
    // written with its present value.
    sqlite3_stmt* statement = it == entries_.end() ? erase_ : upsert_;
    sqlite3_reset(statement);
    // Drops the pointers bound for the previous row, whose tag no longer exists.
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    // Declared outside the if because SQLITE_STATIC makes SQLite keep the pointer instead of a
    // copy: the tag has to live until the step below has run.
    Tag tag;
    if (it != entries_.end()) {
      const Entry& entry = it->second;
      tag = ComputeTag(key, entry.type, entry.value);
      // An empty value is bound from a non-null pointer so that it stays an empty blob, not NULL.
      static const uint8_t none = 0;
      sqlite3_bind_int(statement, 2, static_cast<int>(entry.type));
      sqlite3_bind_blob64(statement, 3, entry.value.empty() ? &none : entry.value.data(), entry.value.size(),
                          SQLITE_STATIC);
      sqlite3_bind_blob64(statement, 4, tag.data(), tag.size(), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(statement);
    // Ends the statement whether or not it worked, so that it does not stay active when the
    // transaction is closed.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) return false;
  }
  return true;
}

void SqliteKeyValueStore::ReportCommitFailure(std::string_view what) {
  // Only the first failure in a row is logged, as commits may be tried very often. Commit clears
  // the flag at the next success.
  if (commitFailing_) return;
  commitFailing_ = true;
  LogError("store: saving to {} failed ({}); values stay in memory and saving is retried", fileLabel_, what);
}

// Holds nest: after two BeginHold calls the first EndHold only lowers the depth to 1, and the
// second one commits.
void SqliteKeyValueStore::BeginHold() { ++holdDepth_; }

void SqliteKeyValueStore::EndHold() {
  if (holdDepth_ == 0) {
    LogWarning("store: a hold ended that never began");
    return;
  }
  if (--holdDepth_ == 0) Commit();
}

std::vector<std::string> SqliteKeyValueStore::Dump(std::string_view prefix) const {
  std::vector<std::string> lines;
  // Keys are sorted, so those sharing a prefix lie together. With aa, ab, abc, b and prefix "ab"
  // the loop starts at ab and stops at b. An empty prefix lists everything.
  for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it) {
    const Entry& e = it->second;
    std::string value;
    switch (e.type) {
      case StoreType::INT: value = fmt::format("{}", GetInt(it->first, 0)); break;
      case StoreType::FLOAT: value = fmt::format("{}", GetFloat(it->first, 0)); break;
      case StoreType::BOOL: value = e.value[0] ? "true" : "false"; break;
      case StoreType::STRING:
        value = Escaped(std::string_view(reinterpret_cast<const char*>(e.value.data()), e.value.size()));
        break;
      case StoreType::BYTES:
        value.reserve(e.value.size() * 2);
        // Two hex digits for each byte, so 0a ff prints as 0aff.
        for (uint8_t b : e.value) value += fmt::format("{:02x}", b);
        break;
    }
    lines.push_back(fmt::format("{} {} {}", Escaped(it->first), StoreTypeName(e.type), value));
  }
  return lines;
}

}  // namespace platform
