// World values are cached per transform and a move walks down only to what has been looked at
// since the last move. After every kind of change, the cached values of a small chain must be
// those worked out afresh from the local values, and a stamp someone has read must move on.
#include "tests/support/WorldTest.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

using namespace engine;
using testing_support::WorldTest;

namespace {

class TransformCacheTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root_ = MakeObject("root")->GetTransform();
    middle_ = MakeObject("middle", root_)->GetTransform();
    leaf_ = MakeObject("leaf", middle_)->GetTransform();
    other_ = MakeObject("other")->GetTransform();
    root_->SetLocalPosition({1, 2, 3});
    middle_->SetLocalRotation(Euler({0, 90, 0}));
    middle_->SetLocalScale({2, 2, 2});
    leaf_->SetLocalPosition({0, 0, 1});
  }
  // The world matrix from the local values alone.
  static Matrix4 Fresh(const Transform* t) {
    const Matrix4 local = glm::translate(Matrix4(1.0f), t->GetLocalPosition()) *
                          glm::mat4_cast(t->GetLocalRotation()) * glm::scale(Matrix4(1.0f), t->GetLocalScale());
    return t->GetParent() ? Fresh(t->GetParent()) * local : local;
  }
  static Quaternion FreshRotation(const Transform* t) {
    return t->GetParent() ? glm::normalize(FreshRotation(t->GetParent()) * t->GetLocalRotation()) : t->GetLocalRotation();
  }
  static Vector3 FreshScale(const Transform* t) {
    return t->GetParent() ? FreshScale(t->GetParent()) * t->GetLocalScale() : t->GetLocalScale();
  }
  static void ExpectFresh(const Transform* t, const char* change) {
    const Matrix4 fresh = Fresh(t);
    const Vector3 freshPosition(fresh[3]);
    EXPECT_LT(glm::length(t->GetPosition() - freshPosition), 1e-4f) << t->GetName() << " after " << change;
    EXPECT_LT(glm::length(t->TransformPoint({1, 1, 1}) - Vector3(fresh * Vector4(1, 1, 1, 1))), 1e-4f)
        << t->GetName() << " after " << change;
    EXPECT_LT(glm::length(t->InverseTransformPoint(freshPosition)), 1e-4f) << t->GetName() << " after " << change;
    EXPECT_LT(glm::length(t->Forward() - FreshRotation(t) * Vector3(0, 0, 1)), 1e-4f)
        << t->GetName() << " after " << change;
    EXPECT_LT(glm::length(t->GetLossyScale() - FreshScale(t)), 1e-4f) << t->GetName() << " after " << change;
  }

  Transform* root_ = nullptr;
  Transform* middle_ = nullptr;
  Transform* leaf_ = nullptr;
  Transform* other_ = nullptr;
};

TEST_F(TransformCacheTest, CachedWorldValuesFollowEveryChange) {
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the root moved", [&] { root_->SetLocalPosition({4, 5, 6}); }},
      {"the root moved twice unseen", [&] {
         root_->SetLocalPosition({-1, 0, 0});
         root_->SetLocalRotation(Euler({30, 0, 0}));
       }},
      {"the middle rescaled", [&] { middle_->SetLocalScale({1, 3, 1}); }},
      {"the middle turned in world space", [&] { middle_->SetRotation(Euler({0, 0, 45})); }},
      {"the leaf placed in world space", [&] { leaf_->SetPositionAndRotation({7, 8, 9}, Euler({10, 20, 30})); }},
      {"the middle placed in world space", [&] { middle_->SetPositionAndRotation({0, 1, 0}, Euler({0, 45, 0})); }},
      {"the leaf moved to another parent", [&] { leaf_->SetParent(other_); }},
      {"the old parent moved after the leaf left", [&] { middle_->SetLocalPosition({9, 9, 9}); }},
      {"the new parent moved", [&] { other_->SetLocalPosition({0, -3, 0}); }},
      {"the leaf brought back keeping its local values", [&] { leaf_->SetParent(middle_, false); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    for (const Transform* t : {root_, middle_, leaf_, other_}) ExpectFresh(t, name);
  }
}

// Only the leaf's stamp is read between the two moves: the second move must still reach it.
TEST_F(TransformCacheTest, AStampReadBetweenMovesMovesOnAgain) {
  root_->SetLocalPosition({0, 0, 0});
  const std::uint64_t first = leaf_->ChangeStamp();
  root_->SetLocalPosition({1, 0, 0});
  const std::uint64_t second = leaf_->ChangeStamp();
  EXPECT_NE(second, first);
  root_->SetLocalPosition({2, 0, 0});
  EXPECT_NE(leaf_->ChangeStamp(), second);
  ExpectFresh(leaf_, "two moves with a stamp read between them");

  // Moves nobody looked at in between need not walk down again, but the next reader still
  // sees a stamp it has not seen and the newest values.
  const std::uint64_t seen = leaf_->ChangeStamp();
  root_->SetLocalPosition({3, 0, 0});
  root_->SetLocalPosition({4, 0, 0});
  EXPECT_NE(leaf_->ChangeStamp(), seen);
  EXPECT_EQ(leaf_->GetPosition().x, Vector3(Fresh(leaf_)[3]).x);
}

}  // namespace
