/*
 * Holds the GLSL text of four vertex and fragment pairs: lit meshes, shadow depth, sprites and
 * backdrop. The depth pair has to run first, because the lit pair compares each fragment with the
 * depths it left, and the comparison only holds if both get the same uShadowMatrix. Attribute
 * locations mean the same thing in each pair that uses them, 0 for position and 2 for UV, while an
 * `out` of a vertex shader must match its fragment shader's `in` by name and type. Sprite
 * positions arrive already in world space, so that pair has no uModel.
 */
#pragma once
// Shaders of the 3D scene. Bodies without the #version line (ShaderProgram adds it).
//
// The look: a warm hemisphere ambient so nothing goes black, wrapped diffuse for soft terminator
// lines, a gentle rim of sky light around silhouettes, a little shine by smoothness, and soft
// shadows from the main light (rotated Poisson taps of a hardware-compared shadow map).
// Colours are lit as authored (gamma space), so material colours look the way they were picked.
namespace engine::gl::shaders {

// The shaders below don't read this constant: the uLocal arrays and the light loop in kLitFragment
// spell out 4, as do LightSetup's arrays in SceneRenderer.h. Changing the limit means changing all
// of them together.
inline constexpr int kMaxLocalLights = 4;

// The shadow lookup uses a point pushed out along the normal, which keeps a lit surface from
// shadowing itself through the map's limited resolution. The normal is normalised first, so
// uShadowNormalOffset is a true world distance whatever the model's scale. vMeshPosition stays in
// mesh space so that the grain sticks to an object as it moves.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;  // inverse transpose of the model's 3 x 3, worked out once per draw
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadowPosition;
out vec3 vMeshPosition;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vMeshPosition = aPosition;
  vec3 normal = normalize(uNormalMatrix * aNormal);
  vWorldPosition = world.xyz;
  vNormal = normal;
  vUv = aUv;
  vColor = aColor;
  vShadowPosition = uShadowMatrix * vec4(world.xyz + normal * uShadowNormalOffset, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// One shadow map serves one light, so Shadow() dims just the light uShadowLight names.
// uDirectionalDirection must be non-zero even without a sun: normalising zero can give NaN, which
// a black colour doesn't cancel. Wrapped gives 0.45 / 1.45 = 0.31 at a right angle and reaches 0
// at a cosine of -0.45. A local light at half its range keeps 0.5 squared, 0.25. No cosine is
// below -1, so -2 marks a point light; a spot's outer cosine must be below its inner one for
// smoothstep. In the roll-off, a peak of 1.0 becomes 0.8 + 0.2 / 2 = 0.9.
inline constexpr const char* kLitFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadowPosition;
in vec3 vMeshPosition;
uniform sampler2D uTexture;
uniform sampler2D uDecal;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform float uGrain;
uniform vec3 uCameraPosition;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uDirectionalDirection;   // towards the light
uniform vec3 uDirectionalColor;       // colour x intensity; black when there is none
uniform int uLocalLightCount;
uniform vec3 uLocalPosition[4];
uniform vec3 uLocalDirection[4];      // where a spot points
uniform vec3 uLocalColor[4];
uniform vec3 uLocalCone[4];           // cos outer, cos inner (both -2 for point lights), range
uniform int uShadowLight;             // -1 none, 0 the directional light, 1.. local light n-1
uniform float uShadowStrength;
uniform float uShadowKernel;          // the penumbra's radius, in shadow map units
uniform float uReceiveShadows;
out vec4 fragColor;

const vec2 kPoisson[12] = vec2[](
  vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
  vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
  vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));

float Shadow() {
  vec3 p = vShadowPosition.xyz / vShadowPosition.w;
  p = p * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float angle = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) * 6.2831853;
  mat2 spin = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
  float lit = 0.0;
  for (int i = 0; i < 12; ++i) {
    vec2 offset = spin * kPoisson[i] * uShadowKernel;
    lit += texture(uShadowMap, vec3(p.xy + offset, p.z));
  }
  // The map covers only the view near the camera: its shadows fade out towards the edge.
  float edge = min(min(p.x, 1.0 - p.x), min(p.y, 1.0 - p.y));
  return mix(1.0, lit / 12.0, clamp(edge * 20.0, 0.0, 1.0));
}

float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float ValueNoise(vec3 p) {
  vec3 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + 1.0), f.x), f.y),
             f.z);
}

// Around 1: a fine speckle over a soft blotch, so flat plastic and wood do not look printed.
float Grain(vec3 p) {
  float fine = ValueNoise(p * 90.0) - 0.5;
  float blotch = ValueNoise(p * 6.0) - 0.5;
  return 1.0 + uGrain * (fine * 0.16 + blotch * 0.1);
}

