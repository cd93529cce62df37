// The generator itself, and its doors to the printer and the platform library.
#include "ZIRACompiler/GLSLGenerator.h"

#include "generator/Messages.h"
#include "glsl/GLSLPrinter.h"
#include "glsl/PlatformLibrary.h"
#include "util/Lookup.h"

namespace shaderengine {

using namespace gcommon;

CGLSLGenerator::CGLSLGenerator(IGraph* graph) : graph(graph), mapper(GetDevice()) {}

CGLSLGenerator::~CGLSLGenerator() = default;

bool CGLSLGenerator::CreateShaderProgram(EShaderStage stage, std::string& text, ValueMap& uniformMap,
                                         const std::shared_ptr<SASTShaderProgram>& program,
                                         const std::shared_ptr<SShaderIO>& io,
                                         const SCustomShaderRenderParam& renderParam) {
    if (!program)
        return Fail(*this, "ShaderProgram is null.\n");
    std::string code;
    if (!CGLSLPrinter(*this, code, stage, uniformMap, program->precisions, io.get(), renderParam)
             .PrintProgram(*program))
        return false;
    text = std::move(code);
    return true;
}

bool CGLSLGenerator::OutputASTText(std::string& out, EShaderStage stage, const NodePtr& node, ENodeType parentType,
                                   ValueMap& uniformMap, const PrecisionMap& precisions,
                                   const std::shared_ptr<SShaderIO>& io, const SCustomShaderRenderParam& renderParam) {
    CGLSLPrinter printer(*this, out, stage, uniformMap, precisions, io.get(), renderParam);
    return printer.PrintInFunction(node, parentType);
}

std::string CGLSLGenerator::GetGLSLDataType(EShaderDataType type, const PrecisionMap& precisions) const {
    if (type == DATA_TYPE_TEXTURE2D)
        return "sampler2D";
    std::string name = commonParam->GetValueTypeTextFromType(type);
    const std::string* precision = util::Find(precisions, type);
    if (precision && type >= DATA_TYPE_INT && type <= DATA_TYPE_VEC4)
        name.insert(0, *precision + " ");
    return name;
}

bool CGLSLGenerator::CreatePlatformLibrary(std::string& text, EShaderStage stage, const SASTExtension& extension,
                                           const SCustomShaderRenderParam& renderParam) const {
    EShadowType shadow = SHADOW_TYPE_NONE;
    if (extension.normalShadowmap)
        shadow = SHADOW_TYPE_NORMAL;
    else if (extension.varianceShadowmap)
        shadow = SHADOW_TYPE_VARIANCE;
    ziralib::GetPlatformLibSource(text, GetDevice(), shadow != SHADOW_TYPE_NONE, stage, shadow,
                                  extension.instanceDataMap, extension.skinmeshAnimation,
                                  static_cast<EColorSpace>(renderParam.colorSpace));
    return true;
}

}  // namespace shaderengine
