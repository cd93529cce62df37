// ZIRA has GLSL's matrices: m[i] is a column, and * is the linear-algebra product. In CG m[i] is a row, * works
// component by component, and the product is mul.
#include "frontend/Grammar.h"
#include "generator/Messages.h"
#include "shaderlab/CGPrinter.h"
#include "shaderlab/UnityNames.h"
#include "util/Text.h"

namespace shaderengine {

using namespace gcommon;

namespace {

bool IsMatrixProduct(const SExpression& step) {
    return step.GetKind() == NODE_MUL && (step.left->type.MayBeMatrix() || step.right->type.MayBeMatrix());
}

bool ContinuesChain(const SExpression& left) {
    return IsArithmetic(left.GetKind()) && left.left && !left.parenthesized;
}

// The operand that a factor's text begins with: v in -v.xy[0].
const SExpression& GetHead(const SExpression& factor) {
    const SExpression* head = &factor;
    while (!head->parenthesized && (GetLevel(head->GetKind()) >= ELevel::Prefix || IsNegation(*head->node)))
        head = head->left ? head->left : head->right;
    return *head;
}

bool BeginsWithLightDirection(const SExpression& factor) {
    const SASTNode& head = *GetHead(factor).node;
    return head.type == NODE_VARIABLE && head.value == kLightDirection;
}

std::string ComposeSwizzles(const std::string& first, const std::string& second) {
    std::string composed;
    for (const char letter : second)
        composed += (first.empty() ? "xyzw" : first.c_str())[GetSwizzleComponent(letter)];
    return composed;
}

// zy  ->  int2(2, 1)
std::string GetComponentVector(const std::string& swizzle) {
    std::string components;
    for (const char letter : swizzle)
        util::Append(components, components.empty() ? "" : ", ", std::to_string(GetSwizzleComponent(letter)));
    return util::Concat(GetCGTypeName(MakeVectorType(static_cast<int>(swizzle.size()), true)), "(", components, ")");
}

}  // namespace

// a * m * v + b  ->  mul(mul(a, m), v) + b
// A loop, since a chain that macros have joined can be far longer than any tree is tall.
bool CCGPrinter::EmitArithmetic(const SExpression& expression, SPlace place) {
    const bool parenthesize = NeedsParentheses(expression, place);
    out += parenthesize ? "(" : "";

    const size_t outerSteps = steps.size();
    const SExpression* first = &expression;
    do {
        steps.push_back(first);
        if (IsMatrixProduct(*first))
            out += "mul(";
        first = first->left;
    } while (ContinuesChain(*first));

    if (!Emit(first, place.Under(steps.back()->GetKind())))
        return false;
    for (; steps.size() > outerSteps; steps.pop_back()) {
        if (!EmitArithmeticStep(*steps.back(), place))
            return false;
    }
    out += parenthesize ? ")" : "";
    return true;
}

// An operator and its right operand.
bool CCGPrinter::EmitArithmeticStep(const SExpression& step, SPlace place) {
    const SPlace operand = place.Under(step.GetKind());
    if (IsMatrixProduct(step))
        return EmitWrapped(", ", step.right, ")", operand);
    SeparateOperands(*step.node);
    // x / ORV_LIGHT_DIR.y  ->  x / ((-1.0) * _WorldSpaceLightPos0.y)
    if (step.GetKind() == NODE_DIV && BeginsWithLightDirection(*step.right))
        return EmitWrapped("(", step.right, ")", operand);
    return Emit(step.right, operand);
}

// CG compares vectors and matrices component by component.
// v == w  ->  all(v == w)        v != w  ->  any(v != w)        m != n  ->  !orvEqualMat4(m, n)
bool CCGPrinter::EmitEquality(const SExpression& expression, SPlace place) {
    const bool isEqual = expression.GetKind() == NODE_EQ;
    const SValueType operands = expression.left && expression.right
                                    ? GetComponentwiseType(expression.left->type, expression.right->type)
                                    : SValueType();
    if (operands.IsMatrix()) {
        util::Append(out, isEqual ? "" : "!", block.helpers.GetEquality(operands.base));
        return EmitWrapped("(", expression.left, ", ", place.Under(kNoParent)) &&
               EmitWrapped("", expression.right, ")", place.Under(kNoParent));
    }
    if (!operands.IsVector())
        return EmitOperator(expression, place);
    out += isEqual ? "all(" : "any(";
    if (!EmitOperator(expression, place.Under(kNoParent)))
        return false;
    out += ')';
    return true;
}

// m[i]  ->  transpose(m)[i]
bool CCGPrinter::EmitIndex(const SExpression& expression, SPlace place) {
    const SPlace operand = place.Under(NODE_ARR_INDEX);
    if (expression.IsMatrixColumn()) {
        return EmitWrapped("transpose(", expression.left, ")", operand) &&
               EmitWrapped("[", expression.right, "]", operand);
    }
    if (place.isLValue && expression.left->IsMatrixColumn())
        return EmitElement({expression.left->left, expression.left->right, {}, expression.right}, place);
    return EmitOperator(expression, place);
}

// m[i][j]  ->  m[j][i]        m[i].y  ->  m[1][i]        m[i].zy[j]  ->  m[int2(2, 1)[j]][i]
bool CCGPrinter::EmitElement(const SColumnPath& path, SPlace place) {
    const SPlace operand = place.Under(NODE_ARR_INDEX);
    const SPlace row = SPlace::ValueOf(NODE_ARR_INDEX);
    if (!Emit(path.matrix, operand))
        return false;
    if (!path.row) {
        util::Append(out, "[", std::to_string(GetSwizzleComponent(path.swizzle[0])), "]");
    } else if (path.swizzle.empty()) {
        if (!EmitWrapped("[", path.row, "]", row))
            return false;
    } else {
        util::Append(out, "[", GetComponentVector(path.swizzle));
        if (!EmitWrapped("[", path.row, "]]", row))
            return false;
    }
    return EmitWrapped("[", path.column, "]", operand);
}

bool CCGPrinter::EmitWrite(const SExpression& write, SPlace place) {
    const std::optional<SColumnPath> path = write.left ? FindColumnPath(*write.left) : std::nullopt;
    if (!path) {
        const bool isProduct =
            write.GetKind() == NODE_MUL_ASSIGN && write.left && write.right && write.right->type.MayBeMatrix();
        return isProduct ? EmitProductAssignment(write, place) : EmitOperator(write, place);
    }
    if (!path->IsElement())
        return EmitColumnWrite(write, *path, place);
    return PrintOperator(
        *write.node, NeedsParentheses(write, place), [&] { return EmitElement(*path, place); },
        [&] { return Emit(write.right, SPlace::ValueOf(write.GetKind())); });
}

// m[i] = v  ->  m = orvUpdateMatrix(m, i, v)        m[i].xy += v  ->  orvAddColumnOfMat4_xy(i, v, m)
bool CCGPrinter::EmitColumnWrite(const SExpression& write, const SColumnPath& path, SPlace place) {
    const SPlace operand = place.Under(NODE_ARR_INDEX);
    const SPlace value = SPlace::ValueOf(write.GetKind());
    if (!CheckRepeatable(*path.matrix))
        return false;
    if (CanRebuildMatrix(write, path)) {
        return Emit(path.matrix, operand) && EmitWrapped(" = orvUpdateMatrix(", path.matrix, ", ", operand) &&
               Emit(path.column, operand) && EmitWrapped(", ", write.right, ")", value);
    }
    const bool isProduct = write.GetKind() == NODE_MUL_ASSIGN && write.right && write.right->type.IsMatrix();
    out += block.helpers.GetColumnWrite(write.GetKind(), path.matrix->type.base, path.swizzle, isProduct);
    return EmitWrapped("(", path.column, ", ", operand) &&
           (!write.right || EmitWrapped("", write.right, ", ", value)) && EmitWrapped("", path.matrix, ")", operand);
}

// The orvUpdateMatrix form reads the matrix ahead of the column and the value, and is itself a matrix.
bool CCGPrinter::CanRebuildMatrix(const SExpression& write, const SColumnPath& path) const {
    if (write.GetKind() != NODE_ASSIGN || !write.right || !path.swizzle.empty() || &write != unusedValue)
        return false;
    STraits others = path.column->traits;
    others.Add(write.right->traits);
    const bool isLocal = FindLocal(scope.vars, GetHead(*path.matrix).node->value) != nullptr;
    return !others.matrixWrite && (isLocal || !others.userCall);
}

// v *= m  ->  v = mul(v, m)
bool CCGPrinter::EmitProductAssignment(const SExpression& write, SPlace place) {
    const SPlace operand = place.Under(NODE_MUL_ASSIGN);
    const bool parenthesize = NeedsParentheses(write, place);
    return CheckRepeatable(*write.left) && EmitWrapped(parenthesize ? "(" : "", write.left, " = mul(", operand) &&
           Emit(write.left, operand) &&
           EmitWrapped(", ", write.right, parenthesize ? "))" : ")", SPlace::ValueOf(NODE_MUL_ASSIGN));
}

// A target that is read and then written is evaluated twice. FXC does that to an inout argument as well.
bool CCGPrinter::CheckRepeatable(const SExpression& target) {
    return !target.traits.HasEffect() ||
           Fail(generator, "An index of ", GetHead(target).node->value,
                " would be evaluated twice. Move its assignment, increment or call into a statement of its own.\n");
}

std::optional<CCGPrinter::SColumnPath> CCGPrinter::FindColumnPath(const SExpression& expression) {
    if (expression.IsMatrixColumn())
        return SColumnPath{expression.left, expression.right, {}};
    const bool selects = expression.GetKind() == NODE_MEMBER || expression.GetKind() == NODE_ARR_INDEX;
    if (!selects || expression.type.GetDimension() == 0)
        return std::nullopt;

    std::optional<SColumnPath> path = FindColumnPath(*expression.left);
    if (!path || path->IsElement())  // The one component of a scalar is that scalar.
        return expression.type.IsScalar() ? path : std::nullopt;
    if (expression.GetKind() == NODE_ARR_INDEX)
        path->row = expression.right;
    else
        path->swizzle = ComposeSwizzles(path->swizzle, expression.node->value);
    return path;
}

}  // namespace shaderengine
