#pragma once
// Where the running program is, so data installed with it can be found wherever the program was
// copied or installed to.
#include <filesystem>

namespace engine {

// The folder of the running executable; empty when the system does not say.
std::filesystem::path ProgramFolder();

}  // namespace engine
