#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Another game instance may be mid-write; wait for it rather than fail.
constexpr int kBusyTimeoutMs = 2000;

// Keys are blobs so that any bytes, including NUL, name exactly one row.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

constexpr const char* kStatementSql[] = {
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SAVEPOINT batch",
    "RELEASE batch",
    "ROLLBACK TO batch",
};

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  // A null pointer would bind NULL rather than the empty key.
  sqlite3_bind_blob64(statement, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC);
}

}  // namespace

PrefsDatabase::OpenResult PrefsDatabase::OpenFile(const std::filesystem::path& file) {
  return Connect(file.c_str(), true);
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenInMemory() {
  OpenResult result = Connect(":memory:", false);
  if (!result.database) Log::Error("PlayerPrefs: cannot start an in-memory store: {}", result.error);
  return std::move(result.database);
}

PrefsDatabase::OpenResult PrefsDatabase::Connect(const char* name, bool onDisk) {
  // SQLite's allocation statistics take one process-wide mutex per allocation, which the
  // checkpointing thread's connection and this one would contend for inside every write. Nothing
  // reads the statistics; this only takes effect before SQLite's first use, as here.
  static const bool kNoMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)kNoMemoryStatistics;
  OpenResult result;
  result.database.reset(new PrefsDatabase);
  PrefsDatabase& database = *result.database;
  const int code = sqlite3_open_v2(name, &database.db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
  if (code != SQLITE_OK) {
    result.damaged = IsDamage(code);
    result.error = database.db_ ? sqlite3_errmsg(database.db_) : sqlite3_errstr(code);
    result.database.reset();
    return result;
  }
  sqlite3_busy_timeout(database.db_, kBusyTimeoutMs);
  if (!database.PrepareSchema(onDisk, result) || !database.LoadRows()) {
    if (result.error.empty()) database.Fail(result, "reading the preferences");
    result.database.reset();
  }
  return result;
}

bool PrefsDatabase::PrepareSchema(bool onDisk, OpenResult& result) {
  if (onDisk) {
    if (!CheckIntegrity(result)) return false;
    // This connection never syncs: a commit lands in the log with a plain write, which a killed
    // process keeps, and the checkpointing thread syncs the log before copying it into the
    // database and the database before the log starts over. Left to this connection, a sync
    // would fall inside a write (the one that starts the log over) and hold up its frame.
    if (sqlite3_exec(db_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return Fail(result, "setting synchronous mode");
    }
    sqlite3_stmt* walMode = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &walMode, nullptr) != SQLITE_OK) {
      return Fail(result, "switching to WAL");
    }
    const int code = sqlite3_step(walMode);
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(walMode, 0));
    const bool wal = code == SQLITE_ROW && mode && std::string_view(mode) == "wal";
    sqlite3_finalize(walMode);
    if (code != SQLITE_ROW) return Fail(result, "switching to WAL");
    if (!wal) {
      Log::Warning("PlayerPrefs: {} cannot use a write-ahead log; writes are slower but still safe",
                   sqlite3_db_filename(db_, "main"));
    } else {
      // SQLite's own checkpoints, which would copy and sync inside the write that crosses its
      // threshold, give way to asking that thread.
      std::string error;
      checkpointer_ = PrefsCheckpointer::Start(sqlite3_db_filename(db_, "main"), error);
      if (checkpointer_) {
        sqlite3_wal_hook(db_, &PrefsDatabase::OnWalCommit, this);
      } else {
        Log::Warning("PlayerPrefs: no checkpointing thread ({}); the log is copied during writes", error);
      }
    }
    if (!checkpointer_ && sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return Fail(result, "setting synchronous mode");
    }
  }
  if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Fail(result, "creating the table");
  }
  for (int i = 0; i < kStatementCount; ++i) {
    if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                           nullptr) != SQLITE_OK) {
      return Fail(result, "preparing statements");
    }
  }
  return true;
}

bool PrefsDatabase::CheckIntegrity(OpenResult& result) {
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK) {
    return Fail(result, "checking integrity");
  }
  std::string firstProblem;
  int code;
  while ((code = sqlite3_step(check)) == SQLITE_ROW) {
    const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    const std::string_view text = line ? line : "";
    if (text != "ok" && firstProblem.empty()) firstProblem = text;
  }
  sqlite3_finalize(check);
  if (code != SQLITE_DONE) return Fail(result, "checking integrity");
  if (!firstProblem.empty()) {
    result.damaged = true;
    result.error = "integrity check: " + firstProblem;
    return false;
  }
  return true;
}

