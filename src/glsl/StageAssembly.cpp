// Walks the passes and joins the sections of each stage's text.
#include "ZIRACompiler/GLSLGenerator.h"
#include "generator/Declarations.h"
#include "generator/Messages.h"
#include "util/Lookup.h"
#include "util/Text.h"

namespace shaderengine {

using namespace gcommon;

namespace {

/// What the stages of one pass are built from.
struct SPassContext {
    graphgl::CGraph& device;
    const VertexFormatList& vertexFormats;
    const LibraryMap& libraries;
    const SASTExtension& extension;
    const SCustomShaderRenderParam& renderParam;
    const SCustomShaderVariant& variant;
};

/// Builds one stage. The code is printed ahead of the uniforms that stand above it, since it tells which built-in
/// uniforms there are.
class CStageBuilder {
public:
    CStageBuilder(CGLSLGenerator& generator, const SPassContext& pass, EShaderStage stage, SASTShader blocks,
                  SCustomShaderStage& result)
        : generator(generator), pass(pass), stage(stage), blocks(std::move(blocks)), result(result) {}

    bool Build() {
        if (stage == STAGE_NONE)
            return Fail(generator, "Invalid shader type\n");
        if (!WriteHeader())
            return FailToGenerate(generator, "InOutDefine");
        WritePlatformDefines();
        WriteAuthorDefines();
        if (!WriteInterface())
            return false;
        std::string code;
        if (!PrintCode(code))
            return FailToGenerate(generator, "Program");
        if (!generator.CreateShaderUniform(result.text, result.uniforms, result.samplers, stage, blocks.uniform,
                                           uniformMap, pass.extension))
            return FailToGenerate(generator, "Uniform");
        result.text += code;
        return true;
    }

private:
    bool WriteHeader() {
        const bool isWebGL10 = pass.device.IsUseWebGL10();
        std::string inOutDefines;
        if (!CGLSLGenerator::GetInOutDefineCode(stage, isWebGL10, inOutDefines))
            return false;
        util::Append(result.text, CGLSLGenerator::GetVersionDefineCode(isWebGL10),
                     CGLSLGenerator::GetExtensionCode(&pass.device, stage, isWebGL10),
                     stage == STAGE_FRAGMENT ? CGLSLGenerator::GetPrecisionCode() : "", inOutDefines);
        return true;
    }

    void WritePlatformDefines() {
        const SASTExtension& extension = pass.extension;
        if (stage == STAGE_VERTEX && (extension.normalShadowmap || extension.varianceShadowmap))
            WriteUniformAliases({"ORV_MATRIX_SHADOW_VP"});
        if (stage == STAGE_FRAGMENT && extension.normalShadowmap)
            WriteUniformAliases({"ORV_SHADOWMAP", "ORV_SHADOW_PARAM_0", "ORV_SHADOW_PARAM_1"});
        if (stage == STAGE_VERTEX && extension.instanceDataMap)
            WriteUniformAliases({"ORV_INSTANCE_DATA_MAP", "ORV_INSTANCE_DATA_PARAM_0", "ORV_INSTANCE_DATA_PARAM_1"});

        WriteDefine("ZIRA_PLATFORM_ORVANDEL");
        if (pass.renderParam.colorSpace == COLOR_SPACE_LINEAR)
            WriteDefine("ZIRA_COLOR_SPACE_IS_LINEAR");
        if (pass.renderParam.colorSpace == COLOR_SPACE_GAMMA)
            WriteDefine("ZIRA_COLOR_SPACE_IS_GAMMA");
    }

    // The platform library names these built-in uniforms without the stage's suffix.
    void WriteUniformAliases(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            std::string suffixed = name;
            generator.CheckBuiltInUniform(suffixed, stage, uniformMap);
            WriteDefine(util::Concat(name, " ", suffixed));
        }
    }

    void WriteAuthorDefines() {
        AppendNameDefines(result.text, generator, blocks.program);
        for (const auto& [keyword, enabled] : pass.variant.keywords) {
            if (enabled)
                WriteDefine(keyword);
        }
    }

    void WriteDefine(const std::string& definition) { generator.AppendLine(result.text, "#define ", definition); }

