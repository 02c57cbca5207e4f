#pragma once
// The food look kinds by name ("donut", "bottle", ...), each drawing its food with a LookBuilder
// out of the look's size and three colours.
#include "content/foods/FoodLookBuilder.h"

#include <functional>
#include <map>
#include <string>

namespace content {

using FoodLookKind = std::function<void(LookBuilder&)>;

const std::map<std::string, FoodLookKind, std::less<>>& FoodLookKinds();

}  // namespace content
