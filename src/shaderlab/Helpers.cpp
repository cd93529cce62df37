/*
 * Writes small CG functions for matrix and vector conversions, matrix equality and writes to a
 * matrix column. Each builder derives a name and a body from the types and the operator asked for
 * and passes both to Define, which adds the text once and returns the name to call. Names must
 * therefore differ wherever bodies do. The column writes call orvUpdateMatrix, so the platform
 * library has to stand before this text.
 */
#include "shaderlab/Helpers.h"

#include "frontend/Grammar.h"
#include "shaderlab/ValueType.h"
#include "util/Lookup.h"
#include "util/Text.h"

namespace shaderengine {

using namespace gcommon;
using util::Concat;

namespace {

// As in "Mat3", "Vec4" and "Scalar".
std::string GetTypeLabel(EShaderDataType type) {
    if (IsScalarType(type))
        return "Scalar";
    return (IsMatrixType(type) ? "Mat" : "Vec") + std::to_string(GetDimension(type));
}

// These labels keep the names of column writes apart. Two operators with the same label would
// share whichever helper was defined first.
constexpr std::pair<ENodeType, std::string_view> kWriteLabels[] = {
    {NODE_ASSIGN, "Set"},       {NODE_ADD_ASSIGN, "Add"}, {NODE_SUB_ASSIGN, "Sub"},
    {NODE_MUL_ASSIGN, "Mul"},   {NODE_DIV_ASSIGN, "Div"}, {NODE_POST_INC, "PostInc"},
    {NODE_POST_DEC, "PostDec"}, {NODE_PRE_INC, "PreInc"}, {NODE_PRE_DEC, "PreDec"},
};

std::string GetSourceElement(int row, int column) {
    return Concat("src[", std::to_string(row), "][", std::to_string(column), "]");
}

// The CG constructor's argument number `index`. CG fills a matrix by rows; GLSL takes one apart by columns.
std::string GetConvertedElement(EShaderDataType target, EShaderDataType source, int index) {
    const int sourceSize = GetDimension(source);
    // Walks down the columns: for a float4 from a 2x2 matrix, index 2 gives row 0 and column 1, so
    // the order is [0][0], [1][0], [0][1], [1][1].
    if (IsMatrixType(source) && !IsMatrixType(target))
        return GetSourceElement(index % sourceSize, index / sourceSize);
    const int row = index / GetDimension(target);
    const int column = index % GetDimension(target);
    // A scalar fills the diagonal only: a 2x2 matrix gets src, 0.0, 0.0, src.
    if (!IsMatrixType(source))
        return row == column ? "src" : "0.0";
    // What the source doesn't cover comes from the identity matrix. For 3x3 from 2x2, index 4
    // reads src[1][1], index 5 gives 0.0 and index 8 gives 1.0.
    if (row < sourceSize && column < sourceSize)
        return GetSourceElement(row, column);
    return row == column ? "1.0" : "0.0";
}

// Gives `dst += value` for an assignment, `++dst` for a prefix and `dst++` for a postfix operator.
// A matrix product needs mul, because `*` works by components in CG; the target stands first, as a
// row vector.
std::string GetWriteText(ENodeType write, const std::string& target, bool isMatrixProduct) {
    const SOperator& op = GetOperator(write);
    if (isMatrixProduct)
        return Concat(target, " = mul(", target, ", value)");
    if (op.level == ELevel::Assignment)
        return Concat(target, " ", op.spelling, " value");
    return op.level == ELevel::Prefix ? Concat(op.spelling, target) : Concat(target, op.spelling);
}

}  // namespace

std::string CHelpers::GetConversion(EShaderDataType target, EShaderDataType source) {
    std::string elements;
    for (int i = 0; i < GetComponentCount(target); ++i)
        util::Append(elements, i == 0 ? "" : ", ", GetConvertedElement(target, source, i));
    return Define(target, Concat("orv", GetTypeLabel(target), "From", GetTypeLabel(source)),
                  Concat(GetCGTypeName(source), " src"),
                  {Concat("return ", GetCGTypeName(target), "(", elements, ")")});
}

// Comparing two rows gives a vector of bools, which `all` reduces to one.
std::string CHelpers::GetEquality(EShaderDataType matrix) {
    std::string rowsAreEqual;
    for (int row = 0; row < GetDimension(matrix); ++row) {
        const std::string index = std::to_string(row);
        util::Append(rowsAreEqual, row == 0 ? "" : " && ", "all(lhs[", index, "] == rhs[", index, "])");
    }
    return Define(DATA_TYPE_BOOL, "orvEqual" + GetTypeLabel(matrix),
                  Concat(GetCGTypeName(matrix), " lhs, ", GetCGTypeName(matrix), " rhs"), {"return " + rowsAreEqual});
}

// For `m[i].xy += v` on a 3x3 matrix this defines orvAddColumnOfMat3_xy, which takes and returns a
// float2 but works on a whole float3 column.
std::string CHelpers::GetColumnWrite(ENodeType write, EShaderDataType matrix, const std::string& swizzle,
                                     bool isMatrixProduct) {
    const int size = swizzle.empty() ? GetDimension(matrix) : static_cast<int>(swizzle.size());
    const EShaderDataType result = MakeVectorType(size);
    // A vector multiplied by a matrix needs a square matrix of the vector's own size.
    const EShaderDataType value = isMatrixProduct ? MakeMatrixType(size) : result;
    const bool takesValue = GetLevel(write) == ELevel::Assignment;

    const std::string_view label = isMatrixProduct ? "Transform" : util::FindInTable(kWriteLabels, write, "");
    const std::string name =
        Concat("orv", label, "ColumnOf", GetTypeLabel(matrix), swizzle.empty() ? "" : "_", swizzle);
    const std::string parameters = Concat("int column, ", takesValue ? Concat(GetCGTypeName(value), " value, ") : "",
                                          "inout ", GetCGTypeName(matrix), " m");
    const std::string target = Concat("dst", swizzle.empty() ? "" : ".", swizzle);
    // CG indexes rows, so the column is read from the transpose. `result` takes the value of the
    // write itself, which for `dst++` is the old one, while `dst` already holds the new column to
    // store.
    return Define(result, name, parameters,
                  {Concat(GetCGTypeName(MakeVectorType(GetDimension(matrix))), " dst = transpose(m)[column]"),
                   Concat(GetCGTypeName(result), " result = (", GetWriteText(write, target, isMatrixProduct), ")"),
                   "m = orvUpdateMatrix(m, column, dst)", "return result"});
}

std::string CHelpers::Define(EShaderDataType result, const std::string& name, const std::string& parameters,
                             std::initializer_list<std::string> statements) {
    // Only the name is compared: a second request with the same name keeps the first body.
    if (names.insert(name).second) {
        util::Append(text, "\n\t\t", GetCGTypeName(result), " ", name, "(", parameters, ")\n\t\t{\n");
        for (const std::string& statement : statements)
            util::Append(text, "\t\t\t", statement, ";\n");
        text += "\t\t}\n\t";
    }
    return name;
}

}  // namespace shaderengine