bool PrefsDatabase::Fail(OpenResult& result, std::string_view action) {
  result.damaged = IsDamage(sqlite3_errcode(db_));
  result.error = std::string(action) + ": " + sqlite3_errmsg(db_);
  return false;
}

bool PrefsDatabase::LoadRows() {
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &all, nullptr) != SQLITE_OK) return false;
  int code;
  while ((code = sqlite3_step(all)) == SQLITE_ROW) {
    // Lookups bind the key as a blob, which matches no row keyed by text: nor does the copy.
    if (sqlite3_column_type(all, 0) != SQLITE_BLOB) continue;
    const auto* key = static_cast<const char*>(sqlite3_column_blob(all, 0));
    std::string keyBytes(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
    Row row;
    row.type = sqlite3_column_int64(all, 1);
    row.storage = sqlite3_column_type(all, 2);
    switch (row.storage) {
      case SQLITE_INTEGER:
        row.integer = sqlite3_column_int64(all, 2);
        row.real = sqlite3_column_double(all, 2);
        break;
      case SQLITE_FLOAT:
        row.real = sqlite3_column_double(all, 2);
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
        row.bytes.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 2)));
        break;
      }
      case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(all, 2));
        row.bytes.assign(blob ? blob : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 2)));
        break;
      }
      default:
        break;
    }
    rows_.insert_or_assign(std::move(keyBytes), std::move(row));
  }
  sqlite3_finalize(all);
  return code == SQLITE_DONE;
}

int PrefsDatabase::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
  PrefsDatabase& database = *static_cast<PrefsDatabase*>(self);
  if (database.checkpointPacing_.AskAfterCommit(pages)) database.checkpointer_->Request();
  return SQLITE_OK;
}

