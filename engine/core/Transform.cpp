/*
 * Stores position, rotation and scale relative to the parent, and derives world values by walking
 * up the parent chain when they are read. A local setter ends in Invalidate, which drops the
 * caches and stamps the subtree; the next world read observes the chain, rebuilds what is stale
 * and sets its bit in valid_. World setters convert into the parent's space first, then take the
 * same path. SetParent and SetSiblingIndex also tell the World that its structure changed.
 */
#include "engine/core/Transform.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
// Starts at 1, so LatestChangeStamp gives 0, the stamp of a transform that has not moved, before
// the first change.
std::uint64_t g_nextStamp = 1;
}

std::uint64_t Transform::LatestChangeStamp() { return g_nextStamp - 1; }

void Transform::Invalidate() {
  valid_ = 0;
  changeStamp_ = g_nextStamp++;
  unobserved_ = true;
  for (Transform* child : children_) {
    // An unobserved child is skipped with its whole subtree: a read below it would have cleared
    // its flag on the way up. Of 100 moves with no reads between them, only the first walks the
    // subtree.
    if (!child->unobserved_) child->Invalidate();
  }
}

void Transform::SetLocalPosition(Vector3 position) {
  localPosition_ = position;
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  localRotation_ = glm::normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale_ = scale;
  Invalidate();
}

const Matrix4& Transform::LocalToWorldMatrix() const {
  Observe();
  if (!(valid_ & kMatrixValid)) {
    // Scale applies first, then rotation, then translation: unrotated, with scale 2 and position
    // (1,0,0), the local point (1,0,0) lands at x = 2 + 1 = 3.
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
    valid_ |= kMatrixValid;
  }
  return world_;
}

Matrix4 Transform::WorldToLocalMatrix() const {
  const Matrix4& world = LocalToWorldMatrix();
  if (!(valid_ & kInverseValid)) {
    worldToLocal_ = glm::inverse(world);
    valid_ |= kInverseValid;
  }
  return worldToLocal_;
}

Vector3 Transform::GetPosition() const { return Vector3(LocalToWorldMatrix()[3]); }

Quaternion Transform::GetRotation() const {
  Observe();
  if (!(valid_ & kRotationValid)) {
    worldRotation_ = parent_ ? glm::normalize(parent_->GetRotation() * localRotation_) : localRotation_;
    valid_ |= kRotationValid;
  }
  return worldRotation_;
}

Vector3 Transform::GetLossyScale() const {
  Observe();
  if (!(valid_ & kScaleValid)) {
    // Multiplied per axis without regard to rotation: under a parent scaled (2,1,1), a child
    // turned 90 degrees about z still reports (2,1,1), though its y axis is the stretched one.
    lossyScale_ = parent_ ? parent_->GetLossyScale() * localScale_ : localScale_;
    valid_ |= kScaleValid;
  }
  return lossyScale_;
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->GetRotation()) * rotation : rotation);
}

// The values SetRotation and then SetPosition give, with one walk of the subtree.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->GetRotation()) * rotation : rotation);
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  Invalidate();
}

Vector3 Transform::Forward() const { return GetRotation() * Vector3(0, 0, 1); }
Vector3 Transform::Up() const { return GetRotation() * Vector3(0, 1, 0); }
Vector3 Transform::Right() const { return GetRotation() * Vector3(1, 0, 0); }

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 local) const { return GetRotation() * local; }

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  return glm::inverse(GetRotation()) * world;
}

void Transform::Translate(Vector3 delta) { SetPosition(GetPosition() + delta); }

void Transform::Rotate(Vector3 eulerDegrees) {
  SetLocalRotation(localRotation_ * Euler(eulerDegrees));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
  SetRotation(LookRotation(worldPoint - GetPosition(), up));
}

Transform* Transform::GetRoot() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // A cycle would keep upward walks such as GetRoot from ending.
  ENGINE_ASSERT(!parent || !parent->IsChildOf(this), "a transform cannot be parented to its own child");
  // Read before relinking, since these getters follow parent_ and would afterwards answer for the
  // new parent.
  const Vector3 position = GetPosition();
  const Quaternion rotation = GetRotation();
  const Vector3 scale = GetLossyScale();
  GameObject* object = GetGameObject();
  const bool wasActive = object->ActiveInHierarchy();

  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  World::NoteStructureChange();
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->GetRotation()) * rotation) : rotation;
    const Vector3 parentScale = parent_ ? parent_->GetLossyScale() : Vector3(1.0f);
    // Undoes GetLossyScale per axis: a world scale of 4 under a parent of 2 is stored as 2.
    localScale_ = scale / parentScale;
  }
  Invalidate();
  object->OnParentChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->GetName() == head) {
      if (slash == std::string_view::npos) return child;
      // Siblings may share a name, so a failed search below one goes on to the next: for "a/b", a
      // second "a" is tried when the first has no "b".
      if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The list is already one shorter here. Moving A in A, B, C to index 5 clamps to 2 and gives B,
  // C, A; SetAsLastSibling relies on this clamp.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  // Walks meet the children in this order.
  World::NoteStructureChange();
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
