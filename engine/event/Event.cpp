/*
 * Events enlist themselves in one shared list on construction and leave it on destruction, so they
 * can be cleared or asked for leftover subscribers together.
 */
#include "engine/event/Event.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

namespace engine {

std::vector<EventBase*>& EventRegistry::All() {
  // Created on first use, inside an event's constructor, so it exists before static events
  // register and outlives them at exit.
  static std::vector<EventBase*> all;
  return all;
}

EventBase::EventBase() { EventRegistry::All().push_back(this); }
EventBase::~EventBase() { std::erase(EventRegistry::All(), this); }

void EventRegistry::ClearAll() {
  for (EventBase* event : All()) event->Clear();
}

std::vector<std::string> EventRegistry::Leftovers() {
  std::vector<std::string> out;
  for (EventBase* event : All()) event->DescribeSubscribers(out);
  return out;
}

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : type.name();
  std::free(name);
  return result;
}

}  // namespace engine
