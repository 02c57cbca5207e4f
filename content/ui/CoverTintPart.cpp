/*
 * Recolours the screen cover each time the part plays, asking a stored callback which of two
 * colours to use.
 */
#include "content/ui/CoverTintPart.h"

#include "engine/ui/Image.h"

namespace content {

CoverTintPart::CoverTintPart(engine::Image* cover, engine::Color plain, engine::Color beforePopUp,
                             std::function<bool()> popUpComes)
    : cover_(cover), plain_(plain), beforePopUp_(beforePopUp), popUpComes_(std::move(popUpComes)) {}

void CoverTintPart::OnPlay(engine::Feedback&, engine::Vector3) {
  // An empty callback counts as no pop-up coming.
  if (cover_) cover_->SetColor(popUpComes_ && popUpComes_() ? beforePopUp_ : plain_);
}

}  // namespace content
