/*
 * Keeps the process-wide asset table in a function-local static, constructed on first use.
 */
#include "engine/resources/Resources.h"

namespace engine {

std::map<std::pair<std::type_index, std::string>, Resources::Entry>& Resources::Entries() {
  static std::map<std::pair<std::type_index, std::string>, Entry> entries;
  return entries;
}

}  // namespace engine
