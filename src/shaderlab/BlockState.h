#pragma once

#include <set>
#include <string>
#include <utility>

#include "shaderlab/Helpers.h"
#include "shaderlab/Symbols.h"

namespace shaderengine {

/// What the CG block being written holds so far. Both stages of a pass share the block, and nothing may be defined
/// twice in it.
struct SCGBlockState {
    CSymbols symbols;
    CHelpers helpers;
    std::set<std::pair<std::string, gcommon::EShaderDataType>> uniforms;
    std::set<std::string> libraries;
};

}  // namespace shaderengine
