// The structs through which the stages of a CG block take and give their values, and the uniforms.
#include "ZIRACompiler/ShaderLabGenerator.h"
#include "generator/Declarations.h"
#include "shaderlab/BlockState.h"
#include "util/Lookup.h"

namespace shaderengine {

using namespace gcommon;

namespace {

// The empty text is how the functions that feed this one say no: a format without a semantic, or
// an output that admit refuses. The member is then not written and the caller fails.
bool AppendMember(const CTextWriter& writer, std::string& out, std::string_view type, const std::string& name,
                  const std::string& semantic) {
    if (type.empty() || name.empty() || semantic.empty())
        return false;
    writer.AppendLine(out, type, " ", name, " : ", semantic, ";");
    return true;
}

// `admit` checks an output and gives its CG semantic, or the empty text to refuse it.
template <class Admit>
bool AppendOutputStruct(CShaderLabGenerator& generator, std::string& out, const char* heading,
                        const std::shared_ptr<SASTShaderOutput>& block, const Admit& admit) {
    ValueList outputs;
    if (!block || !EvaluateAll(generator, block->statements, outputs))
        return false;
    generator.OpenSection(out, heading);
    // One counter runs through the whole struct, so no two outputs get the same numbered semantic.
    int32_t counter = 0;
    for (const ValuePtr& output : outputs) {
        if (!AppendMember(generator, out, GetCGTypeName(output->type), output->name, admit(*output, counter)))
            return false;
    }
    generator.CloseSection(out, "};");
    return true;
}

// Instance ids and blend indices are unsigned integers in the CG text, whatever type the shader
// gave the attribute. The other formats keep the declared type.
std::string_view GetAttributeType(EVertexFormat format, const SCustomShaderValue& attribute) {
    if (format == VERTEX_FORMAT_INSTANCEID)
        return "uint";
    return format == VERTEX_FORMAT_BLENDINDEX ? "uint4" : GetCGTypeName(attribute.type);
}

}  // namespace

// Unity has no streams for the blend attributes. They become globals, which vert sets.
bool CShaderLabGenerator::CreateAttribute(std::string& out, const std::shared_ptr<SASTShaderAttribute>& block,
                                          AttributeMap& blendAttributes) {
    if (!block)
        return false;
    // All statements are bound before the struct is opened, so a failure here writes nothing.
    AttributeMap attributes;
    for (const NodePtr& statement : block->statements) {
        const ValuePtr attribute = Evaluate(*this, statement);
        if (!attribute || !BindAttribute(*this, attribute, nullptr, attributes))
            return false;
    }

    OpenSection(out, "struct appdata");
    for (const auto& [format, attribute] : attributes) {
        // The blend attributes are set aside for the caller and for the loop below. They could not
        // be members, as GetShaderLabVertexSemantic has no entry for them and AppendMember refuses
        // an empty semantic.
        if (format == VERTEX_FORMAT_BLENDINDEX || format == VERTEX_FORMAT_BLENDWEIGHT)
            blendAttributes.emplace(format, attribute);
        else if (!AppendMember(*this, out, GetAttributeType(format, *attribute), attribute->name,
                               GetShaderLabVertexSemantic(format)))
            return false;
    }
    CloseSection(out, "};");

    // Globals cannot be declared inside the struct, so they follow once it is closed. One without
    // a name is passed over here but stays in the map that the caller gets.
    for (const auto& [format, attribute] : blendAttributes) {
        if (attribute->name.empty())
            continue;
        AppendLine(out, GetAttributeType(format, *attribute), " ", attribute->name, ";");
        // The program is written after this and can then find the name and its type among the
        // symbols.
        blockState->symbols.DeclareGlobal(attribute->name, {attribute->type});
    }
    return true;
}

// Hands back the name of the position output through positionName and leaves it alone if there is
// none, which the caller has to check. An output of the wrong type gives empty text, and with that
// AppendMember ends the struct with a failure.
bool CShaderLabGenerator::CreateV2FInOut(std::string& out, const std::shared_ptr<SASTShaderOutput>& block,
                                         const SASTExtension& /*extension*/, std::string& positionName) {
    return AppendOutputStruct(*this, out, "struct v2f", block, [&](const SCustomShaderValue& output, int32_t& counter) {
        if (!CheckOutputType(*this, output, VS_OUT_POSITION))
            return std::string();
        if (output.semantic == VS_OUT_POSITION)
            positionName = output.name;
        return GetShaderLabV2FSemantic(output.semantic, counter);
    });
}

bool CShaderLabGenerator::CreateF2SInOut(std::string& out, const std::shared_ptr<SASTShaderOutput>& block) {
    return AppendOutputStruct(*this, out, "struct f2s", block, [&](const SCustomShaderValue& output, int32_t& counter) {
        // The semantic is asked for only after both checks pass, so a refused output takes no
        // number from the counter.
        const bool isValid = CheckOutputType(*this, output, FS_DEPTH) && CheckOutputType(*this, output, FS_COLOR);
        return isValid ? GetShaderLabF2SSemantic(output.semantic, counter) : std::string();
    });
}

bool CShaderLabGenerator::CreateUniformDeclaration(std::string& out, const std::shared_ptr<SASTShaderUniform>& block) {
    for (const NodePtr& statement : GetStatements(block)) {
        const ValuePtr uniform = Evaluate(*this, statement);
        if (!uniform || !CheckUniformType(*this, *uniform) || uniform->name.empty())
            return false;
        // Both stages of a pass may declare the same uniform, and the block may hold it once. The
        // key is the name together with the type, so a repeat is skipped only when both agree; it
        // has passed the checks above all the same.
        if (!blockState->uniforms.emplace(uniform->name, uniform->type).second)
            continue;
        blockState->symbols.DeclareGlobal(uniform->name, {uniform->type});
        // Unity's macros declare a texture along with its sampler on platforms that keep the two
        // apart, which a plain type and name would not do.
        if (uniform->type == DATA_TYPE_TEXTURE2D)
            AppendLine(out, "UNITY_DECLARE_TEX2D(", uniform->name, ");");
        else if (uniform->type == DATA_TYPE_SAMPLER_CUBE)
            AppendLine(out, "UNITY_DECLARE_TEXCUBE(", uniform->name, ");");
        else
            AppendLine(out, GetCGTypeName(uniform->type), " ", uniform->name, ";");
    }
    return true;
}

// The first UV set is TEXCOORD0 and the second colour is COLOR1. A format that is not in the table
// gives empty text, which makes AppendMember fail.
std::string CShaderLabGenerator::GetShaderLabVertexSemantic(EVertexFormat format) {
    constexpr std::pair<EVertexFormat, const char*> kSemantics[] = {
        {VERTEX_FORMAT_INSTANCEID, "SV_InstanceID"},
        {VERTEX_FORMAT_POSITION, "POSITION"},
        {VERTEX_FORMAT_NORMAL, "NORMAL"},
        {VERTEX_FORMAT_TANGENT, "TANGENT"},
        {VERTEX_FORMAT_COLOR, "COLOR"},
        {VERTEX_FORMAT_COLOR2, "COLOR1"},
        {VERTEX_FORMAT_UV, "TEXCOORD0"},
        {VERTEX_FORMAT_UV2, "TEXCOORD1"},
        {VERTEX_FORMAT_UV3, "TEXCOORD2"},
    };
    return util::FindInTable(kSemantics, format, "");
}

// The position does not use up a number. For a position followed by two other outputs the
// semantics are SV_POSITION, TEXCOORD0 and TEXCOORD1.
std::string CShaderLabGenerator::GetShaderLabV2FSemantic(ESemantic semantic, int32_t& counter) {
    return semantic == VS_OUT_POSITION ? "SV_POSITION" : "TEXCOORD" + std::to_string(counter++);
}

// Depth leaves the counter alone, so colour targets stay numbered without gaps: a colour, a depth
// and a colour give SV_Target0, SV_Depth and SV_Target1.
std::string CShaderLabGenerator::GetShaderLabF2SSemantic(ESemantic semantic, int32_t& counter) {
    return semantic == FS_DEPTH ? "SV_Depth" : "SV_Target" + std::to_string(counter++);
}

}  // namespace shaderengine
