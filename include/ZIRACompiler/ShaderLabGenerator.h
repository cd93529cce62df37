#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Export.h"
#include "IGraph.h"
#include "ShaderGenerator.h"
#include "ShaderLabMapper.h"

namespace shaderengine {

/// What the caller of OutputASTText and the printed node tell each other.
struct SCodeGenContext {
    bool isLValue = true;       ///< In: the node is not inside the value of an assignment.
    bool isMatrix = false;      ///< Out: the node is a matrix.
    bool isAssignDone = false;  ///< Out: the node is a matrix column, and the text is that of its whole parent.
};

struct SStructType;

struct SLocalVariable {
    std::string cgType;
    bool isArray = false;
    const SStructType* structType = nullptr;  ///< The generator's record of `cgType`, if that names a struct.
    /// For a scalar: the matrix that an earlier branch of a conditional declares under its name.
    gcommon::EShaderDataType orMatrix = gcommon::DATA_TYPE_NONE;
};

/// The variables known inside one function, innermost scope last. Each scope holds only its own declarations.
struct SShaderLabVariableTable {
    std::vector<std::map<std::string, SLocalVariable>> scopes;
};

using VariableTablePtr = std::shared_ptr<SShaderLabVariableTable>;

struct SCGBlockState;

/// Writes a Unity ShaderLab document. Build reads neither the vertex formats nor the defines.
class ZIRA_API CShaderLabGenerator : public CShaderGenerator, public CTextWriter {
public:
    /// The device is asked nothing.
    explicit CShaderLabGenerator(IGraph* graph);
    ~CShaderLabGenerator() override;

    /// The document, whole once Build has succeeded.
    std::string GetShaderLabCode() const { return shaderLabCode; }

    // The steps of a generation. A host has no need to call them. Each Create step appends to `out`.

    bool GenerateShader(const std::shared_ptr<SAstZIRADescriptor>& shader, const VertexFormatList& vertexFormats,
                        const LibraryMap& libraries, const DefineMap& defines) override;

    // The document.
    bool CreateProperties(std::string& out, const std::shared_ptr<SAstZIRADescriptor>& shader,
                          const DefineMap& defines);
    bool CreateSubShader(std::string& out, const std::shared_ptr<SAstZIRADescriptor>& shader,
                         const LibraryMap& libraries, const DefineMap& defines);
    bool CreatePass(std::string& out, bool& transparent, int32_t& queueOffset, gcommon::EDrawPath drawPath,
                    const std::shared_ptr<SASTShaderPassDescriptor>& pass, const LibraryMap& libraries,
                    const DefineMap& defines);
    static std::string GetShaderLabProperyType(gcommon::EShaderDataType type);
    static std::string GetShaderLabInitValue(const ValuePtr& value);
    static std::string GetShaderLabBlend(gcommon::EDrawPath drawPath, bool& transparent);
    static bool SetDrawFlag(gcommon::EDrawPath drawPath, bool& alpha, bool& shadow, bool& edge);

    // The CG block of a pass.
    bool CreateCGPROGRAM(std::string& out, const std::shared_ptr<SASTShaderPassDescriptor>& pass,
                         const LibraryMap& libraries, const DefineMap& defines);
    static bool CreatePlatformLibrary(std::string& out, const SASTExtension& extension);
    bool CreateAttribute(std::string& out, const std::shared_ptr<SASTShaderAttribute>& block,
                         AttributeMap& blendAttributes);
    bool CreateV2FInOut(std::string& out, const std::shared_ptr<SASTShaderOutput>& block,
                        const SASTExtension& extension, std::string& positionName);
    bool CreateF2SInOut(std::string& out, const std::shared_ptr<SASTShaderOutput>& block);
    bool CreateUniformDeclaration(std::string& out, const std::shared_ptr<SASTShaderUniform>& block);
    /// Replaces `out` on success.
    bool CreateShaderProgram(gcommon::EShaderStage stage, std::string& out,
                             const std::shared_ptr<SASTShaderProgram>& program, const SASTExtension& extension,
                             const std::shared_ptr<SShaderIO>& io, const AttributeMap& blendAttributes);
    static std::string GetShaderLabDataType(gcommon::EShaderDataType type);
    static std::string GetShaderLabVertexSemantic(gcommon::EVertexFormat format);
    static std::string GetShaderLabV2FSemantic(ESemantic semantic, int32_t& counter);
    static std::string GetShaderLabF2SSemantic(ESemantic semantic, int32_t& counter);

    // CG code.
    /// Replaces `out` by the text of one node. `mainTop` says that the node is the body of main.
    bool OutputASTText(std::string& out, gcommon::EShaderStage stage, const NodePtr& node, ENodeType parentType,
                       const NodePtr& parent, const std::shared_ptr<SShaderIO>& io, const VariableTablePtr& vars,
                       SCodeGenContext& ctx, bool inMain, bool mainTop, SASTExtension ext, const AttributeMap& attrs);
    bool CheckShaderLabBuiltInUniform(std::string& name, const VariableTablePtr& vars) const;
    static bool CheckInputVariable(bool inMain, std::string& name, const ValueMap& inputs);
    static bool CheckOutputVariable(bool inMain, std::string& name, const ValueMap& outputs);
    bool IsMatrixVariable(const std::string& text, const NodePtr& node, const VariableTablePtr& vars) const;
    static bool IsArrayMatrixVariable(const std::string& text, const VariableTablePtr& vars);
    static int32_t GetNumOfMatRow(const std::string& text, const VariableTablePtr& vars);

private:
    friend class CCGPrinter;

    std::string shaderLabCode;
    CShaderLabMapper mapper;
    std::unique_ptr<SCGBlockState> blockState;
};

}  // namespace shaderengine
