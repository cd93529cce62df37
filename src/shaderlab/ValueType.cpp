/*
 * Works out the types of expressions from the types of their operands, for products, componentwise
 * operators, indexing and member access. An empty SValueType means that the type cannot be told,
 * and the functions accept and return it without an error. CG names and types are converted
 * through one table, read in either direction.
 */
#include "shaderlab/ValueType.h"

#include <algorithm>

#include "util/Lookup.h"

namespace shaderengine {

using namespace gcommon;

namespace {

constexpr std::pair<EShaderDataType, std::string_view> kCGTypeNames[] = {
    {DATA_TYPE_FLOAT, "float"},
    {DATA_TYPE_VEC2, "float2"},
    {DATA_TYPE_VEC3, "float3"},
    {DATA_TYPE_VEC4, "float4"},
    {DATA_TYPE_MAT2, "float2x2"},
    {DATA_TYPE_MAT3, "float3x3"},
    {DATA_TYPE_MAT4, "float4x4"},
    {DATA_TYPE_INT, "int"},
    {DATA_TYPE_IVEC2, "int2"},
    {DATA_TYPE_IVEC3, "int3"},
    {DATA_TYPE_IVEC4, "int4"},
    {DATA_TYPE_BOOL, "bool"},
    {DATA_TYPE_VOID, "void"},
    {DATA_TYPE_TEXTURE2D, "sampler2D"},
    {DATA_TYPE_SAMPLER_CUBE, "samplerCUBE"},
};

}  // namespace

std::string_view GetCGTypeName(EShaderDataType type) {
    return util::FindInTable(kCGTypeNames, type, "");
}

EShaderDataType GetTypeOfCGName(std::string_view name) {
    for (const auto& [type, rowName] : kCGTypeNames) {
        if (rowName == name)
            return type;
    }
    return DATA_TYPE_NONE;
}

int GetSwizzleComponent(char letter) {
    // Three sets of four letters share one string, so the remainder gives the component: b is at
    // 6, and 6 % 4 is 2.
    const size_t position = std::string_view("xyzwrgbastpq").find(letter);
    return position == std::string_view::npos ? -1 : static_cast<int>(position % 4);
}

SValueType OrMatrixOf(SValueType type, const SValueType& other) {
    if (type.IsScalar() && other.MayBeMatrix())
        type.orMatrix = other.IsMatrix() ? other.base : other.orMatrix;
    return type;
}

SValueType ToFloat(const SValueType& type) {
    return !type.isArray && IsIntegerType(type.base) ? SValueType{MakeVectorType(type.GetDimension())} : type;
}

// A vector or a matrix decides the shape, even beside an operand that cannot be told.
SValueType GetComponentwiseType(const SValueType& a, const SValueType& b) {
    const bool aIsWidest = a.GetDimension() >= b.GetDimension();
    const SValueType& widest = aIsWidest ? a : b;
    const SValueType& other = aIsWidest ? b : a;
    // A scalar beside an unknown operand tells nothing, since that operand could be a vector.
    if (widest.GetDimension() <= 1 && !other.IsScalar())
        return {};
    // An integer type survives only beside another integer: int3 with float gives float3, while
    // int3 with int stays int3.
    return OrMatrixOf(OrMatrixOf(IsIntegerType(other.base) ? widest : ToFloat(widest), a), b);
}

SValueType GetProductType(const SValueType& a, const SValueType& b) {
    if (!a.IsMatrix() && !b.IsMatrix())
        return GetComponentwiseType(a, b);
    const SValueType& matrix = a.IsMatrix() ? a : b;
    const SValueType& other = a.IsMatrix() ? b : a;
    // A vector on either side of a matrix gives a float vector, so int3 with float3x3 is float3.
    if (other.IsVector())
        return ToFloat(other);
    return other.IsScalar() || other.IsMatrix() ? matrix : SValueType();
}

SValueType GetElementType(const SValueType& indexed) {
    if (indexed.isArray)
        return {indexed.base, false, indexed.structType};
    if (indexed.IsMatrix())
        return {MakeVectorType(indexed.GetDimension())};
    if (indexed.IsVector())
        return {MakeVectorType(1, IsIntegerType(indexed.base))};
    return {};
}

SValueType GetMemberType(const SValueType& object, const std::string& member) {
    if (object.structType && !object.isArray)
        return util::FindOr(object.structType->members, member, {});
    const auto isComponent = [&](char letter) {
        const int component = GetSwizzleComponent(letter);
        // The component must exist in the object: z is 2, which fits float3 but not float2.
        return component >= 0 && component < object.GetDimension();
    };
    // A matrix has a dimension too, so it has to be excluded explicitly, and all_of alone would
    // accept an empty member.
    if (object.IsMatrix() || member.empty() || member.size() > 4 ||
        !std::all_of(member.begin(), member.end(), isComponent))
        return {};
    return {MakeVectorType(static_cast<int>(member.size()), IsIntegerType(object.base))};
}

}  // namespace shaderengine
