// An engine's view of the library: compile once, then generate the GLSL and the uniform layout for a device.
#include <ZIRACompiler/ShaderEngine.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

using namespace gcommon;
using namespace shaderengine;

namespace {

class CDevice : public graphgl::CGraph {
public:
    // States the target openly: false selects GLSL 4.30, which is also the base's default.
    CDevice() { useWebGL10 = false; }
    // Replaces the 154 bones that the base device asks for.
    int32_t GetNumofMaxBone() const override { return 64; }
};

void PrintStage(const std::string& title, const SCustomShaderStage& stage) {
    std::cout << "// ---- " << title << " ----\n";
    // The list leaves out the built-in matrices, and rows count from 0 after them. Slot 2 with
    // swizzle ".y" prints as "row 2.y"; an empty swizzle prints just "row 2", the whole vec4.
    for (const ValuePtr& uniform : stage.uniforms)
        std::cout << "// uniform " << uniform->name << ": row " << uniform->slot << uniform->swizzle << '\n';
    for (const ValuePtr& sampler : stage.samplers)
        std::cout << "// sampler " << sampler->name << '\n';
    std::cout << stage.text;
}

int Fail(const std::string& log) {
    std::cerr << log;
    return EXIT_FAILURE;
}

}  // namespace

int main() {
    std::string log;
    LibraryMap libraries;
    for (const auto& [name, source] : ziralib::GetZIRACoreLibList()) {
        std::shared_ptr<SAstZIRALibDescriptor> library;
        if (!CompileLib(source, name, library, log))
            return Fail(log);
        // The key is the name that the compiled library carries, so this must follow a successful
        // CompileLib.
        libraries.emplace(library->name, library);
    }

    std::ifstream file(SHADER_DIR "/Lit.zira", std::ios::binary);
    const std::vector<uint8_t> source(std::istreambuf_iterator<char>(file), {});
    std::shared_ptr<SAstZIRADescriptor> shader;
    if (!Compile(source, "Lit.zira", shader, log))
        return Fail(log);

    // Declared before the generator, which keeps a pointer to it, so that it is destroyed after
    // it.
    CDevice device;
    CGLSLGenerator generator(&device);
    const VertexFormatList mesh = {VERTEX_FORMAT_POSITION, VERTEX_FORMAT_NORMAL, VERTEX_FORMAT_UV};
    if (!generator.Build(shader, mesh, libraries, {{"USE_IBL", true}})) {
        // Build takes no log, so the reasons for a failure are gathered from the compile status.
        for (const std::string& message : generator.GetCompileStatus()->errors)
            log += message;
        return Fail(log);
    }
    for (const auto& [pass, variant] : generator.GetShaderDescriptor()->renderPasses) {
        // Stages are keyed by their enum value, so vertex (0) prints before fragment (1).
        for (const auto& [stage, result] : pass.stages)
            PrintStage(generator.GetCommonCompileParam()->GetShaderTypeTextFromType(stage), *result);
    }
    return EXIT_SUCCESS;
}
