#pragma once
// Draws the 3D scene of the current World: every active camera by depth into its viewport, with
// its culling mask and clear settings; meshes lit by the directional, spot and point lights with
// soft shadows from the main light; then sprites, then the feedback particles. Reads RenderRegistry, owns no scene state.
#include "engine/backend/sdl/GpuCache.h"
#include "engine/backend/sdl/OneTimeSetup.h"
#include "engine/backend/sdl/ParticlePainter.h"
#include "engine/backend/sdl/ShaderProgram.h"
#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Light;
class MeshRenderer;
}  // namespace engine

namespace engine::gl {

class SceneRenderer {
 public:
  static constexpr int kShadowMapSize = 2048;
  // The sun's shadow map covers what the main camera sees out to this distance, so the shadows
  // around the table are sharp; beyond the map's edge they fade out.
  static constexpr float kShadowDistance = 8.0f;
  // How far a shadow's edge fades from lit to shadowed, in world units: soft like a room's light
  // rather than the sun's hard edge.
  static constexpr float kShadowPenumbra = 0.045f;

  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Compiles the shaders and makes the shadow map. Draw does it when it first has a camera to
  // draw, so frames with nothing of the scene in them never wait for it.
  bool Prepare(std::string& error);
  // Draws into the bound target of `targetWidth` x `targetHeight` pixels, which shows the
  // whole engine Screen. Returns the number of cameras drawn.
  int Draw(GpuCache& cache, int targetWidth, int targetHeight);
  int DrawCallsLastFrame() const { return drawCalls_; }

 private:
  struct LightSetup {
    Vector3 sunDirection{0, 1, 0};  // towards the light
    Vector3 sunColor{0};
    int localCount = 0;
    Vector3 localPosition[4], localDirection[4], localColor[4], localCone[4];
    const Light* shadowLight = nullptr;
    int shadowSlot = -1;  // uShadowLight
    float shadowStrength = 0;
    Vector3 sky{0}, ground{0};
  };
  struct DrawItem {
    const MeshRenderer* renderer;
    const GpuMesh* mesh;
    float distance;
  };

  bool Build(std::string& error);
  void GatherLights(LightSetup& setup) const;
  bool RenderShadowMap(GpuCache& cache, const LightSetup& lights, const Camera* mainCamera);
  void DrawCamera(GpuCache& cache, const Camera& camera, const LightSetup& lights, int targetWidth,
                  int targetHeight);
  void DrawMeshes(GpuCache& cache, const Camera& camera, const LightSetup& lights, const Matrix4& viewProjection);
  void DrawMesh(GpuCache& cache, const DrawItem& item);
  void DrawSprites(GpuCache& cache, const Camera& camera, const Matrix4& viewProjection);
  void DrawBackdrop(const Color& color);

  OneTimeSetup setup_;
  ShaderProgram lit_, depth_, sprite_, backdrop_;
  ParticlePainter particles_;
  GLuint shadowTexture_ = 0, shadowFramebuffer_ = 0;
  GLuint emptyVao_ = 0, spriteVao_ = 0, spriteBuffer_ = 0, white_ = 0, clear_ = 0;
  Matrix4 shadowMatrix_{1.0f};
  float shadowTexelWorld_ = 0;
  bool shadowReady_ = false;
  std::vector<DrawItem> opaque_, transparent_;
  int drawCalls_ = 0;
};

}  // namespace engine::gl
