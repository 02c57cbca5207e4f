/*
 * Turns the current world's confetti into one batch of camera-facing triangles per call and draws
 * it at once. Init has to succeed before Draw, as it makes the program and buffers that Draw
 * relies on. Draw filters the particles, sorts them by view depth, builds six vertices for each on
 * the CPU and uploads the lot. The two vectors are members so that their memory is reused from
 * call to call. After drawing, blending is off and depth writes are on again.
 */
#include "engine/backend/sdl/ParticlePainter.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/facilities/FeedbackEffects.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::gl {
namespace {

constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The cutoff drops alpha bytes 0 and 1, since 1/255 is about 0.0039; a byte of 2, about 0.0078, is
// still blended.
constexpr const char* kParticleFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
  if (vColor.a < 0.004) discard;
  fragColor = vColor;
}
)";

// Clamps first, then rounds to the nearest byte: 0.5 gives 127.5 and so 128, while 1.3 gives 255.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(value) * 255.0f)); }

}  // namespace

ParticlePainter::~ParticlePainter() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool ParticlePainter::Init(std::string& error) {
  if (!program_.Build("particle", kParticleVertex, kParticleFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  // The colour bytes follow the three position floats, and GL_TRUE scales them from 0..255 to 0..1
  // for the shader.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
  glBindVertexArray(0);
  return true;
}

int ParticlePainter::Draw(const Camera& camera, const Matrix4& viewProjection) {
  const auto* effects = World::Current().FindSystem<FeedbackEffects>();
  if (!effects || effects->Particles().empty()) return 0;

  const Matrix4 view = camera.ViewMatrix();
  sorted_.clear();
  for (const ConfettiParticle& p : effects->Particles()) {
    if (!camera.DrawsLayer(p.layer) || p.Alpha() <= 0.0f) continue;
    const Vector4 clip = viewProjection * Vector4(p.position, 1.0f);
    if (clip.w <= 0.0f && !camera.IsOrthographic()) continue;  // behind the eye
    sorted_.push_back({&p, (view * Vector4(p.position, 1.0f)).z});
  }
  if (sorted_.empty()) return 0;
  // View space looks down -z: the most negative z is the farthest, drawn first under the nearer.
  std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) { return a.depth < b.depth; });

  // The camera's right and up in the world, so every square faces it.
  const Vector3 right(view[0][0], view[1][0], view[2][0]);
  // Matrices are indexed column first, so these three values are a row of the view rotation, which
  // is a camera axis in world space.
  const Vector3 up(view[0][1], view[1][1], view[2][1]);
  vertices_.clear();
  vertices_.reserve(sorted_.size() * 6);
  for (const Sorted& item : sorted_) {
    const ConfettiParticle& p = *item.particle;
    const float turn = p.angle * Mathf::Deg2Rad;
    // A paper square turning over: it narrows as it goes edge-on and its face darkens a little.
    const float flutter = 0.25f + 0.75f * std::fabs(std::cos(turn * 1.7f));
    const float half = p.size * 0.5f;
    const Vector3 across = (right * std::cos(turn) + up * std::sin(turn)) * (half * flutter);
    const Vector3 along = (up * std::cos(turn) - right * std::sin(turn)) * half;
    const Vector3 corners[4] = {p.position - across - along, p.position + across - along,
                                p.position + across + along, p.position - across + along};
    // With flutter between 0.25 edge-on and 1 face-on, the shade runs from 0.835 to 1.
    const float shade = 0.78f + 0.22f * flutter;
    const std::uint8_t rgba[4] = {Byte(p.color.r * shade), Byte(p.color.g * shade), Byte(p.color.b * shade),
                                  Byte(p.color.a * p.Alpha())};
    // Two triangles share the diagonal from corner 0 to corner 2; without an index buffer both of
    // those corners are stored twice.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
      vertices_.push_back({corners[corner].x, corners[corner].y, corners[corner].z, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    }
  }

  program_.Use();
  program_.Set("uViewProjection", viewProjection);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return 1;
}

}  // namespace engine::gl
