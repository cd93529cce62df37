/*
 * Compiles shader pairs with Mesa's off-screen OpenGL driver, draws a single point into one-pixel
 * float targets and reads the results back. The first CProgram creates the context, and later ones
 * on the same thread reuse it. A program becomes current when it is built, and Bind and Draw act
 * on the current program, so both must be called before another program is built. Failures to
 * compile, link or draw are thrown as exceptions that carry the driver's log or a short message.
 */
#include "render/Mesa.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/osmesa.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "support/Tools.h"

// The context lasts as long as the process, and the driver keeps caches of its own.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    // The sanitizer's runtime looks this function up by name, hence the C linkage and the default
    // visibility.
    return "detect_leaks=0";
}

namespace test {

namespace {

constexpr size_t kMatrixCount = 7;

void Require(bool condition, const std::string& message) {
    if (!condition)
        throw std::runtime_error(message);
}

void OpenContext() {
    if (OSMesaGetCurrentContext())
        return;
    // Set before the context is created, so that the driver does not take shaders from its cache
    // on disk.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    const int attributes[] = {
        OSMESA_PROFILE, OSMESA_CORE_PROFILE, OSMESA_CONTEXT_MAJOR_VERSION, 4, OSMESA_CONTEXT_MINOR_VERSION, 3, 0};
    // The context keeps a pointer to this buffer, so it must be static. The drawing itself goes to
    // the framebuffer object bound below.
    static unsigned char pixel[4];
    const OSMesaContext context = OSMesaCreateContextAttribs(attributes, nullptr);
    Require(context && OSMesaMakeCurrent(context, pixel, GL_UNSIGNED_BYTE, 1, 1), "No OpenGL 4.3 context");
    GLuint name = 0;
    // A core profile refuses to draw without a bound vertex array object, even if no attribute is
    // read from it.
    glGenVertexArrays(1, &name);
    glBindVertexArray(name);
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
}

void AttachShader(GLuint program, GLenum kind, const std::string& text) {
    const GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[4096] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Require(compiled, log + text);
    glAttachShader(program, shader);
}

void BindTexture(int unit, const STexture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, texture.width, texture.height, 0, GL_RGBA, GL_FLOAT,
                 texture.texels.data());
    // The default filter reads mipmaps, and with only level 0 the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Counted in floats from the first row.
size_t GetPlace(const SCustomShaderValue& uniform) {
    // The character at index 1 of the swizzle names the first component. Slot 3 with a z there
    // gives 4 * 3 + 2 = 14.
    return 4 * uniform.slot + (uniform.swizzle.empty() ? 0 : std::string("xyzw").find(uniform.swizzle.at(1)));
}

Floats GetRows(const SCustomShaderStage& stage, const SEngineValues& values) {
    Floats rows(4 * 64);
    for (const ValuePtr& uniform : stage.uniforms) {
        const auto given = values.uniforms.find(uniform->name);
        // A value given by name replaces the uniform's own data and must hold at least byteSize
        // bytes. Rows that no uniform covers stay zero.
        const void* data =
            given == values.uniforms.end() ? static_cast<const void*>(uniform->data.data()) : given->second.data();
        std::memcpy(&rows.at(GetPlace(*uniform)), data, uniform->byteSize);
    }
    return rows;
}

}  // namespace

int GetPromisedOffset(EShaderStage stage, const SCustomShaderValue& uniform) {
    // In the vertex stage seven matrices of 64 bytes come first, so place 14 is at byte 448 + 56 =
    // 504. SetStorage lays out its buffer in the same way.
    return static_cast<int>((stage == STAGE_VERTEX ? 64 * kMatrixCount : 0) + 4 * GetPlace(uniform));
}

CProgram::CProgram(const std::string& vertexText, const std::string& fragmentText) {
    OpenContext();
    program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexText);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentText);
    glLinkProgram(program);
    GLint linked = 0;
    char log[4096] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Require(linked, log);
    glUseProgram(program);
}

CProgram::CProgram(const SCustomShaderRenderPass& pass)
    : CProgram(PrepareGLSL(pass.stages.at(STAGE_VERTEX)->text), PrepareGLSL(pass.stages.at(STAGE_FRAGMENT)->text)) {}

