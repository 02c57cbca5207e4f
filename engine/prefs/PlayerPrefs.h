#pragma once
// The player's persistent preferences: integers, floats and strings under string keys, kept in
// an SQLite database so that a write survives the process being killed the moment after it.
// Until a store is opened (and after Close) an in-memory store stands in, so headless runs and
// tests need no files. Reads are answered from memory. Everything runs on the main loop but the
// copying of the write-ahead log into the database; errors are logged, never thrown.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  // Opens (creating if needed) <directory>/prefs.db. A damaged database is moved aside to
  // prefs.db.corrupt-<timestamp> (with its -wal and -shm) and a fresh one is started. Returns
  // false, and keeps an in-memory store, only when no usable database could be opened there.
  static bool Open(const std::filesystem::path& directory);
  // Flushes and closes; later calls use a fresh in-memory store.
  static void Close();
  // A file-backed store is open.
  static bool IsOpen();
  // $XDG_DATA_HOME/<programFolder>, else $HOME/.local/share/<programFolder>; empty when neither
  // is known.
  static std::filesystem::path DefaultDirectory(std::string_view programFolder);
  // The open store's folder; empty while the store is in memory.
  static std::filesystem::path Directory();

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // A key that is absent gives the default; one that holds another type or an unreadable value
  // gives it too, with a warning naming the key.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  // Committed at once, unless a Batch is open.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // Makes every committed write durable against a power loss too, not only a killed process.
  // The copy and its syncs run on the store's own thread, so this returns at once and no frame
  // waits for the disk; Close waits for them. Inside a Batch it takes effect when the outermost
  // Batch commits.
  static void Save();

  // Writes that belong together: all of them land or none do. Batches nest; an inner Batch
  // that is cancelled undoes only its own writes, and only the outermost one commits.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // The writes made since this Batch began are rolled back when it ends.
    void Cancel() { cancelled_ = true; }

   private:
    bool began_ = false;
    bool cancelled_ = false;
  };
};

}  // namespace engine
