#pragma once
// A coloured frame drawn behind a widget, a little larger than it, so that it reads as the
// widget's border. Enabling and disabling it is how a tile shows that it is the chosen one.
#include "engine/ui/Image.h"

namespace engine {

class Outline : public Image {};

}  // namespace engine
