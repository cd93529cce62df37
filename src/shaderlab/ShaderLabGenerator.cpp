// The generator itself, and its doors to the CG printer.
#include "ZIRACompiler/ShaderLabGenerator.h"

#include "shaderlab/CGPrinter.h"
#include "shaderlab/UnityNames.h"

namespace shaderengine {

using namespace gcommon;

namespace {

// Leaves the name alone unless it is used inside main and is a key of the map; the result tells
// the caller whether the prefix went on.
bool AddPrefix(bool inMain, std::string& name, const ValueMap& values, const char* prefix) {
    if (!inMain || values.count(name) == 0)
        return false;
    name.insert(0, prefix);
    return true;
}

// The size of a local matrix, or of the matrices in a local array; 0 for any other name.
int32_t GetLocalMatrixSize(const std::string& name, const VariableTablePtr& vars, bool inArray) {
    const auto* local = FindLocal(vars, name);
    // The array flag must match as well as the type. A local float3x3 gives 3 when inArray is
    // false and 0 when it is true, and a local array of float3x3 the reverse.
    const EShaderDataType type = local && local->isArray == inArray ? GetTypeOfCGName(local->cgType) : DATA_TYPE_NONE;
    return IsMatrixType(type) ? GetDimension(type) : 0;
}

}  // namespace

CShaderLabGenerator::CShaderLabGenerator(IGraph* /*graph*/) : blockState(std::make_unique<SCGBlockState>()) {}

CShaderLabGenerator::~CShaderLabGenerator() = default;

std::string CShaderLabGenerator::GetShaderLabDataType(EShaderDataType type) {
    return std::string(GetCGTypeName(type));
}

bool CShaderLabGenerator::CreateShaderProgram(EShaderStage stage, std::string& out,
                                              const std::shared_ptr<SASTShaderProgram>& program,
                                              const SASTExtension& /*extension*/, const std::shared_ptr<SShaderIO>& io,
                                              const AttributeMap& blendAttributes) {
    // The text is built aside, so out keeps its old content when the program is null or the
    // printing fails.
    std::string text;
    if (!program || !CCGPrinter(*this, text, stage, io, blendAttributes).PrintProgram(*program))
        return false;
    out = std::move(text);
    return true;
}

bool CShaderLabGenerator::OutputASTText(std::string& out, EShaderStage stage, const NodePtr& node, ENodeType parentType,
                                        const NodePtr& parent, const std::shared_ptr<SShaderIO>& io,
                                        const VariableTablePtr& vars, SCodeGenContext& ctx, bool inMain, bool mainTop,
                                        SASTExtension /*ext*/, const AttributeMap& attrs) {
    CCGPrinter printer(*this, out, stage, io, attrs);
    return printer.PrintExcerpt(node, parentType, parent, {io, vars, inMain}, mainTop, ctx);
}

bool CShaderLabGenerator::CheckShaderLabBuiltInUniform(std::string& name, const VariableTablePtr& vars) const {
    for (const SBuiltInUniform& uniform : commonParam->GetBuiltInUniformValues()) {
        if (uniform.name == name) {
            // Entering the Unity name with its CG type lets FindLocal, and so GetNumOfMatRow,
            // recognise that name later. With no variable table the entry is skipped, but the name
            // is still replaced.
            DeclareLocal(vars, uniform.unityName, {GetShaderLabDataType(uniform.type)});
            // For the light direction the name turns into a product and is no longer a plain
            // identifier that a lookup could find. For the others the empty text clears the old
            // name before the Unity name is appended.
            name = uniform.name == kLightDirection ? kLightDirectionFactor : "";
            name += uniform.unityName;
            return true;
        }
    }
    return false;
}

bool CShaderLabGenerator::CheckInputVariable(bool inMain, std::string& name, const ValueMap& inputs) {
    return AddPrefix(inMain, name, inputs, "OrvInput.");
}

bool CShaderLabGenerator::CheckOutputVariable(bool inMain, std::string& name, const ValueMap& outputs) {
    return AddPrefix(inMain, name, outputs, "OrvOutput.");
}

bool CShaderLabGenerator::IsMatrixVariable(const std::string& text, const NodePtr& node,
                                           const VariableTablePtr& vars) const {
    // The node is asked first, for a value that itself names a matrix type. A null node leaves the
    // decision to the text, which must then be the name of a local matrix and not of an array.
    return (node && IsMatrixType(commonParam->GetValueTypeFromText(node->value))) || GetNumOfMatRow(text, vars) != 0;
}

bool CShaderLabGenerator::IsArrayMatrixVariable(const std::string& text, const VariableTablePtr& vars) {
    return GetLocalMatrixSize(text, vars, true) != 0;
}

int32_t CShaderLabGenerator::GetNumOfMatRow(const std::string& text, const VariableTablePtr& vars) {
    return GetLocalMatrixSize(text, vars, false);
}

}  // namespace shaderengine
