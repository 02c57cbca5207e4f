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
    "SELECT type, value FROM prefs WHERE key = ?1",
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

// Leaves a cached statement reset when its use ends, so it never holds a read lock between calls.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() { sqlite3_reset(statement_); }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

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
  if (!database.PrepareSchema(onDisk, result)) result.database.reset();
  return result;
}

bool PrefsDatabase::PrepareSchema(bool onDisk, OpenResult& result) {
  if (onDisk) {
    if (!CheckIntegrity(result)) return false;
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
    }
    if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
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

PrefsDatabase::~PrefsDatabase() {
  for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

template <typename T, typename Decode>
PrefsRead<T> PrefsDatabase::Read(std::string_view key, PrefsValueType type, Decode decode) {
  sqlite3_stmt* select = statements_[Select];
  ResetOnExit reset(select);
  BindKey(select, key);
  const int code = sqlite3_step(select);
  if (code != SQLITE_ROW) {
    if (code != SQLITE_DONE) LogKeyFailure("reading", key);
    return {};
  }
  if (sqlite3_column_int64(select, 0) != static_cast<int>(type)) return {PrefsReadStatus::OtherType};
  std::optional<T> value = decode(select);
  if (!value) return {PrefsReadStatus::Malformed};
  return {PrefsReadStatus::Ok, std::move(*value)};
}

bool PrefsDatabase::Contains(std::string_view key) {
  sqlite3_stmt* select = statements_[Select];
  ResetOnExit reset(select);
  BindKey(select, key);
  const int code = sqlite3_step(select);
  if (code != SQLITE_ROW && code != SQLITE_DONE) LogKeyFailure("reading", key);
  return code == SQLITE_ROW;
}

PrefsRead<int> PrefsDatabase::ReadInt(std::string_view key) {
  return Read<int>(key, PrefsValueType::Int, [](sqlite3_stmt* row) -> std::optional<int> {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(row, 1);
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
  });
}

PrefsRead<float> PrefsDatabase::ReadFloat(std::string_view key) {
  return Read<float>(key, PrefsValueType::Float, [](sqlite3_stmt* row) -> std::optional<float> {
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_NULL:  // SQLite keeps NaN as NULL
        return std::numeric_limits<float>::quiet_NaN();
      case SQLITE_INTEGER:
      case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(row, 1);
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
        return static_cast<float>(value);
      }
      default:
        return std::nullopt;
    }
  });
}

PrefsRead<std::string> PrefsDatabase::ReadString(std::string_view key) {
  return Read<std::string>(key, PrefsValueType::String,
                           [](sqlite3_stmt* row) -> std::optional<std::string> {
    if (sqlite3_column_type(row, 1) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 1)));
  });
}

template <typename BindValue>
void PrefsDatabase::Write(std::string_view key, PrefsValueType type, BindValue bindValue) {
  sqlite3_stmt* upsert = statements_[Upsert];
  BindKey(upsert, key);
  sqlite3_bind_int(upsert, 2, static_cast<int>(type));
  bindValue(upsert);
  if (!Run(Upsert)) LogKeyFailure("writing", key);
}

void PrefsDatabase::WriteInt(std::string_view key, int value) {
  Write(key, PrefsValueType::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void PrefsDatabase::WriteFloat(std::string_view key, float value) {
  Write(key, PrefsValueType::Float, [value](sqlite3_stmt* s) {
    if (std::isnan(value)) {
      sqlite3_bind_null(s, 3);
    } else {
      sqlite3_bind_double(s, 3, value);
    }
  });
}

void PrefsDatabase::WriteString(std::string_view key, std::string_view value) {
  Write(key, PrefsValueType::String, [value](sqlite3_stmt* s) {
    sqlite3_bind_text64(s, 3, value.empty() ? "" : value.data(), value.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
  });
}

void PrefsDatabase::Erase(std::string_view key) {
  BindKey(statements_[Delete], key);
  if (!Run(Delete)) LogKeyFailure("deleting", key);
}

void PrefsDatabase::EraseAll() {
  if (!Run(DeleteAll)) LogFailure("deleting all keys");
}

bool PrefsDatabase::BeginBatch() {
  if (!Run(Savepoint)) {
    LogFailure("starting a batch");
    return false;
  }
  ++batchDepth_;
  return true;
}

void PrefsDatabase::EndBatch(bool commit) {
  --batchDepth_;
  if (!commit) {
    if (!Run(RollbackTo) || !Run(Release)) LogFailure("cancelling a batch");
    return;
  }
  if (Run(Release)) return;
  LogFailure("committing a batch");
  // A failed commit leaves the transaction open; end it, or every later write would be
  // swallowed by a transaction that never commits.
  if (batchDepth_ == 0 && !sqlite3_get_autocommit(db_)) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error("PlayerPrefs: the batch's writes were rolled back");
  }
}

void PrefsDatabase::Checkpoint() {
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
      SQLITE_OK) {
    LogFailure("saving");
  }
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
