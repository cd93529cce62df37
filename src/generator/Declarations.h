#pragma once

#include <optional>
#include <string>

#include "ZIRACompiler/ShaderGenerator.h"

// What both back ends ask of declarations.
namespace shaderengine {

/// The pieces of a declaration statement, a parameter or a loop variable.
struct SDeclaration {
    const std::string& typeName;
    const std::string& name;
    bool isArray;
    bool hasInitialiser;
};

/// Empty for any other node.
std::optional<SDeclaration> GetDeclaration(const SASTNode& node);

/// An absent block has no statements.
template <class Block>
const NodeList& GetStatements(const std::shared_ptr<Block>& block) {
    static const NodeList none;
    return block ? block->statements : none;
}

/// An absent stage has no blocks.
inline SASTShader GetBlocks(const std::shared_ptr<SASTShader>& shader) {
    return shader ? *shader : SASTShader();
}

/// A new record, or null when the statement cannot be evaluated.
ValuePtr Evaluate(CShaderGenerator& generator, const NodePtr& statement);
bool EvaluateAll(CShaderGenerator& generator, const NodeList& statements, ValueList& values);
/// The first of equal names stays.
ValueMap MapByName(const ValueList& values);

/// Checks an attribute against the vertex-format table and enters it under its stream. `offered` may be null.
bool BindAttribute(CShaderGenerator& generator, const ValuePtr& attribute, const VertexFormatList* offered,
                   AttributeMap& bound);

/// If the output has `semantic`, which is VS_OUT_POSITION, FS_COLOR or FS_DEPTH, it must have that semantic's type.
bool CheckOutputType(CShaderGenerator& generator, const SCustomShaderValue& output, ESemantic semantic);

/// A uniform is a float, a vec4 or a sampler.
bool CheckUniformType(CShaderGenerator& generator, const SCustomShaderValue& uniform);

/// The defines of a bare name, which the target's conditionals may test. The parser has expanded all others.
void AppendNameDefines(std::string& text, const CTextWriter& writer, const std::shared_ptr<SASTShaderProgram>& program);

}  // namespace shaderengine
