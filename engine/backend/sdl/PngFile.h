#pragma once
// Frames as PNG files: screenshots written by the player, read back by tests.
#include "engine/backend/Backend.h"

#include <filesystem>
#include <string>

namespace engine {

bool WritePng(const std::filesystem::path& file, const FrameImage& image, std::string& error);
bool ReadPng(const std::filesystem::path& file, FrameImage& image, std::string& error);

}  // namespace engine
