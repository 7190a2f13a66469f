/*
 * Checks how vertices become meshes and how meshes are copied, merged and handed to a vertex
 * buffer. MeshBuilder welds equal vertices and turns its list into a Mesh, while MutableMesh
 * converts from and to Mesh and can join several into one. The cases concentrate on what is lost,
 * filled in or given precedence on the way.
 */
#include "geometry/meshes/MeshBuilder.h"
#include "geometry/meshes/MutableMesh.h"

#include "support/geometry/Shapes.h"

#include <QMatrix4x4>

namespace ostrel {
namespace {

using namespace testing;

TEST(MeshBuilder, WeldsAVertexOnlyWhenEveryFieldAgrees)
{
    // Adds a default vertex and then a changed copy; one stored vertex means the two were taken as
    // equal. The calls below bracket the tolerances: a position still welds at 0.99e-4 but not at
    // 1e-4, a colour at 1e-6 but not at 5e-5.
    const auto welds = [](auto change) {
        Vertex vertex;
        MeshBuilder builder;
        builder.AddVertex(vertex);
        change(vertex);
        builder.AddVertex(vertex);
        return builder.vertices.size() == 1;
    };
    EXPECT_TRUE(welds([](Vertex& v) { v.position.z = 0.99e-4f; }));
    EXPECT_TRUE(welds([](Vertex& v) { v.color.a = 1e-6f; }));
    EXPECT_FALSE(welds([](Vertex& v) { v.position.z = 1e-4f; }));
    EXPECT_FALSE(welds([](Vertex& v) { v.color.a = 5e-5f; }));
    EXPECT_FALSE(welds([](Vertex& v) { v.normal.x = 1; }));
    EXPECT_FALSE(welds([](Vertex& v) { v.uv4.y = 1; }));
}

TEST(MeshBuilder, MakesAMeshAndRecalculatesWhatIsAsked)
{
    // The texture coordinates are swapped, so u grows along y and the expected tangent is (0, 1,
    // 0). As v then grows along x, against the cross product of normal and tangent, the handedness
    // is -1.
    const auto corner = [](float x, float y) { return Share(Vertex({x, y, 3}, {y, x})); };
    const VertexRef last = corner(0, 2);
    MeshBuilder builder;
    builder.AddQuad(corner(0, 0), corner(2, 0), corner(2, 2), last);
    // The builder keeps sharing the vertex, so an edit made after AddQuad still reaches the mesh
    // as long as it precedes ToMesh.
    last->SetUv2(7, 8);

    const Mesh plain = builder.ToMesh();
    EXPECT_THAT(plain.triangles, ElementsAre(0, 1, 2, 2, 3, 0));
    EXPECT_THAT(plain.uv[1].at(3), IsAt(7, 8));
    EXPECT_EQ(plain.bounds, Bounds{});

    const Mesh full = builder.ToMesh({.normals = true, .tangents = true, .bounds = true});
    EXPECT_THAT(full.normals, Each(IsAt(0, 0, 1)));
    EXPECT_THAT(full.tangents, Each(Vector4{0, 1, 0, -1}));
    // Bounds hold a centre and half sizes: corners from 0 to 2 give centre 1 and extent 1, and the
    // flat z gives 3 and 0.
    EXPECT_EQ(full.bounds, (Bounds{{1, 1, 3}, {1, 1, 0}}));
}

TEST(Vertex, IsImportedWithoutTheMatrixsTranslation)
{
    MutableMesh source;
    source.vertices = {{1, 2, 3}};
    QMatrix4x4 matrix;
    matrix.translate(10, 10, 10);
    matrix.scale(2);
    // The full matrix would map the point to (12, 14, 16); only the scale may show. The source has
    // no colours, so the vertex falls back to white.
    const Vertex vertex(matrix, source, 0);
    EXPECT_THAT(vertex.position, IsAt(2, 4, 6));
    EXPECT_EQ(vertex.color, Color(1, 1, 1, 1));
}

TEST(MutableMesh, CopiesAMeshAndGivesItBack)
{
    Mesh mesh{.name = "map", .vertices = {{0, 0, 5}, {2, 3, -5}}, .colors = {{1, 0.5, 0}, {}}};
    mesh.uv[7] = {{1, 1}, {2, 4}};
    const MutableMesh copy(mesh);
    EXPECT_EQ(copy.name, "");
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(copy.colors32.at(0), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(copy.ComputeBounds(), (Rect{0, 0, 2, 3}));
    EXPECT_EQ(copy.ComputeUvBounds(7), (Rect{1, 1, 1, 3}));
    EXPECT_TRUE(copy.GetUvChannel(8).empty());
    EXPECT_EQ(copy.ToMesh().uv, mesh.uv);
}

TEST(MutableMesh, MergingKeepsTheChannelsOfTheFirst)
{
    std::vector meshes(3, MutableMesh(Mesh{.vertices = std::vector<Vector3>(3), .triangles = {0, 1, 2}}));
    meshes[0].uv2.assign(3, {1, 1});
    meshes[2].uv2.assign(3, {2, 2});
    // Only the first mesh decides which channels survive: its uv2 is kept and padded with zeros
    // for the second mesh, which has none, while these normals are dropped.
    meshes[1].normals.resize(3);

    const MutableMesh merged = MutableMesh::Merge(meshes).value();
    EXPECT_THAT(merged.triangles, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(merged.uv2, AreAt({{1, 1}, {1, 1}, {1, 1}, {}, {}, {}, {2, 2}, {2, 2}, {2, 2}}));
    EXPECT_FALSE(merged.hasNormals());
    EXPECT_FALSE(MutableMesh::Merge({}));
}

TEST(MutableMesh, OnlyFloatColoursOutrankTheGraphicsColour)
{
    MutableMesh mesh(Mesh{.vertices = {{1, 2, 3}}, .colors = {{0, 0, 1}}});
    mesh.uv1 = {{4, 5}};
    VertexHelper buffer;
    mesh.PopulateVertexHelper(buffer, {1, 0.5, 0});
    // The constructor also filled colors32 with blue, and that stays behind here, yet the second
    // call takes the colour passed in.
    mesh.colors.clear();
    mesh.PopulateVertexHelper(buffer, {1, 0.5, 0});

    EXPECT_EQ(buffer.vertices.at(0).color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(buffer.vertices.at(1).color, (Color32{255, 128, 0, 255}));
    EXPECT_THAT(buffer.vertices[0].uv, ElementsAre(Vector4{4, 5, 0, 0}, Vector4{}, Vector4{}, Vector4{}));
}

} // namespace
} // namespace ostrel
