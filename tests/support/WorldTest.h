#pragma once
// A fresh World per test. When the test ends, the World tears down and every static event must
// be empty again: a component that forgot to unsubscribe fails the test that made it.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  engine::World& world() { return *world_; }
  // Builds and wakes a bare object, the way a scene or prefab would hand it over.
  engine::GameObject* MakeObject(const std::string& name, engine::Transform* parent = nullptr);

  std::unique_ptr<engine::World> world_;
};

// The callbacks still subscribed to any static event, one line each.
::testing::AssertionResult AllEventsEmpty();

}  // namespace testing_support