float Wrapped(vec3 normal, vec3 toLight) {
  return clamp((dot(normal, toLight) + 0.45) / 1.45, 0.0, 1.0);
}

float Shine(vec3 normal, vec3 toLight, vec3 toEye) {
  vec3 halfway = normalize(toLight + toEye);
  float power = mix(8.0, 96.0, uSmoothness);
  return pow(max(dot(normal, halfway), 0.0), power) * uSmoothness * 0.45;
}

void main() {
  vec4 base = uColor * vColor * texture(uTexture, vUv);
  if (uGrain > 0.0) base.rgb *= Grain(vMeshPosition);
  vec4 decal = texture(uDecal, vUv);
  base.rgb = mix(base.rgb, decal.rgb, decal.a);
  vec3 normal = normalize(vNormal);
  if (!gl_FrontFacing) normal = -normal;
  vec3 toEye = normalize(uCameraPosition - vWorldPosition);

  float shadow = 1.0;
  if (uShadowLight >= 0 && uReceiveShadows > 0.5) shadow = mix(1.0, Shadow(), uShadowStrength);

  vec3 ambient = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
  vec3 diffuse = ambient;
  vec3 specular = vec3(0.0);

  vec3 toSun = normalize(uDirectionalDirection);
  float sunShadow = uShadowLight == 0 ? shadow : 1.0;
  diffuse += uDirectionalColor * Wrapped(normal, toSun) * sunShadow;
  specular += uDirectionalColor * Shine(normal, toSun, toEye) * sunShadow;

  for (int i = 0; i < 4; ++i) {
    if (i >= uLocalLightCount) break;
    vec3 offset = uLocalPosition[i] - vWorldPosition;
    float distance = length(offset);
    vec3 toLight = offset / max(distance, 1e-4);
    float fade = clamp(1.0 - distance / max(uLocalCone[i].z, 1e-4), 0.0, 1.0);
    fade *= fade;
    if (uLocalCone[i].x > -1.5) {
      float cosine = dot(-toLight, normalize(uLocalDirection[i]));
      fade *= smoothstep(uLocalCone[i].x, uLocalCone[i].y, cosine);
    }
    float lightShadow = uShadowLight == i + 1 ? shadow : 1.0;
    diffuse += uLocalColor[i] * Wrapped(normal, toLight) * fade * lightShadow;
    specular += uLocalColor[i] * Shine(normal, toLight, toEye) * fade * lightShadow;
  }

  float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 3.0) * 0.22;
  vec3 color = base.rgb * diffuse + specular + uSkyColor * rim + uEmission;
  // Above 0.8 the brightest channel rolls off towards 1 instead of clipping, the others in
  // proportion: a sunlit cream floor stays cream and keeps its gradients.
  float peak = max(color.r, max(color.g, color.b));
  if (peak > 0.8) {
    float over = peak - 0.8;
    color *= (0.8 + over / (1.0 + over / 0.2)) / peak;
  }
  fragColor = vec4(color, base.a);
}
)";

// Writes the surface where it really is, without the normal offset; just the receiving side in
// kLitVertex is shifted. Position alone is read, at the same location as in the lit shader, so the
// same mesh layout serves both.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uShadowMatrix;
void main() { gl_Position = uShadowMatrix * uModel * vec4(aPosition, 1.0); }
)";

// The rasteriser writes the depth that the shadow test reads; this colour plays no part in it.
// Nothing samples a texture or discards, so a see-through or cut-out surface drawn here casts the
// shadow of its whole triangles.
inline constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Sprites: flat pictures in the world, unlit, tinted.
inline constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The cut-off lies just above 1/255 (0.0039), so a final alpha of 0 or 1 in 8-bit steps is dropped
// and 2 (0.0078) is kept. Discarded pixels write no depth either. The tint's alpha scales alpha
// alone, not the colour channels.
inline constexpr const char* kSpriteFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  vec4 color = uColor * texture(uTexture, vUv);
  if (color.a < 0.004) discard;
  fragColor = color;
}
)";

// The backdrop of a camera that clears to its sky: a soft vertical gradient of its colour.
inline constexpr const char* kBackdropVertex = R"(
out float vHeight;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vHeight = corner.y * 0.5;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Its vertex shader builds one oversized triangle from gl_VertexID 0 to 2, with corners (-1,-1),
// (3,-1) and (-1,3), so the draw needs three vertices and no buffer. It lies at depth 1.0, the far
// plane, where a GL_LESS test against a depth buffer cleared to 1 would reject it. Smoothstep
// eases the blend away from uBottom: a vHeight of 0.25 mixes in 0.16 of uTop.
inline constexpr const char* kBackdropFragment = R"(
in float vHeight;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uBottom, uTop, smoothstep(0.0, 1.0, vHeight)), 1.0); }
)";

}  // namespace engine::gl::shaders
