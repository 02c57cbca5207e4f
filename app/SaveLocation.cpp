#include "app/SaveLocation.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {

bool OpenSave(const Options& options) {
  const auto dir = options.saveDir.empty() ? engine::PlayerPrefs::DefaultDirectory() : options.saveDir;
  if (!engine::PlayerPrefs::Open(dir)) {
    engine::Log::Error("could not open the save in {}; progress will not be kept this time", dir.string());
  }
  return true;
}

}  // namespace app
