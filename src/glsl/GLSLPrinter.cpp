#include "glsl/GLSLPrinter.h"

#include "frontend/Grammar.h"
#include "glsl/PlatformLibrary.h"
#include "util/Lookup.h"

namespace shaderengine {

using namespace gcommon;

CGLSLPrinter::CGLSLPrinter(CGLSLGenerator& generator, std::string& out, EShaderStage stage, ValueMap& uniformMap,
                           const PrecisionMap& precisions, const SShaderIO* io,
                           const SCustomShaderRenderParam& renderParam)
    : CCodePrinter(generator, generator, out),
      generator(generator),
      stage(stage),
      uniformMap(uniformMap),
      precisions(precisions),
      linearOutputs(io && stage == STAGE_FRAGMENT && renderParam.colorSpace == COLOR_SPACE_LINEAR ? &io->outputs
                                                                                                  : nullptr) {}

bool CGLSLPrinter::PrintInFunction(const NodePtr& node, ENodeType parentType) {
    inFunctionBody = true;
    const bool printed = Print(node, parentType);
    inFunctionBody = false;
    return printed;
}

bool CGLSLPrinter::PrintFunction(const SFunction& function) {
    generator.mapper.AssignUserFunction(function.name);
    EnterScope();
    const bool printed = PrintSignature(function) && PrintInFunction(function.body, kNoParent);
    LeaveScope();
    return printed;
}

bool CGLSLPrinter::PrintExpression(const SASTNode& node, ENodeType parentType) {
    switch (node.type) {
    case NODE_NUM:
    case NODE_BOOL:
        out += node.value;
        return true;
    case NODE_DATA_TYPE:
        PrintTypeName(node.value);
        return true;
    case NODE_VARIABLE:
        PrintVariable(node.value);
        return true;
    case NODE_FUNC_CALL:
        return PrintCall(node);
    default:
        return PrintOperator(
            node, NeedsParentheses(node.type, IsEnclosed(node), parentType),
            [&] { return PrintOperand(node.left, node.type); }, [&] { return PrintRightOperand(node); });
    }
}

bool CGLSLPrinter::PrintOperand(const NodePtr& operand, ENodeType parentType) {
    return !operand || PrintExpression(*operand, parentType);
}

// In a linear pass:  color = c  ->  color = orvLineartoGamma(c)
bool CGLSLPrinter::PrintRightOperand(const SASTNode& node) {
    const bool encodes = node.type == NODE_ASSIGN && inFunctionBody && node.left && node.left->type == NODE_VARIABLE &&
                         IsEncodedOutput(node.left->value);
    if (!encodes)
        return PrintOperand(node.right, node.type);
    out += "orvLineartoGamma(";
    if (!PrintOperand(node.right, node.type))
        return false;
    out += ')';
    return true;
}

void CGLSLPrinter::PrintTypeName(const std::string& name) {
    const EShaderDataType type = generator.GetCommonCompileParam()->GetValueTypeFromText(name);
    out += type == DATA_TYPE_NONE ? name : generator.GetGLSLDataType(type, precisions);
}

void CGLSLPrinter::PrintVariable(const std::string& name) {
    std::string glslName = generator.mapper.CheckVariable(name);
    // Only the vertex stage has matrices. Under a conditional one stays undeclared, for the target to report if need
    // be.
    EShaderDataType type = DATA_TYPE_NONE;
    const bool staysUndeclared = stage != STAGE_VERTEX && !conditionals.empty() &&
                                 generator.GetCommonCompileParam()->IsBuiltInUniform(glslName, type) &&
                                 type == DATA_TYPE_MAT4;
    ValueMap discarded;
    generator.CheckBuiltInUniform(glslName, stage, staysUndeclared ? discarded : uniformMap);
    out += glslName;
}

bool CGLSLPrinter::PrintCall(const SASTNode& call) {
    if (call.value != kArrayElementsCallee && !PrintCallee(call.value))
        return false;
    out += '(';
    if (!PrintList(call.children, ", "))
        return false;
    out += ')';
    return true;
}

bool CGLSLPrinter::PrintCallee(const std::string& name) {
    std::string glslName;
    if (!generator.mapper.CheckFunction(name, glslName))
        return FailOnUndefinedFunction(name);
    // The one name that depends on the stage, which the mapper does not know.
    if (name == "orvTextureRaw")
        glslName = ziralib::Get2DLookup(*generator.GetDevice(), stage);
    out += glslName;
    return true;
}

void CGLSLPrinter::DeclareStruct(const SASTNode& node) {
    generator.mapper.AssignUserFunction(node.value);
}

// All that matters of a local or a parameter is whether it hides a colour output.
void CGLSLPrinter::DeclareVariable(const SDeclaration& declaration) {
    if (scopeDepth > 0 && IsEncodedOutput(declaration.name)) {
        hiddenOutputs.insert(declaration.name);
        hidings.emplace_back(scopeDepth, declaration.name);
    }
}

// What one branch of a conditional declares hides nothing in the next.
void CGLSLPrinter::NoteDirective(const SASTPreprocessor& directive) {
    if (directive.type == PP_IF || directive.type == PP_IFDEF || directive.type == PP_IFNDEF)
        conditionals.push_back(hidings.size());
    if (conditionals.empty())
        return;
    while ((directive.type == PP_ELSE || directive.type == PP_ELIF) && hidings.size() > conditionals.back())
        EndLastHiding();
    if (directive.type == PP_ENDIF)
        conditionals.pop_back();
}

void CGLSLPrinter::EnterScope() {
    ++scopeDepth;
}

void CGLSLPrinter::LeaveScope() {
    while (!hidings.empty() && hidings.back().first == scopeDepth)
        EndLastHiding();
    --scopeDepth;
}

void CGLSLPrinter::EndLastHiding() {
    hiddenOutputs.erase(hidings.back().second);
    hidings.pop_back();
}

bool CGLSLPrinter::IsEncodedOutput(const std::string& name) const {
    const ValuePtr* output = linearOutputs ? util::Find(*linearOutputs, name) : nullptr;
    return output && (*output)->type == DATA_TYPE_VEC4 && generator.IsColorSemantic((*output)->semantic) &&
           hiddenOutputs.count(name) == 0;
}

}  // namespace shaderengine
