/*
 * Draws the scene for the usable cameras into the framebuffer that is bound when Draw is called. A
 * frame has a fixed order: lights are gathered, one shadow map is rendered for the cameras to
 * share, then each camera prepares its rectangle and draws meshes, sprites and particles. The
 * shadow pass hands on its result in shadowMatrix_ and shadowTexelWorld_, while the slot in
 * LightSetup ties the map to a light. The GL objects are built once, through setup_, by Prepare or
 * else by the first Draw that finds a usable camera.
 */
#include "engine/backend/sdl/SceneRenderer.h"

#include "engine/backend/sdl/SceneShaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::gl {
namespace {

Vector3 Rgb(const Color& c, float scale = 1.0f) { return Vector3(c.r, c.g, c.b) * scale; }

// Decides both the pass a mesh is drawn in and whether it casts a shadow. Either the material or
// an effective alpha under 0.999 makes it transparent.
bool IsTransparent(const MeshRenderer& renderer) {
  const auto& material = renderer.GetSharedMaterial();
  return (material && material->IsTransparent()) || renderer.EffectiveColor().a < 0.999f;
}

bool Usable(const Component* component) { return component && !component->IsDestroyed() && component->IsActiveAndEnabled(); }

// True when the box lies wholly outside one of the six clip planes: it cannot show, and a
// software rasteriser would still shade all of its vertices.
bool OutsideView(const Bounds& bounds, const Matrix4& viewProjection) {
  // Counts, for each plane, the corners beyond it. Rejection needs all eight beyond the same
  // plane, so a box that misses the view but straddles two planes is kept: the test may draw too
  // much but does not drop a visible box. A corner with x = 3 and w = 2 counts as past the right
  // plane.
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector4 p = viewProjection * Vector4((corner & 1) ? bounds.max.x : bounds.min.x,
                                               (corner & 2) ? bounds.max.y : bounds.min.y,
                                               (corner & 4) ? bounds.max.z : bounds.min.z, 1.0f);
    outside[0] += p.x < -p.w;
    outside[1] += p.x > p.w;
    outside[2] += p.y < -p.w;
    outside[3] += p.y > p.w;
    outside[4] += p.z < -p.w;
    outside[5] += p.z > p.w;
  }
  for (int count : outside) {
    if (count == 8) return true;
  }
  return false;
}

// The up vector must not run along the view direction, or lookAt has no sideways axis to build
// from. Within about 8 degrees of vertical, for a unit `forward`, z takes over from y.
Matrix4 LookAt(Vector3 eye, Vector3 forward) {
  const Vector3 up = std::fabs(forward.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  return glm::lookAt(eye, eye + forward, up);
}

// A box along the axes of the light's view (which looks down -z).
struct LightSpaceBox {
  // Starts inside out, so the first point added sets both ends and a box without points overlaps
  // nothing. Adding such an empty box to another would stretch it to the float limits, so boxes
  // passed to Add must hold a point.
  Vector3 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
  void Add(Vector3 p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  void Add(const LightSpaceBox& other) {
    Add(other.low);
    Add(other.high);
  }
  // Overlaps seen from the light, at any depth.
  bool OverlapsAcross(const LightSpaceBox& other) const {
    // Touching edges count as overlap.
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
  }
};

// The three low bits of `corner` pick max or min for x, y and z: corner 5, binary 101, takes max
// x, min y and max z. The result encloses the turned box and can be larger than it.
LightSpaceBox ToLightSpace(const Bounds& bounds, const Matrix4& lightView) {
  LightSpaceBox box;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                    (corner & 4) ? bounds.max.z : bounds.min.z);
    box.Add(Vector3(lightView * Vector4(p, 1.0f)));
  }
  return box;
}

