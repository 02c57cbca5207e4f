// The painting layout of a box's parts: worked out once for the parts of a model and shared by
// every box built from them, never handed to a box of other geometry.
#include "content/boxes/BoxBuilder.h"
#include "content/boxes/BoxModel.h"
#include "content/customization/BoxPainting.h"
#include "engine/facilities/paint/PaintAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/lunchbox/LunchBoxMesh.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Mesh;
using game::LunchBoxType;

class BoxPainting : public testing_support::GameTest {
 protected:
  // The pointers are borrowed and compared by identity, so two equal lists mean the boxes hold the
  // very same mesh objects in the same order. They stay usable only while something else, such as
  // the renderer, keeps the mesh alive.
  static std::vector<const Mesh*> PaintedMeshes(engine::GameObject& box) {
    std::vector<const Mesh*> meshes;
    for (game::LunchBoxMesh* part : box.GetComponentsInChildren<game::LunchBoxMesh>(true)) {
      if (part->colorRole != game::LunchBoxColorRole::Unpainted) {
        meshes.push_back(part->GetComponent<engine::MeshRenderer>()->GetMesh().get());
      }
    }
    return meshes;
  }
  // Each call builds a separate box, so finding the same meshes in two results means the meshes
  // are shared, not that one box was returned twice.
  engine::GameObject* ModelBox(LunchBoxType type) {
    engine::GameObject* box = content::LunchBoxModelPrefab(*content::BoxModels::Default().Find(type)).Build();
    content::AddBoxPainting(*box, true);
    return box;
  }
  // A box of its own two parts, a lid over a body.
  engine::GameObject* HandMadeBox(std::shared_ptr<Mesh> lid, std::shared_ptr<Mesh> body) {
    engine::GameObject* box = world().CreateGameObject("HandMade");
    // The lid is added first, which makes index 0 the lid and index 1 the body, the same order as
    // the arguments of UnwrapForPainting below.
    for (const auto& mesh : {lid, body}) {
      engine::GameObject* part = world().CreateGameObject("Part", box->GetTransform());
      auto* renderer = part->AddComponent<engine::MeshRenderer>();
      renderer->SetMesh(mesh);
      renderer->SetSharedMaterial(std::make_shared<engine::Material>("part"));
      part->AddComponent<game::LunchBoxMesh>();
    }
    content::AddBoxPainting(*box, true);
    return box;
  }
};

TEST_F(BoxPainting, BoxesOfOneModelShareTheirLayoutAndOtherModelsHaveTheirOwn) {
  const std::vector<const Mesh*> first = PaintedMeshes(*ModelBox(LunchBoxType::LunchBox1));
  // Without a minimum size the comparison below could pass on two empty lists.
  ASSERT_GE(first.size(), 3u) << "walls, lid and lock at least";
  for (const Mesh* mesh : first) EXPECT_FALSE(mesh->GetUVs().empty());
  EXPECT_EQ(PaintedMeshes(*ModelBox(LunchBoxType::LunchBox1)), first);
  const std::vector<const Mesh*> other = PaintedMeshes(*ModelBox(LunchBoxType::LunchBox2));
  for (const Mesh* mesh : other) EXPECT_EQ(std::count(first.begin(), first.end(), mesh), 0);
}

TEST_F(BoxPainting, PartsOfOtherGeometryAreLaidOutForThemselves) {
  const auto lid = Mesh::RoundedBox({1.6f, 0.08f, 1.2f}, 0.036f, 3);
  const auto body = Mesh::RoundedBox({1.6f, 0.5f, 1.2f}, 0.036f, 3);
  const auto wideLid = Mesh::RoundedBox({2.4f, 0.08f, 1.2f}, 0.036f, 3);
  // The parts are laid out together in one call, so each expected set has to be worked out with
  // its own lid.
  const auto expected = engine::UnwrapForPainting({lid.get(), body.get()}, content::kBoxPaintTexels);
  const auto expectedWide = engine::UnwrapForPainting({wideLid.get(), body.get()}, content::kBoxPaintTexels);

  const std::vector<const Mesh*> own = PaintedMeshes(*HandMadeBox(lid, body));
  // This box matches the one before in name, part count and body; only the lid differs, 2.4 wide
  // against 1.6. A layout looked up by the number or names of the parts would wrongly be handed on
  // here.
  const std::vector<const Mesh*> wide = PaintedMeshes(*HandMadeBox(wideLid, body));
  ASSERT_EQ(own.size(), 2u);
  ASSERT_EQ(wide.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Compared by content, because the expected meshes come from a separate unwrap and are other
    // objects.
    EXPECT_EQ(own[i]->GetUVs(), expected[i]->GetUVs());
    EXPECT_EQ(own[i]->GetVertices(), expected[i]->GetVertices());
    EXPECT_EQ(wide[i]->GetUVs(), expectedWide[i]->GetUVs());
  }
  EXPECT_NE(own[0]->GetUVs(), wide[0]->GetUVs()) << "a wider lid takes more of the texture";
}

}  // namespace
