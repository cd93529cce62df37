/*
 * Hands generated shaders to command-line compilers and turns a failing exit status into an
 * exception that carries their output. Each check works in its own CScratchDirectory: inputs are
 * written there, commands run there, and results pass between steps as files such as stage.spv.
 */
#include "support/Tools.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/Patterns.h"

namespace test {

// mkdtemp replaces the X's in place, so path holds the real name from then on.
CScratchDirectory::CScratchDirectory() : path(std::filesystem::temp_directory_path() / "zira-test-XXXXXX") {
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot create " + path);
}

CScratchDirectory::~CScratchDirectory() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor, which
    // would end the program.
    std::filesystem::remove_all(path, ignored);
}

void CScratchDirectory::Write(const std::string& name, const std::string& text) const {
    std::ofstream(path + "/" + name, std::ios::binary) << text;
}

std::string CScratchDirectory::Run(const std::string& command) const {
    // The redirection binds to the last command of the line only, and each run overwrites the file
    // named output.
    const int status = std::system(("cd '" + path + "' && " + command + " >output 2>&1").c_str());
    const std::string output = ReadFile(path + "/output");
    if (status != 0)
        throw std::runtime_error(command + " failed:\n" + output);
    return output;
}

std::string PrepareGLSL(const std::string& text) {
    const std::string version = "#version 120\n";
    if (text.rfind(version, 0) != 0)
        return text;
    // After the extension lines, which must come before any code.
    std::string prepared = "#version 100\n" + text.substr(version.size());
    // Needs a #define in the text: without one, find gives npos and insert throws.
    return prepared.insert(prepared.find("#define"), "precision highp float;\n");
}

void ValidateGLSL(const SCustomShaderDescriptor& shader) {
    const CScratchDirectory directory;
    for (const auto& [pass, variant] : shader.renderPasses) {
        directory.Write("stage.vert", PrepareGLSL(pass.stages.at(STAGE_VERTEX)->text));
        directory.Write("stage.frag", PrepareGLSL(pass.stages.at(STAGE_FRAGMENT)->text));
        // Linking both stages with -l also checks that their interfaces match.
        directory.Run("'" GLSLANG_VALIDATOR "' -l stage.vert stage.frag");
    }
}

std::vector<std::string> GetCGBlocks(const std::string& shaderLab) {
    std::vector<std::string> blocks;
    for (size_t at = shaderLab.find("CGPROGRAM"); at != std::string::npos; at = shaderLab.find("CGPROGRAM", at + 1))
        blocks.push_back(Between(shaderLab.substr(at), "CGPROGRAM", "ENDCG"));
    return blocks;
}

std::string CrossCompileCG(const std::string& block, EShaderStage stage, const std::vector<std::string>& keywords) {
    const CScratchDirectory directory;
    // Copies the files directly in that directory but not its subdirectories.
    std::filesystem::copy(SOURCE_DIR "/tests/support/unity", directory.GetPath());
    std::string defines;
    for (const std::string& keyword : keywords)
        defines += "#define " + keyword + " 1\n";
    CompileHLSL(directory, defines + block, stage);

    std::string renames;
    // Only fragment stages get renames, such as out 0 target0 for i = 0.
    for (int i = 0; stage == STAGE_FRAGMENT && i < 4; ++i)
        renames += patterns::Fill(" --rename-interface-variable out @ target@", '@', std::to_string(i));
    return directory.Run("'" SPIRV_CROSS "' --version 430 --no-es stage.spv" + renames);
}

}  // namespace test
