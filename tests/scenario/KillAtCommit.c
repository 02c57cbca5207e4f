// Preloaded into the real player by the kill tests: counts the commits of the save's database and
// kills the process with SIGKILL just before the commit numbered KILL_AT_COMMIT, so that commit
// never lands and every one before it has. Without KILL_AT_COMMIT it only counts, and reports the
// count on stderr when the player exits, so a test can kill before each commit of a run in turn.
// Its stdout goes out a line at a time, so that a test reading it can kill just after a line.
// With KILL_COMMITS_AFTER_SIGNAL=n, SIGUSR1 arms the kill for the n-th commit after the signal,
// so a test can aim at the commits that follow a line it read.
#include <signal.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static volatile long commits = 0;
static volatile long killAt = 0;
static long commitsAfterSignal = 0;

static int BeforeCommit(void* connection) {
  (void)connection;
  if (++commits == killAt) kill(getpid(), SIGKILL);
  return 0;  // let the commit go ahead
}

static int WatchConnection(sqlite3* db, char** error, const struct sqlite3_api_routines* api) {
  (void)error;
  (void)api;
  // Only the save on disk counts; an in-memory stand-in loses everything with the process anyway.
  const char* file = sqlite3_db_filename(db, "main");
  if (file && *file) sqlite3_commit_hook(db, BeforeCommit, db);
  return SQLITE_OK;
}

static void ArmAfterSignal(int signal) {
  (void)signal;
  if (killAt == 0 || killAt > commits + commitsAfterSignal) killAt = commits + commitsAfterSignal;
}

__attribute__((constructor)) static void Install(void) {
  const char* at = getenv("KILL_AT_COMMIT");
  if (at) killAt = strtol(at, NULL, 10);
  const char* afterSignal = getenv("KILL_COMMITS_AFTER_SIGNAL");
  if (afterSignal) {
    commitsAfterSignal = strtol(afterSignal, NULL, 10);
    signal(SIGUSR1, ArmAfterSignal);
  }
  setvbuf(stdout, NULL, _IOLBF, 0);
  sqlite3_auto_extension((void (*)(void))WatchConnection);
}

__attribute__((destructor)) static void Report(void) { fprintf(stderr, "kill_at_commit: %ld commits\n", commits); }