PrefsDatabase::~PrefsDatabase() {
  checkpointer_.reset();  // its copy must not outlive this connection's last write
  for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

template <typename T, typename Decode>
PrefsRead<T> PrefsDatabase::Read(std::string_view key, PrefsValueType type, Decode decode) {
  const auto found = rows_.find(key);
  if (found == rows_.end()) return {};
  const Row& row = found->second;
  if (row.type != static_cast<int>(type)) return {PrefsReadStatus::OtherType};
  std::optional<T> value = decode(row);
  if (!value) return {PrefsReadStatus::Malformed};
  return {PrefsReadStatus::Ok, std::move(*value)};
}

bool PrefsDatabase::Contains(std::string_view key) { return rows_.find(key) != rows_.end(); }

PrefsRead<int> PrefsDatabase::ReadInt(std::string_view key) {
  return Read<int>(key, PrefsValueType::Int, [](const Row& row) -> std::optional<int> {
    if (row.storage != SQLITE_INTEGER) return std::nullopt;
    if (row.integer < INT_MIN || row.integer > INT_MAX) return std::nullopt;
    return static_cast<int>(row.integer);
  });
}

PrefsRead<float> PrefsDatabase::ReadFloat(std::string_view key) {
  return Read<float>(key, PrefsValueType::Float, [](const Row& row) -> std::optional<float> {
    switch (row.storage) {
      case SQLITE_NULL:  // SQLite keeps NaN as NULL
        return std::numeric_limits<float>::quiet_NaN();
      case SQLITE_INTEGER:
      case SQLITE_FLOAT: {
        const double value = row.real;
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
        return static_cast<float>(value);
      }
      default:
        return std::nullopt;
    }
  });
}

PrefsRead<std::string> PrefsDatabase::ReadString(std::string_view key) {
  return Read<std::string>(key, PrefsValueType::String, [](const Row& row) -> std::optional<std::string> {
    if (row.storage != SQLITE_TEXT) return std::nullopt;
    return row.bytes;
  });
}

template <typename BindValue>
void PrefsDatabase::Write(std::string_view key, Row row, BindValue bindValue) {
  sqlite3_stmt* upsert = statements_[Upsert];
  BindKey(upsert, key);
  sqlite3_bind_int(upsert, 2, static_cast<int>(row.type));
  bindValue(upsert);
  if (!Run(Upsert)) {
    LogKeyFailure("writing", key);
    return;
  }
  Remember(key, std::move(row));
}

void PrefsDatabase::WriteInt(std::string_view key, int value) {
  Row row;
  row.type = static_cast<int>(PrefsValueType::Int);
  row.storage = SQLITE_INTEGER;
  row.integer = value;
  row.real = value;
  Write(key, std::move(row), [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void PrefsDatabase::WriteFloat(std::string_view key, float value) {
  Row row;
  row.type = static_cast<int>(PrefsValueType::Float);
  row.storage = std::isnan(value) ? SQLITE_NULL : SQLITE_FLOAT;
  row.real = value;
  Write(key, std::move(row), [value](sqlite3_stmt* s) {
    if (std::isnan(value)) {
      sqlite3_bind_null(s, 3);
    } else {
      sqlite3_bind_double(s, 3, value);
    }
  });
}

void PrefsDatabase::WriteString(std::string_view key, std::string_view value) {
  Row row;
  row.type = static_cast<int>(PrefsValueType::String);
  row.storage = SQLITE_TEXT;
  row.bytes = value;
  Write(key, std::move(row), [value](sqlite3_stmt* s) {
    sqlite3_bind_text64(s, 3, value.empty() ? "" : value.data(), value.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
  });
}

void PrefsDatabase::Erase(std::string_view key) {
  BindKey(statements_[Delete], key);
  if (!Run(Delete)) {
    LogKeyFailure("deleting", key);
    return;
  }
  Remember(key, std::nullopt);
}

void PrefsDatabase::EraseAll() {
  if (!Run(DeleteAll)) {
    LogFailure("deleting all keys");
    return;
  }
  if (batchDepth_ > 0) {
    for (auto& [key, row] : rows_) undo_.push_back({key, std::move(row)});
  }
  rows_.clear();
}

// The copy takes a stored change; inside a batch the value it replaces is kept for a cancel.
void PrefsDatabase::Remember(std::string_view key, std::optional<Row> row) {
  auto found = rows_.find(key);
  if (batchDepth_ > 0) {
    undo_.push_back({std::string(key), found == rows_.end() ? std::nullopt : std::optional<Row>(found->second)});
  }
  if (!row) {
    if (found != rows_.end()) rows_.erase(found);
  } else if (found != rows_.end()) {
    found->second = std::move(*row);
  } else {
    rows_.emplace(std::string(key), std::move(*row));
  }
}

void PrefsDatabase::UndoTo(std::size_t mark) {
  while (undo_.size() > mark) {
    Undo& undo = undo_.back();
    if (undo.previous) {
      rows_.insert_or_assign(std::move(undo.key), std::move(*undo.previous));
    } else {
      rows_.erase(undo.key);
    }
    undo_.pop_back();
  }
}

bool PrefsDatabase::BeginBatch() {
  if (!Run(Savepoint)) {
    LogFailure("starting a batch");
    return false;
  }
  ++batchDepth_;
  batchMarks_.push_back(undo_.size());
  return true;
}

void PrefsDatabase::EndBatch(bool commit) {
  --batchDepth_;
  const std::size_t mark = batchMarks_.back();
  batchMarks_.pop_back();
  if (!commit) {
    if (!Run(RollbackTo) || !Run(Release)) LogFailure("cancelling a batch");
    UndoTo(mark);
  } else if (!Run(Release)) {
    LogFailure("committing a batch");
    // A failed commit leaves the transaction open; end it, or every later write would be
    // swallowed by a transaction that never commits.
    if (batchDepth_ == 0) {
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      Log::Error("PlayerPrefs: the batch's writes were rolled back");
      UndoTo(mark);
    }
  }
  // Committed for good: nothing left to undo.
  if (batchDepth_ == 0) undo_.clear();
}

void PrefsDatabase::Checkpoint() {
  if (checkpointer_) {
    checkpointer_.reset();  // a copy under way finishes first; this one also empties the log
    // The syncs are this connection's own from here on.
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  }
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
      SQLITE_OK) {
    LogFailure("saving");
  }
}

void PrefsDatabase::RequestCheckpoint() {
  if (!checkpointer_) {
    Checkpoint();
    return;
  }
  if (const std::string error = checkpointer_->TakeError(); !error.empty()) {
    Log::Error("PlayerPrefs: copying the log into the database failed: {}", error);
  }
  checkpointer_->Request();
}

bool PrefsDatabase::Run(Statement statement) {
  sqlite3_stmt* prepared = statements_[statement];
  const int code = sqlite3_step(prepared);
  // Resetting keeps the error code and message for the caller's log line.
  sqlite3_reset(prepared);
  return code == SQLITE_DONE;
}

void PrefsDatabase::LogKeyFailure(std::string_view action, std::string_view key) {
  Log::Error("PlayerPrefs: {} \"{}\" failed: {}", action, key, sqlite3_errmsg(db_));
}

void PrefsDatabase::LogFailure(std::string_view action) {
  Log::Error("PlayerPrefs: {} failed: {}", action, sqlite3_errmsg(db_));
}

}  // namespace engine
