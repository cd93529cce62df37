/*
 * Holds the common ground of the generators: the entry point, the error list and the writer that
 * indents the output. Build runs GenerateShader under a guard that turns an out-of-memory
 * condition into an error message. Errors gather in compileStatus, in the order in which they are
 * reported.
 */
#include "ZIRACompiler/ShaderGenerator.h"

#include <algorithm>

#include "util/OutOfMemory.h"

namespace shaderengine {

CShaderGenerator::CShaderGenerator()
    : compileStatus(std::make_shared<SCompileStatus>()),
      commonParam(std::make_shared<CCommonCompileParam>()),
      shaderDescriptor(std::make_shared<SCustomShaderDescriptor>()) {}

CShaderGenerator::~CShaderGenerator() = default;

bool CShaderGenerator::Build(const std::shared_ptr<SAstZIRADescriptor>& shader, const VertexFormatList& vertexFormats,
                             const LibraryMap& libraries, const DefineMap& defines) {
    return util::CatchOutOfMemory([&] { return GenerateShader(shader, vertexFormats, libraries, defines); },
                                  [&](const char* message) { OutputError(message); });
}

// This version ignores its input, writes nothing and reports success.
bool CShaderGenerator::GenerateShader(const std::shared_ptr<SAstZIRADescriptor>& /*shader*/,
                                      const VertexFormatList& /*vertexFormats*/, const LibraryMap& /*libraries*/,
                                      const DefineMap& /*defines*/) {
    return true;
}

void CShaderGenerator::OutputError(const std::string& message) {
    compileStatus->errors.push_back(message);
}

// The outermost expression needs no brackets: (a+b) on its own becomes a+b, but keeps them as an
// operand.
std::string CShaderGenerator::AddParentheses(const std::string& text, ENodeType parentType, bool parenthesized) {
    return parenthesized && parentType != kNoParent ? "(" + text + ")" : text;
}

void CTextWriter::AddIndent() {
    ++indentLevel;
    UpdateIndentText();
}

void CTextWriter::ReduceIndent() {
    --indentLevel;
    UpdateIndentText();
}

void CTextWriter::UpdateIndentText() {
    // A level below zero gives no tabs, but the level itself is kept, so from -1 one AddIndent
    // only gets back to 0.
    indentText.assign(std::max(indentLevel, 0), '\t');
}

void CTextWriter::OpenSection(std::string& text, const std::string& heading) {
    AppendLine(text, heading);
    AppendLine(text, "{");
    AddIndent();
}

// The indent shrinks first, so that the closer lines up with its heading.
void CTextWriter::CloseSection(std::string& text, const char* closer) {
    ReduceIndent();
    AppendLine(text, closer);
}

}  // namespace shaderengine
