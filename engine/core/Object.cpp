/*
 * Creates each object's life record and clears it on destruction, for surviving Refs.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::~Object() {
  life_->alive = false;
  life_->object = nullptr;
}

}  // namespace engine
