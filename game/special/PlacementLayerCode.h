#pragma once
// The layer code carried by every target and every special item.
#include "game/special/SIPLayer.h"

namespace game {

class PlacementLayerCode : public engine::Behaviour {
 public:
  SIPLayerCode layerCode;

  const SIPLayerCode& LayerCode() const { return layerCode; }
};

}  // namespace game