void CProgram::Bind(const SCustomShaderRenderPass& pass, const SEngineValues& values) const {
    Floats matrices = values.matrices;
    // Missing values become zeros, so callers may give just the first matrices or no bones at all.
    matrices.resize(16 * kMatrixCount);
    Floats bones = values.bones;
    bones.resize(154 * 3 * 4);
    SetStorage(0, "g_ORV_Vec4Array_vertex", matrices, GetRows(*pass.stages.at(STAGE_VERTEX), values));
    SetStorage(1, "g_ORV_Matrix4x3Array_vertex", {}, bones);
    SetStorage(2, "g_ORV_Vec4Array_fragment", {}, GetRows(*pass.stages.at(STAGE_FRAGMENT), values));

    int unit = 0;
    for (const auto& [name, texture] : values.textures) {
        BindTexture(unit, texture);
        // A sampler the program does not use has location -1, which glUniform1i ignores.
        glUniform1i(glGetUniformLocation(program, name.c_str()), unit++);
    }
}

// A uniform block, or under WebGL 1.0 the arrays that stand for it.
void CProgram::SetStorage(int block, const std::string& vec4Array, const Floats& matrices, Floats rows) const {
    const GLuint index = glGetUniformBlockIndex(program, ("ConstantBuffer" + std::to_string(block)).c_str());
    if (index == GL_INVALID_INDEX) {
        // Only block 0 comes with matrices, so the calls for the other blocks leave the matrix
        // array alone.
        if (!matrices.empty())
            glUniformMatrix4fv(glGetUniformLocation(program, "g_ORV_Mat4Array_vertex"), kMatrixCount, GL_FALSE,
                               matrices.data());
        glUniform4fv(glGetUniformLocation(program, vec4Array.c_str()), static_cast<GLsizei>(rows.size() / 4),
                     rows.data());
        return;
    }
    rows.insert(rows.begin(), matrices.begin(), matrices.end());
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which glBufferData fills
    // next.
    glBindBufferBase(GL_UNIFORM_BUFFER, block, buffer);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(rows.size() * sizeof(float)), rows.data(), GL_STATIC_DRAW);
    glUniformBlockBinding(program, index, block);
}

Floats CProgram::Draw(const std::vector<std::string>& outputs) const {
    std::vector<GLenum> targets(outputs.size(), GL_NONE);
    for (size_t i = 0; i < outputs.size(); ++i) {
        const GLint location = outputs[i] == "gl_FragColor" ? 0 : glGetFragDataLocation(program, outputs[i].c_str());
        Require(location >= 0, "No output " + outputs[i]);
        GLuint buffer = 0;
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA32F, 1, 1);
        // Output i is drawn to attachment i whatever its location, so the pixels follow the order
        // of outputs. With locations 1 and 0, targets becomes {attachment 1, attachment 0}. A
        // location beyond the number of outputs throws.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, targets.at(location) = GL_COLOR_ATTACHMENT0 + i, GL_RENDERBUFFER,
                                  buffer);
    }
    glDrawBuffers(static_cast<GLsizei>(targets.size()), targets.data());
    // A colour that no test is expected to draw. If it is still in the first component afterwards,
    // the point did not reach the pixel.
    constexpr float kUndrawn = -12345;
    glClearColor(kUndrawn, kUndrawn, kUndrawn, kUndrawn);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, 1, 1);
    glDrawArrays(GL_POINTS, 0, 1);

    Floats pixels(4 * outputs.size());
    for (size_t i = 0; i < outputs.size(); ++i) {
        glReadBuffer(GL_COLOR_ATTACHMENT0 + i);
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_FLOAT, &pixels[4 * i]);
    }
    Require(glGetError() == GL_NO_ERROR && pixels[0] != kUndrawn, "Drawing failed");
    return pixels;
}

int CProgram::GetUniformOffset(const std::string& name) const {
    const GLuint index = glGetProgramResourceIndex(program, GL_UNIFORM, name.c_str());
    Require(index != GL_INVALID_INDEX, "No uniform " + name);
    // Stays -1 for a uniform that is not in a block.
    GLint offset = -1;
    glGetActiveUniformsiv(program, 1, &index, GL_UNIFORM_OFFSET, &offset);
    return offset;
}

int CProgram::GetBlockSize(const std::string& name) const {
    GLint size = -1;
    glGetActiveUniformBlockiv(program, glGetUniformBlockIndex(program, name.c_str()), GL_UNIFORM_BLOCK_DATA_SIZE,
                              &size);
    return size;
}

}  // namespace test
