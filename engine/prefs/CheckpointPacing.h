#pragma once
// When the preference store asks its checkpointing thread for a copy of the write-ahead log,
// judged from the log's length after each commit. The log starts over only when a write finds
// all of it copied; writes that come faster than copies keep it growing, and asking at every
// commit past the threshold would keep the thread copying and syncing without a pause, fighting
// the writes for the log's locks and pages. So a copy is asked for once per threshold's worth
// of growth. Private to engine/prefs.

namespace engine {

class CheckpointPacing {
 public:
  explicit CheckpointPacing(int thresholdPages) : threshold_(thresholdPages) {}

  // After a commit that left the log `pages` long: whether to ask for a copy now.
  bool AskAfterCommit(int pages) {
    if (pages < askedAt_) askedAt_ = 0;  // the log started over
    if (pages - askedAt_ < threshold_) return false;
    askedAt_ = pages;
    return true;
  }

 private:
  int threshold_;
  int askedAt_ = 0;  // the log's length when a copy was last asked for
};

}  // namespace engine
