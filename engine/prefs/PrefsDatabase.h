#pragma once
// One SQLite connection holding the preference table, with its statements prepared once so a
// write costs a bind and a step. Reads are served from a copy of the table kept in memory, which
// every successful write (and a cancelled batch's undo) keeps equal to what is stored. Used only
// by PlayerPrefs; SQLite's header stays in the source file.
#include "engine/prefs/CheckpointPacing.h"
#include "engine/prefs/PrefsCheckpointer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The type column of a row. These numbers are part of the saved format.
enum class PrefsValueType : int { Int = 1, Float = 2, String = 3 };

enum class PrefsReadStatus { Absent, OtherType, Malformed, Ok };

template <typename T>
struct PrefsRead {
  PrefsReadStatus status = PrefsReadStatus::Absent;
  T value{};
};

class PrefsDatabase {
 public:
  struct OpenResult {
    std::unique_ptr<PrefsDatabase> database;  // null when the open failed
    bool damaged = false;                     // the file is not a sound database: move it aside
    std::string error;
  };

  // WAL journal, synced by a checkpointing thread of its own: a commit survives the process being
  // killed, and Save() makes it durable against a power loss too.
  static OpenResult OpenFile(const std::filesystem::path& file);
  static std::unique_ptr<PrefsDatabase> OpenInMemory();
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  bool Contains(std::string_view key);
  PrefsRead<int> ReadInt(std::string_view key);
  PrefsRead<float> ReadFloat(std::string_view key);
  PrefsRead<std::string> ReadString(std::string_view key);

  void WriteInt(std::string_view key, int value);
  void WriteFloat(std::string_view key, float value);
  void WriteString(std::string_view key, std::string_view value);
  void Erase(std::string_view key);
  void EraseAll();

  // Savepoints nest; releasing the outermost one commits.
  bool BeginBatch();
  void EndBatch(bool commit);
  int BatchDepth() const { return batchDepth_; }

  // Copies the journal into the database and syncs both to storage, here and now (on closing).
  void Checkpoint();
  // The same, on the checkpointing thread: returns at once. A store without one does it here.
  void RequestCheckpoint();

 private:
  // A row as SQLite hands it back: the type column, and the value in its storage class.
  struct Row {
    std::int64_t type = 0;
    int storage = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;  // text or blob
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Rows = std::unordered_map<std::string, Row, KeyHash, std::equal_to<>>;
  // A write made inside a batch, undone if the batch is cancelled.
  struct Undo {
    std::string key;
    std::optional<Row> previous;
  };

  // The log is copied into the database once it holds this many pages (1 MiB at 4 KiB a page).
  static constexpr int kCheckpointPages = 256;

  enum Statement { Upsert, Delete, DeleteAll, Savepoint, Release, RollbackTo, kStatementCount };

  PrefsDatabase() = default;
  static OpenResult Connect(const char* name, bool onDisk);
  bool PrepareSchema(bool onDisk, OpenResult& result);
  bool CheckIntegrity(OpenResult& result);
  bool Fail(OpenResult& result, std::string_view action);

  bool LoadRows();
  template <typename T, typename Decode>
  PrefsRead<T> Read(std::string_view key, PrefsValueType type, Decode decode);
  template <typename BindValue>
  void Write(std::string_view key, Row row, BindValue bindValue);
  void Remember(std::string_view key, std::optional<Row> row);
  void UndoTo(std::size_t mark);
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);
  bool Run(Statement statement);
  void LogKeyFailure(std::string_view action, std::string_view key);
  void LogFailure(std::string_view action);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* statements_[kStatementCount] = {};
  int batchDepth_ = 0;
  Rows rows_;
  std::vector<Undo> undo_;
  std::vector<std::size_t> batchMarks_;  // where each open batch's undo entries begin
  std::unique_ptr<PrefsCheckpointer> checkpointer_;
  CheckpointPacing checkpointPacing_{kCheckpointPages};
};

}  // namespace engine
