/*
 * Runs a DrawList through OpenGL ES. Draw uploads the list's vertices and indices into three
 * shared buffers, then sets the program, uniforms and fixed state for each batch before one
 * indexed call. ProgramFor compiles lit programs on first use, and Prepare sends a tiny list
 * through Draw to bring that forward. RenderTarget wraps a multisampled framebuffer: Bind it,
 * draw, then CopyTo resolves it elsewhere. All of it, destructors included, needs a current
 * context.
 */
#include "engine/render/GlDevice.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "platform/Files.h"

namespace {

// Indexes buffers_; the first two values also index layouts_, which has no entry for indices.
enum Slot { kFlat, kLit, kIndices };

void AttachShader(GLuint program, GLenum kind, const std::string& name, const char* defines) {
    // GLSL wants the version line first, so the defines go after it and the asset must not carry a
    // version line of its own.
    const std::string source = fmt::format("#version 300 es\n{}{}", defines, Files::ReadAsset("shaders/" + name));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[512] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("The shader {} was refused: {}", name, log));
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when its program does.
    glDeleteShader(shader);
}

GLuint LoadProgram(const std::string& name, const char* defines = "") {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, name + ".vert", defines);
    AttachShader(program, GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("The {} shaders do not link", name));
    return program;
}

// The vertex is a plain run of floats, with this many in each attribute.
void DescribeVertex(GLsizei stride, std::initializer_list<int> widths) {
    // Locations count up from 0, so the shader's inputs must be numbered in the order of the
    // widths.
    GLuint location = 0;
    size_t offset = 0;
    for (int width : widths) {
        glEnableVertexAttribArray(location);
        // Records the buffer now bound to GL_ARRAY_BUFFER. Widths 4, 2, 4, 3 give byte offsets 0,
        // 16, 24 and 40.
        glVertexAttribPointer(location++, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += width * sizeof(float);
    }
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

// OpenGL ignores the name 0, so this also works before the first Bind. The names are not reset:
// Bind has to make new ones straight after.
void RenderTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, buffers_.data());
}

void RenderTarget::Bind(glm::ivec2 size) {
    // An unchanged size keeps the storage and whatever was drawn in it.
    if (size != size_) {
        Release();
        size_ = size;
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(2, buffers_.data());
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            // A framebuffer is complete only if its attachments agree on the sample count, so both
            // take samples_.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(buffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(buffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport belongs to the context and not to the framebuffer, so it is set on every Bind.
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(unsigned framebuffer, glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The blit resolves the samples to one colour per pixel; depth is not copied.
    glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, corner.x + size_.x, corner.y + size_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Fills entry 0 only. The others stay 0, which ProgramFor takes as not loaded yet.
GlDevice::GlDevice() : programs_{LoadProgram("flat")} {
    glGenVertexArrays(2, layouts_.data());
    glGenBuffers(3, buffers_.data());
    const auto open = [&](Slot slot) {
        // The vertex array comes first, because it is what remembers the index buffer bound after
        // it.
        glBindVertexArray(layouts_[slot]);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[slot]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices]);
    };
    open(kFlat);
    DescribeVertex(sizeof(FlatVertex), {4, 2, 4, 3});
    open(kLit);
    DescribeVertex(sizeof(LitVertex), {3, 3, 2, 4, 3, 3});
    // Expects colours already multiplied by their alpha: half-transparent white is 0.5 in all four
    // channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // Mesh winds its triangles clockwise, the opposite of OpenGL's default front.
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    for (GLuint program : programs_) glDeleteProgram(program);
    glDeleteVertexArrays(2, layouts_.data());
    glDeleteBuffers(3, buffers_.data());
}

void GlDevice::ClearColour(Color colour) {
    glClearColor(colour.r, colour.g, colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::ClearDepth() {
    // glClear obeys the depth mask, and Draw leaves the mask off after a flat or blended batch.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

unsigned GlDevice::ProgramFor(const DrawState& state) {
    // Indexed by DrawState::Program, so the order must match. Entry 0 is never used, as the
    // constructor has loaded the flat program.
    constexpr const char* kDefines[] = {"", "", "#define PLAIN\n", "#define DISSOLVE\n"};
    const auto index = static_cast<size_t>(state.program);
    // If loading throws, the entry stays 0 and the next use tries again.
    if (!programs_[index]) programs_[index] = LoadProgram("lit", kDefines[index]);
    return programs_[index];
}

void GlDevice::Prepare(const DrawState& state) {
    // A triangle without area.
    DrawList list;
    list.flatVertices = {{.position = {0, 0, 0, 1}}};
    // The state may select either layout, so each gets a vertex for index 0 to refer to.
    list.litVertices.resize(1);
    list.indices = {0, 0, 0};
    list.batches = {{state, 0, list.indices.size()}};
    Draw(list);
}

void GlDevice::Draw(const DrawList& list) {
    if (list.batches.empty()) return;
    Fill(GL_ARRAY_BUFFER, buffers_[kFlat], list.flatVertices);
    Fill(GL_ARRAY_BUFFER, buffers_[kLit], list.litVertices);
    // The binding lands in whichever vertex array is current; both layouts already use this same
    // index buffer, so neither is disturbed.
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndices], list.indices);

    for (const auto& [state, firstIndex, indexCount] : list.batches) {
        const bool lit = state.program != DrawState::Program::Flat;
        const GLuint program = ProgramFor(state);
        glUseProgram(program);
        if (lit) {
            // Uniforms go to the program in use, hence after glUseProgram. A name that a variant
            // lacks gives location -1, which OpenGL ignores, so all lit variants share these
            // calls.
            glUniformMatrix4fv(glGetUniformLocation(program, "view"), 1, GL_FALSE, &list.view[0].x);
            glUniformMatrix4fv(glGetUniformLocation(program, "projection"), 1, GL_FALSE, &list.projection[0].x);
            glUniform4fv(glGetUniformLocation(program, "dissolve"), 1, &state.dissolve.x);
        }
        glBindVertexArray(layouts_[lit ? kLit : kFlat]);
        glBindTexture(GL_TEXTURE_2D, state.texture);
        Switch(GL_BLEND, state.blend);
        Switch(GL_CULL_FACE, lit);
        Switch(GL_DEPTH_TEST, state.depthTest);
        // Only opaque lit batches write depth; a blended one would otherwise hide things drawn
        // later behind it.
        glDepthMask(lit && !state.blend);
        Switch(GL_SCISSOR_TEST, state.scissor.has_value());
        // The box holds two corners, while OpenGL wants a corner and a size: (10, 20, 110, 70)
        // becomes 100 by 50 at (10, 20).
        if (const auto& box = state.scissor) glScissor(box->x, box->y, box->z - box->x, box->w - box->y);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    }
    // The scissor also cuts clears and blits, so it must not outlast the list.
    glDisable(GL_SCISSOR_TEST);
}
