/*
 * Translates function names into their CG spelling: the constructor fills the table of intrinsics,
 * AssignUserFunction adds the program's own functions, and the Check methods look names up without
 * changing either table.
 */
#include "ZIRACompiler/ShaderLabMapper.h"

#include "generator/Intrinsics.h"
#include "util/Lookup.h"

namespace shaderengine {

CShaderLabMapper::CShaderLabMapper() {
    InitBuiltInVariables();
    InitBuiltInFunctions();
}

CShaderLabMapper::~CShaderLabMapper() = default;

// None: the printer renames the built-in uniforms itself.
void CShaderLabMapper::InitBuiltInVariables() {
    variables.clear();
}

void CShaderLabMapper::InitBuiltInFunctions() {
    // An intrinsic without a CG name of its own maps to itself.
    for (const SIntrinsic& intrinsic : kIntrinsics)
        functions.emplace(intrinsic.name, intrinsic.cgName.empty() ? intrinsic.name : intrinsic.cgName);
}

void CShaderLabMapper::AssignUserFunction(const std::string& name, const std::string& returnType) {
    // A function entered before keeps its first return type.
    userFunctions.try_emplace(name, returnType);
}

bool CShaderLabMapper::CheckFunction(const std::string& name, std::string& cgName) const {
    // Intrinsics come first, so a user function of the same name gets the intrinsic's CG name.
    if (util::TryGet(functions, name, cgName))
        return true;
    if (userFunctions.count(name) == 0)
        return false;
    cgName = name;
    return true;
}

std::string CShaderLabMapper::GetUserFuncReturnType(const std::string& name) const {
    return util::FindOr(userFunctions, name, {});
}

std::string CShaderLabMapper::CheckVariable(std::string name) const {
    // The name is key and result at once; a miss leaves it as it was.
    util::TryGet(variables, name, name);
    return name;
}

}  // namespace shaderengine
