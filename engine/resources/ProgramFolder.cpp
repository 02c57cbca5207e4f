/*
 * Finds the running executable's folder through Linux's /proc/self/exe link.
 */
#include "engine/resources/ProgramFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // Passing `error` makes a failed read yield an empty path below instead of throwing.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace engine
