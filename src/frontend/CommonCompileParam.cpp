/*
 * Holds the vocabulary of the shader language as lookup tables and answers queries that turn
 * shader text into enumerators and back. The constructor runs Init, which fills the tables, and
 * the const query methods then only read them. A query from text reports an unknown word by
 * returning false or a NONE enumerator, which the parser tests to reject or skip input. Queries
 * from a type back to its text search the same tables by value, so one row serves both directions.
 * Semantics lead on to a second table: text gives a semantic, and the semantic is the key to its
 * vertex format.
 */
#include "ZIRACompiler/CommonCompileParam.h"

#include <algorithm>

#include "util/Lookup.h"

namespace shaderengine {

using namespace gcommon;

namespace {

// Searches by value, so it walks the rows in key order and gives the first key that holds the
// value, or an empty string when no row does. The cost is linear in the size of the map.
template <class Value>
std::string FindKey(const std::map<std::string, Value>& map, Value value) {
    const auto row = std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.second == value; });
    return row == map.end() ? std::string() : row->first;
}

// Compares only the first half of each entry, the type, and ignores the byte size. Where two
// spellings share a type, the row that the map iterates first is found. Callers must test for
// end() before they use the result.
auto FindType(const CCommonCompileParam::ValueTypeMap& map, EShaderDataType type) {
    return std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.second.first == type; });
}

}  // namespace

CCommonCompileParam::CCommonCompileParam() {
    Init();
}

CCommonCompileParam::~CCommonCompileParam() = default;

// Draw paths and semantics are written in a shader exactly as their enumerators are named.
// clang-format off
#define NAMED(enumerator) {#enumerator, enumerator}

