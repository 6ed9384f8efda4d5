/*
 * Gathers what the active scenes show, draws it into an offscreen picture and copies that to the
 * window or a PNG. Each picture collects its layers, cameras and drawables anew, and lists the
 * overlay layers before drawing anything, because an overlay that covers the screen spares the
 * whole world pass. The world may go through a multisampled target first, which is copied into the
 * picture before the overlay is drawn. GL calls need the window's context current, so the entry
 * points that start GL work make it so first.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Painter.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Scenes.h"
#include "platform/Window.h"

namespace {

constexpr Color kLetterbox = Color::Hex(0x0b1c26);
constexpr int kSamples = 4;

// Multisampling doubles the time of a frame there.
bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

// Holds bare pointers into the scenes, so it must not be kept beyond the picture it was gathered
// for.
struct Visible {
    std::vector<ScreenLayer*> layers;
    std::vector<Camera*> cameras;
    std::vector<Drawable*> drawables;

    Visible() {
        for (Node* root : Scenes::Roots()) Gather(*root, false);
        // Stable, so layers of equal order, like cameras of equal depth below, keep the order in
        // which the walk met them.
        std::ranges::stable_sort(layers, {}, &ScreenLayer::SortingOrder);
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
    }

    // Takes two passes over a node's components, since a layer may come after a drawable on the
    // same node and must still claim it. Drawables and cameras on or below a layer are left out of
    // the world.
    void Gather(const Node& node, bool insideLayer) {
        if (!node.ActiveInHierarchy()) return;
        for (const auto& component : node.Components()) {
            auto* layer = dynamic_cast<ScreenLayer*>(component.get());
            if (!layer) continue;
            // Set before the layer's own state is checked: the contents of a disabled layer must
            // not turn up in the world.
            insideLayer = true;
            if (layer->IsActiveAndEnabled()) layers.push_back(layer);
        }
        for (const auto& component : node.Components()) {
            if (insideLayer || !component->IsActiveAndEnabled()) continue;
            if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawables.push_back(drawable);
            if (auto* camera = dynamic_cast<Camera*>(component.get())) cameras.push_back(camera);
        }
        for (int i = 0; i < node.ChildCount(); ++i) Gather(node.Child(i), insideLayer);
    }
};

}  // namespace

struct Renderer::Parts {
    explicit Parts(Window& window) : window(window) {}

    void ListLayers(const Visible& visible, bool backgrounds, DrawList& list) {
        list.Clear();
        const Vec2 size = Screen::Size();
        Mat4 toClip = glm::ortho(0.0f, size.x, 0.0f, size.y);
        // Flattens depth, so that an element's z cannot push it out of the clip volume.
        toClip[2].z = 0;
        for (ScreenLayer* layer : visible.layers) {
            if (layer->IsBackground() != backgrounds) continue;
            // A new painter for each layer keeps one layer's painter state from reaching the next.
            Painter painter(list, atlas, toClip, false);
            Faults::Guard("PaintLayer", [&] { layer->PaintLayer(painter); });
        }
    }

    void Draw(const DrawList& list) {
        device.Draw(list);
        stats.drawCalls += static_cast<int>(list.batches.size());
        stats.triangles += static_cast<int>(list.indices.size() / 3);
    }

    void DrawWorld(const Visible& visible) {
        // Listed ahead of the clear below, which needs to know whether the backgrounds cover the
        // screen.
        ListLayers(visible, true, background);
        views.resize(visible.cameras.size());
        bool meshes = false;
        for (size_t i = 0; i < views.size(); ++i) {
            ListWorld(*visible.cameras[i], visible.drawables, atlas, views[i]);
            meshes = meshes || !views[i].litVertices.empty();
        }
        // Sprites and text have soft edges of their own, so only meshes are worth the extra samples.
        const bool smooth = meshes && Quality::Level() == 0 && !software;
        if (smooth) multisampled.Bind(Screen::Size());
        // A background that covers the screen makes the clear needless. Otherwise the camera of
        // lowest depth gives the colour, or the letterbox colour stands in when there is no
        // camera.
        if (!background.coversScreen)
            GlDevice::ClearColour(visible.cameras.empty() ? kLetterbox : visible.cameras.front()->background);
        Draw(background);
        for (const DrawList& view : views) {
            // Each camera starts with fresh depth, so a later one draws over the earlier ones
            // however near their meshes were.
            if (!view.batches.empty()) GlDevice::ClearDepth();
            Draw(view);
        }
        if (smooth) multisampled.CopyTo(picture.Framebuffer(), {});
    }

    void DrawPicture() {
        window.MakeCurrent();
        stats = {};
        atlas.BeginFrame();
        const Visible visible;
        ListLayers(visible, false, overlay);
        picture.Bind(Screen::Size());
        if (!overlay.coversScreen) DrawWorld(visible);
        Draw(overlay);
    }

    // A driver compiles a shader for each state at its first use. They are met under the splash instead, one a frame.
    void WarmUp() {
        // The atlas grows on the second frame.
        constexpr size_t kBusyFrames = 2;
        // Frames 1 and 2 return here. Frame 3 gives a due of 3 - 2 - 1 = 0, the first state, and
        // frame 12 prepares the tenth and last; after that nothing is due.
        if (++framesShown <= kBusyFrames) return;
        using enum DrawState::Program;
        const unsigned page = atlas.White().texture, repeating = atlas.FindRepeating({}).texture;
        const DrawState states[] = {{Flat, page, true, true},      {Flat, page, false, true},
                                    {Plain, 0, true, true},        {Plain, 0, false, true},
                                    {Lit, page, true, true},       {Lit, page, false, true},
                                    {Lit, repeating, false, true}, {Dissolve, page, true, true},
                                    {Dissolve, page, false, true}, {Dissolve, repeating, false, true}};
        if (const size_t due = framesShown - kBusyFrames - 1; due < std::size(states)) device.Prepare(states[due]);
    }

    Window& window;
    // Asks GL while Parts is being built, so the context must be current by then; without one,
    // glGetString returns null.
    const bool software = IsSoftwareRasteriser();
    GlDevice device;
    TextureAtlas atlas;
    RenderTarget picture{0};
    RenderTarget multisampled{kSamples};
    DrawList background, overlay;
    std::vector<DrawList> views;
    // Reset by each DrawPicture, so the counts cover a single picture.
    FrameStats stats;
    size_t framesShown = 0;
};

Renderer::Renderer(Window& window) {
    window.MakeCurrent();
    parts_ = std::make_unique<Parts>(window);
}

Renderer::~Renderer() {
    // This body runs before parts_ is destroyed, so the GL objects in it are released with their
    // own context current.
    parts_->window.MakeCurrent();
}

FrameStats Renderer::DrawFrame() {
    parts_->DrawPicture();
    parts_->WarmUp();
    // The sizes differ only when the viewport is a column. The whole window is then cleared for
    // the bars at its sides, and the copy below fills the middle.
    if (Screen::Size() != Screen::WindowSize()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GlDevice::ClearColour(kLetterbox);
    }
    parts_->picture.CopyTo(0, Screen::Viewport().min);
    return parts_->stats;
}

FrameStats Renderer::SavePng(const std::filesystem::path& file) {
    // The atlas is cramped in its first frame, which would show in the count of draw calls.
    parts_->window.MakeCurrent();
    parts_->atlas.BeginFrame();
    parts_->DrawPicture();
    const glm::ivec2 size = Screen::Size(), window = Screen::WindowSize(), corner = Screen::Viewport().min;
    Bitmap bottomUp(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());

    // Starts as a full window of letterbox colour, so the bars are in the file too.
    Bitmap shot(window.x, window.y, Bitmap::Pixel(Vec4(kLetterbox.r, kLetterbox.g, kLetterbox.b, 1) * 255.0f));
    // GL reads rows from the bottom up and the bitmap counts from the top: with a height of 960,
    // row 0 comes from row 959. Only columns are shifted by the corner, as the viewport has the
    // window's full height. Alpha is forced to 255, so what blending left there cannot make the
    // file transparent.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            shot.At(corner.x + x, y) = Bitmap::Pixel(glm::u8vec3(bottomUp.At(x, size.y - 1 - y)), 255);
    shot.SavePng(file);
    return parts_->stats;
}

void Renderer::Finish() {
    glFinish();
}
