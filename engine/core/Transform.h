#pragma once
// Position, rotation and scale of a game object, relative to its parent. World values are
// derived on demand and cached until something above them moves.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Transform final : public Component {
 public:
  Vector3 GetLocalPosition() const { return localPosition_; }
  Quaternion GetLocalRotation() const { return localRotation_; }
  Vector3 GetLocalScale() const { return localScale_; }
  Vector3 GetLocalEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalScale(Vector3 scale);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }

  Vector3 GetPosition() const;
  Quaternion GetRotation() const;
  Vector3 GetEulerAngles() const { return EulerAngles(GetRotation()); }
  Vector3 GetLossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  // The object's axes in world space (+z forward, +y up, +x right).
  Vector3 Forward() const;
  Vector3 Up() const;
  Vector3 Right() const;

  const Matrix4& LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 InverseTransformDirection(Vector3 world) const;

  void Translate(Vector3 delta);  // in world space
  void Rotate(Vector3 eulerDegrees);  // about the object's own axes
  void LookAt(Vector3 worldPoint, Vector3 up = {0, 1, 0});

  Transform* GetParent() const { return parent_; }
  Transform* GetRoot();
  // With worldPositionStays the object keeps where it is in the world; otherwise it keeps its
  // local values under the new parent.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& Children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Bumped whenever the world matrix of this transform may have changed.
  std::uint64_t ChangeStamp() const {
    Observe();
    return changeStamp_;
  }
  // The newest stamp handed to any transform: while it stays the same, nothing has moved.
  static std::uint64_t LatestChangeStamp();

 private:
  friend class GameObject;
  friend class World;
  void Invalidate();
  // Someone has looked at this transform's world values or stamp, so the next move above it
  // must reach it again.
  void Observe() const {
    for (const Transform* t = this; t && t->unobserved_; t = t->parent_) t->unobserved_ = false;
  }

  enum : std::uint8_t { kMatrixValid = 1, kInverseValid = 2, kRotationValid = 4, kScaleValid = 8 };

  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4 world_{1.0f};
  mutable Matrix4 worldToLocal_{1.0f};
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  mutable Vector3 lossyScale_{1.0f};
  mutable std::uint8_t valid_ = 0;
  // Moved since anything in its subtree was last looked at: every world value below is stale
  // already and every stamp below is newer than any reader has seen, so a further move above
  // need not walk the subtree again.
  mutable bool unobserved_ = false;
  std::uint64_t changeStamp_ = 0;
};

}  // namespace engine
