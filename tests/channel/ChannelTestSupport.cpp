/*
 * Gives each test its own temporary folder, emptied on creation and deleted with the object.
 */
#include "tests/channel/ChannelTestSupport.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace channel_tests {

ScratchFolder::ScratchFolder() {
  static int counter = 0;
  // The process id separates test programs running at once, and the counter separates folders
  // within one process.
  path_ = std::filesystem::temp_directory_path() /
          ("bento-channel-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // The error_code overload keeps a failed cleanup from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream(path_ / name, std::ios::binary) << text;
}

std::string ScratchFolder::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace channel_tests
