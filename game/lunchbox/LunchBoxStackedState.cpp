/*
 * Gives the stack states and tray types their enumerator names as text; the returned literals live
 * for the whole program, so callers never free them.
 */
#include "game/lunchbox/LunchBoxStackedState.h"

namespace game {

const char* ToString(LunchBoxStackedState state) {
  switch (state) {
    case LunchBoxStackedState::none: return "none";
    case LunchBoxStackedState::Idle: return "Idle";
    case LunchBoxStackedState::UnstackingLayer: return "UnstackingLayer";
    case LunchBoxStackedState::Unstacked: return "Unstacked";
    case LunchBoxStackedState::StackingLayer: return "StackingLayer";
    case LunchBoxStackedState::Stacked: return "Stacked";
  }
  // Reached only by a value outside the enum. With no default label above, compilers can warn
  // about an enumerator without a case.
  return "none";
}

const char* ToString(LBStackLayerType type) {
  switch (type) {
    case LBStackLayerType::none: return "none";
    case LBStackLayerType::Layer1: return "Layer1";
    case LBStackLayerType::Layer2: return "Layer2";
    case LBStackLayerType::Layer3: return "Layer3";
    case LBStackLayerType::Layer4: return "Layer4";
  }
  return "none";
}

}  // namespace game
