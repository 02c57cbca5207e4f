/*
 * Serves typed key-value preferences from a single PrefsDatabase shared through State(). Open
 * switches to a file in the given directory, setting a damaged one aside first; while no file is
 * open, the first access starts an in-memory store, so reads and writes still work for the
 * session. Getters turn absent, mistyped and malformed values into the caller's default. Save asks
 * for a checkpoint, which waits for the outermost Batch to end if one is open.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <fmt/chrono.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/core/Assert.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
// SQLite keeps a database's journal and shared index beside it under these suffixes.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

struct PrefsState {
  std::unique_ptr<PrefsDatabase> database;
  fs::path directory;  // empty while the store is in memory
  bool saveAfterBatch = false;
};

PrefsState& State() {
  // Built on the first call, so it is ready even for callers that run during static
  // initialisation.
  static PrefsState state;
  return state;
}

// The store in use, starting an in-memory one when none is open. Null only if even that failed.
PrefsDatabase* Store() {
  PrefsState& state = State();
  if (!state.database) state.database = PrefsDatabase::OpenInMemory();
  return state.database.get();
}

// Looks at the state directly rather than through Store(), so that asking does not start an
// in-memory database.
bool InsideBatch() {
  const PrefsState& state = State();
  return state.database && state.database->BatchDepth() > 0;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path result = file;
  // += extends the file name itself, giving prefs.db-wal, where / would add a path component.
  result += suffix;
  return result;
}

// A name beside the damaged file that no earlier rescue has taken.
fs::path AsideName(const fs::path& file) {
  const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::time(nullptr)));
  fs::path aside = WithSuffix(file, (".corrupt-" + stamp).c_str());
  // The stamp only resolves seconds, so a second rescue within the same second gets "-2" at its
  // end, a third "-3". A lone "-wal" also counts as taken, since it would otherwise be paired with
  // the wrong database.
  for (int n = 2; fs::exists(aside) || fs::exists(WithSuffix(aside, "-wal")); ++n) {
    aside = WithSuffix(file, fmt::format(".corrupt-{}-{}", stamp, n).c_str());
  }
  return aside;
}

// Renames the database with its journal, so a fresh database never replays the old journal.
std::optional<fs::path> MoveAside(const fs::path& file) {
  const fs::path aside = AsideName(file);
  std::error_code error;
  fs::rename(file, aside, error);
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(file, suffix);
    // A missing companion is no failure: exists returns false and leaves the error clear. After a
    // failed rename the remaining files stay where they are.
    if (!error && fs::exists(companion, error)) fs::rename(companion, WithSuffix(aside, suffix), error);
  }
  if (error) {
    Log::Error("PlayerPrefs: cannot move the damaged {} aside: {}", file.string(), error.message());
    return std::nullopt;
  }
  return aside;
}

// Default is a type of its own so that a string_view fallback becomes a std::string only when it
// is returned.
template <typename T, typename Default>
T ValueOrDefault(std::string_view key, const PrefsRead<T>& read, const Default& defaultValue,
                 std::string_view typeName) {
  switch (read.status) {
    case PrefsReadStatus::Ok:
      return read.value;
    case PrefsReadStatus::OtherType:
      // The caller is about to act on the default and will likely overwrite the stored value.
      Log::Warning("PlayerPrefs: \"{}\" holds another type than {}; using the default {}", key, typeName,
                   defaultValue);
      break;
    case PrefsReadStatus::Malformed:
      Log::Warning("PlayerPrefs: \"{}\" holds a malformed {}; using the default {}", key, typeName,
                   defaultValue);
      break;
    case PrefsReadStatus::Absent:
      break;
  }
  return T(defaultValue);
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& directory) {
  ENGINE_ASSERT(!InsideBatch(), "PlayerPrefs::Open called while a Batch is open");
  // The old store goes before the new one is tried, so a failed Open leaves preferences in a new
  // in-memory store, not in the earlier file. Values set in memory before Open are not carried
  // over.
  Close();
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) {
    Log::Error("PlayerPrefs: cannot create {}: {}; keeping preferences in memory only",
               directory.string(), error.message());
    return false;
  }
  const fs::path file = directory / kFileName;
  PrefsDatabase::OpenResult opened = PrefsDatabase::OpenFile(file);
  if (!opened.database && opened.damaged) {
    const std::optional<fs::path> aside = MoveAside(file);
    if (!aside) return false;
    Log::Warning("PlayerPrefs: {} is damaged ({}); moved it to {} and started a fresh one",
                 file.string(), opened.error, aside->string());
    // Tried once more only; if the fresh file fails as well, the check below reports it.
    opened = PrefsDatabase::OpenFile(file);
  }
  // Anything but damage (a locked or unreadable file) leaves the player's file untouched.
  if (!opened.database) {
    Log::Error("PlayerPrefs: cannot open {}: {}; keeping preferences in memory only",
               file.string(), opened.error);
    return false;
  }
  PrefsState& state = State();
  // The state is filled in only after success, so IsOpen stays false on each failing path above.
  state.database = std::move(opened.database);
  state.directory = directory;
  return true;
}

void PlayerPrefs::Close() {
  ENGINE_ASSERT(!InsideBatch(), "PlayerPrefs::Close called while a Batch is open");
  PrefsState& state = State();
  // Must come before the reset, while there is still a database to checkpoint.
  if (state.database) state.database->Checkpoint();
  state.database.reset();
  state.directory.clear();
  state.saveAfterBatch = false;
}

// The directory marks a file-backed store; an in-memory one leaves it empty and does not count as
// open.
bool PlayerPrefs::IsOpen() { return !State().directory.empty(); }

fs::path PlayerPrefs::DefaultDirectory(std::string_view programFolder) {
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / programFolder;
  const char* home = std::getenv("HOME");
  // For example, a HOME of /home/u gives /home/u/.local/share followed by programFolder.
  if (home && *home) return fs::path(home) / ".local" / "share" / programFolder;
  // Neither variable is usable, so the caller gets an empty path and has to check for it.
  return {};
}

fs::path PlayerPrefs::Directory() { return State().directory; }

bool PlayerPrefs::HasKey(std::string_view key) {
  PrefsDatabase* store = Store();
  return store && store->Contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  if (PrefsDatabase* store = Store()) store->Erase(key);
}

void PlayerPrefs::DeleteAll() {
  if (PrefsDatabase* store = Store()) store->EraseAll();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  PrefsDatabase* store = Store();
  return store ? ValueOrDefault(key, store->ReadInt(key), defaultValue, "int") : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  PrefsDatabase* store = Store();
  return store ? ValueOrDefault(key, store->ReadFloat(key), defaultValue, "float") : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  PrefsDatabase* store = Store();
  return store ? ValueOrDefault(key, store->ReadString(key), defaultValue, "string")
               : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  if (PrefsDatabase* store = Store()) store->WriteInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (PrefsDatabase* store = Store()) store->WriteFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (PrefsDatabase* store = Store()) store->WriteString(key, value);
}

void PlayerPrefs::Save() {
  PrefsState& state = State();
  // Without a store nothing has been written, so none is started just to save it.
  if (!state.database) return;
  // A checkpoint cannot reach writes that are not committed yet.
  if (state.database->BatchDepth() > 0) {
    // Several saves in one batch collapse into this flag, which ~Batch turns into a single
    // request.
    state.saveAfterBatch = true;
    return;
  }
  state.database->RequestCheckpoint();
}

PlayerPrefs::Batch::Batch() {
  PrefsDatabase* store = Store();
  // Remembers whether the batch really began, so that the destructor never ends one that did not.
  began_ = store && store->BeginBatch();
}

PlayerPrefs::Batch::~Batch() {
  if (!began_) return;
  PrefsState& state = State();
  // No null check here: Open and Close, which replace the database, assert that no batch is open.
  state.database->EndBatch(!cancelled_);
  // With nested batches the inner one leaves a depth of 1 and the flag stays set; the outer one
  // reaches 0 and makes the request.
  if (state.database->BatchDepth() == 0 && state.saveAfterBatch) {
    state.saveAfterBatch = false;
    state.database->RequestCheckpoint();
  }
}

}  // namespace engine
