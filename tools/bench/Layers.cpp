/*
 * Draws a fixed load for the GPU: one half-transparent picture over the whole window, blended
 * several times. The constructor builds the program and texture and needs a current GL context.
 * Draw binds its own objects again each time, since other drawing shares the context.
 */
#include "bench/Layers.h"

#include <GLES3/gl3.h>

#include <vector>

namespace {

constexpr int kLayers = 4;

// The corners come from the vertex number, so no vertex buffer is needed: 0 to 3 give uv (0,0),
// (1,0), (0,1) and (1,1), which become clip-space corners from -1 to 1.
constexpr char kVertexShader[] = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr char kFragmentShader[] = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

Layers::Layers(int width, int height) : width_(width), height_(height), program_(glCreateProgram()) {
    Attach(program_, GL_VERTEX_SHADER, kVertexShader);
    Attach(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program_);
    glGenVertexArrays(1, &layout_);

    const std::vector<uint32_t> halfClear(static_cast<size_t>(width) * height, 0x80402010);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, halfClear.data());
    // The default filter expects mipmaps; without this line the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

void Layers::Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glUseProgram(program_);
    glBindVertexArray(layout_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (int layer = 0; layer < kLayers; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
}
