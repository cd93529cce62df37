#include "glsl/PlatformLibrary.h"

#include "util/Text.h"

namespace ziralib {

using namespace gcommon;

SCubeLookups GetCubeLookups(const graphgl::CGraph& graph) {
    if (!graph.IsUseWebGL10())
        return {"texture", "textureLod"};
    // Without the extension the level of detail is taken as a bias, which is the nearest thing there is.
    return {"textureCube", graph.GetShaderExtension_TextureLod() == 1 ? "textureCubeLodEXT" : "textureCube"};
}

const char* Get2DLookup(const graphgl::CGraph& graph, EShaderStage stage) {
    return stage == STAGE_VERTEX && graph.IsUseWebGL10() ? "texture2D" : "texture";
}

std::string CreateTextureSource(graphgl::CGraph* graph, EShaderStage stage, EColorSpace colorSpace) {
    std::string text;
    const auto define = [&](const char* signature, const char* lookup, const char* arguments) {
        util::Append(text, "vec4 ", signature, "\n{\n\tvec4 col = ", lookup, arguments, ";\n");
        if (colorSpace == COLOR_SPACE_LINEAR)
            text += "\tcol.r = pow(col.r, 2.2);\n\tcol.g = pow(col.g, 2.2);\n\tcol.b = pow(col.b, 2.2);\n";
        text += "\treturn col;\n}\n";
    };
    define("orvTexture(sampler2D tex, vec2 uv)", Get2DLookup(*graph, stage), "(tex, uv)");
    if (stage == STAGE_FRAGMENT) {
        const SCubeLookups cube = GetCubeLookups(*graph);
        define("orvTextureCube(samplerCube tex, vec3 dir)", cube.plain, "(tex, dir)");
        define("orvTextureCubeLOD(samplerCube tex, vec3 dir, float lod)", cube.withLod, "(tex, dir, lod)");
    }
    return text;
}

void GetPlatformLibSource(std::string& out, graphgl::CGraph* graph, bool shadow, EShaderStage stage,
                          EShadowType shadowType, bool instanceData, bool skinMesh, EColorSpace colorSpace) {
    const bool isWebGL10 = graph->IsUseWebGL10();
    if (shadow && shadowType == SHADOW_TYPE_NORMAL)
        out += "\n#define ZIRA_SHADOW_NORMAL\n";
    if (shadow && shadowType == SHADOW_TYPE_VARIANCE)
        out += "\n#define ZIRA_SHADOW_VARIANCE\n";
    out += CommonSource;
    out += CreateTextureSource(graph, stage, colorSpace);

    if (stage == STAGE_VERTEX) {
        out += VertCommonSource;
        if (shadow)
            out += VertShadowSource;
        if (instanceData)
            util::Append(out, isWebGL10 ? InstanceDataSourceWebGL10 : InstanceDataSourceWebGL20,
                         InstanceDataSourceCommon);
        if (skinMesh)
            out += SkinMeshAnimSource;
    } else if (stage == STAGE_FRAGMENT) {
        out += FragCommonSource;
        if (shadow)
            out += isWebGL10 ? FragShadowSourceWebGL10 : FragShadowSourceWebGL20;
    }
}

}  // namespace ziralib
