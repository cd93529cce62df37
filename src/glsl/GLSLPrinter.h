#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZIRACompiler/GLSLGenerator.h"
#include "generator/CodePrinter.h"

namespace shaderengine {

/// Prints the code of one stage as GLSL.
class CGLSLPrinter final : public CCodePrinter {
public:
    /// `io` is null for a library.
    CGLSLPrinter(CGLSLGenerator& generator, std::string& out, gcommon::EShaderStage stage, ValueMap& uniformMap,
                 const PrecisionMap& precisions, const SShaderIO* io, const SCustomShaderRenderParam& renderParam);

    /// Prints a function's body, or a node from inside one.
    bool PrintInFunction(const NodePtr& node, ENodeType parentType);

private:
    bool PrintFunction(const SFunction& function) override;
    bool PrintExpression(const SASTNode& node, ENodeType parentType) override;
    bool PrintOperand(const NodePtr& operand, ENodeType parentType);
    bool PrintRightOperand(const SASTNode& node);
    void PrintTypeName(const std::string& name) override;
    void PrintVariable(const std::string& name);
    bool PrintCall(const SASTNode& call);
    bool PrintCallee(const std::string& name);

    void DeclareStruct(const SASTNode& node) override;
    void DeclareVariable(const SDeclaration& declaration) override;
    void NoteDirective(const SASTPreprocessor& directive) override;
    void EnterScope() override;
    void LeaveScope() override;
    void EndLastHiding();
    bool IsEncodedOutput(const std::string& name) const;

    CGLSLGenerator& generator;
    const gcommon::EShaderStage stage;
    ValueMap& uniformMap;
    const PrecisionMap& precisions;
    const ValueMap* const linearOutputs;  ///< Null unless the stage's colours need encoding.

    bool inFunctionBody = false;
    int scopeDepth = 0;
    std::set<std::string_view> hiddenOutputs;
    std::vector<std::pair<int, std::string_view>> hidings;  ///< The scope that hid each of them, innermost last.
    std::vector<size_t> conditionals;                       ///< The number of hidings at each open #if.
};

}  // namespace shaderengine
