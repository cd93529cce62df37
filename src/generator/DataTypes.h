#pragma once

#include "ZIRACompiler/EngineTypes.h"

// The shapes of the built-in types.
namespace gcommon {

constexpr bool IsScalarType(EShaderDataType type) {
    return type == DATA_TYPE_INT || type == DATA_TYPE_FLOAT || type == DATA_TYPE_BOOL;
}

constexpr bool IsIntegerType(EShaderDataType type) {
    return type >= DATA_TYPE_INT && type <= DATA_TYPE_IVEC4;
}

constexpr bool IsVectorType(EShaderDataType type) {
    return type >= DATA_TYPE_IVEC2 && type <= DATA_TYPE_VEC4 && type != DATA_TYPE_FLOAT;
}

constexpr bool IsMatrixType(EShaderDataType type) {
    return type >= DATA_TYPE_MAT2 && type <= DATA_TYPE_MAT4;
}

constexpr bool IsSamplerType(EShaderDataType type) {
    return type == DATA_TYPE_TEXTURE2D || type == DATA_TYPE_SAMPLER_CUBE;
}

/// 1 for a scalar, the components of a vector, the columns of a matrix; otherwise 0.
constexpr int GetDimension(EShaderDataType type) {
    if (IsMatrixType(type))
        return type - DATA_TYPE_MAT2 + 2;
    if (IsVectorType(type))
        return type - (IsIntegerType(type) ? DATA_TYPE_INT : DATA_TYPE_FLOAT) + 1;
    return IsScalarType(type) ? 1 : 0;
}

constexpr int GetComponentCount(EShaderDataType type) {
    return GetDimension(type) * (IsMatrixType(type) ? GetDimension(type) : 1);
}

/// The scalar or vector of 1 to 4 components.
constexpr EShaderDataType MakeVectorType(int dimension, bool isInteger = false) {
    return static_cast<EShaderDataType>((isInteger ? DATA_TYPE_INT : DATA_TYPE_FLOAT) + dimension - 1);
}

/// The matrix of 2 to 4 columns.
constexpr EShaderDataType MakeMatrixType(int dimension) {
    return static_cast<EShaderDataType>(DATA_TYPE_MAT2 + dimension - 2);
}

}  // namespace gcommon
