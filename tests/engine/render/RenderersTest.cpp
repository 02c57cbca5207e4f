/*
 * Checks what a renderer shows and when it is drawn: layer masks, property overrides, private
 * material copies, registry membership and world bounds. MakeRenderer builds woken box renderers
 * that share the fixture's one material, so the tests can change one renderer or the material and
 * look for effects on the others. A component enters the registry when its object wakes, leaves it
 * while disabled or inactive, and is gone for good once its object is destroyed. Objects not woken
 * by hand wait for a world step.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/WorldTest.h"

#include <gmock/gmock.h>

namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::RenderRegistry;
using testing::UnorderedElementsAre;

class RenderersTest : public testing_support::WorldTest {
 protected:
  MeshRenderer* MakeRenderer(const std::string& name, int layer = 0) {
    engine::GameObject* object = MakeObject(name);
    object->SetLayer(layer);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(engine::Mesh::Box());
    // The same material object goes to each renderer, so a colour set on it reaches those without
    // an override or a copy.
    renderer->SetSharedMaterial(material);
    world().Wake(object);
    return renderer;
  }
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Rice", Color::Hex(0xF4EFE3));
};

TEST_F(RenderersTest, CullingMaskSelectsLayers) {
  engine::GameObject* cameraObject = MakeObject("Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // Bit n of the mask admits layer n: (1 << 0) | (1 << 8) draws layer 8, and ~(1 << 2) draws
  // everything but layer 2. Layer 31 uses the sign bit, so a negative mask has to be tested by its
  // bits and not by its sign.
  struct Case {
    int mask, layer;
    bool drawn;
  } const cases[] = {
      {-1, 0, true},   {-1, 31, true},  {0, 0, false},          {1 << 5, 5, true},
      {1 << 5, 4, false}, {(1 << 0) | (1 << 8), 8, true}, {~(1 << 2), 2, false}, {1 << 31, 31, true},
  };
  for (const Case& c : cases) {
    camera->SetCullingMask(c.mask);
    MeshRenderer* renderer = MakeRenderer("item", c.layer);
    EXPECT_EQ(camera->Draws(*renderer), c.drawn) << "mask " << c.mask << " layer " << c.layer;
  }
  MeshRenderer* gone = MakeRenderer("gone");
  camera->SetCullingMask(-1);
  engine::Destroy(gone->GetGameObject());
  // No step has run since Destroy, so the renderer can still be read, and being marked for
  // destruction has to be enough to stop it drawing.
  EXPECT_FALSE(camera->Draws(*gone));
}

TEST_F(RenderersTest, PropertyOverridesLeaveTheSharedMaterialUntouched) {
  MeshRenderer* tinted = MakeRenderer("tinted");
  MeshRenderer* plain = MakeRenderer("plain");
  const Color rice = material->GetColor();
  auto stripes = std::make_shared<engine::Texture>(4, 4, Color::Black());

  tinted->SetPropertyColor("_Color", Color::Hex(0xFF0000));
  tinted->SetPropertyTexture("_MainTex", stripes);
  EXPECT_EQ(tinted->EffectiveColor(), Color::Hex(0xFF0000));
  EXPECT_EQ(tinted->EffectiveTexture(), stripes);
  EXPECT_EQ(plain->EffectiveColor(), rice);
  EXPECT_EQ(plain->EffectiveTexture(), nullptr);
  EXPECT_EQ(material->GetColor(), rice);
  EXPECT_EQ(material->GetMainTexture(), nullptr);

  // The material still drives everything not overridden.
  material->SetColor(Color::White());
  // Overrides are looked up ahead of the material: the plain renderer follows the new white, while
  // the tinted one stays red.
  EXPECT_EQ(plain->EffectiveColor(), Color::White());
  EXPECT_EQ(tinted->EffectiveColor(), Color::Hex(0xFF0000));

  tinted->ClearPropertyBlock();
  EXPECT_FALSE(tinted->HasPropertyBlock());
  // Clearing falls back to the material as it is now, white, not to the colour it had when the
  // override was set.
  EXPECT_EQ(tinted->EffectiveColor(), Color::White());
  EXPECT_EQ(tinted->EffectiveTexture(), nullptr);

  engine::LogCapture log;
  tinted->SetPropertyColor("_Colour", Color::Black());
  EXPECT_TRUE(log.Contains("_Colour"));
  // The block was cleared above, so one found here could come only from the unknown name.
  EXPECT_FALSE(tinted->HasPropertyBlock());
}

TEST_F(RenderersTest, OwnMaterialIsACopyForThatRendererAlone) {
  MeshRenderer* own = MakeRenderer("own");
  MeshRenderer* shared = MakeRenderer("shared");
  // The first GetMaterial call gives this renderer its own copy and puts it in place of the shared
  // one. Calling it just to read a colour would therefore split the renderer from its material;
  // GetSharedMaterial and EffectiveColor do not.
  own->GetMaterial()->SetColor(Color::Hex(0x00FF00));
  EXPECT_EQ(own->EffectiveColor(), Color::Hex(0x00FF00));
  EXPECT_EQ(own->GetMaterial(), own->GetSharedMaterial());  // made once
  EXPECT_EQ(shared->EffectiveColor(), Color::Hex(0xF4EFE3));
  EXPECT_EQ(material->GetColor(), Color::Hex(0xF4EFE3));
  EXPECT_EQ(own->GetMaterial()->GetName(), "Rice");
}

TEST_F(RenderersTest, RegistryListsOnlyActiveEnabledComponents) {
  RenderRegistry& registry = RenderRegistry::Get();
  MeshRenderer* a = MakeRenderer("a");
  MeshRenderer* b = MakeRenderer("b");
  MeshRenderer* c = MakeRenderer("c");
  MeshRenderer* d = MakeRenderer("d");
  // Added without Wake, so it stays out of the registry until the step below.
  MeshRenderer* sleeping = MakeObject("sleeping")->AddComponent<MeshRenderer>();
  EXPECT_THAT(registry.MeshRenderers(), UnorderedElementsAre(a, b, c, d));

  b->SetEnabled(false);
  c->GetGameObject()->SetActive(false);
  EXPECT_THAT(registry.MeshRenderers(), UnorderedElementsAre(a, d));
  engine::Destroy(a->GetGameObject());
  world().Step();  // the sleeping one wakes; the destroyed one leaves
  EXPECT_THAT(registry.MeshRenderers(), UnorderedElementsAre(d, sleeping));
  // Both ways of hiding a renderer are undone, and each comes back without a new Wake. Order in
  // the list is not promised, hence the unordered match.
  b->SetEnabled(true);
  c->GetGameObject()->SetActive(true);
  EXPECT_THAT(registry.MeshRenderers(), UnorderedElementsAre(b, c, d, sleeping));

  engine::GameObject* lamp = MakeObject("Lamp");
  auto* light = lamp->AddComponent<engine::Light>();
  // Two kinds of component on one object: each goes to its own list, and deactivating the object
  // empties both.
  auto* sprite = lamp->AddComponent<engine::SpriteRenderer>();
  world().Wake(lamp);
  EXPECT_THAT(registry.Lights(), testing::ElementsAre(light));
  EXPECT_THAT(registry.SpriteRenderers(), testing::ElementsAre(sprite));
  lamp->SetActive(false);
  EXPECT_TRUE(registry.Lights().empty());
  EXPECT_TRUE(registry.SpriteRenderers().empty());
}

TEST_F(RenderersTest, WorldBoundsFollowTheTransform) {
  MeshRenderer* renderer = MakeRenderer("box");
  // The mesh is replaced after waking, so the bounds have to come from the current mesh. Its
  // length of 2 along x lies along z after the quarter turn about y, and the centre moves up to 3.
  renderer->SetMesh(engine::Mesh::Box({2, 1, 1}));
  renderer->GetTransform()->SetPosition({0, 3, 0});
  renderer->GetTransform()->SetEulerAngles({0, 90, 0});
  const engine::Bounds bounds = renderer->WorldBounds();
  EXPECT_NEAR(bounds.Size().x, 1.0f, 1e-4f);
  EXPECT_NEAR(bounds.Size().z, 2.0f, 1e-4f);
  EXPECT_NEAR(bounds.Center().y, 3.0f, 1e-4f);
}

}  // namespace
