#pragma once
// Smooths the stair-steps along 3D edges where multisampling is too dear (software rasterisers):
// one full-screen pass that blends each pixel along the edge it lies on, judged by its
// neighbours' brightness. Runs after the scene and before the UI, whose distance-field edges are
// smooth already and would only blur.
#include "engine/backend/sdl/FrameTarget.h"
#include "engine/backend/sdl/OneTimeSetup.h"
#include "engine/backend/sdl/ShaderProgram.h"

#include <string>

namespace engine::gl {

class EdgeSmoother {
 public:
  EdgeSmoother() = default;
  ~EdgeSmoother();
  EdgeSmoother(const EdgeSmoother&) = delete;
  EdgeSmoother& operator=(const EdgeSmoother&) = delete;

  // Compiles the pass; Apply does it on first use if nothing did before.
  bool Prepare(std::string& error);
  // Replaces what the target holds with its smoothed self; the target stays bound for drawing.
  void Apply(const FrameTarget& target);

 private:
  bool Build(std::string& error);

  OneTimeSetup setup_;
  ShaderProgram program_;
  GLuint emptyVao_ = 0;
};

}  // namespace engine::gl
