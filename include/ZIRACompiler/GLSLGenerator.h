#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "Export.h"
#include "GLSLMapper.h"
#include "Graph.h"
#include "ShaderGenerator.h"

namespace shaderengine {

using PrecisionMap = std::map<gcommon::EShaderDataType, std::string>;
/// The uniforms that wait for a place, by byte size.
using UniformBuckets = std::unordered_map<uint64_t, ValueList>;

/// Writes GLSL 4.30 or WebGL 1.0 stages with their uniform layout. Read the result with GetShaderDescriptor.
class ZIRA_API CGLSLGenerator : public CShaderGenerator, public CTextWriter {
public:
    /// The device must be a graphgl::CGraph, or derived from it, and must outlive the generator.
    explicit CGLSLGenerator(IGraph* graph);
    ~CGLSLGenerator() override;

    // The steps of a generation. A host has no need to call them. Each Create step appends to `text`.

    bool GenerateShader(const std::shared_ptr<SAstZIRADescriptor>& shader, const VertexFormatList& vertexFormats,
                        const LibraryMap& libraries, const DefineMap& defines) override;

    // The head of a stage.
    static std::string GetVersionDefineCode(bool isWebGL10);
    static std::string GetExtensionCode(IGraph* device, gcommon::EShaderStage stage, bool isWebGL10);
    static std::string GetPrecisionCode();
    static bool GetInOutDefineCode(gcommon::EShaderStage stage, bool isWebGL10, std::string& code);
    static std::string GetVSInOutDefineCode(bool isWebGL10);
    static std::string GetPSInOutDefineCode(bool isWebGL10);

    // Its interface.
    bool CreateShaderAttribute(std::string& text, ValueList& attributes, std::string& positionName,
                               const std::shared_ptr<SASTShaderAttribute>& block,
                               const VertexFormatList& vertexFormats);
    bool CreateShaderInput(std::string& text, ValueList& inputs, gcommon::EShaderStage stage,
                           const std::shared_ptr<SASTShaderInput>& block, const SASTExtension& extension);
    bool CreateShaderOutput(std::string& text, ValueList& outputs, gcommon::EShaderStage stage, bool isWebGL10,
                            const std::shared_ptr<SASTShaderOutput>& block, const SASTExtension& extension);

    // Its uniforms.
    /// Gives a built-in uniform's name the stage's suffix and records the uniform; leaves any other name alone.
    void CheckBuiltInUniform(std::string& name, gcommon::EShaderStage stage, ValueMap& uniformMap) const;
    bool CreateShaderUniform(std::string& text, ValueList& uniforms, ValueList& samplers, gcommon::EShaderStage stage,
                             const std::shared_ptr<SASTShaderUniform>& block, const ValueMap& uniformMap,
                             const SASTExtension& extension);
    bool SortUniformList(gcommon::EShaderStage stage, ValueList& uniforms, ValueList& sortedUniforms,
                         const UniformBuckets& uniformBuckets);
    static void PopAndSetSwizzling(bool deliver, ValueList& uniforms, ValueList& sortedUniforms,
                                   UniformBuckets& buckets, int32_t byteSize, const std::string& swizzle, int32_t slot,
                                   int32_t& usedBytes);
    static void MakePaddingUniformList(bool deliver, ValueList& uniforms, ValueList& sortedUniforms, int32_t& counter,
                                       int32_t& byteCount, int32_t& component, int32_t slot, int32_t& usedBytes);
    static std::string GetSwizzling(int32_t component);

    // Its code.
    bool CreatePlatformLibrary(std::string& text, gcommon::EShaderStage stage, const SASTExtension& extension,
                               const SCustomShaderRenderParam& renderParam) const;
    /// Replaces `text` on success.
    bool CreateShaderProgram(gcommon::EShaderStage stage, std::string& text, ValueMap& uniformMap,
                             const std::shared_ptr<SASTShaderProgram>& program, const std::shared_ptr<SShaderIO>& io,
                             const SCustomShaderRenderParam& renderParam);
    /// Replaces `out` by the text of one node.
    bool OutputASTText(std::string& out, gcommon::EShaderStage stage, const NodePtr& node, ENodeType parentType,
                       ValueMap& uniformMap, const PrecisionMap& precisions, const std::shared_ptr<SShaderIO>& io,
                       const SCustomShaderRenderParam& renderParam);
    std::string GetGLSLDataType(gcommon::EShaderDataType type, const PrecisionMap& precisions) const;
    bool IsColorSemantic(ESemantic semantic) const { return semantic >= FS_COLOR && semantic <= FS_COLOR9; }

private:
    friend class CGLSLPrinter;

    graphgl::CGraph* GetDevice() const { return static_cast<graphgl::CGraph*>(graph); }

    IGraph* graph;
    CGLSLMapper mapper;
    int32_t paddingCounter = 0;
};

}  // namespace shaderengine
