/*
 * Renders small worlds into an offscreen window and checks pixels, draw calls, camera rays and
 * particle lifetimes. Layer lets a test paint with a lambda, in front of the world or behind it.
 * Pictures go through SavePng and are read back as a Bitmap, where At looks up a colour by screen
 * point. The particle tests need no renderer and only let time pass.
 */
#include "engine/render/Renderer.h"

#include <unistd.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "platform/Window.h"
#include "support/WorldTest.h"

namespace {

constexpr Color kRed = Color::Hex(0xff0000), kGreen = Color::Hex(0x00ff00), kBlue = Color::Hex(0x0000ff);

struct Layer : ScreenLayer {
    Layer(bool background, std::function<void(Painter&)> paint) : background(background), paint(std::move(paint)) {}
    int SortingOrder() const override { return 0; }
    bool IsBackground() const override { return background; }
    void PaintLayer(Painter& painter) override { paint(painter); }

    bool background;
    std::function<void(Painter&)> paint;
};

// Reads the pixel under a screen point. The window may be wider than the screen, so the point is
// converted first; fractions are cut off and alpha is dropped.
Color At(const Bitmap& shot, Vec2 screenPoint) {
    const Vec2 point = Screen::ToWindow(screenPoint);
    const Bitmap::Pixel pixel = shot.At(static_cast<int>(point.x), static_cast<int>(point.y));
    return Color::Hex(pixel.r << 16 | pixel.g << 8 | pixel.b);
}

}  // namespace

using Rendering = WorldTest;

TEST_F(Rendering, TheWorldLiesBetweenTheLayersAndAnOpaqueOneHidesIt) {
    Screen::SetWindowSize(300, 160);
    root.AddChild("Over").Add<Layer>(false, [](Painter& painter) {
        painter.DrawSprite("icons/coin", {{0, 120}, {30, 150}});
        painter.DrawText(TextLayout("Hi", {.size = 20}, {}), {60, 140}, {.outline = 2});
        // From here on only x 45 to 90 is painted, so the green bar leaves the red box visible at
        // x 35.
        painter.ClipTo({{45, 0}, {90, 100}});
        painter.DrawRect({{0, 70}, {90, 90}}, kGreen);
    });
    root.AddChild("Under").Add<Layer>(true, [](Painter& painter) { painter.DrawRect({{}, Screen::Size()}, kBlue); });
    root.AddChild("Camera").Add<Camera>().GetNode().SetPosition({0, 0, -4});
    root.AddChild("Box").Add<MeshRenderer>(MeshShapes::Box(Vec3(1)), Material{.colour = kRed, .unlit = true});
    Frames(1);

    Window window({.offscreen = true});
    Renderer renderer(window);
    // The process id keeps test runs side by side from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("timberfall-shot-{}.png", getpid());
    // Blue background, box, sprite with text, and clipped bar make four.
    EXPECT_EQ(renderer.SavePng(file).drawCalls, 4) << "the sprite and the text share one";
    const Bitmap shot = Bitmap::LoadPng(file);
    std::filesystem::remove(file);
    EXPECT_EQ(At(shot, {5, 5}), kBlue);
    EXPECT_EQ(At(shot, {35, 80}), kRed);
    EXPECT_EQ(At(shot, {55, 80}), kGreen);
    EXPECT_NE(At(shot, {-5, 80}), kBlue) << "a wide window is letterboxed";

    // Covers the whole screen in front of everything, so what lies beneath need not be drawn and
    // one call remains.
    root.AddChild("Cover").Add<Layer>(false, [](Painter& painter) { painter.DrawRect({{}, Screen::Size()}, kRed); });
    EXPECT_EQ(renderer.DrawFrame().drawCalls, 1);
    EXPECT_THROW(renderer.SavePng("/nonexistent/shot.png"), std::runtime_error);
}

TEST_F(Rendering, APictureLooksTheSameAfterOthersHaveOverflowedTheAtlas) {
    Screen::SetWindowSize(256, 400);
    int others = 0;
    // The count is captured by reference, so the same layer paints more or fewer pictures from one
    // frame to the next.
    root.AddChild("Layer").Add<Layer>(false, [&](Painter& painter) {
        for (int id = 0; id < others; ++id)
            for (float size : {128, 256}) painter.DrawSprite(fmt::format("skins/screw_{}", id), {{}, Vec2(size)});
        painter.DrawSprite("icons/coin", {{0, 300}, {60, 360}});
        painter.DrawText(TextLayout("Hi", {.size = 20}, {}), {100, 340}, {.outline = 2});
    });
    Frames(1);
    Window window({.offscreen = true});
    Renderer renderer(window);
    const auto shoot = [&] {
        const auto file = std::filesystem::temp_directory_path() / fmt::format("timberfall-atlas-{}.png", getpid());
        renderer.SavePng(file);
        const Bitmap shot = Bitmap::LoadPng(file);
        std::filesystem::remove(file);
        return shot.pixels;
    };

    const auto before = shoot();
    // Forty names in two sizes make 80 more pictures in one frame.
    others = 40;
    renderer.DrawFrame();
    others = 0;
    EXPECT_TRUE(shoot() == before);
}

TEST_F(Rendering, ARayThroughAPointsPixelMeetsThatPoint) {
    auto& camera = root.AddChild("Camera").Add<Camera>();
    camera.GetNode().SetPosition({1, 6, -8});
    camera.GetNode().LookAt({});
    const Vec3 point(1.5f, 0.5f, 2);
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        // Clip coordinates divided by w run from -1 to 1; adding 1 and halving gives a share of
        // the screen, so 0 lands in the middle.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), Vec2(pixel)), 0.01f);
        const Ray ray = camera.ScreenPointToRay(pixel);
        // Measured from the ray's own origin, the point must lie at exactly that distance along
        // it.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(Rendering, ABurstRemovesItsNodeWhenTheLastParticleDies) {
    Ref<Node> node = root.AddChild("Burst");
    node->Add<ParticleSystem>(ParticleSettings{.burst = 5, .life = {0.2f, 0.5f}, .destroyNodeWhenDone = true});
    // All five live at least 0.2 seconds. By 0.65 even the longest life of 0.5 is over, and the
    // Ref turns false with its node.
    RunFor(0.15f);
    EXPECT_EQ(node->Get<ParticleSystem>()->ParticleCount(), 5);
    RunFor(0.5f);
    EXPECT_FALSE(node);
}

TEST_F(Rendering, AnEffectPlayedFromLaterOnHasLostWhatWouldHaveDiedByThen) {
    const auto add = [&](float life) -> ParticleSystem& {
        return root.AddChild("Burst").Add<ParticleSystem>(
            ParticleSettings{.burst = 4, .life = {life}, .playOnEnable = false});
    };
    ParticleSystem &shortLived = add(0.3f), &longLived = add(0.5f);
    // At 0.4 the lives of 0.3 are over and those of 0.5 have 0.1 left, less than the 0.15 run
    // below.
    for (ParticleSystem* effect : {&shortLived, &longLived}) effect->PlayFrom(0.4f);
    EXPECT_EQ(shortLived.ParticleCount(), 0);
    EXPECT_EQ(longLived.ParticleCount(), 4);
    RunFor(0.15f);
    EXPECT_EQ(longLived.ParticleCount(), 0);
}