// Assigns whole tables instead of adding rows, so running it again would leave the same contents.
void CCommonCompileParam::Init() {
    // NAMED makes the key from the enumerator's own spelling, so renaming an enumerator also
    // changes the word that shaders must use.
    drawPathMap = {
        NAMED(Background_Opaque),   NAMED(Background_AlphaBlending),
        NAMED(Geometry_Opaque),     NAMED(Geometry_AlphaBlending),
        NAMED(GeometryEdge_Opaque), NAMED(GeometryEdge_AlphaBlending),
        NAMED(Geometry_ShadowMap),
        NAMED(PostGeometry_Opaque), NAMED(PostGeometry_AlphaBlending),
        NAMED(Foreground_Opaque),   NAMED(Foreground_AlphaBlending),
    };

    // STAGE_NONE has no row on purpose of the lookups: it is the answer for an unknown word, and
    // turning it back into text gives an empty string.
    shaderTypeMap = {{"vertex", STAGE_VERTEX}, {"fragment", STAGE_FRAGMENT}};

    // The number is the tightly packed size in bytes, four per component and without padding: vec3
    // is 3 * 4 = 12 and mat3 is 9 * 4 = 36. Void, textures and samplers carry 0. Texture2D and
    // sampler2D are two spellings of one type, so a search by type can only give back one of them.
    valueTypeMap = {
        {"void",        {DATA_TYPE_VOID,         0}},
        {"int",         {DATA_TYPE_INT,          4}},
        {"ivec2",       {DATA_TYPE_IVEC2,        8}},
        {"ivec3",       {DATA_TYPE_IVEC3,        12}},
        {"ivec4",       {DATA_TYPE_IVEC4,        16}},
        {"float",       {DATA_TYPE_FLOAT,        4}},
        {"vec2",        {DATA_TYPE_VEC2,         8}},
        {"vec3",        {DATA_TYPE_VEC3,         12}},
        {"vec4",        {DATA_TYPE_VEC4,         16}},
        {"mat2",        {DATA_TYPE_MAT2,         16}},
        {"mat3",        {DATA_TYPE_MAT3,         36}},
        {"mat4",        {DATA_TYPE_MAT4,         64}},
        {"bool",        {DATA_TYPE_BOOL,         4}},
        {"Texture2D",   {DATA_TYPE_TEXTURE2D,    0}},
        {"sampler2D",   {DATA_TYPE_TEXTURE2D,    0}},
        {"samplerCube", {DATA_TYPE_SAMPLER_CUBE, 0}},
    };

    // SEMANTIC_NONE has no row, since it stands for a word that is not found here. A new vertex
    // input semantic needs a row here and another in vertexFormatMap, or its text is recognised
    // but its format lookup fails.
    semanticTypeMap = {
        NAMED(VS_INSTANCEID),   NAMED(VS_POSITION),    NAMED(VS_NORMAL),    NAMED(VS_TANGENT),
        NAMED(VS_COLOR),        NAMED(VS_COLOR2),
        NAMED(VS_UV),           NAMED(VS_UV2),         NAMED(VS_UV3),
        NAMED(VS_BLENDINDEX),   NAMED(VS_BLENDWEIGHT),
        NAMED(VS_MORPHPOS0),    NAMED(VS_MORPHPOS1),   NAMED(VS_MORPHPOS2), NAMED(VS_MORPHPOS3),
        NAMED(VS_MORPHPOS4),    NAMED(VS_MORPHPOS5),   NAMED(VS_MORPHPOS6), NAMED(VS_MORPHPOS7),
        NAMED(VS_OUT_POSITION),
        NAMED(FS_COLOR),        NAMED(FS_COLOR1),      NAMED(FS_COLOR2),    NAMED(FS_COLOR3),    NAMED(FS_COLOR4),
        NAMED(FS_COLOR5),       NAMED(FS_COLOR6),      NAMED(FS_COLOR7),    NAMED(FS_COLOR8),    NAMED(FS_COLOR9),
        NAMED(FS_DEPTH),
    };

    // Each row lists the fields of SVertexFormat in their declared order. Only vertex inputs have
    // rows; VS_OUT_POSITION and the FS_ semantics have none, so a format lookup for them finds
    // nothing.
    vertexFormatMap = {
        {VS_INSTANCEID,  {VERTEX_FORMAT_INSTANCEID,  DATA_TYPE_FLOAT, "INSTANCEID",  "ORV_InstanceId"}},
        {VS_POSITION,    {VERTEX_FORMAT_POSITION,    DATA_TYPE_VEC3,  "POSITION",    "ORV_Pos"}},
        {VS_NORMAL,      {VERTEX_FORMAT_NORMAL,      DATA_TYPE_VEC3,  "NORMAL",      "ORV_Normal"}},
        {VS_TANGENT,     {VERTEX_FORMAT_TANGENT,     DATA_TYPE_VEC3,  "TANGENT",     "ORV_Tangent"}},
        {VS_COLOR,       {VERTEX_FORMAT_COLOR,       DATA_TYPE_VEC4,  "COLOR",       "ORV_VertexDiffuse"}},
        {VS_COLOR2,      {VERTEX_FORMAT_COLOR2,      DATA_TYPE_VEC4,  "COLOR2",      "ORV_Color1"}},
        {VS_UV,          {VERTEX_FORMAT_UV,          DATA_TYPE_VEC2,  "UV",          "ORV_Tex"}},
        {VS_UV2,         {VERTEX_FORMAT_UV2,         DATA_TYPE_VEC2,  "UV2",         "ORV_Tex2"}},
        {VS_UV3,         {VERTEX_FORMAT_UV3,         DATA_TYPE_VEC2,  "UV3",         "ORV_Tex3"}},
        {VS_BLENDINDEX,  {VERTEX_FORMAT_BLENDINDEX,  DATA_TYPE_VEC4,  "BLENDINDEX",  "ORV_Index"}},
        {VS_BLENDWEIGHT, {VERTEX_FORMAT_BLENDWEIGHT, DATA_TYPE_VEC4,  "BLENDWEIGHT", "ORV_Weight"}},
        {VS_MORPHPOS0,   {VERTEX_FORMAT_MORPHPOS0,   DATA_TYPE_VEC3,  "MORPHPOS0",   "ORV_MorphPos0"}},
        {VS_MORPHPOS1,   {VERTEX_FORMAT_MORPHPOS1,   DATA_TYPE_VEC3,  "MORPHPOS1",   "ORV_MorphPos1"}},
        {VS_MORPHPOS2,   {VERTEX_FORMAT_MORPHPOS2,   DATA_TYPE_VEC3,  "MORPHPOS2",   "ORV_MorphPos2"}},
        {VS_MORPHPOS3,   {VERTEX_FORMAT_MORPHPOS3,   DATA_TYPE_VEC3,  "MORPHPOS3",   "ORV_MorphPos3"}},
        {VS_MORPHPOS4,   {VERTEX_FORMAT_MORPHPOS4,   DATA_TYPE_VEC3,  "MORPHPOS4",   "ORV_MorphPos4"}},
        {VS_MORPHPOS5,   {VERTEX_FORMAT_MORPHPOS5,   DATA_TYPE_VEC3,  "MORPHPOS5",   "ORV_MorphPos5"}},
        {VS_MORPHPOS6,   {VERTEX_FORMAT_MORPHPOS6,   DATA_TYPE_VEC3,  "MORPHPOS6",   "ORV_MorphPos6"}},
        {VS_MORPHPOS7,   {VERTEX_FORMAT_MORPHPOS7,   DATA_TYPE_VEC3,  "MORPHPOS7",   "ORV_MorphPos7"}},
    };

    // Each row gives the name used in shaders, its type and a Unity counterpart. The counterpart
    // may be an expression instead of a plain name, as in _Time.y, where the float type fits the
    // single component. It is no unique key either: three cube map rows share unity_SpecCube0.
    builtInUniformValues = {
        {"ORV_MATRIX_W",                DATA_TYPE_MAT4,         "unity_ObjectToWorld"},
        {"ORV_MATRIX_V",                DATA_TYPE_MAT4,         "UNITY_MATRIX_V"},
        {"ORV_MATRIX_P",                DATA_TYPE_MAT4,         "UNITY_MATRIX_P"},
        {"ORV_MATRIX_INV_W",            DATA_TYPE_MAT4,         "unity_WorldToObject"},
        {"ORV_MATRIX_INV_V",            DATA_TYPE_MAT4,         "unity_CameraToWorld"},
        {"ORV_MATRIX_INV_P",            DATA_TYPE_MAT4,         "unity_CameraInvProjection"},
        {"ORV_MATRIX_SHADOW_VP",        DATA_TYPE_MAT4,         "unity_WorldToShadow[0]"},
        {"ORV_CAMERA_POS",              DATA_TYPE_VEC4,         "_WorldSpaceCameraPos"},
        {"ORV_LIGHT_COLOR",             DATA_TYPE_VEC4,         "_LightColor0"},
        {"ORV_LIGHT_DIR",               DATA_TYPE_VEC4,         "_WorldSpaceLightPos0"},
        {"ORV_TIME",                    DATA_TYPE_FLOAT,        "_Time.y"},
        {"ORV_REFLECTION_CUBE",         DATA_TYPE_SAMPLER_CUBE, "unity_SpecCube0"},
        {"ORV_REFLECTIONCUBE_MIPCOUNT", DATA_TYPE_FLOAT,        "UNITY_SPECCUBE_LOD_STEPS"},
        {"ORV_LIGHTMAP",                DATA_TYPE_TEXTURE2D,    "unity_Lightmap"},
        {"ORV_LIGHTMAP_ST",             DATA_TYPE_VEC4,         "unity_LightmapST"},
        {"ORV_SHADOWMAP",               DATA_TYPE_TEXTURE2D,    ""},
        {"ORV_SHADOW_PARAM_0",          DATA_TYPE_VEC4,         ""},
        {"ORV_SHADOW_PARAM_1",          DATA_TYPE_VEC4,         ""},
        {"ORV_INSTANCE_DATA_MAP",       DATA_TYPE_TEXTURE2D,    ""},
        {"ORV_INSTANCE_DATA_PARAM_0",   DATA_TYPE_VEC4,         ""},
        {"ORV_INSTANCE_DATA_PARAM_1",   DATA_TYPE_VEC4,         ""},
        {"ORV_IBL_DIFFUSE_MAP",         DATA_TYPE_SAMPLER_CUBE, "unity_SpecCube0"},
        {"ORV_IBL_SPECULAR_MAP",        DATA_TYPE_SAMPLER_CUBE, "unity_SpecCube0"},
        {"ORV_IBL_SPECULAR_MIPCOUNT",   DATA_TYPE_FLOAT,        "UNITY_SPECCUBE_LOD_STEPS"},
    };

    // Numbers are unique only within a group: ORV_CULL_BACK and ORV_DEPTH_FUNC_LESS are both 1, so
    // a value alone cannot be turned back into a name. The colour space rows take their numbers
    // from the enumerators and follow any change there.
    builtInConstIntMap = {
        {"ORV_CULL_NONE",           0},
        {"ORV_CULL_BACK",           1},
        {"ORV_CULL_FRONT",          2},
        {"ORV_DEPTH_FUNC_LESS",     1},
        {"ORV_DEPTH_FUNC_EQUAL",    2},
        {"ORV_DEPTH_FUNC_LEQUAL",   3},
        {"ORV_DEPTH_FUNC_GREATER",  4},
        {"ORV_DEPTH_FUNC_NOTEQUAL", 5},
        {"ORV_DEPTH_FUNC_GEQUAL",   6},
        {"ORV_DEPTH_FUNC_ALWAYS",   7},
        {"ORV_COLOR_SPACE_LINEAR",  COLOR_SPACE_LINEAR},
        {"ORV_COLOR_SPACE_GAMMA",   COLOR_SPACE_GAMMA},
    };
}

