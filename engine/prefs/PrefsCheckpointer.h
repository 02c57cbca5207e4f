#pragma once
// Copies the preference database's write-ahead log into the database on a thread of its own,
// through a connection of its own, so the copy and its syncs to storage never hold up a frame.
// The main loop's connection only appends its commits to the log, which is what a killed process
// keeps; it asks for a copy once the log has grown, and when the game asks for its writes to be
// made durable. Private to engine/prefs.
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class PrefsCheckpointer {
 public:
  // Null (with the reason in `error`) when the database cannot be opened a second time.
  static std::unique_ptr<PrefsCheckpointer> Start(const std::filesystem::path& file, std::string& error);
  // Lets a copy under way finish, then stops.
  ~PrefsCheckpointer();
  PrefsCheckpointer(const PrefsCheckpointer&) = delete;
  PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

  // Returns at once; the copy follows on the thread.
  void Request();
  // What went wrong on the thread since the last call, empty when nothing did: the main loop logs it.
  std::string TakeError();

 private:
  explicit PrefsCheckpointer(sqlite3* db);
  void Run();

  sqlite3* db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  std::string error_;
  std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace engine
