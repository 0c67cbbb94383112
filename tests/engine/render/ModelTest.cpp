#include "engine/EngineTest.h"
#include "engine/core/Files.h"
#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"

#include <fstream>

namespace
{

class ModelTest : public EngineTest
{
protected:
    std::string Save(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(dataFolder / name, std::ios::binary) << bytes;
        return dataFolder / name;
    }

    /// A file with these nodes, whose mesh 0 is one triangle read as `count` vertices.
    std::string SaveModel(const std::string& name, const std::string& nodes, int count = 3,
                          const std::string& more = "") const
    {
        // The buffer has 36 bytes, three corners of 12, so a `count` of 4 asks for 48 and overruns
        // it. The second buffer view claims far more than the buffer holds and matters only to a
        // model whose `more` refers to it.
        std::string json = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"buffers":[{"byteLength":36}],
            "bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteLength":900000000}],
            "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],
            "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":)" +
                           std::to_string(count) + R"(}],"nodes":[)" + nodes + "]" + more + "}";
        // Chunks must end on a multiple of four bytes, and JSON is padded with spaces: 61 bytes
        // become 64.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        const float corners[] = {0, 0, 0, 2, 0, 0, 0, 1, 0};
        const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
        // The 64 bytes beside the JSON are the file header (12), two chunk headers (8 each) and
        // the corners (36). The explicit length 4 keeps the zero byte of the chunk's name.
        return Save(name, "glTF" + word(2) + word(json.size() + 64) + word(json.size()) + "JSON" + json + word(36) +
                              std::string("BIN\0", 4) + std::string(reinterpret_cast<const char*>(corners), 36));
    }
};

TEST_F(ModelTest, BecomesNodesRenderersAndCollidersInEngineSpace)
{
    const std::string path = SaveModel("rack.glb", R"(
        {"name":"Rack","mesh":0,"children":[1,2],"extras":{"boxes":[1,2,3,4,5,6],"triggers":[0,0,0,1,1,1]}},
        {"name":"Far","mesh":0},
        {"name":"Tag","translation":[1,2,3],"rotation":[0,0.7071068,0,0.7071068],"extras":{"size":[0.5,0.25]}})");
    Node& rack = AddModel(NewNode("Mine").SetLayer(7), path);

    // Of the two children only Tag stays a node; Far has become the renderer's `farMesh`.
    EXPECT_EQ(rack.ChildCount(), 1);
    EXPECT_TRUE(rack.Require<MeshRenderer>().farMesh);
    // The x axis is mirrored on loading, so corners from 0 to 2 in the file span -2 to 0 here.
    EXPECT_NEAR_VEC(rack.Require<MeshRenderer>().WorldBounds().min, Vec3(-2, 0, 0), 1e-5);
    rack.SetPosition({10, 0, 0});
    EXPECT_NEAR_VEC(rack.Require<MeshRenderer>().WorldBounds().min, Vec3(8, 0, 0), 1e-5);

    const Node& tag = rack.Require("Tag");
    EXPECT_EQ(tag.GetLayer(), 7);
    EXPECT_NEAR_VEC(tag.LocalPosition(), Vec3(-1, 2, 3), 1e-5);
    // The file's quarter turn about y takes +z to +x, which mirroring makes -x.
    EXPECT_NEAR_VEC(tag.Forward(), -Axis::Right, 1e-5);
    EXPECT_EQ(AnchorSize(tag), Vec3(0.5f, 0.25f, 0));
    EXPECT_THROW(AnchorSize(rack), DataError);

    const auto colliders = rack.GetAll<BoxCollider>();
    ASSERT_EQ(colliders.size(), 2u);
    // Six numbers are a centre and then a size, and they are taken over without mirroring.
    EXPECT_EQ(colliders[0]->Center(), Vec3(1, 2, 3));
    EXPECT_EQ(colliders[0]->Size(), Vec3(4, 5, 6));
    EXPECT_TRUE(!colliders[0]->IsTrigger() && colliders[1]->IsTrigger());
    EXPECT_FALSE(AddModel(NewNode("Ghost"), path, {.colliders = false}).Get<Collider>());
}

TEST_F(ModelTest, ABrokenModelIsLoggedAndShownAsACube)
{
    const std::string whole = *Files::Read(SaveModel("whole.glb", R"({"mesh":0})"));
    const std::string longPicture = R"(,"images":[{"bufferView":1,"mimeType":"image/png"}],"textures":[{"source":0}],
        "materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}])";
    // Two corners make no triangle, 1e300 does not fit a float, and in the last file two nodes are
    // each other's child, which would never end if followed blindly.
    for (const std::string& path :
         {std::string("models/absent.glb"), SaveModel("long-picture.glb", R"({"mesh":0})", 3, longPicture),
          SaveModel("two-corners.glb", R"({"mesh":0})", 2),
          SaveModel("far-off.glb", R"({"mesh":0,"translation":[1e300,0,0]})"), Save("empty.glb", ""),
          Save("cut.glb", whole.substr(0, whole.size() - 20)), SaveModel("overrun.glb", R"({"mesh":0})", 4),
          SaveModel("no-mesh.glb", R"({"mesh":5})"), SaveModel("no-child.glb", R"({"children":[9]})"),
          SaveModel("no-skin.glb", R"({"mesh":0,"skin":0})"),
          SaveModel("loop.glb", R"({"children":[1]},{"children":[0]})")})
    {
        EXPECT_EQ(AddModel(NewNode("Thing"), path).GetInTree<MeshRenderer>()->mesh, Mesh::Cube()) << path;
        EXPECT_TRUE(WasLogged(path));
    }
}

TEST_F(ModelTest, ABrokenPictureIsLoggedAndShownAsACheckerboard)
{
    const std::string whole = *Files::Read(Files::Asset("pictures/icons/coin.png"));
    for (const std::string& path : {std::string("pictures/absent.png"), Save("cut.png", whole.substr(0, 200))})
    {
        EXPECT_EQ(Texture::Load(path)->Pixel(0, 0), Color::Hex(0xFF00FF)) << path;
        EXPECT_TRUE(WasLogged(path));
    }
}

TEST_F(ModelTest, EveryShippedModelLoads)
{
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::Asset("models")))
        if (file.path().extension() == ".glb")
            Model::Load(file.path().string());
    // A model that fails is replaced rather than thrown, so only the log can tell.
    EXPECT_FALSE(WasLogged("Cannot load"));
}

TEST_F(ModelTest, AnOwnMaterialIsCopiedOnceAndLeavesTheOthersAlone)
{
    const MaterialPtr shared = Material::Create({});
    MeshRenderer& renderer = NewNode("Rack").Add<MeshRenderer>(Mesh::Cube(), shared);
    Material& own = renderer.OwnMaterial();
    own.SetColor("_Color", Colors::Red);

    // A second call must return the same copy, or colours set through `own` would be lost.
    EXPECT_EQ(&renderer.OwnMaterial(), &own);
    EXPECT_EQ(renderer.material->color, Colors::Red);
    EXPECT_EQ(shared->color, Colors::White);
    EXPECT_THROW(own.SetColor("_Colour", Colors::Red), InvalidOperation);
}

}