    bool WriteInterface() {
        std::string& text = result.text;
        std::string positionName;
        if (stage == STAGE_VERTEX && !generator.CreateShaderAttribute(text, result.attributes, positionName,
                                                                      blocks.attribute, pass.vertexFormats))
            return FailToGenerate(generator, "Attribute");
        if (stage != STAGE_VERTEX &&
            !generator.CreateShaderInput(text, result.inputs, stage, blocks.input, pass.extension))
            return FailToGenerate(generator, "Input");
        return generator.CreateShaderOutput(text, result.outputs, stage, pass.device.IsUseWebGL10(), blocks.output,
                                            pass.extension) ||
               FailToGenerate(generator, "Output");
    }

    // A name that no library has is passed over, and a library's own includes are not followed.
    bool PrintCode(std::string& code) {
        generator.CreatePlatformLibrary(code, stage, pass.extension, pass.renderParam);
        if (blocks.program) {
            for (const std::string& name : blocks.program->includes) {
                const auto library = util::FindOr(pass.libraries, name, nullptr);
                if (library && !PrintProgram(code, library->program, nullptr))
                    return false;
            }
        }
        return PrintProgram(code, blocks.program,
                            std::make_shared<SShaderIO>(SShaderIO{{}, MapByName(result.outputs)}));
    }

    bool PrintProgram(std::string& code, const std::shared_ptr<SASTShaderProgram>& program,
                      const std::shared_ptr<SShaderIO>& io) {
        std::string text;
        if (!generator.CreateShaderProgram(stage, text, uniformMap, program, io, pass.renderParam))
            return false;
        code += text;
        return true;
    }

    CGLSLGenerator& generator;
    const SPassContext& pass;
    const EShaderStage stage;
    const SASTShader blocks;
    SCustomShaderStage& result;
    ValueMap uniformMap;
};

}  // namespace

bool CGLSLGenerator::GenerateShader(const std::shared_ptr<SAstZIRADescriptor>& shader,
                                    const VertexFormatList& vertexFormats, const LibraryMap& libraries,
                                    const DefineMap& defines) {
    if (!CheckShaderGiven(*this, shader))
        return false;
    if (!graph)
        return Fail(*this, "The graphics device is null.\n");
    shaderDescriptor->name = shader->name;
    size_t generatedSize = 0;
    for (const auto& [drawPath, pass] : shader->passes) {
        SCustomShaderRenderPass result;
        result.drawPath = drawPath;
        if (!CreateRenderParam(result.renderParam, pass->renderParam))
            return FailToGenerate(*this, "RenderParam");
        SCustomShaderVariant variant;
        if (!CreateShaderVariant(variant, pass->variant))
            return FailToGenerate(*this, "ShaderVariant");
        for (auto& [keyword, enabled] : variant.keywords)
            enabled = defines.count(keyword) != 0;

        const SPassContext context{*GetDevice(),    vertexFormats,      libraries,
                                   pass->extension, result.renderParam, variant};
        for (const auto& [stage, blocks] : pass->shaders) {
            SCustomShaderStage& built = *(result.stages[stage] = std::make_shared<SCustomShaderStage>());
            if (!CStageBuilder(*this, context, stage, GetBlocks(blocks), built).Build())
                return false;
            generatedSize += built.text.size();
        }
        if (!CheckGeneratedSize(*this, generatedSize))
            return false;
        shaderDescriptor->renderPasses.emplace_back(std::move(result), std::move(variant));
    }
    return true;
}

std::string CGLSLGenerator::GetVersionDefineCode(bool isWebGL10) {
    return isWebGL10 ? "#version 120\n" : "#version 430 core\n";
}

std::string CGLSLGenerator::GetExtensionCode(IGraph* device, EShaderStage stage, bool isWebGL10) {
    if (stage != STAGE_FRAGMENT || !isWebGL10 || device->GetShaderExtension_TextureLod() != 1)
        return {};
    return "#extension GL_EXT_shader_texture_lod : enable\n#extension GL_OES_standard_derivatives: enable\n";
}

// Precision words reach the text through the type names alone.
std::string CGLSLGenerator::GetPrecisionCode() {
    return {};
}

}  // namespace shaderengine
