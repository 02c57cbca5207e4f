#include "engine/prefs/PrefsCheckpointer.h"

#include <pthread.h>
#include <sched.h>
#include <sqlite3.h>

#include <utility>

namespace engine {

namespace {
constexpr int kBusyTimeoutMs = 2000;
}  // namespace

std::unique_ptr<PrefsCheckpointer> PrefsCheckpointer::Start(const std::filesystem::path& file, std::string& error) {
  sqlite3* db = nullptr;
  // Only this thread uses the connection, so it needs no mutex of its own.
  const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<PrefsCheckpointer>(new PrefsCheckpointer(db));
}

PrefsCheckpointer::PrefsCheckpointer(sqlite3* db) : db_(db), thread_([this] { Run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close(db_);
}

void PrefsCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    if (requested_) return;
    requested_ = true;
  }
  wake_.notify_one();
}

std::string PrefsCheckpointer::TakeError() {
  std::lock_guard lock(mutex_);
  return std::exchange(error_, std::string());
}

void PrefsCheckpointer::Run() {
#ifdef SCHED_BATCH
  // Woken by a write, a thread of the usual kind may take the writer's core from it on the spot,
  // which the write then counts as a hitch of milliseconds; a batch thread waits for its turn.
  const sched_param normal{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &normal);
#endif
  // This thread may wait: the main connection can hold the log's index for a moment (opening it,
  // or recovering it after a kill), and a read that met that at once would fail for nothing.
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  bool readOnce = false;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    if (stopping_) return;
    requested_ = false;
    lock.unlock();
    // A connection learns that the database keeps a write-ahead log only once it has read from
    // it; until then a checkpoint through it does nothing. Still busy: the next request tries again.
    int code = SQLITE_OK;
    if (!readOnce) {
      code = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
      readOnce = code == SQLITE_OK;
    }
    // Passive: copies what is committed without waiting for the main connection, which goes on
    // appending meanwhile. The log is synced before the copy and the database after it.
    if (readOnce) code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
    if (code != SQLITE_OK && code != SQLITE_BUSY && error_.empty()) error_ = sqlite3_errmsg(db_);
  }
}

}  // namespace engine
