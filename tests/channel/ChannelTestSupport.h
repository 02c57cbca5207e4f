#pragma once
// A fresh World with a desktop channel answering from the given settings, and a scratch folder
// for files.
#include "channel/DesktopChannel.h"
#include "tests/support/WorldTest.h"

#include <filesystem>
#include <string>

namespace channel_tests {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  void Write(const std::string& name, const std::string& text) const;
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

class ChannelTest : public testing_support::WorldTest {
 protected:
  channel::DesktopChannel& Channel() { return channel::DesktopChannel::Get(); }
  // Settings from JSON text, as a settings file would give them.
  void UseSettings(const std::string& json) {
    Channel().UseSettings(channel::ChannelSettings::Parse(json, "test"));
  }
};

}  // namespace channel_tests
