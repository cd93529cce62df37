#pragma once

#include <string_view>

#include "ZIRACompiler/ShaderGenerator.h"
#include "frontend/Limits.h"
#include "util/Text.h"

// The ways in which a step of either back end fails. Each reports and gives false, for the step to return.
namespace shaderengine {

template <class... Pieces>
bool Fail(CShaderGenerator& generator, const Pieces&... message) {
    generator.OutputError(util::Concat(message...));
    return false;
}

inline bool FailToGenerate(CShaderGenerator& generator, std::string_view section) {
    return Fail(generator, "Failed to generate ", section, " code.\n");
}

inline bool CheckGeneratedSize(CShaderGenerator& generator, size_t size) {
    return size <= limits::kMaxGeneratedSize || Fail(generator, "The generated code is too large.\n");
}

inline bool CheckShaderGiven(CShaderGenerator& generator, const std::shared_ptr<SAstZIRADescriptor>& shader) {
    if (!shader)
        return Fail(generator, "The shader descriptor is null.\n");
    for (const auto& [drawPath, pass] : shader->passes) {
        if (!pass)
            return Fail(generator, "A pass descriptor is null.\n");
    }
    return true;
}

}  // namespace shaderengine
