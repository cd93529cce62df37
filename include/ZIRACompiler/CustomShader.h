#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommonCompileParam.h"
#include "EngineTypes.h"

// The output model: what the GLSL generator hands to the engine.
namespace shaderengine {

/// One evaluated declaration.
struct SCustomShaderValue {
    gcommon::EShaderDataType type = gcommon::DATA_TYPE_NONE;
    uint64_t byteSize = 0;
    std::string name;
    ESemantic semantic = SEMANTIC_NONE;
    /// The initial value as int32_t or float elements in the machine's byte order. Zero without an initialiser, empty
    /// when the initialiser is true or false.
    std::vector<uint8_t> data;
    bool boolValue = false;
    std::string swizzle;  ///< A packed uniform's components in its row, such as ".y"; empty for the whole row.
    int32_t slot = -1;    ///< A packed uniform's vec4 row, counted from 0 after the matrices.
    bool builtIn = false;
};

using ValuePtr = std::shared_ptr<SCustomShaderValue>;
using ValueList = std::vector<ValuePtr>;
using ValueMap = std::map<std::string, ValuePtr>;

struct SCustomShaderStage {
    ValueList attributes;
    ValueList inputs;
    ValueList outputs;
    ValueList uniforms;  ///< Without the built-in matrices and the padding.
    ValueList samplers;
    std::string text;
};

/// The values are the author's, unchecked.
struct SCustomShaderRenderParam {
    bool zWrite = true;
    int32_t cullMode = 1;   ///< 0 none, 1 back, 2 front.
    int32_t depthFunc = 1;  ///< 1 less, 2 equal, 3 less or equal, 4 greater, 5 not equal, 6 greater or equal, 7 always.
    int32_t renderQueueOffset = 0;
    int32_t colorSpace = gcommon::COLOR_SPACE_LINEAR;
};

struct SCustomShaderRenderPass {
    gcommon::EDrawPath drawPath = gcommon::Background_Opaque;
    SCustomShaderRenderParam renderParam;
    std::map<gcommon::EShaderStage, std::shared_ptr<SCustomShaderStage>> stages;
};

struct SCustomShaderVariant {
    std::map<std::string, bool> keywords;  ///< Whether each keyword is enabled.
};

struct SCustomShaderDescriptor {
    std::string name;
    std::vector<std::pair<SCustomShaderRenderPass, SCustomShaderVariant>> renderPasses;
};

/// The declared interface of the stage being written, by name.
struct SShaderIO {
    ValueMap inputs;
    ValueMap outputs;
};

}  // namespace shaderengine
