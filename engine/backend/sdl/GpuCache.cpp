/*
 * Keeps a GL copy for each mesh and texture that is drawn, looked up by address and stamped with
 * the current frame number on each Get. A missing entry or a changed version triggers an upload;
 * otherwise Get is only a map lookup. EndFrame closes the frame: it evicts stale entries,
 * publishes the upload count and advances the number that later stamps use. The GL context must be
 * current for all of this, also when the cache is destroyed.
 */
#include "engine/backend/sdl/GpuCache.h"

#include <cstddef>
#include <vector>

namespace engine::gl {
namespace {

// One interleaved vertex of 36 bytes, with position at 0, normal at 12, uv at 24 and colour at 32.
// Upload derives its attribute pointers from this layout.
struct MeshVertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};

// Adding 0.5 rounds to nearest instead of down: 0.5 becomes 127.5, then 128. The clamp keeps the
// result within 0 to 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

GpuCache::~GpuCache() {
  for (auto& [mesh, entry] : meshes_) Free(entry.gpu);
  for (auto& [texture, entry] : textures_) glDeleteTextures(1, &entry.texture);
}

// The returned pointer survives later Gets, because unordered_map does not move its elements, but
// it dies when EndFrame evicts the entry.
const GpuMesh* GpuCache::Get(const Mesh& mesh) {
  auto [it, added] = meshes_.try_emplace(&mesh);
  MeshEntry& entry = it->second;
  entry.lastUsed = frame_;
  if (added || entry.version != mesh.Version()) {
    entry.version = mesh.Version();
    if (mesh.IsValid() && !mesh.GetIndices().empty()) {
      Upload(mesh, entry.gpu);
    } else {
      // The entry and its version are kept, so an unusable mesh is not examined again until it
      // changes. Any GL buffers stay for a later valid version.
      entry.gpu.indexCount = 0;
    }
    ++uploads_;
  }
  return entry.gpu.indexCount > 0 ? &entry.gpu : nullptr;
}

void GpuCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  const auto& positions = mesh.GetVertices();
  const auto& normals = mesh.GetNormals();
  const auto& uvs = mesh.GetUVs();
  const auto& colors = mesh.GetColors();
  std::vector<MeshVertex> vertices(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    MeshVertex& v = vertices[i];
    // Missing attributes get defaults: normal up, uv zero, white. An array that is present is
    // indexed by vertex number, so it must be at least as long as the positions.
    const Vector3 n = normals.empty() ? Vector3(0, 1, 0) : normals[i];
    const Vector2 uv = uvs.empty() ? Vector2(0) : uvs[i];
    const Color c = colors.empty() ? Color::White() : colors[i];
    v = {{positions[i].x, positions[i].y, positions[i].z}, {n.x, n.y, n.z}, {uv.x, uv.y},
         {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
  }
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(3);
  // GL_TRUE maps the bytes 0 to 255 onto 0 to 1, so the shader gets the colour back as fractions.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
  const auto& indices = mesh.GetIndices();
  // The vertex array object records this binding, so it must happen while gpu.vao is bound, and
  // the vertex array is unbound before anything else can bind an index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(indices.size());
}

void GpuCache::Free(GpuMesh& gpu) {
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
  if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = {};
}

// Null gives 0, GL's name for no texture. The name stays the same when a texture is uploaded
// again, as Upload reuses it.
GLuint GpuCache::Get(const std::shared_ptr<Texture>& texture) {
  if (!texture) return 0;
  auto [it, added] = textures_.try_emplace(texture.get());
  TextureEntry& entry = it->second;
  entry.lastUsed = frame_;
  if (added || entry.version != texture->Version() || entry.owner.expired()) {
    entry.version = texture->Version();
    entry.owner = texture;
    Upload(*texture, entry);
    ++uploads_;
  }
  return entry.texture;
}

void GpuCache::Upload(const Texture& texture, TextureEntry& entry) {
  if (!entry.texture) glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows bottom first are what GL expects, so the texture goes up as it is.
  const int width = texture.GetWidth(), height = texture.GetHeight();
  if (entry.width == width && entry.height == height) {
    // Same size, so the existing storage is overwritten instead of allocated anew, which suits
    // textures repainted often.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
    entry.width = width;
    entry.height = height;
  }
  const bool point = texture.GetFilterMode() == FilterMode::Point;
  // Must follow the pixel upload, as the smaller levels are computed from level 0; otherwise a
  // repainted texture would show old content at a distance.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = texture.GetWrapMode() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GpuCache::EndFrame() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // An entry last used in frame 10 survives the end of frame 310, a difference of 300, and goes
    // at the end of 311. The key is not dereferenced, so the mesh itself may be long gone.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      Free(it->second.gpu);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  uploadsLastFrame_ = uploads_;
  uploads_ = 0;
  // Advanced after the eviction, so whatever was drawn in this frame has an age of 0 in the checks
  // above.
  ++frame_;
}

}  // namespace engine::gl
