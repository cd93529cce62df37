#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ZIRACompiler/ShaderLabGenerator.h"
#include "generator/CodePrinter.h"
#include "shaderlab/BlockState.h"
#include "shaderlab/Expression.h"

namespace shaderengine {

/// Prints the code of one stage as CG.
class CCGPrinter final : public CCodePrinter {
public:
    /// `io` is null for a library.
    CCGPrinter(CShaderLabGenerator& generator, std::string& out, gcommon::EShaderStage stage,
               const std::shared_ptr<SShaderIO>& io, const AttributeMap& blendAttributes);

    /// Prints a node that is taken out of its function.
    bool PrintExcerpt(const NodePtr& node, ENodeType parentType, const NodePtr& parent, const SFunctionScope& function,
                      bool isBody, SCodeGenContext& context);

private:
    /// Where an expression stands.
    struct SPlace {
        ENodeType parent;
        bool isLValue;  ///< Not inside the value of an assignment.

        SPlace Under(ENodeType kind) const { return {kind, isLValue}; }
        static SPlace ValueOf(ENodeType kind) { return {kind, false}; }
    };

    /// A column of a matrix, or a part of it, as in m[i], m[i].zy or m[i][j].
    struct SColumnPath {
        const SExpression* matrix;
        const SExpression* column;
        std::string swizzle;               ///< All swizzles as one, in the letters xyzw; empty without any.
        const SExpression* row = nullptr;  ///< The index that follows them.

        bool IsElement() const { return row || swizzle.size() == 1; }
    };

    /// A block that is being printed.
    struct SOpenBlock {
        const NodeList* statements;
        std::optional<std::set<std::string_view>> names;  ///< All that they declare, once a loop has asked.
    };

    // CGPrinter.cpp: programs, names and plain expressions.
    bool PrintGlobal(const NodePtr& statement) override;
    bool PrintFunction(const SFunction& function) override;
    bool PrintMainHeader();
    bool PrintBody(const NodePtr& body);
    bool PrintMainPrologue();
    void PrintTypeName(const std::string& name) override;
    std::string_view GetTypeName(const std::string& name) const;
    void DeclareStruct(const SASTNode& node) override;
    void DeclareFunction(const SFunction& function);
    void DeclareVariable(const SDeclaration& declaration) override;
    void NoteDirective(const SASTPreprocessor& directive) override;
    void EnterScope() override;
    void LeaveScope() override;

    bool PrintExpression(const SASTNode& node, ENodeType parentType) override;
    bool Emit(const SExpression* expression, SPlace place);
    bool EmitOperator(const SExpression& expression, SPlace place);
    void EmitVariable(const std::string& name);
    bool FindCallee(const SASTNode& call, std::string& cgName) const;
    bool EmitCall(const SExpression& call, SPlace place);
    bool EmitArguments(const SExpression& call, SPlace place);
    bool EmitArrayConstructor(const SExpression& expression, SPlace place);
    bool EmitWrapped(std::string_view opener, const SExpression* expression, std::string_view closer, SPlace place);
    static bool NeedsParentheses(const SExpression& expression, SPlace place);

    // CGScopes.cpp: where a name reaches further in CG.
    bool PrintStatements(const NodeList& statements) override;
    bool NeedsBraces(const SASTNode& statement) override;
    bool IsInScope(const std::string& name);
    bool IsDeclaredByBlock(const std::string& name);
    bool Mentions(const SASTNode* node, const std::string& name);
    bool EmitInitialiserFirst(const SExpression& assignment, const SDeclaration& declaration);

    // CGMatrices.cpp: where GLSL's operators mean something else in CG.
    bool EmitArithmetic(const SExpression& expression, SPlace place);
    bool EmitArithmeticStep(const SExpression& step, SPlace place);
    bool EmitEquality(const SExpression& expression, SPlace place);
    bool EmitIndex(const SExpression& expression, SPlace place);
    bool EmitElement(const SColumnPath& path, SPlace place);
    bool EmitWrite(const SExpression& write, SPlace place);
    bool EmitColumnWrite(const SExpression& write, const SColumnPath& path, SPlace place);
    bool EmitProductAssignment(const SExpression& write, SPlace place);
    bool CheckRepeatable(const SExpression& target);
    bool CanRebuildMatrix(const SExpression& write, const SColumnPath& path) const;
    static std::optional<SColumnPath> FindColumnPath(const SExpression& expression);

    // CGConstructors.cpp
    bool EmitConstructor(const SExpression& call, SPlace place);
    bool EmitConstructorCall(const SExpression& call, int copies, SPlace place);
    bool EmitFromScalar(const SExpression& call, SPlace place);
    bool EmitDiagonal(const SExpression& call, SPlace place);
    bool EmitFromMatrix(const SExpression& call, SPlace place);
    bool EmitCast(const SExpression& call, SPlace place);
    bool EmitConversion(gcommon::EShaderDataType target, gcommon::EShaderDataType source, const SExpression& call,
                        SPlace place);

    CShaderLabGenerator& generator;
    SCGBlockState& block;
    const gcommon::EShaderStage stage;
    const std::shared_ptr<SShaderIO>& stageIO;
    const AttributeMap& blendAttributes;

    SFunctionScope scope;
    std::vector<SOpenBlock> blocks;  ///< Innermost last.
    CExpressionAnalyser analyser;
    bool startsAsLValue = true;
    const SExpression* unusedValue = nullptr;  ///< The expression being printed, if only its effect counts.
    std::vector<const SExpression*> steps;     ///< The arithmetic operators whose right operand is still to come.
    std::string printedName;
};

}  // namespace shaderengine
