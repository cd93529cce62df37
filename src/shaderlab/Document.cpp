// The ShaderLab document around the CG blocks: properties, tags and render state.
#include <algorithm>
#include <cstring>
#include <limits>
#include <set>

#include "ZIRACompiler/ShaderLabGenerator.h"
#include "generator/DataTypes.h"
#include "generator/Declarations.h"
#include "generator/Messages.h"
#include "generator/Numbers.h"
#include "util/Lookup.h"

namespace shaderengine {

using namespace gcommon;

namespace {

using PropertySet = std::set<std::pair<std::string, EShaderDataType>>;

constexpr std::pair<int32_t, const char*> kCullModes[] = {{0, "Off"}, {1, "Back"}, {2, "Front"}};

// A number outside this table, such as 0, is printed by CreatePass as "Less".
constexpr std::pair<int32_t, const char*> kDepthTests[] = {
    {1, "Less"}, {2, "Equal"}, {3, "LEqual"}, {4, "Greater"}, {5, "NotEqual"}, {6, "GEqual"}, {7, "Always"},
};

// The keyword serves as toggle, property name and label at once: an enabled FOG gives
// `[Toggle(FOG)] FOG("FOG", Int) = 1`.
bool AppendToggles(CShaderLabGenerator& generator, std::string& out, const SASTShaderPassDescriptor& pass) {
    SCustomShaderVariant variant;
    if (!generator.CreateShaderVariant(variant, pass.variant))
        return FailToGenerate(generator, "ShaderVariant");
    for (const auto& [name, enabled] : variant.keywords)
        generator.AppendLine(out, "[Toggle(", name, ")] ", name, "(\"", name, "\", Int) = ", enabled ? "1" : "0");
    return true;
}

// The caller passes the same `printed` for all passes and stages, so a uniform that both a vertex
// and a fragment block declare is printed once. Only a pair of equal name and equal type counts as
// a repeat.
bool AppendProperties(CShaderLabGenerator& generator, std::string& out, const NodeList& uniforms,
                      PropertySet& printed) {
    for (const NodePtr& statement : uniforms) {
        const ValuePtr uniform = Evaluate(generator, statement);
        if (!uniform || !CheckUniformType(generator, *uniform))
            return false;
        if (!printed.emplace(uniform->name, uniform->type).second)
            continue;
        // An empty text means that the type has no default to print, or that the value holds no
        // data. Either one fails the whole shader.
        const std::string initialValue = CShaderLabGenerator::GetShaderLabInitValue(uniform);
        if (uniform->name.empty() || initialValue.empty())
            return false;
        generator.AppendLine(out, uniform->name, "(\"", uniform->name, "\",",
                             CShaderLabGenerator::GetShaderLabProperyType(uniform->type), ") = ", initialValue);
    }
    return true;
}

// The sign of a negative offset comes from the number itself, so only a positive one needs a "+".
// Opaque with -10 gives "Geometry-10", transparent with 5 gives "Transparent+5", and 0 leaves the
// bare queue name.
std::string GetTags(bool transparent, int32_t queueOffset) {
    return util::Concat("Tags { \"RenderType\"=\"", transparent ? "Transparent" : "Opaque", "\" \"Queue\"=\"",
                        transparent ? "Transparent" : "Geometry", queueOffset > 0 ? "+" : "",
                        queueOffset != 0 ? std::to_string(queueOffset) : "", "\" }");
}

}  // namespace

bool CShaderLabGenerator::GenerateShader(const std::shared_ptr<SAstZIRADescriptor>& shader,
                                         const VertexFormatList& /*vertexFormats*/, const LibraryMap& libraries,
                                         const DefineMap& defines) {
    if (!CheckShaderGiven(*this, shader))
        return false;
    AppendLine(shaderLabCode, "Shader \"", shader->name, "\"");
    AppendLine(shaderLabCode, "{");

    // Properties and SubShader are built apart and appended only when both succeed, so a failure
    // in either leaves just the two header lines in shaderLabCode.
    std::string body;
    if (!CreateProperties(body, shader, defines))
        return FailToGenerate(*this, "Properties");
    if (!CreateSubShader(body, shader, libraries, defines))
        return FailToGenerate(*this, "SubShader");
    AppendLine(body, "}");
    shaderLabCode += body;
    return true;
}

// ShaderLab has one Properties block for the whole shader, so the toggles and uniforms of all
// passes are gathered here. The size of the output is checked after each pass, which stops an
// oversized document early.
bool CShaderLabGenerator::CreateProperties(std::string& out, const std::shared_ptr<SAstZIRADescriptor>& shader,
                                           const DefineMap& /*defines*/) {
    AddIndent();
    OpenSection(out, "Properties");
    PropertySet printed;
    for (const auto& [drawPath, pass] : shader->passes) {
        if (!AppendToggles(*this, out, *pass))
            return false;
        for (const auto& [stage, blocks] : pass->shaders) {
            // A stage without blocks declares no uniforms and is skipped.
            if (blocks && !AppendProperties(*this, out, GetStatements(blocks->uniform), printed))
                return false;
        }
        if (!CheckGeneratedSize(*this, out.size()))
            return false;
    }
    CloseSection(out, "}");
    ReduceIndent();
    return true;
}

bool CShaderLabGenerator::CreateSubShader(std::string& out, const std::shared_ptr<SAstZIRADescriptor>& shader,
                                          const LibraryMap& libraries, const DefineMap& defines) {
    AddIndent();
    OpenSection(out, "SubShader");
    const size_t tagsOffset = out.size();  // The tags come first, but depend on every pass.
    AppendLine(out, "LOD 100");

    bool transparent = false;
    bool castsShadow = false;
    // Starting from the minimum lets a negative offset survive the maximum taken in CreatePass:
    // passes with -10 and -5 give -5, where a start of 0 would give 0. Without passes nothing
    // would replace the minimum, hence the 0.
    int32_t queueOffset = shader->passes.empty() ? 0 : std::numeric_limits<int32_t>::min();
    for (const auto& [drawPath, pass] : shader->passes) {
        if (!CreatePass(out, transparent, queueOffset, drawPath, pass, libraries, defines) ||
            !CheckGeneratedSize(*this, out.size()))
            return false;
        castsShadow |= pass->extension.normalShadowmap;
    }
    // One reused caster pass serves the whole shader, however many passes ask for it.
    if (castsShadow)
        AppendLine(out, "UsePass \"Legacy Shaders/VertexLit/SHADOWCASTER\"");

    std::string tags;
    AppendLine(tags, GetTags(transparent, queueOffset));
    // The saved offset holds only as long as the passes do nothing but append to `out`. The
    // insertion puts the tags ahead of the LOD line and of all passes.
    out.insert(tagsOffset, tags);
    CloseSection(out, "}");
    ReduceIndent();
    return true;
}

// `transparent` and `queueOffset` gather results over all passes: the caller hands in the same two
// variables each time and reads them after the last pass. The render state is written ahead of the
// CG program.
bool CShaderLabGenerator::CreatePass(std::string& out, bool& transparent, int32_t& queueOffset, EDrawPath drawPath,
                                     const std::shared_ptr<SASTShaderPassDescriptor>& pass, const LibraryMap& libraries,
                                     const DefineMap& defines) {
    OpenSection(out, "Pass");
    SCustomShaderRenderParam renderParam;
    if (!CreateRenderParam(renderParam, pass->renderParam))
        return FailToGenerate(*this, "RenderParam");
    AppendLine(out, "Cull ", util::FindInTable(kCullModes, renderParam.cullMode, "Back"));
    AppendLine(out, "ZWrite ", renderParam.zWrite ? "On" : "Off");
    AppendLine(out, "ZTest ", util::FindInTable(kDepthTests, renderParam.depthFunc, "Less"));
    // This call also raises `transparent` for a blended pass. Any other pass gets an empty text
    // and leaves the flag as it was.
    AppendLine(out, GetShaderLabBlend(drawPath, transparent));
    // Unity picks the pass for rendering shadow maps by this tag.
    if (drawPath == Geometry_ShadowMap)
        AppendLine(out, "Tags { \"LightMode\"=\"ShadowCaster\" }");
    queueOffset = std::max(queueOffset, renderParam.renderQueueOffset);

    if (!CreateCGPROGRAM(out, pass, libraries, defines))
        return false;
    CloseSection(out, "}");
    return true;
}

// A bool becomes "Float" because ShaderLab has no boolean property. A type that is neither vector,
// matrix nor in the table gives an empty string.
std::string CShaderLabGenerator::GetShaderLabProperyType(EShaderDataType type) {
    if (IsVectorType(type))
        return "Vector";
    if (IsMatrixType(type))
        return "Matrix";
    constexpr std::pair<EShaderDataType, const char*> kOtherTypes[] = {
        {DATA_TYPE_INT, "Int"},      {DATA_TYPE_FLOAT, "Float"},       {DATA_TYPE_BOOL, "Float"},
        {DATA_TYPE_TEXTURE2D, "2D"}, {DATA_TYPE_SAMPLER_CUBE, "Cube"},
    };
    return util::FindInTable(kOtherTypes, type, "");
}

// Textures are answered first, since their defaults are fixed names that need no data. An empty
// result tells AppendProperties to fail.
std::string CShaderLabGenerator::GetShaderLabInitValue(const ValuePtr& value) {
    if (value->type == DATA_TYPE_TEXTURE2D)
        return "\"white\" {}";
    if (value->type == DATA_TYPE_SAMPLER_CUBE)
        return "\"defaulttexture\" {}";
    if (value->byteSize == 0 || value->data.empty())
        return {};

    // The copy is bounded by the data held, the declared size and the 16 bytes of the array, so it
    // overruns neither side. Elements that the data doesn't reach stay zero: 8 bytes for a vec4
    // fill x and y only.
    float elements[4] = {};
    std::memcpy(elements, value->data.data(),
                std::min<uint64_t>({value->data.size(), value->byteSize, sizeof elements}));
    // Counts the floats of the declared size, which tells a single value from an array. A float of
    // 4 bytes counts 1 and prints its value, while three floats of 12 bytes count 3 and print
    // "0.0". Two vec4 of 32 bytes count 8 and print zeros.
    const uint64_t count = value->byteSize / sizeof(float);
    if (value->type == DATA_TYPE_FLOAT)
        return count == 1 ? FormatFloat(elements[0]) : "0.0";
    if (value->type != DATA_TYPE_VEC4)
        return {};
    if (count != 4)
        return "(0, 0, 0, 0)";
    return util::Concat("(", FormatFloat(elements[0]), ",", FormatFloat(elements[1]), ",", FormatFloat(elements[2]),
                        ",", FormatFloat(elements[3]), ")");
}

// One blended pass makes the whole shader transparent, so the flag is never cleared.
std::string CShaderLabGenerator::GetShaderLabBlend(EDrawPath drawPath, bool& transparent) {
    bool alpha = false;
    bool shadow = false;
    bool edge = false;
    // Only `alpha` matters here; the other two flags are there because SetDrawFlag fills all
    // three. A draw path out of range gets no blending.
    if (!SetDrawFlag(drawPath, alpha, shadow, edge) || !alpha)
        return {};
    transparent = true;
    return "Blend SrcAlpha OneMinusSrcAlpha\n";
}

// The range check relies on the order of the enumerators: a draw path placed before
// Background_Opaque or after Foreground_AlphaBlending is refused, and the flags then keep their
// values. Otherwise all three are assigned, so GeometryEdge_AlphaBlending sets both `alpha` and
// `edge`.
bool CShaderLabGenerator::SetDrawFlag(EDrawPath drawPath, bool& alpha, bool& shadow, bool& edge) {
    if (drawPath < Background_Opaque || drawPath > Foreground_AlphaBlending)
        return false;
    alpha = drawPath == Background_AlphaBlending || drawPath == Geometry_AlphaBlending ||
            drawPath == GeometryEdge_AlphaBlending || drawPath == PostGeometry_AlphaBlending ||
            drawPath == Foreground_AlphaBlending;
    shadow = drawPath == Geometry_ShadowMap;
    edge = drawPath == GeometryEdge_Opaque || drawPath == GeometryEdge_AlphaBlending;
    return true;
}

}  // namespace shaderengine
