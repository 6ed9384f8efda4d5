// The OpenGL objects behind the renderer: off-screen targets, and the programs and buffers that run a DrawList.
#pragma once

#include <array>

#include "engine/math/Math.h"

class DrawList;
struct DrawState;

class RenderTarget {
public:
    explicit RenderTarget(int samples) : samples_(samples) {}
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() { Release(); }

    // Makes it the one drawn to and read from, at this size.
    void Bind(glm::ivec2 size);
    // To a framebuffer, which is then left bound.
    void CopyTo(unsigned framebuffer, glm::ivec2 corner) const;
    unsigned Framebuffer() const { return framebuffer_; }

private:
    void Release();

    int samples_;
    glm::ivec2 size_;
    unsigned framebuffer_ = 0;
    std::array<unsigned, 2> buffers_{};
};

class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    static void ClearColour(Color colour);
    static void ClearDepth();
    void Draw(const DrawList& list);
    // Has the driver get ready for this state, by drawing nothing with it.
    void Prepare(const DrawState& state);

private:
    unsigned ProgramFor(const DrawState& state);

    // In the order of DrawState::Program; each is loaded at its first use.
    std::array<unsigned, 4> programs_{};
    // For flat vertices, lit vertices and, among the buffers, indices.
    std::array<unsigned, 2> layouts_{};
    std::array<unsigned, 3> buffers_{};
};
