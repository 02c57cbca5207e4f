/*
 * Finds a look's builder function by its kind name in the FoodLookKinds table and runs it on a
 * LookBuilder bound to the parent object. An unknown kind logs an error and adds no parts.
 */
#include "content/foods/FoodLook.h"

#include "content/foods/FoodLookKinds.h"

namespace content {

bool IsKnownLookKind(std::string_view kind) { return FoodLookKinds().find(kind) != FoodLookKinds().end(); }

std::vector<std::string> KnownLookKinds() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : FoodLookKinds()) names.push_back(name);
  return names;
}

void BuildFoodLook(engine::GameObject& parent, const FoodLook& look, FoodLookStyle style) {
  const auto it = FoodLookKinds().find(look.kind);
  if (it == FoodLookKinds().end()) {
    engine::Log::Error("food look: unknown kind \"{}\"", look.kind);
    return;
  }
  LookBuilder builder(parent, look, style);
  it->second(builder);
}

}  // namespace content