#undef NAMED
// clang-format on

bool CCommonCompileParam::GetDrawPathTypeFromText(EDrawPath& drawPath, const std::string& text) const {
    // The result is a bool because there is no enumerator for an unknown draw path; ReadRenderPass
    // rejects the pass when it is false.
    return util::TryGet(drawPathMap, text, drawPath);
}

EShaderStage CCommonCompileParam::GetShaderTypeFromText(const std::string& text) const {
    // An unknown word gives STAGE_NONE, which ReadStageGroup turns into its error message.
    return util::FindOr(shaderTypeMap, text, STAGE_NONE);
}

std::string CCommonCompileParam::GetShaderTypeTextFromType(EShaderStage stage) const {
    return FindKey(shaderTypeMap, stage);
}

EShaderDataType CCommonCompileParam::GetValueTypeFromText(const std::string& text) const {
    return util::FindOr(valueTypeMap, text, {DATA_TYPE_NONE, 0}).first;
}

std::string CCommonCompileParam::GetValueTypeTextFromType(EShaderDataType type) const {
    const auto row = FindType(valueTypeMap, type);
    // A type without a row, DATA_TYPE_NONE among them, gives an empty string.
    return row == valueTypeMap.end() ? std::string() : row->first;
}

uint64_t CCommonCompileParam::GetByteSizeFromValueType(EShaderDataType type) const {
    const auto row = FindType(valueTypeMap, type);
    // A result of 0 is ambiguous: it is the size of void, textures and samplers, and also the
    // answer for a type without a row. DATA_TYPE_MAT4 gives 64.
    return row == valueTypeMap.end() ? 0 : row->second.second;
}