// What the camera sees out to the shadow distance, seen from the light and cut down to the
// receivers it sees: the part of the world whose shadows can show.
LightSpaceBox ShadowedArea(const Camera& camera, const Matrix4& lightView) {
  const float nearest = camera.GetNearClipPlane();
  // Shadows past the shadow distance are given up so the map's texels are spent closer in. The
  // outer max keeps the far end from falling before the near plane.
  const float farthest = std::max(nearest, std::min(camera.GetFarClipPlane(), SceneRenderer::kShadowDistance));
  LightSpaceBox view;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 viewport((corner & 1) ? 1.0f : 0.0f, (corner & 2) ? 1.0f : 0.0f, (corner & 4) ? farthest : nearest);
    view.Add(Vector3(lightView * Vector4(camera.ViewportToWorldPoint(viewport), 1.0f)));
  }
  const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  LightSpaceBox seen;
  for (const MeshRenderer* renderer : RenderRegistry::Get().MeshRenderers()) {
    // The receivers are picked much as DrawMeshes picks what it draws, so a mesh outside the view
    // does not widen the area.
    if (!Usable(renderer) || !renderer->GetReceiveShadows() || !renderer->GetMesh() || !camera.Draws(*renderer)) continue;
    const Bounds bounds = renderer->WorldBounds();
    if (!OutsideView(bounds, viewProjection)) seen.Add(ToLightSpace(bounds, lightView));
  }
  LightSpaceBox area;
  area.low = glm::max(view.low, seen.low);
  area.high = glm::min(view.high, seen.high);
  // With no receiver in view, `seen` is still inside out and the intersection is empty; the whole
  // view box is used then, which gives the caller an area of real size.
  return area.low.x < area.high.x && area.low.y < area.high.y ? area : view;
}

}  // namespace

