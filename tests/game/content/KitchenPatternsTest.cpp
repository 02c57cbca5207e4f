// The kitchen's patterned surfaces: one shared texture per look, the same on every load, showing
// the pattern the surface asks for.
#include "content/kitchen/KitchenPatterns.h"
#include "content/kitchen/KitchenScenery.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using content::kitchen::Pattern;
using content::kitchen::Surface;
using engine::Color;

class KitchenPatterns : public testing_support::GameTest {
 protected:
  // Every patterned surface of a freshly built kitchen, by its place in the scenery.
  std::map<std::string, const engine::Texture*> BuildAndCollect() {
    // Building anew on each call is what gives the sharing test two separate loads to compare.
    const content::KitchenScenery kitchen = content::BuildKitchenScenery();
    std::map<std::string, const engine::Texture*> textures;
    for (engine::MeshRenderer* renderer : kitchen.root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      const auto& material = renderer->GetSharedMaterial();
      // Surfaces without a material or a main texture stay out of the map, as a plain surface has
      // no texture to share.
      if (!material || !material->GetMainTexture()) continue;
      std::string path = renderer->GetGameObject()->GetName();
      // The key grows from the leaf up to the root, as in "root/table/top". Two renderers with the
      // same full path would fall on one entry, and the later one would win.
      for (engine::Transform* t = renderer->GetTransform()->GetParent(); t; t = t->GetParent()) {
        path = t->GetGameObject()->GetName() + "/" + path;
      }
      // The map keeps bare addresses. The test compares them and does not look inside the
      // textures.
      textures[path] = material->GetMainTexture().get();
    }
    engine::Destroy(kitchen.root);
    world().Step();
    return textures;
  }
};

TEST_F(KitchenPatterns, EveryLoadSharesTheSameTexturesForTheSameSurfaces) {
  const auto first = BuildAndCollect();
  // Without a minimum size, two empty maps would compare equal and the test would pass on a
  // kitchen with no patterns.
  ASSERT_GT(first.size(), 20u) << "floors, walls, backsplashes, table tops and cloths";
  // Map equality compares paths and addresses, so a repainted texture with identical pixels would
  // still fail.
  EXPECT_EQ(BuildAndCollect(), first);
}

TEST_F(KitchenPatterns, ASurfaceShowsItsPatternAndOnlySurfacesThatLookAlikeShareIt) {
  const Surface tiles{Pattern::Tiles, Color::Hex(0xFFFFFF), Color::Hex(0xD5E9DF), 22, 1.15f / 6.2f};
  const auto texture = content::kitchen::PatternTexture(tiles);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(content::kitchen::PatternTexture(tiles), texture);

  const content::kitchen::PatternSize size = content::kitchen::PatternTextureSize(tiles);
  EXPECT_EQ(texture->GetWidth(), size.width);
  EXPECT_EQ(texture->GetHeight(), size.height);
  engine::Texture painted(size.width, size.height);
  // Painting a second texture by hand and comparing the bytes shows that the shared one holds what
  // PaintPattern makes of this surface.
  content::kitchen::PaintPattern(tiles, painted);
  EXPECT_EQ(texture->Pixels(), painted.Pixels());
  EXPECT_EQ(texture->GetPixel(0, 0), Color::Hex(0xD5E9DF)) << "grout at the corner of a tile";

  // Each variant changes one field of the tiles, so a lookup that ignored the aspect, the second
  // colour or the pattern would hand back the tiles' texture and fail.
  Surface taller = tiles;
  taller.aspect = 1.0f;
  Surface greener = tiles;
  greener.b = Color::Hex(0xB9E3CE);
  Surface checks = tiles;
  checks.pattern = Pattern::Checker;
  for (const Surface& other : {taller, greener, checks}) EXPECT_NE(content::kitchen::PatternTexture(other), texture);
  EXPECT_EQ(content::kitchen::PatternTexture({Pattern::Plain, Color::Hex(0xE6DDD2), Color::Hex(0xE6DDD2), 1}), nullptr);
}

}  // namespace
