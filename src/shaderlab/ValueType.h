#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "generator/DataTypes.h"

namespace shaderengine {

struct SStructType;

/// The type of an expression, as far as it can be told. By default it cannot.
struct SValueType {
    gcommon::EShaderDataType base = gcommon::DATA_TYPE_NONE;
    bool isArray = false;
    const SStructType* structType = nullptr;
    /// For a scalar: the matrix that it is instead in another branch of a conditional. mul is right for both.
    gcommon::EShaderDataType orMatrix = gcommon::DATA_TYPE_NONE;

    bool IsScalar() const { return !isArray && gcommon::IsScalarType(base); }
    bool IsVector() const { return !isArray && gcommon::IsVectorType(base); }
    bool IsMatrix() const { return !isArray && gcommon::IsMatrixType(base); }
    bool MayBeMatrix() const { return IsMatrix() || orMatrix != gcommon::DATA_TYPE_NONE; }
    int GetDimension() const { return isArray ? 0 : gcommon::GetDimension(base); }

    auto Tie() const { return std::tie(base, isArray, structType); }
    bool operator!=(const SValueType& other) const { return Tie() != other.Tie(); }
    bool operator<(const SValueType& other) const { return Tie() < other.Tie(); }
};

struct SStructType {
    std::map<std::string, SValueType> members;
};

/// Empty for no type.
std::string_view GetCGTypeName(gcommon::EShaderDataType type);
gcommon::EShaderDataType GetTypeOfCGName(std::string_view name);

/// The component, 0 to 3, that a swizzle letter selects; -1 for any other character.
int GetSwizzleComponent(char letter);

/// `type`, which if it is a scalar remembers the matrix that `other` is or may be.
SValueType OrMatrixOf(SValueType type, const SValueType& other);

// The result types of GLSL's operators. They check nothing: what is not valid GLSL may give any type.
SValueType ToFloat(const SValueType& type);
SValueType GetComponentwiseType(const SValueType& a, const SValueType& b);
SValueType GetProductType(const SValueType& a, const SValueType& b);
SValueType GetElementType(const SValueType& indexed);
SValueType GetMemberType(const SValueType& object, const std::string& member);

}  // namespace shaderengine
