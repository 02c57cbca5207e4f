/*
 * Smooths edges in a finished frame with one full-screen shader pass that reads the target's
 * resolved texture and writes back into the target. Where the brightness around a pixel varies by
 * less than the larger of 0.03 and 8% of the brightest sample, the pixel is kept as it is. Setup
 * runs through OneTimeSetup, either ahead of time from Prepare or on the first Apply.
 */
#include "engine/backend/sdl/EdgeSmoother.h"

namespace engine::gl {
namespace {

// A full-screen triangle from the vertex index alone.
constexpr const char* kVertex = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The edge's direction comes from the brightness of the four diagonal neighbours; the pixel is
// replaced by samples along that direction, unless those reach past the neighbourhood's range
// (then the edge was a thin line and the shorter blend is kept).
constexpr const char* kFragment = R"(
uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;
const float kReduceMin = 1.0 / 128.0;
const float kReduceMul = 1.0 / 8.0;
const float kSpanMax = 8.0;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 uv) { return texture(uFrame, uv).rgb; }
// Whole-pixel neighbours need no filtering, which a software rasteriser pays dearly for.
float LumaAt(ivec2 pixel) { return Luma(texelFetch(uFrame, clamp(pixel, ivec2(0), textureSize(uFrame, 0) - 1), 0).rgb); }
void main() {
  vec2 uv = gl_FragCoord.xy * uTexel;
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  vec3 middle = texelFetch(uFrame, pixel, 0).rgb;
  float lumaNW = LumaAt(pixel + ivec2(-1, 1));
  float lumaNE = LumaAt(pixel + ivec2(1, 1));
  float lumaSW = LumaAt(pixel + ivec2(-1, -1));
  float lumaSE = LumaAt(pixel + ivec2(1, -1));
  float lumaM = Luma(middle);
  float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
  float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
  if (lumaMax - lumaMin < max(0.03, lumaMax * 0.08)) {
    fragColor = vec4(middle, 1.0);
    return;
  }
  vec2 dir = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
  float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * kReduceMul, kReduceMin);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-kSpanMax), vec2(kSpanMax)) * uTexel;
  vec3 near = 0.5 * (At(uv + dir * (1.0 / 3.0 - 0.5)) + At(uv + dir * (2.0 / 3.0 - 0.5)));
  vec3 far = near * 0.5 + 0.25 * (At(uv - dir * 0.5) + At(uv + dir * 0.5));
  float lumaFar = Luma(far);
  fragColor = vec4((lumaFar < lumaMin || lumaFar > lumaMax) ? near : far, 1.0);
}
)";

}  // namespace

EdgeSmoother::~EdgeSmoother() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool EdgeSmoother::Prepare(std::string& error) {
  return setup_.Run(error, [this](std::string& failure) { return Build(failure); });
}

bool EdgeSmoother::Build(std::string& error) {
  if (!program_.Build("edge smoothing", kVertex, kFragment, error)) return false;
  program_.Use();
  // The sampler stays on texture unit 0, the unit Apply binds the frame to, so it is set just
  // once.
  program_.Set("uFrame", 0);
  // The vertices come from gl_VertexID alone, but a core profile still requires a bound vertex
  // array to draw.
  glGenVertexArrays(1, &emptyVao_);
  return true;
}

void EdgeSmoother::Apply(const FrameTarget& target) {
  // If setup fails, the frame is left unsmoothed.
  if (!setup_.Ensure([this](std::string& failure) { return Build(failure); })) return;
  // Resolving comes before the target is bound for drawing, because the shader samples the
  // resolved texture while its output goes to the target.
  target.Resolve();
  target.BindForDrawing();
  // State left on by the scene could reject or blend the triangle's pixels. None of it is
  // restored, so later passes must enable what they need.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program_.Use();
  // The size of one pixel in texture coordinates, taken from the target on each call so that it
  // follows a change of size.
  program_.Set("uTexel", Vector2(1.0f / target.Width(), 1.0f / target.Height()));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, target.ResolvedTexture());
  glBindVertexArray(emptyVao_);
  // Vertex ids 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3) in clip space, which covers the whole
  // view with one triangle.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine::gl
