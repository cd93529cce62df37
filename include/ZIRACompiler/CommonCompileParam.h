#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EngineTypes.h"
#include "Export.h"

namespace shaderengine {

enum ESemantic : int32_t {
    SEMANTIC_NONE = -1,
    VS_INSTANCEID,
    VS_POSITION,
    VS_NORMAL,
    VS_TANGENT,
    VS_COLOR,
    VS_COLOR2,
    VS_UV,
    VS_UV2,
    VS_UV3,
    VS_BLENDINDEX,
    VS_BLENDWEIGHT,
    VS_MORPHPOS0,
    VS_MORPHPOS1,
    VS_MORPHPOS2,
    VS_MORPHPOS3,
    VS_MORPHPOS4,
    VS_MORPHPOS5,
    VS_MORPHPOS6,
    VS_MORPHPOS7,
    VS_OUT_POSITION,
    FS_COLOR,
    FS_COLOR1,
    FS_COLOR2,
    FS_COLOR3,
    FS_COLOR4,
    FS_COLOR5,
    FS_COLOR6,
    FS_COLOR7,
    FS_COLOR8,
    FS_COLOR9,
    FS_DEPTH,
};

/// The stream that a vertex semantic reads, the type that it must have and the name that the engine binds it by.
struct SVertexFormat {
    gcommon::EVertexFormat format = gcommon::VERTEX_FORMAT_INSTANCEID;
    gcommon::EShaderDataType type = gcommon::DATA_TYPE_NONE;
    std::string formatText;
    std::string attributeName;
};

struct SBuiltInUniform {
    std::string name;
    gcommon::EShaderDataType type = gcommon::DATA_TYPE_NONE;
    std::string unityName;  ///< Empty where Unity has no counterpart.
};

/// The fixed tables of the language. Lookups are case-sensitive. A miss gives -1, 0 or an empty text, or false with
/// the out-parameter untouched. A lookup by value takes the first match in key order.
class ZIRA_API CCommonCompileParam {
public:
    /// Type name to type and byte size.
    using ValueTypeMap = std::map<std::string, std::pair<gcommon::EShaderDataType, uint64_t>>;

    CCommonCompileParam();
    virtual ~CCommonCompileParam();

    bool GetDrawPathTypeFromText(gcommon::EDrawPath& drawPath, const std::string& text) const;

    const std::map<std::string, gcommon::EShaderStage>& GetShaderTypeMap() const { return shaderTypeMap; }
    gcommon::EShaderStage GetShaderTypeFromText(const std::string& text) const;
    std::string GetShaderTypeTextFromType(gcommon::EShaderStage stage) const;

    const ValueTypeMap& GetValueTypeMap() const { return valueTypeMap; }
    gcommon::EShaderDataType GetValueTypeFromText(const std::string& text) const;
    std::string GetValueTypeTextFromType(gcommon::EShaderDataType type) const;
    uint64_t GetByteSizeFromValueType(gcommon::EShaderDataType type) const;

    const std::map<std::string, ESemantic>& GetSemanticTypeMap() const { return semanticTypeMap; }
    ESemantic GetSemanticTypeFromText(const std::string& text) const;
    std::string GetSemanticTypeTextFromType(ESemantic semantic) const;

    const std::map<ESemantic, SVertexFormat>& GetVertexFormatMap() const { return vertexFormatMap; }
    bool GetVertexFormatFromSemantic(ESemantic semantic, SVertexFormat& format) const;
    std::string GetVertexFormatTextFromSemantic(ESemantic semantic) const;

    const std::vector<SBuiltInUniform>& GetBuiltInUniformValues() const { return builtInUniformValues; }
    bool IsBuiltInUniform(const std::string& name, gcommon::EShaderDataType& type) const;

    bool GetBuiltInConstValue_INT(const std::string& name, int32_t& value) const;
    bool GetBuiltInConstValue_FLOAT(const std::string& name, float& value) const;

private:
    void Init();

    std::map<std::string, gcommon::EDrawPath> drawPathMap;
    std::map<std::string, gcommon::EShaderStage> shaderTypeMap;
    ValueTypeMap valueTypeMap;
    std::map<std::string, ESemantic> semanticTypeMap;
    std::map<ESemantic, SVertexFormat> vertexFormatMap;
    std::vector<SBuiltInUniform> builtInUniformValues;
    std::map<std::string, int32_t> builtInConstIntMap;
    std::map<std::string, float> builtInConstFloatMap;
};

}  // namespace shaderengine
