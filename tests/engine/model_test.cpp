/*
 * Bakes models from short JSON texts and checks the resulting geometry, colours, scene objects and
 * error messages. Bake registers a text as an asset under a fresh name and loads it through
 * Models::LoadMesh, so the tests take the same path as a model that includes another by name.
 * Volume turns a mesh into one number that is wrong if a face is missing or turned inward.
 */
#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models.h"
#include "tests/support/engine_test.h"

namespace fb {
namespace {

class Model : public EngineTest {
protected:
    MeshRef Bake(const std::string& shape) {
        // The counter gives every call its own name, so no call can get the mesh of an earlier
        // one. It starts from 0 in each test, since GoogleTest builds a new fixture for each.
        const std::string name = fmt::format("Sample{}", ++_count);
        Assets::Provide("Models/" + name, R"({"shapes": [)" + shape + "]}");
        return Models::LoadMesh(name);
    }

private:
    int _count = 0;
};

/// Only comes out right for a closed surface whose triangles all face outward.
float Volume(const Geometry& geometry) {
    float sixfold = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        // The shift leaves the volume of a closed surface alone but changes the sum for an open
        // one. Without it, a missing face whose plane passes through the origin would go
        // unnoticed, as it adds 0 anyway.
        const auto corner = [&](int k) { return geometry.vertices[geometry.indices[i + k]].position + Vec3(1, 2, 3); };
        // Each triangle forms a tetrahedron with the origin, and this product is six times its
        // signed volume. Parts outside the solid cancel out.
        sixfold += Dot(corner(0), Cross(corner(1), corner(2)));
    }
    return sixfold / 6;
}

TEST_F(Model, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
    // The volumes follow from geometry. The bevelled box is 8 less 12 edge prisms of 0.02 * 1.6
    // and 5/6 of eight corner cubes of 0.008, so 7.563. The box with taper 0 is a pyramid, 12 / 3
    // = 4, and leaning does not change that. The capsule's 4 is its whole length: 2 * kPi for the
    // middle and 4 * kPi / 3 for the ends.
    const std::pair<const char*, float> volumes[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "bevel": 0.2})", 7.563f},
        {R"({"box": [2, 3, 2], "taper": 0, "lean": [1, 0]})", 4},
        {R"({"wedge": [1, 2, 3]})", 3},
        {R"({"cylinder": [1, 2], "sides": 64, "axis": "x"})", 2 * kPi},
        {R"({"cone": [1, 3], "sides": 64})", kPi},
        {R"({"sphere": 1, "sides": 64})", 4 * kPi / 3},
        {R"({"dome": [1, 3, 1], "sides": 64, "rings": 32})", 2 * kPi},
        {R"({"capsule": [1, 4], "sides": 64, "rings": 16})", 10 * kPi / 3},
        {R"({"torus": [2, 0.5], "sides": 64, "rings": 64})", kPi * kPi},
        {R"({"lathe": [[0, 0], [1, 0], [1, 1], [0, 4]], "sides": 64})", 2 * kPi},
        {R"({"rod": 1, "through": [[0, 0, 0], [3, 4, 0]], "sides": 64})", 5 * kPi},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "axis": "z"})", 6},
        {R"({"box": 1, "at": [2, 0, 2], "mirror": "xz"})", 4},
        {R"({"box": 1, "repeat": [{"count": 2, "step": [2, 0, 0]}, {"count": 3, "turn": 90}]})", 6},
    };
    for (const auto& [shape, volume] : volumes) {
        // One percent leaves room for flat sides: a circle of 64 sides has about 0.16 percent less
        // area than a round one.
        EXPECT_NEAR(Volume(Bake(shape)->Visible().GetGeometry()), volume, 0.01f * volume) << shape;
    }
}

