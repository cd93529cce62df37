// A macro's body is inserted as a tree but printed without parentheses, as a textual preprocessor would leave it. After
// `#define SUM a + b`, the tree of `m * SUM` is m * (a + b), while GLSL reads the text m * a + b. CG must compute what
// GLSL does, so operands are taken here in the order of the text and grouped anew before any of them is typed.
#include "shaderlab/Expression.h"

#include "frontend/Grammar.h"
#include "generator/Intrinsics.h"
#include "util/Lookup.h"

namespace shaderengine {

using namespace gcommon;

namespace {

bool IsPrefix(const SASTNode& node) {
    return GetLevel(node.type) == ELevel::Prefix || IsNegation(node);
}

bool MayHoldMatrix(const SExpression* target) {
    for (; target; target = target->left) {
        if (IsMatrixType(target->type.base) || target->type.structType)
            return true;
    }
    return false;
}

std::vector<SValueType> GetArgumentTypes(const SExpression& call) {
    std::vector<SValueType> types;
    for (const SExpression* argument = call.left; argument; argument = argument->nextArgument)
        types.push_back(argument->type);
    return types;
}

SValueType GetResultType(const SIntrinsic& intrinsic, const SExpression& call) {
    if (intrinsic.type != DATA_TYPE_NONE || !call.left)
        return {intrinsic.type};
    SValueType widest = call.left->type;
    for (const SExpression* argument = call.left->nextArgument; argument; argument = argument->nextArgument)
        widest = GetComponentwiseType(widest, argument->type);
    return intrinsic.rule == EResultRule::FloatLikeArguments ? ToFloat(widest) : widest;
}

}  // namespace

void STraits::Add(const STraits& other) {
    write |= other.write;
    matrixWrite |= other.matrixWrite;
    userCall |= other.userCall;
    conversion |= other.conversion;
}

const SExpression& CExpressionAnalyser::Analyse(const SASTNode& node) {
    expressions.clear();
    return *Read(&node);
}

// A whole expression: one that stands alone, between brackets, or beside an operator looser than arithmetic.
SExpression* CExpressionAnalyser::Read(const SASTNode* node) {
    if (!node)
        return nullptr;
    SChain chain;
    chain.firstPrefix = prefixes.size();
    ReadInto(chain, *node);
    EndFactor(chain);
    EndTerm(chain);
    chain.sum->parenthesized |= IsEnclosed(*node);
    return chain.sum;
}

void CExpressionAnalyser::ReadInto(SChain& chain, const SASTNode& node) {
    if (IsPrefix(node)) {
        prefixes.push_back(&node);
        ReadOperandInto(chain, node.type == NODE_SUB ? node.right : node.left);
    } else if (IsArithmetic(node.type)) {
        ReadOperandInto(chain, node.left);
        EndFactor(chain);
        if (GetLevel(node.type) == ELevel::Additive) {
            EndTerm(chain);
            chain.sumOperator = &node;
        } else {
            chain.termOperator = &node;
        }
        ReadOperandInto(chain, node.right);
    } else if (GetLevel(node.type) == ELevel::Postfix) {
        ReadOperandInto(chain, node.left);
        // No scalar is indexed, so this code is for the branch that declares the matrix.
        if (node.type == NODE_ARR_INDEX && chain.factor->type.orMatrix != DATA_TYPE_NONE)
            chain.factor->type = {chain.factor->type.orMatrix};
        chain.factor = Make(node, chain.factor, Read(node.right.get()));
    } else if (node.type == NODE_FUNC_CALL) {
        chain.factor = ReadCall(node);
    } else {
        const SExpression* left = Read(node.left.get());
        chain.factor = Make(node, left, Read(node.right.get()));
    }
}

void CExpressionAnalyser::ReadOperandInto(SChain& chain, const NodePtr& operand) {
    static const SASTNode missing;  // Of no kind, so printing it fails.
    if (operand && IsEnclosed(*operand))
        chain.factor = Read(operand.get());
    else
        ReadInto(chain, operand ? *operand : missing);
}

void CExpressionAnalyser::EndFactor(SChain& chain) {
    for (; prefixes.size() > chain.firstPrefix; prefixes.pop_back()) {
        const SASTNode& prefix = *prefixes.back();
        chain.factor = IsNegation(prefix) ? Make(prefix, nullptr, chain.factor) : Make(prefix, chain.factor, nullptr);
    }
    chain.term = chain.term ? Make(*chain.termOperator, chain.term, chain.factor) : chain.factor;
}

void CExpressionAnalyser::EndTerm(SChain& chain) {
    chain.sum = chain.sum ? Make(*chain.sumOperator, chain.sum, chain.term) : chain.term;
    chain.term = nullptr;
}

SExpression* CExpressionAnalyser::ReadCall(const SASTNode& node) {
    SExpression& call = expressions.emplace_back();
    call.node = &node;
    const SExpression** link = &call.left;
    for (const NodePtr& child : node.children) {
        if (SExpression* argument = Read(child.get())) {
            call.traits.Add(argument->traits);
            *link = argument;
            link = &argument->nextArgument;
        }
    }
    TypeCall(call);
    return &call;
}

SExpression* CExpressionAnalyser::Make(const SASTNode& node, const SExpression* left, const SExpression* right) {
    SExpression& expression = expressions.emplace_back();
    expression.node = &node;
    expression.left = left;
    expression.right = right;
    expression.type = GetType(expression);
    for (const SExpression* operand : {left, right}) {
        if (operand)
            expression.traits.Add(operand->traits);
    }
    if (IsWrite(node.type)) {
        expression.traits.write = true;
        expression.traits.matrixWrite |= MayHoldMatrix(left);
    }
    return &expression;
}

SValueType CExpressionAnalyser::GetType(const SExpression& expression) const {
    const SASTNode& node = *expression.node;
    const SValueType left = expression.left ? expression.left->type : SValueType();
    const SValueType right = expression.right ? expression.right->type : SValueType();
    switch (node.type) {
    case NODE_VARIABLE:
        return GetVariableType(node.value);
    case NODE_NUM:
        return {node.value.find('.') == std::string::npos ? DATA_TYPE_INT : DATA_TYPE_FLOAT};
    case NODE_MEMBER:
        return GetMemberType(left, node.value);
    case NODE_ARR_INDEX:
        return GetElementType(left);
    case NODE_ARR_INIT:
        return node.left && node.left->left ? GetNamedType(node.left->left->value, true) : SValueType();
    case NODE_MUL:
        return GetProductType(left, right);
    case NODE_ADD:
    case NODE_SUB:
    case NODE_DIV:
        return expression.left ? GetComponentwiseType(left, right) : right;
    default:
        if (node.type == NODE_BOOL || IsBoolean(node.type))
            return {DATA_TYPE_BOOL};
        return IsWrite(node.type) ? left : SValueType();
    }
}

// In the order in which the printer renames: built-in uniforms, then the stage's interface, then all else.
SValueType CExpressionAnalyser::GetVariableType(const std::string& name) const {
    if (EShaderDataType builtIn{}; tables.IsBuiltInUniform(name, builtIn))
        return {builtIn};
    if (scope.inMain && scope.io) {
        for (const ValueMap* values : {&scope.io->inputs, &scope.io->outputs}) {
            if (const ValuePtr* value = util::Find(*values, name))
                return {*value ? (*value)->type : DATA_TYPE_NONE};
        }
    }
    if (const SLocalVariable* local = FindLocal(scope.vars, name))
        return GetLocalType(*local);
    return symbols.GetGlobalType(name);
}

SValueType CExpressionAnalyser::GetNamedType(const std::string& typeName, bool isArray) const {
    return {tables.GetValueTypeFromText(typeName), isArray, symbols.FindStruct(typeName)};
}

void CExpressionAnalyser::TypeCall(SExpression& call) const {
    const std::string& name = call.node->value;
    const SIntrinsic* intrinsic = FindIntrinsic(name);
    if (intrinsic) {
        call.type = GetResultType(*intrinsic, call);
        call.isConstructor = intrinsic->rule == EResultRule::Constructor;
        call.traits.conversion |= call.isConstructor && call.HasOneArgument() && !call.type.IsScalar();
    }
    if (const CSymbols::SOverloads* overloads = symbols.FindFunction(name)) {
        // An author may overload an intrinsic, or supply one that CG lacks.
        const SValueType* result = overloads->Resolve(GetArgumentTypes(call));
        if (result || !intrinsic) {
            call.type = result ? *result : overloads->commonResult;
            call.traits.userCall = true;
        }
    } else if (!intrinsic && name != kArrayElementsCallee) {
        // A struct, or a function of an earlier pass, whose type this block cannot tell.
        call.type.structType = symbols.FindStruct(name);
        call.traits.userCall = true;
    }
}

}  // namespace shaderengine
