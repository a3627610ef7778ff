/*
 * Draws flat squares, labels and shadows through a camera at the origin that looks along +z, and
 * reads back the pixel where a world point is shown. The camera itself turns the world point into
 * a pixel, so these tests also tie its projection to what the renderer draws. Each probe captures
 * a new frame, and the renderer's counts are those of that frame.
 */
#include "Pictures.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"

namespace mg {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// One unit across, white, with its front to -z.
const Mesh* Square() {
    // Kept for the whole run and built once: the renderers get its address, and sharing one mesh
    // is what lets copies go into one call.
    static const Mesh square = [] {
        std::vector<Vertex> vertices;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            vertices.push_back({Vec3(corner / 2.f, 0), {0, 0, -1}});
        }
        return Mesh(vertices, {0, 1, 2, 0, 2, 3});
    }();
    return &square;
}

class WorldDrawing : public testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize({270, 480});
        m_Camera.m_BackgroundColor = kBlack;
    }

    static MeshRenderer& AddSquare(Vec3 position, Color tint) {
        auto& square = Scene::Root().Spawn<MeshRenderer>("Square", Square(), Material{tint, true});
        square.GetNode().SetPosition(position);
        return square;
    }
    std::uint32_t At(Vec3 world) const { return PixelAt(Renderer::Capture(), m_Camera.WorldToScreenPoint(world)); }

    // Spawned while the fixture is constructed, so it is there before SetUp sets its background.
    Camera& m_Camera = Scene::Root().Spawn<Camera>("Camera");
};

TEST_F(WorldDrawing, AMeshShowsItsFrontWhereTheCameraSaysItIs) {
    const Vec3 place(1, 2, 10);
    Node& square = AddSquare(place, kRed).GetNode();
    EXPECT_THAT(At(place), IsAbout(0xFF0000));
    square.SetLocalScale({-1, 1, 1});
    // A negative scale reverses the winding of the triangles, which must not turn the front into a
    // back.
    EXPECT_THAT(At(place), IsAbout(0xFF0000));
    square.SetRotation(Euler(0, 180, 0));
    // Half a turn shows the back to the camera, and backs are not drawn.
    EXPECT_THAT(At(place), IsAbout(0x000000));
}

TEST_F(WorldDrawing, CopiesAreOneCallAndThoseOutOfViewAreLeftOut) {
    for (int i = 0; i < 500; ++i) AddSquare({0, 0, 10 + i / 10.f}, i % 2 ? kRed : kGreen);
    for (const Vec3 unseen : {Vec3(0, 0, -5), Vec3(9, 0, 10), Vec3(0, -9, 10)}) AddSquare(unseen, kRed);
    // The square at i = 0 is green and the nearest. The probe also captures the frame whose counts
    // follow: 500 squares of 2 triangles, both tints in one call, and none of the three unseen
    // ones.
    EXPECT_THAT(At({0, 0, 10}), IsAbout(0x00FF00));
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
    EXPECT_EQ(Renderer::Stats().triangles, 1000);
}

TEST_F(WorldDrawing, ASeeThroughTintBlendsWithWhatIsBehind) {
    // Added before the green one behind it, so blending can't rely on the order in which things
    // were spawned.
    AddSquare({0, 0, 5}, kRed.WithAlpha(0.5f));
    AddSquare({0, 0, 10}, kGreen);
    EXPECT_THAT(At({0, 0, 10}), IsAbout(0x808000));
}

TEST_F(WorldDrawing, ASecondCameraDrawsItsLayerOverNearerThings) {
    constexpr int kPreviewLayer = 12;
    AddSquare({0, 0, 5}, kRed);
    AddSquare({0, 0, 10}, kGreen).GetNode().SetLayer(kPreviewLayer);
    EXPECT_THAT(At({0, 0, 10}), IsAbout(0xFF0000));

    auto& top = Scene::Root().Spawn<Camera>("Top");
    top.m_Depth = 1;
    top.m_CullingMask = LayerBit(kPreviewLayer);
    EXPECT_THAT(At({0, 0, 10}), IsAbout(0x00FF00));
    // Seen from the origin the red square reaches 0.5 / 5 = 0.1 aside and the green one 0.5 / 10 =
    // 0.05. This place is at 0.08, where the second camera draws nothing and must leave the first
    // one's picture.
    EXPECT_THAT(At({0.4f, 0, 5}), IsAbout(0xFF0000));
}

TEST_F(WorldDrawing, ALabelFacesTheCameraOverTheWorldAndABoardCanBeHidden) {
    AddSquare({0, 0, 5}, kRed);
    auto& canvas = Scene::Root().Spawn<Canvas>("Label", 0, Canvas::Space::World);
    canvas.GetNode().SetPosition({0, 0, 10});
    // Edge-on to the camera, and behind the red square: the label is seen only because it turns to
    // the camera and is drawn over the world.
    canvas.GetNode().SetRotation(Euler(0, 90, 0));
    canvas.GetNode().SetLocalScale(0.01f);
    auto& image = canvas.GetNode().Spawn<UIImage>("Image");
    image.m_Shape = UIShape();
    image.GetRect().SetSize({300, 100});
    EXPECT_THAT(At({0, 0, 10}), IsAbout(0xFFFFFF));

    canvas.m_FacesCamera = false;
    canvas.GetNode().SetRotation(kNoRotation);
    EXPECT_THAT(At({0, 0, 10}), IsAbout(0xFF0000));
    // The board is 300 * 0.01 = 3 wide, so at a distance of 10 it shows up to 0.15 aside, past the
    // red square's 0.1.
    EXPECT_THAT(At({1.3f, 0, 10}), IsAbout(0xFFFFFF));
}

TEST_F(WorldDrawing, AShadowDarkensTheGroundUnderItsNode) {
    m_Camera.m_BackgroundColor = kWhite;
    Scene::Root().Spawn<BlobShadow>("Shadow", Vec2(1, 3)).GetNode().SetPosition({0, -2, 10});
    EXPECT_THAT(At({0, -2, 11}), IsAbout(0xBDBBC4));
    // The shadow is long in z and narrow in x: one unit along z is still dark, one unit along x is
    // not.
    EXPECT_THAT(At({1, -2, 10}), IsAbout(0xFFFFFF));
}

}  // namespace
}  // namespace mg
