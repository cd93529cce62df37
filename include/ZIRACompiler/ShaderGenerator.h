#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommonCompileParam.h"
#include "CustomShader.h"
#include "Export.h"
#include "SyntaxTree.h"

namespace shaderengine {

using VertexFormatList = std::vector<gcommon::EVertexFormat>;
/// Compiled libraries, each under the name that its text declares.
using LibraryMap = std::map<std::string, std::shared_ptr<SAstZIRALibDescriptor>>;
/// A variant keyword is enabled by being a key, whatever its value.
using DefineMap = std::map<std::string, bool>;
using AttributeMap = std::map<gcommon::EVertexFormat, ValuePtr>;

/// The base of both back ends. A generator serves one Build, on one thread at a time. It only reads the trees, so
/// generators on several threads may share them.
class ZIRA_API CShaderGenerator {
public:
    CShaderGenerator();
    virtual ~CShaderGenerator();

    /// False leaves the reasons in the compile status. `vertexFormats` are the streams that the mesh offers.
    bool Build(const std::shared_ptr<SAstZIRADescriptor>& shader, const VertexFormatList& vertexFormats,
               const LibraryMap& libraries, const DefineMap& defines);

    const std::shared_ptr<SCompileStatus>& GetCompileStatus() const { return compileStatus; }
    const std::shared_ptr<CCommonCompileParam>& GetCommonCompileParam() const { return commonParam; }
    /// Filled by the GLSL generator only.
    const std::shared_ptr<SCustomShaderDescriptor>& GetShaderDescriptor() const { return shaderDescriptor; }

    // The steps of a generation. A host has no need to call them.

    virtual bool GenerateShader(const std::shared_ptr<SAstZIRADescriptor>& shader,
                                const VertexFormatList& vertexFormats, const LibraryMap& libraries,
                                const DefineMap& defines);
    void OutputError(const std::string& message);
    static std::string AddParentheses(const std::string& text, ENodeType parentType, bool parenthesized);

    /// Evaluates a declaration into `value`. `text` carries type names and declared names up the recursion.
    bool AnalyseASTAsShaderValue(std::string& text, const NodePtr& node, ValuePtr& value);
    bool CreateRenderParam(SCustomShaderRenderParam& renderParam, const std::shared_ptr<SASTRenderParam>& block);
    bool CreateShaderVariant(SCustomShaderVariant& variant, const std::shared_ptr<SASTShaderVariant>& block);
    static bool ReadSemanticFromText(const std::string& text, ESemantic& semantic,
                                     const std::shared_ptr<CCommonCompileParam>& tables);
    static bool ReadTypeFromText(const std::string& text, gcommon::EShaderDataType& type, uint64_t& byteSize,
                                 const std::shared_ptr<CCommonCompileParam>& tables);

    /// The text of a number, or of sums and differences of numbers.
    static bool OutputNumberASTText(std::string& text, const NodePtr& node, ENodeType parentType);
    /// Calculates such a text and appends the result to `data` as an int or a float.
    static bool ReadNumFromType(gcommon::EShaderDataType type, const std::string& text, std::vector<uint8_t>& data);
    static bool ReadNumFromFunc(gcommon::EShaderDataType type, const NodeList& arguments, std::vector<uint8_t>& data);
    static bool ReadNumFromArgs(gcommon::EShaderDataType elementType, const NodeList& arguments, int32_t count,
                                std::vector<uint8_t>& data);

protected:
    std::shared_ptr<SCompileStatus> compileStatus;
    std::shared_ptr<CCommonCompileParam> commonParam;
    std::shared_ptr<SCustomShaderDescriptor> shaderDescriptor;
};

/// The state of the text that a back end writes: one tab for each level of nesting.
class ZIRA_API CTextWriter {
public:
    void AddIndent();
    void ReduceIndent();
    void UpdateIndentText();

    /// Appends the indentation, the pieces and a line end.
    template <class... Pieces>
    void AppendLine(std::string& text, const Pieces&... pieces) const {
        ((text += indentText) += ... += pieces) += '\n';
    }
    /// Appends a heading and an opening brace, each on a line, and indents what follows.
    void OpenSection(std::string& text, const std::string& heading);
    void CloseSection(std::string& text, const char* closer);

protected:
    friend class CCodePrinter;

    int32_t indentLevel = 0;
    std::string indentText;
    size_t printedSize = 0;  ///< Of all code printed so far, which is bounded.
};

}  // namespace shaderengine
