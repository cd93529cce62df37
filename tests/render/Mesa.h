#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "support/Compiling.h"

// A stand-in for the engine's device, on Mesa's software OpenGL. Whatever goes wrong throws.
namespace test {

using Floats = std::vector<float>;

struct STexture {
    int width;
    int height;
    Floats texels;  ///< RGBA, row by row.
};

/// What the engine would supply, by the names of the records. A uniform that is left out gets its initial value.
struct SEngineValues {
    std::map<std::string, Floats> uniforms = {};
    std::map<std::string, STexture> textures = {};
    Floats matrices = {};  ///< The built-in ones from the first on, by columns.
    Floats bones = {};
};

/// Where the binding contract puts a uniform in its stage's std140 block.
int GetPromisedOffset(EShaderStage stage, const SCustomShaderValue& uniform);

class CProgram {
public:
    CProgram(const std::string& vertexText, const std::string& fragmentText);
    explicit CProgram(const SCustomShaderRenderPass& pass);

    /// Fills the uniforms from nothing but the pass's records and the binding contract.
    void Bind(const SCustomShaderRenderPass& pass, const SEngineValues& values) const;
    /// Draws one point on one pixel, and gives the four floats of each of the named outputs.
    Floats Draw(const std::vector<std::string>& outputs) const;

    int GetUniformOffset(const std::string& name) const;
    int GetBlockSize(const std::string& name) const;

private:
    void SetStorage(int block, const std::string& vec4Array, const Floats& matrices, Floats rows) const;

    unsigned program;
};

}  // namespace test
