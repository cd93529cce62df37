#pragma once

#include <cstdint>

// Enumerations that the compiler shares with the engine. Their values are part of the binding contract.
namespace gcommon {

enum EDrawPath : int32_t {
    Background_Opaque,
    Background_AlphaBlending,
    Geometry_Opaque,
    Geometry_AlphaBlending,
    GeometryEdge_Opaque,
    GeometryEdge_AlphaBlending,
    Geometry_ShadowMap,
    PostGeometry_Opaque,
    PostGeometry_AlphaBlending,
    Foreground_Opaque,
    Foreground_AlphaBlending,
};

enum EShaderStage : int32_t {
    STAGE_NONE = -1,
    STAGE_VERTEX,
    STAGE_FRAGMENT,
};

enum EShaderDataType : int32_t {
    DATA_TYPE_NONE = -1,
    DATA_TYPE_VOID,
    DATA_TYPE_INT,
    DATA_TYPE_IVEC2,
    DATA_TYPE_IVEC3,
    DATA_TYPE_IVEC4,
    DATA_TYPE_FLOAT,
    DATA_TYPE_VEC2,
    DATA_TYPE_VEC3,
    DATA_TYPE_VEC4,
    DATA_TYPE_MAT2,
    DATA_TYPE_MAT3,
    DATA_TYPE_MAT4,
    DATA_TYPE_BOOL,
    DATA_TYPE_TEXTURE2D,
    DATA_TYPE_SAMPLER_CUBE,
};

/// The vertex-buffer streams that a mesh can offer.
enum EVertexFormat : int32_t {
    VERTEX_FORMAT_INSTANCEID,
    VERTEX_FORMAT_POSITION,
    VERTEX_FORMAT_NORMAL,
    VERTEX_FORMAT_TANGENT,
    VERTEX_FORMAT_COLOR,
    VERTEX_FORMAT_COLOR2,
    VERTEX_FORMAT_UV,
    VERTEX_FORMAT_UV2,
    VERTEX_FORMAT_UV3,
    VERTEX_FORMAT_BLENDINDEX,
    VERTEX_FORMAT_BLENDWEIGHT,
    VERTEX_FORMAT_MORPHPOS0 = 12,
    VERTEX_FORMAT_MORPHPOS1,
    VERTEX_FORMAT_MORPHPOS2,
    VERTEX_FORMAT_MORPHPOS3,
    VERTEX_FORMAT_MORPHPOS4,
    VERTEX_FORMAT_MORPHPOS5,
    VERTEX_FORMAT_MORPHPOS6,
    VERTEX_FORMAT_MORPHPOS7,
};

enum EShadowType : int32_t {
    SHADOW_TYPE_NONE = -1,
    SHADOW_TYPE_NORMAL = 1,
    SHADOW_TYPE_VARIANCE = 2,
};

enum EColorSpace : int32_t {
    COLOR_SPACE_LINEAR,  ///< Textures are linearised on fetch.
    COLOR_SPACE_GAMMA,   ///< No conversion.
};

}  // namespace gcommon
