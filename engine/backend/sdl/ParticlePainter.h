#pragma once
// Draws the feedback particles (confetti) of the current World for one camera: camera-facing
// quads that tumble about the view axis and flutter as they turn edge-on, far to near over the
// scene with alpha blending, hidden behind nearer surfaces but writing no depth of their own.
// Each burst shows to the cameras that draw the layer of the object that threw it.
#include "engine/backend/sdl/Gl.h"
#include "engine/backend/sdl/ShaderProgram.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Camera;
struct ConfettiParticle;
}  // namespace engine

namespace engine::gl {

class ParticlePainter {
 public:
  ParticlePainter() = default;
  ~ParticlePainter();
  ParticlePainter(const ParticlePainter&) = delete;
  ParticlePainter& operator=(const ParticlePainter&) = delete;

  bool Init(std::string& error);
  // Returns the draw calls made: 0 when the camera sees no particle, else 1.
  int Draw(const Camera& camera, const Matrix4& viewProjection);

 private:
  struct Vertex {
    float x, y, z;
    std::uint8_t rgba[4];
  };
  struct Sorted {
    const ConfettiParticle* particle;
    float depth;
  };

  ShaderProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Sorted> sorted_;
  std::vector<Vertex> vertices_;
};

}  // namespace engine::gl
