/*
 * Keeps accounts, uploaded records, token events, inbox messages, promo codes and settings in one
 * SQLite database. A write builds what it can on the caller's thread, then hands a body to Write,
 * which passes it through the write queue to Transaction; the body's status decides between commit
 * and rollback. A read skips the queue and runs on the calling thread's own connection, copying
 * each row out before the next Step. Each commit reports the log's size through a hook, which
 * wakes the checkpoint thread and tells the writer when to copy the log itself. Open and the
 * destructor start and stop these parts in a fixed order, since the queue, the hook and the thread
 * all use the same store object.
 */
#include "server/SqliteServerStore.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <unordered_map>

#include "platform/codecs/Json.h"
#include "platform/core/Log.h"

namespace tuvex::server {

namespace {

// Every table the server keeps. A record field is one row, so that a partial upload rewrites
// only the fields it carries. Its length stands before its value, so that summing a record's
// size never reads a value's overflow pages; a large value is kept padded (see StoredValues).
constexpr const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  id INTEGER PRIMARY KEY,
  player_id TEXT NOT NULL UNIQUE,
  device TEXT NOT NULL DEFAULT '',
  cards_count INTEGER NOT NULL DEFAULT 0,
  saved_at INTEGER NOT NULL DEFAULT 0,
  has_main INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS record_fields(
  account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  record INTEGER NOT NULL,
  name TEXT NOT NULL,
  length INTEGER NOT NULL,
  value BLOB NOT NULL,
  UNIQUE(account_id, record, name));
CREATE TABLE IF NOT EXISTS token_events(
  id INTEGER PRIMARY KEY,
  support_id TEXT NOT NULL,
  event TEXT NOT NULL,
  earning INTEGER NOT NULL,
  tokens INTEGER NOT NULL,
  cash INTEGER NOT NULL,
  cards INTEGER NOT NULL,
  device TEXT NOT NULL,
  at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS token_events_support ON token_events(support_id);
CREATE TABLE IF NOT EXISTS inbox(
  id INTEGER PRIMARY KEY,
  header TEXT NOT NULL,
  date TEXT NOT NULL,
  message TEXT NOT NULL,
  cash INTEGER NOT NULL,
  token INTEGER NOT NULL,
  gimmick INTEGER NOT NULL,
  cards TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS promo_codes(
  code TEXT PRIMARY KEY,
  slot INTEGER UNIQUE,
  cash INTEGER NOT NULL,
  token INTEGER NOT NULL,
  gimmick INTEGER NOT NULL,
  cards TEXT NOT NULL,
  max_uses INTEGER NOT NULL,
  uses INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS server_settings(
  name TEXT PRIMARY KEY,
  value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sibling_records(
  kind INTEGER NOT NULL,
  player_id TEXT NOT NULL,
  fields TEXT NOT NULL,
  updated_at INTEGER NOT NULL,
  PRIMARY KEY(kind, player_id));
)sql";

// Shared by GameVersion and SetGameVersion, so that both address the same settings row.
constexpr const char* GAME_VERSION_SETTING = "game_version";

// About what a field costs in the JSON answer of a reading page: quotes, colon and comma.
std::size_t FieldBytes(std::string_view name, std::size_t length) { return name.size() + length + 6; }

// A name that comes twice in the fields ends up once in the object, with its last value.
std::string FieldsToJson(const Fields& fields) {
  platform::Json::Value object = platform::Json::Value::object();
  for (const auto& [name, value] : fields) object[name] = value;
  return platform::Json::Write(object);
}

// Gives nothing both for text that does not parse and for JSON that is not an object, so an array
// or a bare number is refused as well. An empty object gives an empty list, which is a valid
// answer.
std::optional<Fields> FieldsFromJson(std::string_view text) {
  auto object = platform::Json::Parse(text);
  if (!object || !object->is_object()) return std::nullopt;
  Fields fields;
  for (const auto& [name, value] : object->items()) fields.emplace_back(name, platform::Json::Text(value));
  return fields;
}

// A large value padded with zero bytes to a whole number of PAD_UNIT. From one save to the next
// such a value mostly grows a little at its end (one more show, one more card), so its row keeps
// its size, and SQLite then rewrites in place only the pages whose bytes changed instead of the
// whole value: a late-game save writes a fraction of its size.
constexpr std::size_t PAD_FROM = 4096;
// A value of 4096 bytes takes 16384 in its row and keeps that size until it passes 16384; at 16385
// bytes it moves up to 32768.
constexpr std::size_t PAD_UNIT = 16384;

// The values as they are stored, made before the write lock is taken: small ones as they
// stand, large ones padded (into paddedCopies, reserved for every field and outliving the views).
std::vector<std::string_view> StoredValues(const Fields& fields, std::vector<std::string>& paddedCopies) {
  // Keeps one entry per field in the order of the fields, because StoreUpload pairs the two lists
  // by index.
  std::vector<std::string_view> values;
  values.reserve(fields.size());
  for (const auto& [name, value] : fields) {
    if (value.size() < PAD_FROM) {
      values.push_back(value);
      continue;
    }
    // Rounds up by whole division: 20000 bytes give (20000 + 16383) / 16384 = 2 units, so 32768
    // bytes, while exactly 16384 stay 16384.
    const std::size_t padded = (value.size() + PAD_UNIT - 1) / PAD_UNIT * PAD_UNIT;
    std::string& copy = paddedCopies.emplace_back();
    copy.reserve(padded);
    copy.assign(value);
    copy.resize(padded, '\0');
    // The view is taken only after the resize, once the copy has its final size and buffer. The
    // zero bytes are not part of the value; the length column tells readers where it ends.
    values.push_back(copy);
  }
  return values;
}

// What the record holds of one field before the upload's write: its row, and its value when it
// is small enough to read back for nothing (0 and nothing for a field the record lacks).
struct HeldField {
  // 0 can stand for "no row" because SQLite numbers the rows it inserts here from 1 up.
  int64_t row = 0;
  std::optional<std::string> smallValue;
};

// Writes one field by its row, or inserts it when the record lacks it. A small field that holds
// its value already is left alone: most of a save's small fields do not change from one save
// to the next, and each statement costs more than the comparison.
bool PutField(SqliteConnection& db, int64_t accountId, int64_t record, std::string_view name, std::string_view value,
              std::string_view stored, HeldField& held) {
  // The length of the value itself, not of its padded form in stored: ReadRecord cuts the blob at
  // this length, and the size sum in StoreUpload counts it.
  const auto length = static_cast<int64_t>(value.size());
  if (held.row != 0) {
    // smallValue is set only for values below PAD_FROM, so a large value is written each time it
    // is sent, even when unchanged.
    if (held.smallValue && *held.smallValue == value) return true;
    // Updating by rowid keeps the row's place, so ReadRecord, which orders by rowid, still gives
    // the fields in the order they were first inserted.
    SqliteConnection::Statement update(db, "UPDATE record_fields SET length = ?2, value = ?3 WHERE rowid = ?1");
    update.Bind(1, held.row).Bind(2, length).BindBlob(3, stored);
    if (!update.Run()) return false;
  } else {
    SqliteConnection::Statement insert(db,
                                       "INSERT INTO record_fields(account_id, record, name, length, value) "
                                       "VALUES(?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, accountId).Bind(2, record).Bind(3, name).Bind(4, length).BindBlob(5, stored);
    if (!insert.Run()) return false;
    // Remembered so that a name sent twice in one upload updates this row the second time, instead
    // of breaking the UNIQUE constraint with a second insert.
    held.row = db.LastInsertId();
  }
  // Keeps held in step with the row for a name sent twice. If the row held "2" and the upload
  // sends "1" and then "2", a stale "2" here would make the second one look unchanged and leave
  // "1" in the row.
  if (value.size() < PAD_FROM) {
    held.smallValue = std::string(value);
  } else {
    held.smallValue.reset();
  }
  return true;
}

// Reads by position, so a query passed here must select code, slot, cash, token, gimmick, cards,
// max_uses and uses in this order, as PromoCodes and RedeemCode do.
PromoCode ReadPromo(const SqliteConnection::Statement& row) {
  PromoCode code;
  code.code = std::string(row.Text(0));
  // A NULL slot becomes 0, the counterpart of AddPromoCode, which stores NULL for a slot that is
  // not above 0.
  code.slot = row.IsNull(1) ? 0 : static_cast<int>(row.Int(1));
  code.cash = row.Int(2);
  code.token = row.Int(3);
  code.gimmick = row.Int(4);
  code.cards = std::string(row.Text(5));
  code.maxUses = row.Int(6);
  code.uses = row.Int(7);
  return code;
}

}  // namespace

// The early returns come before the thread and the queue exist; the destructor then runs on a
// half-built store and copes with a missing writer, thread or queue.
std::unique_ptr<SqliteServerStore> SqliteServerStore::Open(const std::filesystem::path& file) {
  std::unique_ptr<SqliteServerStore> store(new SqliteServerStore(file));
  store->writer_ = SqliteConnection::Open(file, BUSY_TIMEOUT_MS, WRITER_CACHE_KIB);
  if (!store->writer_ || !store->CreateSchema()) return nullptr;
  if (!store->writer_->Exec("PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit=67108864")) return nullptr;
  // The store lives on the heap, so this address stays valid when the unique_ptr is handed to the
  // caller.
  SqliteServerStore* self = store.get();
  store->writer_->OnCommit([self](int frames) {
    // Runs as part of a commit made by Transaction, which holds writeMutex_, so walFrames_ needs
    // no lock of its own.
    self->walFrames_ = frames;
    if (frames < CHECKPOINT_FRAMES) return;
    // The flag changes under the mutex so that the wake-up cannot fall between the waiting
    // thread's check of the flag and its sleep.
    std::lock_guard lock(self->checkpointMutex_);
    self->checkpointDue_ = true;
    self->checkpointWanted_.notify_one();
  });
  store->checkpointer_ = std::thread([self] { self->RunCheckpoints(); });
  // Comes last, so that no write can run before the hook and the checkpoint thread are in place.
  store->writes_ = std::make_unique<WriteQueue>();
  return store;
}

SqliteServerStore::~SqliteServerStore() {
  // The queued writes run before the checkpoint thread and the last copy of the log stop.
  writes_.reset();
  // Not joinable when Open gave up before starting the thread.
  if (checkpointer_.joinable()) {
    {
      // Set under the mutex for the same reason as checkpointDue_, though the one-second wait
      // would also end a missed wake-up.
      std::lock_guard lock(checkpointMutex_);
      stopping_ = true;
    }
    checkpointWanted_.notify_one();
    checkpointer_.join();
  }
  // With the queue and the thread gone, this last checkpoint competes with no other of this store
  // and leaves as little as it can in the log.
  std::lock_guard lock(writeMutex_);
  if (writer_) writer_->Checkpoint();
}

// Works on a connection of its own, so that copying does not occupy the writer. If that connection
// cannot be opened the thread just ends, and the log is then copied only by Transaction at its
// higher threshold and by the destructor.
void SqliteServerStore::RunCheckpoints() {
  auto db = SqliteConnection::Open(file_, BUSY_TIMEOUT_MS);
  if (!db) return;
  std::unique_lock lock(checkpointMutex_);
  while (!stopping_) {
    // The result of the wait is not looked at: after one second without a wake-up the loop goes on
    // to a checkpoint anyway, so a log below CHECKPOINT_FRAMES is copied too.
    checkpointWanted_.wait_for(lock, std::chrono::seconds(1), [this] { return checkpointDue_ || stopping_; });
    if (stopping_) break;
    // Cleared before the copy starts, so that a commit arriving during the copy sets it again and
    // gets another round.
    checkpointDue_ = false;
    // The commit hook takes this mutex; holding it during the copy would make a committing upload
    // wait for the disk.
    lock.unlock();
    db->Checkpoint();
    lock.lock();
  }
}

// Runs on every start: the tables are created only where absent, so an existing database keeps its
// rows. A new file reports version 0 and passes the version check.
bool SqliteServerStore::CreateSchema() {
  SqliteConnection* db = writer_.get();
  int64_t version = 0;
  {
    // The inner block ends this statement before the transaction below begins.
    SqliteConnection::Statement query(*db, "PRAGMA user_version");
    if (query.Step()) version = query.Int(0);
    if (query.Failed()) return false;
  }
  if (version > SCHEMA_VERSION) {
    platform::LogError("server database {} was made by a newer server (schema {}, this one knows {})", file_.string(),
                       version, SCHEMA_VERSION);
    return false;
  }
  std::lock_guard lock(writeMutex_);
  if (!db->Exec("BEGIN IMMEDIATE")) return false;
  // The version number is set in the same transaction as the tables, so a file never carries one
  // without the other. The 1 in this text has to stay equal to SCHEMA_VERSION.
  if (!db->Exec(SCHEMA) || !db->Exec("PRAGMA user_version = 1") || !db->Exec("COMMIT")) {
    db->Exec("ROLLBACK");
    return false;
  }
  return true;
}

// The lock guards only the map. The returned pointer stays valid when other threads add entries,
// because the map holds unique_ptrs; it is meant for the calling thread alone.
SqliteConnection* SqliteServerStore::Connection() {
  std::lock_guard lock(poolMutex_);
  // A new thread gets an empty slot, and a failed open leaves it empty, so the next call from that
  // thread tries again. Connections stay open until the store goes away.
  auto& slot = pool_[std::this_thread::get_id()];
  if (!slot) slot = SqliteConnection::Open(file_, BUSY_TIMEOUT_MS);
  return slot.get();
}

// The body is captured by reference all the way down, which holds because the call waits until the
// queue has run it. Bodies can therefore use the caller's locals and fill in results there.
template <class Body>
StoreStatus SqliteServerStore::Write(Body&& body) {
  const WriteBody run = [&body](SqliteConnection& db) { return body(db); };
  return writes_->Run([this, &run] { return Transaction(run); });
}

// The body runs with writeMutex_ held, and that mutex is not recursive: it must work through the
// connection it is given and never call another writing method of the store.
StoreStatus SqliteServerStore::Transaction(const WriteBody& body) {
  std::lock_guard lock(writeMutex_);
  SqliteConnection* db = writer_.get();
  // Uploads go on while the checkpoint thread copies the log, so its copy seldom ends whole,
  // and only a log copied whole starts over. Once the log has grown this far it is copied here,
  // between two transactions, where the copy is whole and the next commit starts the log over.
  if (walFrames_ >= WRITER_CHECKPOINT_FRAMES && db->Checkpoint() == 0) walFrames_ = 0;
  // IMMEDIATE takes the write lock at once. Bodies that read before they write would otherwise
  // start as readers and could fail when they turn to writing.
  if (!db->Exec("BEGIN IMMEDIATE")) return StoreStatus::FAILED;
  StoreStatus status = StoreStatus::FAILED;
  try {
    status = body(*db);
  } catch (...) {
    // Left open, the transaction would make every later write fail to begin.
    db->Exec("ROLLBACK");
    throw;
  }
  // The body's statements are its locals, so they are already reset when the commit runs.
  if (status == StoreStatus::OK && db->Exec("COMMIT")) return StoreStatus::OK;
  // Reached when the body refused or when the commit itself failed. A refusal such as TOO_LARGE is
  // passed on as it is; an OK whose commit failed becomes FAILED.
  db->Exec("ROLLBACK");
  return status == StoreStatus::OK ? StoreStatus::FAILED : status;
}

// Merges the sent fields into the record: fields it does not send keep their rows. Checks the
// device first, then the size, and writes fields only after both pass; any refusal rolls back
// everything, including an account row created on the way.
StoreStatus SqliteServerStore::StoreUpload(const Upload& upload) {
  std::vector<std::string> paddedCopies;
  paddedCopies.reserve(upload.fields.size());
  const std::vector<std::string_view> stored = StoredValues(upload.fields, paddedCopies);
  return Write([&](SqliteConnection& db) {
    int64_t accountId = 0;
    {
      SqliteConnection::Statement find(db, "SELECT id, device FROM accounts WHERE player_id = ?1");
      find.Bind(1, upload.playerId);
      if (find.Step()) {
        accountId = find.Int(0);
        const std::string_view device = find.Text(1);
        // Refuses only when both sides name a device and they differ: stored "A" against sent "B"
        // is refused, while an empty stored device or an upload without one passes.
        if (upload.device && !device.empty() && device != *upload.device) return StoreStatus::WRONG_DEVICE;
      }
      if (find.Failed()) return StoreStatus::FAILED;
    }
    // The new account has has_main at 0, so FindAccount does not see it until its main record has
    // been uploaded.
    if (accountId == 0) {
      SqliteConnection::Statement insert(db, "INSERT INTO accounts(player_id, device) VALUES(?1, ?2)");
      const std::string_view device = upload.device ? std::string_view(*upload.device) : std::string_view();
      insert.Bind(1, upload.playerId).Bind(2, device);
      if (!insert.Run()) return StoreStatus::FAILED;
      accountId = db.LastInsertId();
    }
    const auto record = static_cast<int64_t>(upload.record);
    // One read of the record's rows gives both its size after the upload and what each sent
    // field holds now; a large value is not read, its length stands in its row.
    std::unordered_map<std::string_view, HeldField> held;
    std::size_t total = 0;
    for (const auto& [name, value] : upload.fields) {
      // The keys are views into the upload's names, which outlive this map; a repeated name shares
      // one entry.
      held.try_emplace(name);
      total += FieldBytes(name, value.size());
    }
    {
      SqliteConnection::Statement rows(db,
                                       "SELECT rowid, name, length, CASE WHEN length < ?3 THEN value END "
                                       "FROM record_fields WHERE account_id = ?1 AND record = ?2");
      rows.Bind(1, accountId).Bind(2, record).Bind(3, static_cast<int64_t>(PAD_FROM));
      while (rows.Step()) {
        // A negative length counts as 0 instead of turning into a huge unsigned number.
        const auto length = static_cast<std::size_t>(std::max<int64_t>(rows.Int(2), 0));
        const auto sent = held.find(rows.Text(1));
        // A row the upload does not send keeps its size in the total; a sent one was already
        // counted with its new value. With "a" at 100 bytes and "b" at 50, sending "a" with 10
        // gives (1 + 10 + 6) + (1 + 50 + 6) = 74.
        if (sent == held.end()) {
          total += FieldBytes(rows.Text(1), length);
          continue;
        }
        sent->second.row = rows.Int(0);
        if (!rows.IsNull(3)) sent->second.smallValue = std::string(rows.Blob(3).substr(0, length));
      }
      if (rows.Failed()) return StoreStatus::FAILED;
    }
    // A limit of 0 means no limit, and a record of exactly the limit still fits.
    if (upload.maxRecordBytes > 0 && total > upload.maxRecordBytes) return StoreStatus::TOO_LARGE;
    for (std::size_t i = 0; i < upload.fields.size(); ++i) {
      const auto& [name, value] = upload.fields[i];
      if (!PutField(db, accountId, record, name, value, stored[i], held[name])) return StoreStatus::FAILED;
    }
    const bool main = upload.record == RecordKind::MAIN;
    // A parameter left unbound is NULL, so coalesce keeps the column as it was. Only a main upload
    // changes cards_count and saved_at, and has_main stays set once it is.
    SqliteConnection::Statement account(db,
                                        "UPDATE accounts SET device = coalesce(?1, device), "
                                        "cards_count = coalesce(?2, cards_count), "
                                        "saved_at = CASE WHEN ?3 THEN ?4 ELSE saved_at END, "
                                        "has_main = has_main OR ?3 WHERE id = ?5");
    if (upload.device) account.Bind(1, *upload.device);
    if (main && upload.cardsCount) account.Bind(2, *upload.cardsCount);
    account.Bind(3, int64_t{main}).Bind(4, upload.time).Bind(5, accountId);
    return account.Run() ? StoreStatus::OK : StoreStatus::FAILED;
  });
}

// An account that has only other records counts as not found, because the query asks for has_main.
Stored<AccountSummary> SqliteServerStore::FindAccount(std::string_view playerId) {
  SqliteConnection* db = Connection();
  if (!db) return {};
  SqliteConnection::Statement find(*db,
                                   "SELECT device, cards_count, saved_at FROM accounts "
                                   "WHERE player_id = ?1 AND has_main");
  find.Bind(1, playerId);
  // Step gives false both for no row and for an error, so Failed has to tell the two apart.
  if (!find.Step()) return {find.Failed() ? StoreStatus::FAILED : StoreStatus::NOT_FOUND, {}};
  return {StoreStatus::OK, AccountSummary{std::string(find.Text(0)), find.Int(1), find.Int(2)}};
}

Stored<Fields> SqliteServerStore::ReadRecord(std::string_view playerId, RecordKind record) {
  SqliteConnection* db = Connection();
  if (!db) return {};
  SqliteConnection::Statement read(*db,
                                   "SELECT f.name, f.length, f.value FROM record_fields f "
                                   "JOIN accounts a ON a.id = f.account_id "
                                   "WHERE a.player_id = ?1 AND f.record = ?2 ORDER BY f.rowid");
  read.Bind(1, playerId).Bind(2, static_cast<int64_t>(record));
  Fields fields;
  while (read.Step()) {
    const std::string_view value = read.Blob(2);
    // Drops the padding: a 5000-byte value sits in a 16384-byte blob and comes back as 5000 bytes.
    // The length is also held within what the blob really has.
    const auto length = std::min(value.size(), static_cast<std::size_t>(std::max<int64_t>(read.Int(1), 0)));
    fields.emplace_back(std::string(read.Text(0)), std::string(value.substr(0, length)));
  }
  // Checked before the fields are used, so that a read broken off halfway is not taken for a whole
  // record.
  if (read.Failed()) return {};
  // An unknown player and a known one without this record get the same answer.
  if (fields.empty()) return {StoreStatus::NOT_FOUND, {}};
  return {StoreStatus::OK, std::move(fields)};
}

// Sets the device whatever it was before, unlike StoreUpload, which refuses a different one.
StoreStatus SqliteServerStore::ClaimAccount(std::string_view playerId, std::string_view device) {
  return Write([&](SqliteConnection& db) {
    SqliteConnection::Statement claim(db, "UPDATE accounts SET device = ?2 WHERE player_id = ?1");
    claim.Bind(1, playerId).Bind(2, device);
    if (!claim.Run()) return StoreStatus::FAILED;
    // SQLite counts the rows matched, so claiming with the device already stored still gives OK.
    return db.Changes() == 0 ? StoreStatus::NOT_FOUND : StoreStatus::OK;
  });
}

// Nothing in the table makes an event unique, so adding the same one twice gives two rows.
StoreStatus SqliteServerStore::AddTokenEvent(const TokenEvent& event) {
  return Write([&](SqliteConnection& db) {
    SqliteConnection::Statement insert(db,
                                       "INSERT INTO token_events(support_id, event, earning, tokens, cash, cards, "
                                       "device, at) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insert.Bind(1, event.supportId).Bind(2, event.event).Bind(3, event.earning).Bind(4, event.tokens);
    insert.Bind(5, event.cash).Bind(6, event.cards).Bind(7, event.device).Bind(8, event.time);
    return insert.Run() ? StoreStatus::OK : StoreStatus::FAILED;
  });
}

// A support id without events gives OK and an empty list, not NOT_FOUND.
Stored<std::vector<TokenEvent>> SqliteServerStore::TokenEvents(std::string_view supportId) {
  SqliteConnection* db = Connection();
  if (!db) return {};
  SqliteConnection::Statement read(*db,
                                   "SELECT support_id, event, earning, tokens, cash, cards, device, at "
                                   "FROM token_events WHERE support_id = ?1 ORDER BY id");
  read.Bind(1, supportId);
  std::vector<TokenEvent> events;
  while (read.Step()) {
    // The selected columns stand in the order of TokenEvent's members; a change to one needs the
    // same change in the other.
    events.push_back(TokenEvent{std::string(read.Text(0)), std::string(read.Text(1)), read.Int(2), read.Int(3),
                                read.Int(4), read.Int(5), std::string(read.Text(6)), read.Int(7)});
  }
  if (read.Failed()) return {};
  return {StoreStatus::OK, std::move(events)};
}

Stored<std::vector<InboxMessage>> SqliteServerStore::InboxMessages() {
  SqliteConnection* db = Connection();
  if (!db) return {};
  SqliteConnection::Statement read(*db,
                                   "SELECT id, header, date, message, cash, token, gimmick, cards "
                                   "FROM inbox ORDER BY id");
  std::vector<InboxMessage> messages;
  while (read.Step()) {
    messages.push_back(InboxMessage{read.Int(0), std::string(read.Text(1)), std::string(read.Text(2)),
                                    std::string(read.Text(3)), read.Int(4), read.Int(5), read.Int(6),
                                    std::string(read.Text(7))});
  }
  if (read.Failed()) return {};
  return {StoreStatus::OK, std::move(messages)};
}

// An id of 0 asks for a new one; any other id is used as given and answers TAKEN if a message
// already has it.
Stored<int64_t> SqliteServerStore::AddInboxMessage(const InboxMessage& message, int64_t time) {
  int64_t id = message.id;
  const StoreStatus status = Write([&](SqliteConnection& db) {
    if (id == 0) {
      SqliteConnection::Statement last(db, "SELECT coalesce(max(id), 0) FROM inbox");
      if (!last.Step()) return StoreStatus::FAILED;
      // Takes the time, or one past the highest id when the time is not above it: time 1000 gives
      // 1000 after id 900, but 1006 after id 1005. Reading the highest id inside the write
      // transaction keeps two additions from choosing the same one.
      id = std::max(time, last.Int(0) + 1);
    }
    SqliteConnection::Statement insert(db,
                                       "INSERT OR IGNORE INTO inbox(id, header, date, message, cash, token, gimmick, "
                                       "cards) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    insert.Bind(1, id).Bind(2, message.header).Bind(3, message.date).Bind(4, message.message);
    insert.Bind(5, message.cash).Bind(6, message.token).Bind(7, message.gimmick).Bind(8, message.cards);
    if (!insert.Run()) return StoreStatus::FAILED;
    // OR IGNORE turns a clash of ids into an insert of no rows, which shows here as zero changes
    // rather than as an error.
    return db.Changes() == 0 ? StoreStatus::TAKEN : StoreStatus::OK;
  });
  // The id is filled in even when the status is not OK, so it means a stored message only together
  // with OK.
  return {status, id};
}

StoreStatus SqliteServerStore::RemoveInboxMessage(int64_t id) {
  return Write([&](SqliteConnection& db) {
    SqliteConnection::Statement remove(db, "DELETE FROM inbox WHERE id = ?1");
    remove.Bind(1, id);
    if (!remove.Run()) return StoreStatus::FAILED;
    return db.Changes() == 0 ? StoreStatus::NOT_FOUND : StoreStatus::OK;
  });
}

Stored<std::vector<PromoCode>> SqliteServerStore::PromoCodes() {
  SqliteConnection* db = Connection();
  if (!db) return {};
  // "slot IS NULL" is 0 for codes with a slot, so these come first by slot number, and those
  // without one follow by code.
  SqliteConnection::Statement read(*db,
                                   "SELECT code, slot, cash, token, gimmick, cards, max_uses, uses FROM promo_codes "
                                   "ORDER BY slot IS NULL, slot, code");
  std::vector<PromoCode> codes;
  while (read.Step()) codes.push_back(ReadPromo(read));
  if (read.Failed()) return {};
  return {StoreStatus::OK, std::move(codes)};
}

// The count of uses starts at 0 whatever the given code says. TAKEN means that either the code or
// its slot is already in use.
StoreStatus SqliteServerStore::AddPromoCode(const PromoCode& code) {
  return Write([&](SqliteConnection& db) {
    SqliteConnection::Statement insert(db,
                                       "INSERT OR IGNORE INTO promo_codes(code, slot, cash, token, gimmick, cards, "
                                       "max_uses, uses) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, 0)");
    insert.Bind(1, code.code);
    // Left unbound, the slot is NULL, and UNIQUE allows many NULLs; storing 0 instead would let
    // only one code go without a slot.
    if (code.slot > 0) insert.Bind(2, int64_t{code.slot});
    insert.Bind(3, code.cash).Bind(4, code.token).Bind(5, code.gimmick).Bind(6, code.cards).Bind(7, code.maxUses);
    if (!insert.Run()) return StoreStatus::FAILED;
    return db.Changes() == 0 ? StoreStatus::TAKEN : StoreStatus::OK;
  });
}

StoreStatus SqliteServerStore::RemovePromoCode(std::string_view code) {
  return Write([&](SqliteConnection& db) {
    SqliteConnection::Statement remove(db, "DELETE FROM promo_codes WHERE code = ?1");
    remove.Bind(1, code);
    if (!remove.Run()) return StoreStatus::FAILED;
    return db.Changes() == 0 ? StoreStatus::NOT_FOUND : StoreStatus::OK;
  });
}

// Checks the limit and counts the use in one transaction, so two requests cannot both take the
// last use. A code with a slot is not redeemable here and gives NOT_FOUND.
Stored<Redemption> SqliteServerStore::RedeemCode(std::string_view code) {
  Redemption redemption;
  const StoreStatus status = Write([&](SqliteConnection& db) {
    {
      SqliteConnection::Statement find(db,
                                       "SELECT code, slot, cash, token, gimmick, cards, max_uses, uses "
                                       "FROM promo_codes WHERE code = ?1 AND slot IS NULL");
      find.Bind(1, code);
      if (!find.Step()) return find.Failed() ? StoreStatus::FAILED : StoreStatus::NOT_FOUND;
      redemption.code = ReadPromo(find);
    }
    // A maxUses of 0 means no limit. With maxUses 3 and uses 2 the code is redeemed and uses
    // becomes 3; the next attempt finds 3 >= 3.
    redemption.alreadyUsed = redemption.code.maxUses > 0 && redemption.code.uses >= redemption.code.maxUses;
    // A used-up code is still OK as a status, so callers have to look at alreadyUsed as well.
    if (redemption.alreadyUsed) return StoreStatus::OK;
    SqliteConnection::Statement use(db, "UPDATE promo_codes SET uses = uses + 1 WHERE code = ?1");
    use.Bind(1, code);
    if (!use.Run()) return StoreStatus::FAILED;
    // Keeps the returned count equal to the row, which was read before the update.
    ++redemption.code.uses;
    return StoreStatus::OK;
  });
  return {status, std::move(redemption)};
}

// NOT_FOUND until SetGameVersion has stored a value for the first time.
Stored<std::string> SqliteServerStore::GameVersion() {
  SqliteConnection* db = Connection();
  if (!db) return {};
  SqliteConnection::Statement read(*db, "SELECT value FROM server_settings WHERE name = ?1");
  read.Bind(1, std::string_view(GAME_VERSION_SETTING));
  if (!read.Step()) return {read.Failed() ? StoreStatus::FAILED : StoreStatus::NOT_FOUND, {}};
  return {StoreStatus::OK, std::string(read.Text(0))};
}

StoreStatus SqliteServerStore::SetGameVersion(std::string_view version) {
  return Write([&](SqliteConnection& db) {
    SqliteConnection::Statement put(db,
                                    "INSERT INTO server_settings(name, value) VALUES(?1, ?2) "
                                    "ON CONFLICT(name) DO UPDATE SET value = excluded.value");
    put.Bind(1, std::string_view(GAME_VERSION_SETTING)).Bind(2, version);
    return put.Run() ? StoreStatus::OK : StoreStatus::FAILED;
  });
}

// Replaces the whole record, unlike StoreUpload: a field absent from this call is gone afterwards.
StoreStatus SqliteServerStore::PutSiblingRecord(SiblingRecord kind, std::string_view playerId, const Fields& fields,
                                                int64_t time) {
  // Built before the write is queued, so that other writes do not wait for the conversion.
  const std::string json = FieldsToJson(fields);
  return Write([&](SqliteConnection& db) {
    SqliteConnection::Statement put(db,
                                    "INSERT INTO sibling_records(kind, player_id, fields, updated_at) "
                                    "VALUES(?1, ?2, ?3, ?4) ON CONFLICT(kind, player_id) "
                                    "DO UPDATE SET fields = excluded.fields, updated_at = excluded.updated_at");
    put.Bind(1, static_cast<int64_t>(kind)).Bind(2, playerId).Bind(3, json).Bind(4, time);
    return put.Run() ? StoreStatus::OK : StoreStatus::FAILED;
  });
}

Stored<Fields> SqliteServerStore::ReadSiblingRecord(SiblingRecord kind, std::string_view playerId) {
  SqliteConnection* db = Connection();
  if (!db) return {};
  SqliteConnection::Statement read(*db, "SELECT fields FROM sibling_records WHERE kind = ?1 AND player_id = ?2");
  read.Bind(1, static_cast<int64_t>(kind)).Bind(2, playerId);
  if (!read.Step()) return {read.Failed() ? StoreStatus::FAILED : StoreStatus::NOT_FOUND, {}};
  auto fields = FieldsFromJson(read.Text(0));
  // Stored text that does not read back is logged and kept apart from NOT_FOUND, so a damaged
  // record is not taken for an absent one.
  if (!fields) {
    platform::LogError("server database: a sibling record does not read as a JSON object");
    return {};
  }
  return {StoreStatus::OK, std::move(*fields)};
}

}  // namespace tuvex::server
