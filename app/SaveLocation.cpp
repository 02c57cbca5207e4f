/*
 * Picks the save folder, with --save-dir taking the place of the default one, and opens the store
 * there. A missing folder or a failed open is logged as an error and the run carries on.
 */
#include "app/SaveLocation.h"

#include "app/GameIdentity.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {

bool OpenSave(const Options& options) {
  const auto dir = options.saveDir.empty() ? engine::PlayerPrefs::DefaultDirectory(kDataFolderName) : options.saveDir;
  if (dir.empty()) {
    engine::Log::Error("no folder for the save (neither XDG_DATA_HOME nor HOME is set; --save-dir names one); "
                       "progress will not be kept this time");
  } else if (!engine::PlayerPrefs::Open(dir)) {
    engine::Log::Error("could not open the save in {}; progress will not be kept this time", dir.string());
  }
  return true;
}

}  // namespace app
