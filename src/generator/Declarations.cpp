/*
 * Turns declaration nodes into value records and checks those records against the rules that both
 * targets share. A statement is evaluated into a record first, and the record then goes through
 * the attribute, output or uniform check. A check that gives false has already reported its error
 * through the generator, so a caller only has to pass the false on.
 */
#include "generator/Declarations.h"

#include <algorithm>

#include "generator/DataTypes.h"
#include "generator/Messages.h"

namespace shaderengine {

using namespace gcommon;

// Peels off the wrappers from the outside in, each optional but in this fixed order. A statement
// that holds an assignment over an array over a variable therefore sets both flags. The result
// refers to strings inside the tree, so the tree must outlive it.
std::optional<SDeclaration> GetDeclaration(const SASTNode& node) {
    const SASTNode* shape = &node;
    const auto unwrap = [&](ENodeType type) {
        // A wrapper without a left child stays in place, and the type check at the end then
        // rejects it.
        const bool wraps = shape->type == type && shape->left;
        if (wraps)
            shape = shape->left.get();
        return wraps;
    };
    if (!unwrap(NODE_STATEMENT))
        unwrap(NODE_DECL);
    const bool hasInitialiser = unwrap(NODE_ASSIGN);
    unwrap(NODE_SEMANTIC_DEC);
    const bool isArray = unwrap(NODE_ARR_DEC);
    if (shape->type != NODE_VAR_DEC || !shape->left || !shape->right)
        return std::nullopt;
    return SDeclaration{shape->left->value, shape->right->value, isArray, hasInitialiser};
}

ValuePtr Evaluate(CShaderGenerator& generator, const NodePtr& statement) {
    std::string text;
    ValuePtr value = std::make_shared<SCustomShaderValue>();
    return generator.AnalyseASTAsShaderValue(text, statement, value) ? value : nullptr;
}

// Appends to what values already holds and stops at the first failure, leaving the earlier records
// in place.
bool EvaluateAll(CShaderGenerator& generator, const NodeList& statements, ValueList& values) {
    for (const NodePtr& statement : statements) {
        ValuePtr value = Evaluate(generator, statement);
        if (!value)
            return false;
        values.push_back(std::move(value));
    }
    return true;
}

ValueMap MapByName(const ValueList& values) {
    ValueMap byName;
    for (const ValuePtr& value : values)
        byName.emplace(value->name, value);
    return byName;
}

bool BindAttribute(CShaderGenerator& generator, const ValuePtr& attribute, const VertexFormatList* offered,
                   AttributeMap& bound) {
    const CCommonCompileParam& tables = *generator.GetCommonCompileParam();
    SVertexFormat stream;
    if (!tables.GetVertexFormatFromSemantic(attribute->semantic, stream))
        return Fail(generator, "Invalid semantic found: ", tables.GetSemanticTypeTextFromType(attribute->semantic),
                    "\n");

    // The instance ID comes from the draw call and not from a vertex buffer, so a mesh that does
    // not offer it is still accepted.
    const bool comesFromMesh = stream.format != VERTEX_FORMAT_INSTANCEID;
    if (offered && comesFromMesh && std::find(offered->begin(), offered->end(), stream.format) == offered->end())
        return Fail(generator, "Primitive does not have the attribute ", stream.formatText, "\n");
    if (attribute->type != stream.type) {
        return Fail(generator, "Attribute ", attribute->name,
                    " type is incorrect. Correct type: ", tables.GetValueTypeTextFromType(stream.type), "\n");
    }
    // The insertion fails when the stream is already taken, so the first attribute stays bound and
    // the second is the error.
    return bound.emplace(stream.format, attribute).second ||
           Fail(generator, "Attribute ", stream.formatText, " is duplicated.\n");
}

bool CheckOutputType(CShaderGenerator& generator, const SCustomShaderValue& output, ESemantic semantic) {
    const EShaderDataType required = semantic == FS_DEPTH ? DATA_TYPE_FLOAT : DATA_TYPE_VEC4;
    // An output with another semantic passes, so the check can run over a whole list of outputs.
    if (output.semantic != semantic || output.type == required)
        return true;
    const CCommonCompileParam& tables = *generator.GetCommonCompileParam();
    return Fail(generator, tables.GetSemanticTypeTextFromType(semantic), " must be ",
                tables.GetValueTypeTextFromType(required), ".\n");
}

bool CheckUniformType(CShaderGenerator& generator, const SCustomShaderValue& uniform) {
    return uniform.type == DATA_TYPE_FLOAT || uniform.type == DATA_TYPE_VEC4 || IsSamplerType(uniform.type) ||
           Fail(generator, generator.GetCommonCompileParam()->GetValueTypeTextFromType(uniform.type),
                " cannot be used in Uniform. / UniformName: ", uniform.name, "\n");
}

void AppendNameDefines(std::string& text, const CTextWriter& writer,
                       const std::shared_ptr<SASTShaderProgram>& program) {
    if (!program)
        return;
    for (const auto& define : program->defines) {
        // A define with several arguments, or whose one argument is not a plain name, is left out.
        if (define->args.size() == 1 && define->args[0]->type == NODE_VARIABLE)
            writer.AppendLine(text, "#", define->directive, " ", define->args[0]->value);
    }
}

}  // namespace shaderengine
