#pragma once

#include <string>

#include "ZIRACompiler/Graph.h"

// The GLSL side of the language's platform functions.
namespace ziralib {

extern const char* const CommonSource;
extern const char* const VertCommonSource;
extern const char* const VertShadowSource;
extern const char* const FragCommonSource;
extern const char* const FragShadowSourceWebGL10;
extern const char* const FragShadowSourceWebGL20;
extern const char* const InstanceDataSourceWebGL10;
extern const char* const InstanceDataSourceWebGL20;
extern const char* const InstanceDataSourceCommon;
extern const char* const SkinMeshAnimSource;

/// The GLSL functions that sample a cube map on a device.
struct SCubeLookups {
    const char* plain;
    const char* withLod;
};

SCubeLookups GetCubeLookups(const graphgl::CGraph& graph);
/// The GLSL function that samples a 2D texture. A WebGL 1.0 fragment stage has a macro named `texture`.
const char* Get2DLookup(const graphgl::CGraph& graph, gcommon::EShaderStage stage);

std::string CreateTextureSource(graphgl::CGraph* graph, gcommon::EShaderStage stage, gcommon::EColorSpace colorSpace);

/// Appends the functions of one stage.
void GetPlatformLibSource(std::string& out, graphgl::CGraph* graph, bool shadow, gcommon::EShaderStage stage,
                          gcommon::EShadowType shadowType, bool instanceData, bool skinMesh,
                          gcommon::EColorSpace colorSpace);

}  // namespace ziralib
