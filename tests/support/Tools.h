#pragma once

#include <string>
#include <vector>

#include "support/Compiling.h"

// Real compilers, as judges of what the library writes.
namespace test {

/// A directory that lasts as long as the object.
class CScratchDirectory {
public:
    CScratchDirectory();
    CScratchDirectory(const CScratchDirectory&) = delete;
    CScratchDirectory& operator=(const CScratchDirectory&) = delete;
    ~CScratchDirectory();

    const std::string& GetPath() const { return path; }
    void Write(const std::string& name, const std::string& text) const;
    /// Runs a shell command in the directory and gives what it printed. Throws that when the command fails.
    std::string Run(const std::string& command) const;

private:
    std::string path;
};

/// A stage text as a driver takes it: WebGL 1.0 is GLSL ES 1.00, with a default precision.
std::string PrepareGLSL(const std::string& text);
/// Throws unless glslang accepts every stage.
void ValidateGLSL(const SCustomShaderDescriptor& shader);

/// What stands between CGPROGRAM and ENDCG, for each pass.
std::vector<std::string> GetCGBlocks(const std::string& shaderLab);
/// Compiles `vert` or `frag` into stage.spv, or throws. The build links either glslang or FXC as this judge.
void CompileHLSL(const CScratchDirectory& directory, const std::string& block, EShaderStage stage);
/// Does so against the stand-ins for Unity's files, and gives the SPIR-V as GLSL 4.30. The colour targets are named
/// target0 to target3.
std::string CrossCompileCG(const std::string& block, EShaderStage stage, const std::vector<std::string>& keywords = {});

}  // namespace test