ESemantic CCommonCompileParam::GetSemanticTypeFromText(const std::string& text) const {
    return util::FindOr(semanticTypeMap, text, SEMANTIC_NONE);
}

std::string CCommonCompileParam::GetSemanticTypeTextFromType(ESemantic semantic) const {
    return FindKey(semanticTypeMap, semantic);
}

bool CCommonCompileParam::GetVertexFormatFromSemantic(ESemantic semantic, SVertexFormat& format) const {
    // Callers must check the result, because a valid semantic can still have no vertex format, as
    // with FS_DEPTH.
    return util::TryGet(vertexFormatMap, semantic, format);
}

std::string CCommonCompileParam::GetVertexFormatTextFromSemantic(ESemantic semantic) const {
    // A semantic without a row falls back to a default SVertexFormat, and the text comes from
    // that.
    return util::FindOr(vertexFormatMap, semantic, {}).formatText;
}

// Matches the whole name exactly and writes the type only on a match, so the caller's variable
// keeps its value when the answer is false. For example, ORV_TIME gives true and DATA_TYPE_FLOAT.
bool CCommonCompileParam::IsBuiltInUniform(const std::string& name, EShaderDataType& type) const {
    for (const SBuiltInUniform& uniform : builtInUniformValues) {
        if (uniform.name == name) {
            type = uniform.type;
            return true;
        }
    }
    return false;
}

// Success is reported apart from the value because 0 is a real constant: ORV_CULL_NONE gives true
// with 0, while ORV_DEPTH_FUNC_LEQUAL gives true with 3.
bool CCommonCompileParam::GetBuiltInConstValue_INT(const std::string& name, int32_t& value) const {
    return util::TryGet(builtInConstIntMap, name, value);
}

bool CCommonCompileParam::GetBuiltInConstValue_FLOAT(const std::string& name, float& value) const {
    return util::TryGet(builtInConstFloatMap, name, value);
}

}  // namespace shaderengine
