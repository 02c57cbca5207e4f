/*
 * Gives each test a new World and, once that World is gone, turns callbacks still in the event
 * registry into a failure that lists them.
 */
#include "tests/support/WorldTest.h"

namespace testing_support {

void WorldTest::SetUp() {
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  world_ = std::make_unique<engine::World>();
}

void WorldTest::TearDown() {
  // The World must go before the check, or callbacks of its live components would count as
  // leftovers.
  world_.reset();
  EXPECT_TRUE(AllEventsEmpty());
}

engine::GameObject* WorldTest::MakeObject(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = world_->CreateGameObject(name, parent);
  return object;
}

::testing::AssertionResult AllEventsEmpty() {
  const auto leftovers = engine::EventRegistry::Leftovers();
  if (leftovers.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "callbacks left subscribed after the World ended:";
  for (const auto& line : leftovers) failure << "\n  " << line;
  return failure;
}

}  // namespace testing_support
