#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "ZIRACompiler/ShaderLabGenerator.h"
#include "generator/Declarations.h"
#include "shaderlab/Symbols.h"

namespace shaderengine {

/// What an expression holds, at any depth.
struct STraits {
    bool write = false;        ///< An assignment, an increment or a decrement.
    bool matrixWrite = false;  ///< One that may change a matrix.
    bool userCall = false;
    bool conversion = false;  ///< A vector or matrix constructor of one argument.

    bool HasEffect() const { return write || userCall; }
    void Add(const STraits& other);
};

/// An expression with its type, grouped the way in which a compiler will read its text.
struct SExpression {
    const SASTNode* node = nullptr;     ///< Gives the kind and the text, but not the operands.
    const SExpression* left = nullptr;  ///< Null in a negation. In a call, the first argument.
    const SExpression* right = nullptr;
    const SExpression* nextArgument = nullptr;
    SValueType type;
    STraits traits;
    bool parenthesized = false;
    bool isConstructor = false;

    ENodeType GetKind() const { return node->type; }
    bool HasOneArgument() const { return left && !left->nextArgument; }
    bool IsMatrixColumn() const { return GetKind() == NODE_ARR_INDEX && left && left->type.IsMatrix(); }
};

/// The names that a piece of code sees beside those of its CG block.
struct SFunctionScope {
    std::shared_ptr<SShaderIO> io;
    VariableTablePtr vars;
    bool inMain = false;
};

/// Hands the type of each operand up to its parent. This is no type checker: it rejects nothing.
class CExpressionAnalyser {
public:
    CExpressionAnalyser(const CCommonCompileParam& tables, const CSymbols& symbols, const SFunctionScope& scope)
        : tables(tables), symbols(symbols), scope(scope) {}

    /// The result lives until the next call.
    const SExpression& Analyse(const SASTNode& node);

    SValueType GetNamedType(const std::string& typeName, bool isArray = false) const;

private:
    /// Arithmetic that is being read from left to right: `sum sumOperator term termOperator prefixes factor`.
    struct SChain {
        SExpression* sum = nullptr;
        const SASTNode* sumOperator = nullptr;
        SExpression* term = nullptr;
        const SASTNode* termOperator = nullptr;
        size_t firstPrefix = 0;
        SExpression* factor = nullptr;
    };

    SExpression* Read(const SASTNode* node);
    void ReadInto(SChain& chain, const SASTNode& node);
    void ReadOperandInto(SChain& chain, const NodePtr& operand);
    void EndFactor(SChain& chain);
    void EndTerm(SChain& chain);
    SExpression* ReadCall(const SASTNode& node);
    SExpression* Make(const SASTNode& node, const SExpression* left, const SExpression* right);

    SValueType GetType(const SExpression& expression) const;
    SValueType GetVariableType(const std::string& name) const;
    void TypeCall(SExpression& call) const;

    const CCommonCompileParam& tables;
    const CSymbols& symbols;
    const SFunctionScope& scope;

    std::deque<SExpression> expressions;
    std::vector<const SASTNode*> prefixes;
};

}  // namespace shaderengine