TEST_F(Model, AScatterRepeatsItselfAndKeepsOutOfTheAreasToAvoid) {
    const std::string shape = R"({"box": 0.1, "on": [0, 0, 0],
        "scatter": {"count": 50, "area": [-10, -10, 10, 10], "avoid": [[-5, -10, 5, 10]]}})";
    // The two bakes differ in name only, so the scatter must not depend on the name or on what was
    // baked before.
    const MeshRef first = Bake(shape), second = Bake(shape);
    const auto& vertices = first->Visible().GetGeometry().vertices;
    EXPECT_EQ(first->Visible().GetGeometry().TriangleCount(), 50 * 12);
    EXPECT_EQ(first->GetBounds().max, second->GetBounds().max);
    EXPECT_FLOAT_EQ(first->GetBounds().min.y, 0);
    // A box centred just beyond x = 5 reaches 0.05 back inward, or about 0.07 if turned, hence 4.9
    // and not 5.
    EXPECT_TRUE(std::ranges::all_of(vertices, [](const Vertex& vertex) { return std::abs(vertex.position.x) > 4.9f; }));
}

TEST_F(Model, RecolouringReachesIncludedModelsAndKeepsTheirShades) {
    Assets::Provide("Models/Cap", R"({"shapes": [{"box": 1, "color": "team*0.5"}]})");
    Assets::Provide("Models/Hat", R"({"model": "Cap", "recolor": {"team": "wood"}})");
    const MeshRef mesh = Bake(R"({"model": "Hat", "recolor": {"wood": "#c80064"}})");
    // "team" becomes "wood" in Hat, and "wood" becomes #c80064 here, which is (200, 0, 100). The
    // factor 0.5 from Cap still applies at the end and gives (100, 0, 50).
    EXPECT_EQ(mesh->Visible().GetGeometry().vertices[0].color, (std::array<uint8_t, 4>{100, 0, 50, 0}));
}

TEST_F(Model, ATemplateGetsOneObjectForEachPartAndCanAddToThem) {
    Assets::Provide("Models/Cannon", R"({"shapes": [{"box": 1}], "parts": {"Barrel": {"at": [0, 1, 0], "rotate": 90,
        "shapes": [{"box": 1}], "parts": {"Muzzle": {"at": [0, 0, 2]}}}}})");
    const auto json =
        R"({"model": "Cannon", "children": {"Barrel": {"components": {"MeshRenderer": {"material": "Hit"}}}}})";
    const SceneObject *cannon = Spawn(json), *other = Spawn(json);

    const MeshRenderer* barrel = cannon->Find("Barrel")->Require<MeshRenderer>();
    EXPECT_EQ(barrel->mesh->Name(), "Barrel");
    // Both cannons share one barrel mesh; only the material was changed by the template, and only
    // on the barrel.
    EXPECT_EQ(barrel->mesh, other->Find("Barrel")->Require<MeshRenderer>()->mesh);
    EXPECT_NE(barrel->material, cannon->Require<MeshRenderer>()->material);
    // The barrel's turn of 90 degrees takes the muzzle's offset (0, 0, 2) to (2, 0, 0), and the
    // barrel itself sits 1 up.
    EXPECT_LT(Distance(cannon->Find("Barrel/Muzzle")->Position(), {2, 1, 0}), 1e-4f);
    EXPECT_EQ(cannon->Find("Barrel/Muzzle")->Get<MeshRenderer>(), nullptr);
}

TEST_F(Model, AMistakeNamesItsFileAndField) {
    Assets::Provide("Models/Loop", R"({"model": "Loop"})");
    // The first two messages contain the names Sample1 and Sample2 from Bake's counter, so those
    // cases must stay first and in this order.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"box": 1, "sides": 3})", "Models/Sample1.json: shapes[0].sides: unknown field"},
        {R"({"group": [{"box": 1, "color": "mauvish*0.5"}]})",
         "Models/Sample2.json: shapes[0].group[0].color: the palette"},
        {R"({"blob": 1})", "no known kind"},
        {R"({"cone": [1, 1], "sides": 0})", "at least 3"},
        {R"({"model": "Nothing"})", "no model \"Nothing\""},
        {R"({"model": "Loop"})", "contains itself"},
    };
    for (const auto& [shape, message] : mistakes) {
        try {
            Bake(shape);
            ADD_FAILURE() << shape;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST_F(Model, EveryModelOfTheGameBakes) {
    for (const std::string& path : Assets::List("Models")) {
        // LoadMesh takes the name without the leading folder, so everything up to the first slash
        // is cut off.
        EXPECT_FALSE(Models::LoadMesh(path.substr(path.find('/') + 1))->GetBounds().IsEmpty()) << path;
    }
}

}  // namespace
}  // namespace fb
