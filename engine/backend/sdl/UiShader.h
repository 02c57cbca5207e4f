#pragma once
// The shader of everything flat: rounded panels with soft edges, images with a radial fill,
// and distance-field text. Bodies without the #version line (ShaderProgram adds it).
namespace engine::gl::shaders {

inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aFill;
layout(location = 5) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec2 vLocal;
out vec4 vShape;
out vec4 vFill;
out vec4 vColor;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vShape = aShape;
  vFill = aFill;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape: half width, half height, corner radius, edge softness (all pixels).
// Text coordinates are atlas pixels, so the atlas may grow under laid-out text.
// vFill: mode (0 shape, 1 text), radial fill amount (< 0: none; for text how far the edge
// moves out, in distance units), its start angle clockwise
// from the top in radians, and its direction (1 clockwise, -1 counter-clockwise).
inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec2 vLocal;
in vec4 vShape;
in vec4 vFill;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
const float TAU = 6.2831853;
void main() {
  if (vFill.x > 0.5) {
    // Four samples a quarter pixel around the centre: small text keeps the gaps between
    // the strokes of dense characters instead of filling them in.
    vec2 uv = vUv / vec2(textureSize(uTexture, 0));
    vec2 dx = dFdx(uv) * 0.25, dy = dFdy(uv) * 0.25;
    float width = max(fwidth(texture(uTexture, uv).r) * 0.5, 0.002);
    float edge = 0.5 - vFill.y;
    float coverage = 0.25 * (smoothstep(edge - width, edge + width, texture(uTexture, uv - dx - dy).r) +
                             smoothstep(edge - width, edge + width, texture(uTexture, uv + dx - dy).r) +
                             smoothstep(edge - width, edge + width, texture(uTexture, uv - dx + dy).r) +
                             smoothstep(edge - width, edge + width, texture(uTexture, uv + dx + dy).r));
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
    return;
  }
  vec4 color = vColor * texture(uTexture, vUv);
  vec2 q = abs(vLocal) - vShape.xy + vShape.z;
  float edge = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
  float blur = max(vShape.w, fwidth(edge));
  float coverage = 1.0 - smoothstep(-0.5 * blur, 0.5 * blur, edge);
  if (vFill.y >= 0.0) {
    float angle = atan(vLocal.x, vLocal.y);
    float swept = mod(vFill.w * (angle - vFill.z), TAU);
    if (swept > vFill.y * TAU) discard;
  }
  fragColor = vec4(color.rgb, color.a * coverage);
}
)";

}  // namespace engine::gl::shaders
