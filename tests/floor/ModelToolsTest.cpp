/*
 * Checks how a model's geometry is centred on its collider, on a cube that deliberately sits off
 * centre. One test covers the complete model; the others leave out the physics controller or the
 * geometry and expect an exception and a log message.
 */
#include "developer/model_tools/ModelPivots.h"
#include "engine/EngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace
{

struct ModelToolsTest : EngineTest
{
    /// A unit cube off the middle of its object's collider.
    static Node& Model()
    {
        Node& model = NewNode("Model");
        model.Add<BoxCollider>(Vec3(1));
        model.Child("Geometry").SetLocalPosition({0.3f, 0.1f, 0}).Add<MeshRenderer>(Mesh::Cube(), Colors::White);
        return model;
    }
};

TEST_F(ModelToolsTest, CentringPutsTheGeometryOnTheColliderAndFitsANewOne)
{
    Node& model = Model();
    model.Add<ModelPhysicsController>();
    model.Add<ModelPivots>().AlignModelToColliderCenter();
    // The geometry started at (0.3, 0.1, 0) and must end at the origin of its parent.
    EXPECT_NEAR(glm::distance(model.Require("Geometry").LocalPosition(), Vec3(0)), 0, 1e-5f);
    Step();
    // The fitted collider has to replace the one Model added, so one is left and not two.
    EXPECT_EQ(model.GetAll<Collider>().size(), 1u);
}

TEST_F(ModelToolsTest, CentringWithoutAPhysicsControllerFailsAfterMovingTheGeometry)
{
    Node& model = Model();
    EXPECT_ANY_THROW(model.Add<ModelPivots>().AlignModelToColliderCenter());
    // The exception comes after the geometry was moved, so a caller that catches it is left with a
    // centred model and no fitted collider.
    EXPECT_NEAR(glm::distance(model.Require("Geometry").LocalPosition(), Vec3(0)), 0, 1e-5f);
    EXPECT_TRUE(WasLogged("ModelPhysicsController is null"));
}

TEST_F(ModelToolsTest, CentringWithoutGeometryFails)
{
    Node& model = NewNode("Bare");
    model.Add<BoxCollider>(Vec3(1));
    model.Add<ModelPhysicsController>();
    EXPECT_ANY_THROW(model.Add<ModelPivots>().AlignModelToColliderCenter());
    EXPECT_TRUE(WasLogged("modelGeometryRoot не найден: нет дочернего объекта с MeshRenderer"));
}

}
