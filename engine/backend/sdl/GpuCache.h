#pragma once
// GPU copies of meshes and textures, keyed by the object and uploaded again when its version
// changes (a painted sticker, a rebuilt mesh). Copies nobody drew for a while are freed, which is
// also how the copies of freed meshes and textures go away.
#include "engine/backend/sdl/Gl.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine::gl {

struct GpuMesh {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  GLsizei indexCount = 0;
};

class GpuCache {
 public:
  static constexpr std::int64_t kKeepFrames = 300;

  GpuCache() = default;
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  // Null for a mesh that is empty or not valid.
  const GpuMesh* Get(const Mesh& mesh);
  GLuint Get(const std::shared_ptr<Texture>& texture);
  // Frees what was not used in the last kKeepFrames frames.
  void EndFrame();

  int MeshCount() const { return static_cast<int>(meshes_.size()); }
  int TextureCount() const { return static_cast<int>(textures_.size()); }
  int UploadsLastFrame() const { return uploadsLastFrame_; }

 private:
  struct MeshEntry {
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
    GpuMesh gpu;
  };
  struct TextureEntry {
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
    int width = 0, height = 0;
    GLuint texture = 0;
    // A new texture that starts with the version of a freed one at the same address is still
    // told apart: the freed one's owner has expired.
    std::weak_ptr<Texture> owner;
  };
  static void Upload(const Mesh& mesh, GpuMesh& gpu);
  static void Free(GpuMesh& gpu);
  static void Upload(const Texture& texture, TextureEntry& entry);

  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::unordered_map<const Texture*, TextureEntry> textures_;
  std::int64_t frame_ = 0;
  int uploads_ = 0, uploadsLastFrame_ = 0;
};

}  // namespace engine::gl
