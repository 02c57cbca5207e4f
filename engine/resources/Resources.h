#pragma once
// Built-in assets loaded by name (meshes, clips, sprites, fonts...). Loaders are registered
// once per process by the module that makes the asset; the first Load builds and caches it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

class Resources {
 public:
  template <typename T>
  static void Register(std::string name, std::shared_ptr<T> asset) {
    Entries()[{std::type_index(typeid(T)), std::move(name)}] = {std::move(asset), nullptr};
  }
  template <typename T>
  static void RegisterLoader(std::string name, std::function<std::shared_ptr<T>()> loader) {
    Entries()[{std::type_index(typeid(T)), std::move(name)}] = {
        nullptr, [loader = std::move(loader)]() -> std::shared_ptr<void> { return loader(); }};
  }
  // Null when nothing of that type is registered under the name.
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view name) {
    auto it = Entries().find({std::type_index(typeid(T)), std::string(name)});
    if (it == Entries().end()) return nullptr;
    if (!it->second.asset && it->second.loader) it->second.asset = it->second.loader();
    return std::static_pointer_cast<T>(it->second.asset);
  }
  template <typename T>
  static bool Has(std::string_view name) {
    return Entries().count({std::type_index(typeid(T)), std::string(name)}) > 0;
  }

 private:
  struct Entry {
    std::shared_ptr<void> asset;
    std::function<std::shared_ptr<void>()> loader;
  };
  static std::map<std::pair<std::type_index, std::string>, Entry>& Entries();
};

}  // namespace engine
