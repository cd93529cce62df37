#include "ZIRACompiler/GLSLMapper.h"

#include "generator/Intrinsics.h"
#include "glsl/PlatformLibrary.h"
#include "util/Lookup.h"

namespace shaderengine {

CGLSLMapper::CGLSLMapper(graphgl::CGraph* graph) {
    InitBuiltInVariables(graph);
    InitBuiltInFunctions(graph);
}

CGLSLMapper::~CGLSLMapper() = default;

// None: the printer renames the built-in uniforms itself.
void CGLSLMapper::InitBuiltInVariables(graphgl::CGraph* /*graph*/) {
    variables.clear();
}

void CGLSLMapper::InitBuiltInFunctions(graphgl::CGraph* graph) {
    for (const SIntrinsic& intrinsic : kIntrinsics)
        functions.emplace(intrinsic.name, intrinsic.name);
    for (const char* name : {"bvec2", "bvec3", "bvec4"})
        functions.emplace(name, name);

    if (!graph)  // The generator's Build reports this.
        return;

    // These bypass the colour handling of the platform library.
    const ziralib::SCubeLookups cube = ziralib::GetCubeLookups(*graph);
    functions["orvTextureRaw"] = "texture";
    functions["orvTextureCubeRaw"] = cube.plain;
    functions["orvTextureCubeLODRaw"] = cube.withLod;
}

void CGLSLMapper::AssignUserFunction(const std::string& name) {
    userFunctions.insert(name);
}

bool CGLSLMapper::CheckFunction(const std::string& name, std::string& glslName) const {
    if (util::TryGet(functions, name, glslName))
        return true;
    if (userFunctions.count(name) == 0)
        return false;
    glslName = name;
    return true;
}

std::string CGLSLMapper::CheckVariable(std::string name) const {
    util::TryGet(variables, name, name);
    return name;
}

}  // namespace shaderengine
