/*
 * Keeps two lists of object references and, on each play, switches the first list on and then the
 * second off. The lists stay as they are, so a replay does the same again.
 */
#include "engine/facilities/SetActivePart.h"

namespace engine {

SetActivePart::SetActivePart(std::vector<GameObject*> activate, std::vector<GameObject*> deactivate) {
  for (GameObject* object : activate) Activate(object);
  for (GameObject* object : deactivate) Deactivate(object);
}

SetActivePart& SetActivePart::Activate(GameObject* object) {
  if (object) activate_.emplace_back(object);
  return *this;
}

SetActivePart& SetActivePart::Deactivate(GameObject* object) {
  if (object) deactivate_.emplace_back(object);
  return *this;
}

void SetActivePart::OnPlay(Feedback&, Vector3) {
  // Copies: switching an object may run handlers that change this part's lists.
  const auto activate = activate_;
  const auto deactivate = deactivate_;
  // Activation runs first, so an object in both lists ends up inactive.
  for (const auto& object : activate) {
    if (object) object->SetActive(true);
  }
  for (const auto& object : deactivate) {
    if (object) object->SetActive(false);
  }
}

}  // namespace engine