// Deletes what Build got round to making: a name still 0 was not created. The GL context has to be
// current here.
SceneRenderer::~SceneRenderer() {
  if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
  if (shadowFramebuffer_) glDeleteFramebuffers(1, &shadowFramebuffer_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
  if (spriteBuffer_) glDeleteBuffers(1, &spriteBuffer_);
  if (white_) glDeleteTextures(1, &white_);
  if (clear_) glDeleteTextures(1, &clear_);
}

// Shares setup_ with Draw, so whichever comes first does the building and the other gets the same
// outcome.
bool SceneRenderer::Prepare(std::string& error) {
  return setup_.Run(error, [this](std::string& failure) { return Build(failure); });
}

bool SceneRenderer::Build(std::string& error) {
  // The chain stops at the first program that fails, and `error` is then about that one. Objects
  // made before a failure stay until the destructor.
  if (!lit_.Build("lit", shaders::kLitVertex, shaders::kLitFragment, error) ||
      !depth_.Build("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment, error) ||
      !sprite_.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, error) ||
      !backdrop_.Build("backdrop", shaders::kBackdropVertex, shaders::kBackdropFragment, error) ||
      !particles_.Init(error)) {
    return false;
  }
  // Texture units are fixed once here and must match the binds made while drawing: surface texture
  // on 0, shadow map on 1, decal on 2.
  lit_.Use();
  lit_.Set("uTexture", 0);
  lit_.Set("uShadowMap", 1);
  lit_.Set("uDecal", 2);
  sprite_.Use();
  sprite_.Set("uTexture", 0);

  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a shadow lookup returns how far the reference depth passes the test
  // instead of the stored depth, and linear filtering can blend the results of neighbouring
  // texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  // The framebuffer has a depth attachment and no colour, so colour drawing and reading are turned
  // off for it.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    error = "the shadow map framebuffer is incomplete";
    return false;
  }

  // Holds no attributes; DrawBackdrop binds it because a core profile needs some vertex array
  // bound to draw.
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &spriteVao_);
  glBindVertexArray(spriteVao_);
  glGenBuffers(1, &spriteBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
  // Room for one sprite: four corners of x, y, z, u, v, or 20 floats. DrawSprites overwrites it
  // for each sprite.
  glBufferData(GL_ARRAY_BUFFER, sizeof(float) * 5 * 4, nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(float) * 5, nullptr);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(float) * 5, reinterpret_cast<const void*>(sizeof(float) * 3));
  glBindVertexArray(0);

  // One-texel textures for meshes and sprites whose texture the cache cannot give: white for the
  // surface, fully transparent for the decal. The filters are set because the default minifying
  // filter wants mipmaps, and without them the texture would be incomplete.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  const std::uint8_t clear[4] = {0, 0, 0, 0};
  glGenTextures(1, &clear_);
  glBindTexture(GL_TEXTURE_2D, clear_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

// Returns the number of usable cameras gone through, or 0 when there is none or the setup failed.
// Draw calls are tallied apart from that in drawCalls_, which starts from zero here.
int SceneRenderer::Draw(GpuCache& cache, int targetWidth, int targetHeight) {
  drawCalls_ = 0;
  const std::vector<Camera*> cameras = RenderRegistry::Get().Cameras();
  if (std::none_of(cameras.begin(), cameras.end(), [](const Camera* camera) { return Usable(camera); })) return 0;
  GLint target = 0;
  // Read before the setup as well as the shadow pass, since Build leaves framebuffer 0 bound.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // Making the shadow map binds framebuffers; the target is bound again below.
  if (!setup_.Ensure([this](std::string& failure) { return Build(failure); })) return 0;
  LightSetup lights;
  GatherLights(lights);
  Camera* main = Camera::Main();
  // Without a main camera the shadows are fitted to the last camera in the list. The list is not
  // empty here, as at least one usable camera was found above.
  if (!main && !cameras.empty()) main = cameras.back();
  shadowReady_ = lights.shadowLight && RenderShadowMap(cache, lights, main);
  // The matrix and depth texture may still be those of an earlier frame, so the slot is cleared to
  // keep them from being tied to a light.
  if (!shadowReady_) lights.shadowSlot = -1;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  int drawn = 0;
  for (const Camera* camera : cameras) {
    if (!Usable(camera)) continue;
    DrawCamera(cache, *camera, lights, targetWidth, targetHeight);
    ++drawn;
  }
  return drawn;
}

// Sorts the lights into one sun, a limited number of local lights and one shadow caster. The
// brightest directional light becomes the sun, the first one winning a tie, and other directional
// lights add nothing. Local lights past the limit are left out in registry order, not by
// brightness or distance.
void SceneRenderer::GatherLights(LightSetup& setup) const {
  const Light* sun = nullptr;
  std::vector<const Light*> locals;
  for (const Light* light : RenderRegistry::Get().Lights()) {
    if (!Usable(light) || light->GetIntensity() <= 0) continue;
    if (light->GetType() == LightType::Directional) {
      if (!sun || light->GetIntensity() > sun->GetIntensity()) sun = light;
    } else if (locals.size() < static_cast<size_t>(shaders::kMaxLocalLights)) {
      locals.push_back(light);
    }
  }
  const Color ambient = RenderRegistry::Get().GetAmbientColor();
  // Warm light from above, a little cooler and darker bounced up from below.
  setup.sky = Rgb(ambient) * Vector3(1.10f, 1.05f, 0.98f);
  setup.ground = Rgb(ambient) * Vector3(0.92f, 0.85f, 0.82f);

  if (sun) {
    // Direction() is the way the light travels, as the shadow pass looks along it; the shader
    // value is turned round to point towards the sun.
    setup.sunDirection = -sun->Direction();
    setup.sunColor = Rgb(sun->GetColor(), sun->GetIntensity());
  } else if (locals.empty()) {
    // A scene without lights still gets a soft key light from the upper front left.
    setup.sunDirection = glm::normalize(Vector3(-0.4f, 1.0f, -0.6f));
    setup.sunColor = Vector3(0.75f, 0.72f, 0.66f);
  }
  setup.localCount = static_cast<int>(locals.size());
  for (size_t i = 0; i < locals.size(); ++i) {
    const Light* light = locals[i];
    setup.localPosition[i] = light->GetTransform()->GetPosition();
    setup.localDirection[i] = light->Direction();
    setup.localColor[i] = Rgb(light->GetColor(), light->GetIntensity());
    if (light->GetType() == LightType::Spot) {
      const float half = light->GetSpotAngle() * 0.5f * Mathf::Deg2Rad;
      // Holds the cosine of the outer edge, the cosine of an inner edge at 70% of the half angle,
      // and the range. A 60 degree spot has a half angle of 30 and an inner one of 21, so about
      // 0.866 and 0.934.
      setup.localCone[i] = {std::cos(half), std::cos(half * 0.7f), light->GetRange()};
    } else {
      // No cosine is as low as -2, so no direction lies outside such a cone and the light shines
      // all round.
      setup.localCone[i] = {-2.0f, -2.0f, light->GetRange()};
    }
  }

  // The main light casts the shadows: the one marked to, else the sun, else the first spot.
  auto slotOf = [&](const Light* light) {
    // Slot 0 is the sun and slot i + 1 is local light i, so the third local light has slot 3; -1
    // means no light.
    if (light == sun) return 0;
    for (size_t i = 0; i < locals.size(); ++i) {
      if (locals[i] == light) return static_cast<int>(i) + 1;
    }
    return -1;
  };
  // The choice takes two rounds: first lights marked to cast, then the same order whatever the
  // mark. A marked spot therefore beats an unmarked sun. Both loops ask for a spot, so a point
  // light is not chosen. The null checks on `caster` keep the first match.
  const Light* caster = nullptr;
  if (sun && sun->GetCastShadows()) caster = sun;
  for (const Light* light : locals) {
    if (!caster && light->GetCastShadows() && light->GetType() == LightType::Spot) caster = light;
  }
  if (!caster) caster = sun;
  for (const Light* light : locals) {
    if (!caster && light->GetType() == LightType::Spot) caster = light;
  }
  setup.shadowLight = caster;
  setup.shadowSlot = caster ? slotOf(caster) : -1;
  setup.shadowStrength = caster ? caster->GetShadowStrength() : 0.0f;
}

// Renders the chosen light's depth and sets the matrix and texel size that DrawMeshes uses.
// Returns false before touching any GL drawing state when nothing casts. On success the shadow
// framebuffer and viewport stay set, so the caller has to bind its target again.
bool SceneRenderer::RenderShadowMap(GpuCache& cache, const LightSetup& lights, const Camera* mainCamera) {
  const Light& light = *lights.shadowLight;
  const Vector3 direction = glm::normalize(light.Direction());
  // Light space turns with the light but never moves, so a map snapped to its texels stays put
  // while the camera glides.
  const Matrix4 lightView = LookAt(Vector3(0), direction);
  // A spot's map is framed by its own cone, so the camera's area matters to a directional light
  // alone.
  const bool fitToView = mainCamera && light.GetType() != LightType::Spot;
  LightSpaceBox area;
  if (fitToView) area = ShadowedArea(*mainCamera, lightView);

  std::vector<DrawItem> casters;
  LightSpaceBox reach;
  for (const MeshRenderer* renderer : RenderRegistry::Get().MeshRenderers()) {
    if (!Usable(renderer) || !renderer->GetCastShadows() || !renderer->GetMesh() || IsTransparent(*renderer)) continue;
    if (mainCamera && !mainCamera->Draws(*renderer)) continue;
    const LightSpaceBox bounds = ToLightSpace(renderer->WorldBounds(), lightView);
    // Depth is left out of this test because a caster far in front of the area, even one off
    // screen, can still throw its shadow into it.
    if (fitToView && !area.OverlapsAcross(bounds)) continue;
    const GpuMesh* mesh = cache.Get(*renderer->GetMesh());
    if (!mesh) continue;
    // The distance is left at 0, as the depth test makes the order of casters irrelevant.
    casters.push_back({renderer, mesh, 0});
    reach.Add(bounds);
  }
  if (casters.empty()) return false;

  if (light.GetType() == LightType::Spot) {
    const Vector3 position = light.GetTransform()->GetPosition();
    const float half = light.GetSpotAngle() * 0.5f * Mathf::Deg2Rad;
    const float range = std::max(light.GetRange(), 0.1f);
    // The extra 0.1 radian leaves a margin around the cone, so lookups at its edge still land in
    // the map. The near plane grows with the range but not below 0.05: a range of 20 gives 0.1, a
    // range of 5 gives 0.05.
    const Matrix4 projection = glm::perspective(2.0f * half + 0.1f, 1.0f, std::max(0.05f, range * 0.005f), range);
    shadowMatrix_ = projection * LookAt(position, direction);
    // A spot's texels widen with distance, so the size halfway along the range stands for them
    // all. For a half angle of 30 degrees and a range of 10, the cone is about 5.77 across there,
    // divided by the map size.
    shadowTexelWorld_ = 2.0f * std::tan(half) * range * 0.5f / kShadowMapSize;
  } else {
    // Across the light the map covers the shadowed area (all the casters when no camera looks);
    // along it, everything from the first caster to the farthest receiver.
    const LightSpaceBox across = fitToView ? area : reach;
    // The map is square, so the longer side decides, with a floor that keeps the logarithm finite.
    // The size is then rounded up to an eighth of a power of two: 10 has a log2 of about 3.32,
    // goes up to 3.375, which is about 10.37, and the 2% margin makes it about 10.58.
    float size = std::max({across.high.x - across.low.x, across.high.y - across.low.y, 0.01f});
    // Sizes come in steps, so a turning camera changes the texels' size only now and then.
    size = std::exp2(std::ceil(std::log2(size) * 8.0f) / 8.0f) * 1.02f;
    const float texel = size / kShadowMapSize;
    // Rounds the centre down to whole texels: with texels of 0.01, a centre at 3.147 becomes 3.14.
    // Small camera moves then leave the map where it is or shift it by whole texels, and shadow
    // edges do not shimmer.
    const Vector2 center = glm::floor(Vector2(across.low + across.high) * 0.5f / texel) * texel;
    // A higher z is nearer the light, while ortho takes distances along the view, hence the
    // changed signs below. With front 4 and back -16, pad is 1.01 and the planes lie at -5.01 and
    // 17.01. Casters in front of the area count towards the range, or their shadows would be
    // clipped away.
    const float front = std::max(reach.high.z, across.high.z), back = std::min(reach.low.z, across.low.z);
    const float pad = 0.05f * (front - back) + 0.01f;
    const Matrix4 projection = glm::ortho(center.x - size * 0.5f, center.x + size * 0.5f, center.y - size * 0.5f,
                                          center.y + size * 0.5f, -front - pad, -back + pad);
    shadowMatrix_ = projection * lightView;
    shadowTexelWorld_ = texel;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // glClear obeys both the scissor and the depth mask, so a setting left over from earlier drawing
  // could keep part of the old map.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both sides of a surface are drawn, so open or thin meshes cast from either side and mirrored
  // ones need no change of winding.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths a little away from the light, more on steep slopes, so lit surfaces
  // do not shadow themselves in stripes.
  glPolygonOffset(2.0f, 4.0f);
  depth_.Use();
  depth_.Set("uShadowMatrix", shadowMatrix_);
  for (const DrawItem& item : casters) {
    depth_.Set("uModel", item.renderer->GetTransform()->LocalToWorldMatrix());
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  return true;
}

void SceneRenderer::DrawCamera(GpuCache& cache, const Camera& camera, const LightSetup& lights, int targetWidth,
                               int targetHeight) {
  // Camera rectangles are in Screen pixels and the target may differ in size. A Screen 1280 wide
  // drawn to a target of 2560 gives sx = 2, so a rectangle at x 100 and 640 wide lands at 200 and
  // is 1280 wide.
  const float sx = static_cast<float>(targetWidth) / Screen::Width();
  const float sy = static_cast<float>(targetHeight) / Screen::Height();
  const Rect pixels = camera.PixelRect();
  const int x = static_cast<int>(std::lround(pixels.x * sx)), y = static_cast<int>(std::lround(pixels.y * sy));
  const int w = static_cast<int>(std::lround(pixels.width * sx)), h = static_cast<int>(std::lround(pixels.height * sy));
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  // The viewport does not limit glClear; the scissor does, so one camera's clear leaves the rest
  // of the target alone.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);

  const Color background = camera.GetBackgroundColor();
  switch (camera.GetClearFlags()) {
    case CameraClearFlags::SolidColor:
      glClearColor(background.r, background.g, background.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Skybox:
      // The backdrop overwrites the colour of the whole rectangle, so depth is the one buffer left
      // to clear.
      DrawBackdrop(background);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    // Keeps the colours drawn by earlier cameras and lets this one draw over them, whatever their
    // depth.
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }

  const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  // Meshes go first because they fill the depth buffer that sprites and particles are hidden by.
  // The latter two write no depth, so particles blend over sprites even where a sprite is nearer.
  DrawMeshes(cache, camera, lights, viewProjection);
  DrawSprites(cache, camera, viewProjection);
  drawCalls_ += particles_.Draw(camera, viewProjection);
  glDisable(GL_SCISSOR_TEST);
}

// Draws one triangle without vertex data, its corners coming from the vertex shader. With the
// depth test off nothing is written to depth either. The top colour is 35% of the way to a warm
// white, so a red of 0.2 becomes 0.48.
void SceneRenderer::DrawBackdrop(const Color& color) {
  glDisable(GL_DEPTH_TEST);
  backdrop_.Use();
  const Vector3 bottom = Rgb(color);
  backdrop_.Set("uBottom", bottom);
  backdrop_.Set("uTop", glm::mix(bottom, Vector3(1.0f, 0.98f, 0.94f), 0.35f));
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++drawCalls_;
}

// Splits the visible meshes into an opaque and a transparent list, sets the uniforms they share
// once, then leaves the per-mesh ones to DrawMesh. The lists are members, refilled for each
// camera.
void SceneRenderer::DrawMeshes(GpuCache& cache, const Camera& camera, const LightSetup& lights,
                               const Matrix4& viewProjection) {
  const Vector3 eye = camera.GetTransform()->GetPosition();
  opaque_.clear();
  transparent_.clear();
  for (const MeshRenderer* renderer : RenderRegistry::Get().MeshRenderers()) {
    if (!Usable(renderer) || !camera.Draws(*renderer) || !renderer->GetMesh()) continue;
    if (OutsideView(renderer->WorldBounds(), viewProjection)) continue;
    const GpuMesh* mesh = cache.Get(*renderer->GetMesh());
    if (!mesh) continue;
    // Column 3 of the matrix is the object's origin in the world, so a large mesh is sorted by
    // that point and not by its nearest surface.
    const float distance = glm::distance(eye, Vector3(renderer->GetTransform()->LocalToWorldMatrix()[3]));
    (IsTransparent(*renderer) ? transparent_ : opaque_).push_back({renderer, mesh, distance});
  }
  if (opaque_.empty() && transparent_.empty()) return;
  // Near to far lets the depth test skip hidden pixels; blended surfaces need far to near.
  std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

  lit_.Use();
  lit_.Set("uViewProjection", viewProjection);
  lit_.Set("uCameraPosition", eye);
  lit_.Set("uSkyColor", lights.sky);
  lit_.Set("uGroundColor", lights.ground);
  lit_.Set("uDirectionalDirection", lights.sunDirection);
  lit_.Set("uDirectionalColor", lights.sunColor);
  lit_.Set("uLocalLightCount", lights.localCount);
  // Uploads four slots whatever the count, so the arrays must hold at least four tightly packed
  // vectors; uLocalLightCount says how many are filled.
  glUniform3fv(lit_.Location("uLocalPosition"), 4, &lights.localPosition[0].x);
  glUniform3fv(lit_.Location("uLocalDirection"), 4, &lights.localDirection[0].x);
  glUniform3fv(lit_.Location("uLocalColor"), 4, &lights.localColor[0].x);
  glUniform3fv(lit_.Location("uLocalCone"), 4, &lights.localCone[0].x);
  lit_.Set("uShadowLight", lights.shadowSlot);
  lit_.Set("uShadowStrength", lights.shadowStrength);
  lit_.Set("uShadowMatrix", shadowMatrix_);
  // The penumbra is as wide in the world whatever the map covers, and never sharper than two texels.
  lit_.Set("uShadowKernel", std::max(kShadowPenumbra / std::max(shadowTexelWorld_, 1e-6f), 2.0f) / kShadowMapSize);
  // The lookup moves off the surface by more than the penumbra, so the wide kernel's taps on a
  // surface the light grazes do not land behind the surface itself.
  lit_.Set("uShadowNormalOffset", std::max(shadowTexelWorld_ * 1.5f, kShadowPenumbra * 1.5f));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  // Back to unit 0, where the surface textures and later the sprites are bound.
  glActiveTexture(GL_TEXTURE0);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const DrawItem& item : opaque_) DrawMesh(cache, item);
  if (!transparent_.empty()) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque ones but write no depth, so one
    // cannot cut away another that is drawn after it.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : transparent_) DrawMesh(cache, item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // Returns culling and winding to GL's defaults, since DrawMesh may have left either winding set.
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

// Relies on DrawMeshes having put lit_ in use with the shared uniforms set, and sets what differs
// from mesh to mesh.
void SceneRenderer::DrawMesh(GpuCache& cache, const DrawItem& item) {
  const MeshRenderer& renderer = *item.renderer;
  const Matrix4& model = renderer.GetTransform()->LocalToWorldMatrix();
  // Meshes are wound clockwise as the camera sees them; a mirroring scale turns that around.
  glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
  lit_.Set("uModel", model);
  // Normals need the inverse transpose to stay at right angles to a surface under uneven scale: a
  // scale of (2, 1, 1) multiplies them by (0.5, 1, 1).
  lit_.Set("uNormalMatrix", glm::inverseTranspose(glm::mat3(model)));
  lit_.Set("uColor", renderer.EffectiveColor());
  lit_.Set("uEmission", Rgb(renderer.EffectiveEmission()));
  const auto& material = renderer.GetSharedMaterial();
  // A renderer without a material gets a smoothness of 0.3 and no grain.
  lit_.Set("uSmoothness", material ? material->GetSmoothness() : 0.3f);
  lit_.Set("uGrain", material ? material->GetGrain() : 0.0f);
  lit_.Set("uReceiveShadows", renderer.GetReceiveShadows() ? 1.0f : 0.0f);
  const GLuint decal = cache.Get(renderer.EffectiveDecal());
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, decal ? decal : clear_);
  glActiveTexture(GL_TEXTURE0);
  const GLuint texture = cache.Get(renderer.EffectiveTexture());
  glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
  glBindVertexArray(item.mesh->vao);
  glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

void SceneRenderer::DrawSprites(GpuCache& cache, const Camera& camera, const Matrix4& viewProjection) {
  struct SpriteItem {
    const SpriteRenderer* renderer;
    float distance;
  };
  std::vector<SpriteItem> sprites;
  const Vector3 eye = camera.GetTransform()->GetPosition();
  for (const SpriteRenderer* renderer : RenderRegistry::Get().SpriteRenderers()) {
    if (!Usable(renderer) || !camera.Draws(*renderer)) continue;
    const auto& sprite = renderer->GetSprite();
    if (!sprite || !sprite->GetTexture() || renderer->GetColor().a <= 0) continue;
    sprites.push_back({renderer, glm::distance(eye, renderer->GetTransform()->GetPosition())});
  }
  if (sprites.empty()) return;
  // Sorting order outranks distance, so order 1 covers order 0 even from farther away; within one
  // order the far ones go first. The stable sort keeps registry order for full ties, so such
  // sprites do not swap places between frames.
  std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteItem& a, const SpriteItem& b) {
    if (a.renderer->GetSortingOrder() != b.renderer->GetSortingOrder()) {
      return a.renderer->GetSortingOrder() < b.renderer->GetSortingOrder();
    }
    return a.distance > b.distance;
  });

  sprite_.Use();
  sprite_.Set("uViewProjection", viewProjection);
  glEnable(GL_DEPTH_TEST);
  // Sprites hide behind meshes but leave no depth, so where they overlap the sort alone decides
  // which is on top.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
  for (const SpriteItem& item : sprites) {
    const SpriteRenderer& renderer = *item.renderer;
    const Sprite& sprite = *renderer.GetSprite();
    const Vector2 size = sprite.WorldSize();
    const Vector2 pivot = sprite.GetPivot();
    const Rect uv = sprite.UVRect();
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // Swapping texture coordinates mirrors the picture while the quad, and so its pivot, stays in
    // place.
    if (renderer.GetFlipX()) std::swap(u0, u1);
    if (renderer.GetFlipY()) std::swap(v0, v1);
    // Places the pivot at the local origin: a 2 by 3 sprite with pivot (0.5, 0) spans x from -1 to
    // 1 and y from 0 to 3.
    const float x0 = -pivot.x * size.x, x1 = x0 + size.x, y0 = -pivot.y * size.y, y1 = y0 + size.y;
    const Matrix4& model = renderer.GetTransform()->LocalToWorldMatrix();
    // The corners go round the quad in order, as the triangle fan needs, and `uvs` must keep the
    // same order.
    const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    float vertices[20];
    for (int i = 0; i < 4; ++i) {
      // Corners are taken to world space here, as the sprite program is given just the
      // view-projection and no model matrix.
      const Vector4 p = model * Vector4(corners[i], 0.0f, 1.0f);
      vertices[i * 5 + 0] = p.x;
      vertices[i * 5 + 1] = p.y;
      vertices[i * 5 + 2] = p.z;
      vertices[i * 5 + 3] = uvs[i].x;
      vertices[i * 5 + 4] = uvs[i].y;
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertices), vertices);
    sprite_.Set("uColor", renderer.GetColor());
    const GLuint texture = cache.Get(sprite.GetTexture());
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    ++drawCalls_;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // The next camera's depth clear and opaque meshes need depth writes on.
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
