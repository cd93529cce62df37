/*
 * Describes in one constant table the functions that a shader may call on either target, with
 * their Cg spelling and the way their result type is found. Type names have rows too, so a
 * constructor call such as vec3(...) is resolved by the same lookup as an ordinary function.
 * FindIntrinsic searches a sorted copy, so the rows can stay grouped by kind and a new one may go
 * anywhere. A name must occur only once, because the lookup gives back a single row.
 */
#pragma once

#include <string_view>

#include "ZIRACompiler/EngineTypes.h"

namespace shaderengine {

// Tells where the result type of a call comes from. Under the first two rules it is the type
// written in the row; under the last two it depends on the arguments, and the row leaves its type
// at DATA_TYPE_NONE.
enum class EResultRule {
    // The row's type holds whatever the arguments are: dot gives a float for two vec2 as well as
    // for two vec4.
    Fixed,
    // The name is itself a type and the row holds that type, so ivec2(...) gives DATA_TYPE_IVEC2.
    // The void row is Fixed instead, since no value of that type can be constructed.
    Constructor,
    // For example, clamp of a vec3 between two floats is a vec3, and max of two ints stays an int.
    LikeArguments,       ///< The widest argument's type.
    // For example, sqrt of an int is a float, and mix of two vec3 by a float is a vec3.
    FloatLikeArguments,  ///< The same, with integers made floats.
};

/// A function that both targets know. GLSL calls it by its own name, but for the three that end in "Raw".
struct SIntrinsic {
    // The spelling in ZIRA source and the key of the lookup, which matches the whole name and its
    // case.
    std::string_view name;
    // For example, fract has frac here, while dot leaves it empty because both targets spell it
    // alike. Code that writes Cg must test for the empty case before it uses this field.
    std::string_view cgName;  ///< Empty where it is `name`.
    // A row that named no rule would count as Fixed, and would then need a type of its own.
    EResultRule rule = EResultRule::Fixed;
    // Filled in for Fixed and Constructor rows only. DATA_TYPE_NONE in a row means that the
    // arguments decide, not that the function returns nothing; that is DATA_TYPE_VOID.
    gcommon::EShaderDataType type = gcommon::DATA_TYPE_NONE;
};

// clang-format off
inline constexpr SIntrinsic kIntrinsics[] = {
    {"orvTexture",                   "UNITY_SAMPLE_TEX2D",       EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvTextureRaw",                "UNITY_SAMPLE_TEX2D",       EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvTextureCube",               "UNITY_SAMPLE_TEXCUBE",     EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvTextureCubeRaw",            "UNITY_SAMPLE_TEXCUBE",     EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvTextureCubeLOD",            "UNITY_SAMPLE_TEXCUBE_LOD", EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvTextureCubeLODRaw",         "UNITY_SAMPLE_TEXCUBE_LOD", EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvCalcShadowCoord",           "",                         EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvCalcShadowAttenuation",     "",                         EResultRule::Fixed, gcommon::DATA_TYPE_FLOAT},
    {"orvCalcLightMapUV",            "",                         EResultRule::Fixed, gcommon::DATA_TYPE_VEC2},
    {"orvCalcInstanceWorldMatrix",   "",                         EResultRule::Fixed, gcommon::DATA_TYPE_MAT4},
    {"orvCalcInstanceUVScaleOffset", "",                         EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvCalcInstanceDiffuseColor",  "",                         EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvCalcSkinMatrix",            "",                         EResultRule::Fixed, gcommon::DATA_TYPE_MAT4},
    {"orvGammatoLinear",             "",                         EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},
    {"orvLineartoGamma",             "",                         EResultRule::Fixed, gcommon::DATA_TYPE_VEC4},

    {"void",        "",         EResultRule::Fixed,       gcommon::DATA_TYPE_VOID},
    {"bool",        "",         EResultRule::Constructor, gcommon::DATA_TYPE_BOOL},
    {"int",         "",         EResultRule::Constructor, gcommon::DATA_TYPE_INT},
    {"ivec2",       "int2",     EResultRule::Constructor, gcommon::DATA_TYPE_IVEC2},
    {"float",       "",         EResultRule::Constructor, gcommon::DATA_TYPE_FLOAT},
    {"vec2",        "float2",   EResultRule::Constructor, gcommon::DATA_TYPE_VEC2},
    {"vec3",        "float3",   EResultRule::Constructor, gcommon::DATA_TYPE_VEC3},
    {"vec4",        "float4",   EResultRule::Constructor, gcommon::DATA_TYPE_VEC4},
    {"mat2",        "float2x2", EResultRule::Constructor, gcommon::DATA_TYPE_MAT2},
    {"mat3",        "float3x3", EResultRule::Constructor, gcommon::DATA_TYPE_MAT3},
    {"mat4",        "float4x4", EResultRule::Constructor, gcommon::DATA_TYPE_MAT4},

    {"defined",     "",         EResultRule::Fixed,       gcommon::DATA_TYPE_BOOL},
    {"length",      "",         EResultRule::Fixed,       gcommon::DATA_TYPE_FLOAT},
    {"distance",    "",         EResultRule::Fixed,       gcommon::DATA_TYPE_FLOAT},
    {"dot",         "",         EResultRule::Fixed,       gcommon::DATA_TYPE_FLOAT},
    {"cross",       "",         EResultRule::Fixed,       gcommon::DATA_TYPE_VEC3},

    {"abs",         "",         EResultRule::LikeArguments},
    {"sign",        "",         EResultRule::LikeArguments},
    {"min",         "",         EResultRule::LikeArguments},
    {"max",         "",         EResultRule::LikeArguments},
    {"clamp",       "",         EResultRule::LikeArguments},
    {"inverse",     "",         EResultRule::LikeArguments},
    {"transpose",   "",         EResultRule::LikeArguments},

    {"pow",         "",         EResultRule::FloatLikeArguments},
    {"exp",         "",         EResultRule::FloatLikeArguments},
    {"exp2",        "",         EResultRule::FloatLikeArguments},
    {"log",         "",         EResultRule::FloatLikeArguments},
    {"log2",        "",         EResultRule::FloatLikeArguments},
    {"sqrt",        "",         EResultRule::FloatLikeArguments},
    {"inversesqrt", "rsqrt",    EResultRule::FloatLikeArguments},
    {"floor",       "",         EResultRule::FloatLikeArguments},
    {"ceil",        "",         EResultRule::FloatLikeArguments},
    {"fract",       "frac",     EResultRule::FloatLikeArguments},
    {"mod",         "orvMod",   EResultRule::FloatLikeArguments},
    {"radians",     "",         EResultRule::FloatLikeArguments},
    {"degrees",     "",         EResultRule::FloatLikeArguments},
    {"sin",         "",         EResultRule::FloatLikeArguments},
    {"cos",         "",         EResultRule::FloatLikeArguments},
    {"tan",         "",         EResultRule::FloatLikeArguments},
    {"asin",        "",         EResultRule::FloatLikeArguments},
    {"acos",        "",         EResultRule::FloatLikeArguments},
    {"atan",        "atan2",    EResultRule::FloatLikeArguments},
    {"dFdx",        "ddx",      EResultRule::FloatLikeArguments},
    {"dFdy",        "ddy",      EResultRule::FloatLikeArguments},
    {"normalize",   "",         EResultRule::FloatLikeArguments},
    {"reflect",     "",         EResultRule::FloatLikeArguments},
    {"refract",     "",         EResultRule::FloatLikeArguments},
    {"mix",         "lerp",     EResultRule::FloatLikeArguments},
    {"step",        "",         EResultRule::FloatLikeArguments},
    {"smoothstep",  "",         EResultRule::FloatLikeArguments},
};
// clang-format on

/// Null for a name that is no intrinsic.
const SIntrinsic* FindIntrinsic(std::string_view name);

}  // namespace shaderengine
