#pragma once
// One SQLite connection holding the preference table, with its statements prepared once so a
// read or write costs a bind and a step. Used only by PlayerPrefs; SQLite's header stays in the
// source file.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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

  // WAL journal with synchronous=NORMAL: a commit survives the process being killed.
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

  // Copies the journal into the database and syncs both to storage.
  void Checkpoint();

 private:
  enum Statement { Select, Upsert, Delete, DeleteAll, Savepoint, Release, RollbackTo, kStatementCount };

  PrefsDatabase() = default;
  static OpenResult Connect(const char* name, bool onDisk);
  bool PrepareSchema(bool onDisk, OpenResult& result);
  bool CheckIntegrity(OpenResult& result);
  bool Fail(OpenResult& result, std::string_view action);

  template <typename T, typename Decode>
  PrefsRead<T> Read(std::string_view key, PrefsValueType type, Decode decode);
  template <typename BindValue>
  void Write(std::string_view key, PrefsValueType type, BindValue bindValue);
  bool Run(Statement statement);
  void LogKeyFailure(std::string_view action, std::string_view key);
  void LogFailure(std::string_view action);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* statements_[kStatementCount] = {};
  int batchDepth_ = 0;
};

}  // namespace engine
