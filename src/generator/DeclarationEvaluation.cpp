// From the statements of a pass's blocks to value records, render parameters and variant keywords.
#include <cstring>
#include <tuple>

#include "ZIRACompiler/ShaderGenerator.h"
#include "frontend/Grammar.h"
#include "generator/Declarations.h"
#include "generator/Messages.h"
#include "generator/Numbers.h"
#include "util/Lookup.h"

namespace shaderengine {

using namespace gcommon;

namespace {

// The declared type picks the table, and there is no fallback from one to the other: a float is
// looked up among the float constants only. Types other than int and float fail.
bool ReadConstant(CShaderGenerator& generator, const std::string& name, SCustomShaderValue& value) {
    const CCommonCompileParam& tables = *generator.GetCommonCompileParam();
    int32_t integer = 0;
    float real = 0;
    if (value.type == DATA_TYPE_INT && tables.GetBuiltInConstValue_INT(name, integer))
        AppendElement(value.data, integer);
    else if (value.type == DATA_TYPE_FLOAT && tables.GetBuiltInConstValue_FLOAT(name, real))
        AppendElement(value.data, real);
    else
        return Fail(generator, "Invalid const variable: ", name);
    return true;
}

// The initialiser may be an addition or subtraction as well as a plain number, so it is first
// turned into text, which is then read according to the declared type.
bool ReadNumber(CShaderGenerator& generator, const NodePtr& number, SCustomShaderValue& value) {
    std::string text;
    if (!CShaderGenerator::OutputNumberASTText(text, number, kNoParent))
        return false;
    return CShaderGenerator::ReadNumFromType(value.type, text, value.data) ||
           Fail(generator, "Either the type or the value is incorrect. Type: ",
                generator.GetCommonCompileParam()->GetValueTypeTextFromType(value.type), ", Value: ", number->value);
}

bool ReadInitialiser(CShaderGenerator& generator, const NodePtr& initialiser, SCustomShaderValue& value) {
    // Drops the zero bytes that NODE_VAR_DEC stored. ReadConstant appends to `data`, so they would
    // otherwise stay in front of the value.
    value.data.clear();
    if (!initialiser || value.type == DATA_TYPE_NONE)
        return false;
    switch (initialiser->type) {
    case NODE_VARIABLE:
        return ReadConstant(generator, initialiser->value, value);
    case NODE_FUNC_CALL:
        return CShaderGenerator::ReadNumFromFunc(value.type, initialiser->children, value.data);
    case NODE_ADD:
    case NODE_SUB:
    case NODE_NUM:
        return ReadNumber(generator, initialiser, value);
    case NODE_BOOL:
        // Only boolValue is set and `data` stays empty, which is why CreateShaderVariant has to
        // ask HasBoolInitialiser.
        value.boolValue = initialiser->value == "true";
        return true;
    default:
        return false;
    }
}

// Takes the first four bytes as an integer whatever the declared type. With fewer bytes it fails
// and leaves `integer` as it was, which CreateShaderVariant relies on.
bool ReadFirstInteger(const SCustomShaderValue& value, int32_t& integer) {
    if (value.data.size() < sizeof integer)
        return false;
    std::memcpy(&integer, value.data.data(), sizeof integer);
    return true;
}

// An assignment must have its right side here. ReadInitialiser refuses one without it, so call
// this only after the statement has been evaluated.
bool HasBoolInitialiser(const SASTNode& statement) {
    const NodePtr& shape = statement.left;
    return shape && shape->type == NODE_ASSIGN && shape->right->type == NODE_BOOL;
}

// Pairs a parameter's name with the field that receives it; CreateRenderParam needs no other
// change for a further integer parameter.
constexpr std::pair<std::string_view, int32_t SCustomShaderRenderParam::*> kIntegerParameters[] = {
    {"orv_depth_func", &SCustomShaderRenderParam::depthFunc},
    {"orv_cull_mode", &SCustomShaderRenderParam::cullMode},
    {"orv_render_queue_offset", &SCustomShaderRenderParam::renderQueueOffset},
    {"orv_color_space", &SCustomShaderRenderParam::colorSpace},
};

}  // namespace

// Walks a declaration from the leaves up: `text` hands a name to the parent node, while `value`
// collects the results. For int orv_cull_mode = 2, NODE_VAR_DEC gets "int" and "orv_cull_mode" as
// texts and sets type, name and zeroed data; NODE_ASSIGN then replaces the data with 2.
bool CShaderGenerator::AnalyseASTAsShaderValue(std::string& text, const NodePtr& node, ValuePtr& value) {
    text.clear();
    // An absent child counts as success with an empty text, so a statement that uses only its left
    // side can pass.
    if (!node)
        return true;
    switch (node->type) {
    case NODE_BLOCK:
    case NODE_IF:
    case NODE_ELSE_IF:
    case NODE_ELSE:
    case NODE_FOR:
        return false;
    case NODE_DATA_TYPE:
    case NODE_VARIABLE:
        text = node->value;
        return true;
    case NODE_SEMANTIC:
        return ReadSemanticFromText(node->value, value->semantic, commonParam);
    default:
        break;
    }

    std::string leftText;
    std::string rightText;
    // Both sides are walked before the node itself is handled, because ReadInitialiser needs the
    // type that the left side stores in `value`.
    const bool hasLeft = AnalyseASTAsShaderValue(leftText, node->left, value);
    const bool hasRight = AnalyseASTAsShaderValue(rightText, node->right, value);
    switch (node->type) {
    case NODE_VAR_DEC:
        if (!ReadTypeFromText(leftText, value->type, value->byteSize, commonParam))
            return false;
        value->name = std::move(rightText);
        // A declaration without an initialiser keeps these zeros, as many as its type has bytes.
        value->data.assign(value->byteSize, 0);
        return hasLeft && hasRight;
    case NODE_STATEMENT:
    case NODE_SEMANTIC_DEC:
        return hasLeft && hasRight;
    case NODE_ASSIGN:  // Stored shaders rely on the initialiser alone deciding.
        return ReadInitialiser(*this, node->right, *value);
    case NODE_DECL:
    case NODE_RETURN:
    case NODE_ARR_DEC:
        return false;
    default:
        // An operator with a level fails here, yet one inside an initialiser does no harm, since
        // NODE_ASSIGN ignores the result of its right side.
        return GetLevel(node->type) == ELevel::None;
    }
}

// Statements take effect in order, so a repeated name overwrites the earlier setting. After a
// failure the settings made so far remain in `renderParam`.
bool CShaderGenerator::CreateRenderParam(SCustomShaderRenderParam& renderParam,
                                         const std::shared_ptr<SASTRenderParam>& block) {
    for (const NodePtr& statement : GetStatements(block)) {
        const ValuePtr value = Evaluate(*this, statement);
        if (!value)
            return false;
        if (value->type == DATA_TYPE_BOOL && value->name == "orv_z_write")
            renderParam.zWrite = value->boolValue;
        for (const auto& [name, field] : kIntegerParameters) {
            // A known name with another type is passed over like an unknown name. An int
            // initialised with true has the right type but no data, and fails.
            if (value->type == DATA_TYPE_INT && value->name == name && !ReadFirstInteger(*value, renderParam.*field))
                return false;
        }
    }
    return true;
}

bool CShaderGenerator::CreateShaderVariant(SCustomShaderVariant& variant,
                                           const std::shared_ptr<SASTShaderVariant>& block) {
    for (const NodePtr& statement : GetStatements(block)) {
        const ValuePtr value = Evaluate(*this, statement);
        if (!value)
            return false;
        int32_t setting = value->boolValue ? 1 : 0;
        // With bool A = true there is no data: `setting` keeps the 1 from boolValue and
        // HasBoolInitialiser accepts the statement. With int A = 1 the data supplies the 1.
        if (!ReadFirstInteger(*value, setting) && !HasBoolInitialiser(*statement))
            return false;
        // Only exactly 1 switches a keyword on; an int of 2 is stored as off.
        variant.keywords.emplace(value->name, setting == 1);
    }
    return true;
}

bool CShaderGenerator::ReadSemanticFromText(const std::string& text, ESemantic& semantic,
                                            const std::shared_ptr<CCommonCompileParam>& tables) {
    return util::TryGet(tables->GetSemanticTypeMap(), text, semantic);
}

bool CShaderGenerator::ReadTypeFromText(const std::string& text, EShaderDataType& type, uint64_t& byteSize,
                                        const std::shared_ptr<CCommonCompileParam>& tables) {
    const auto* row = util::Find(tables->GetValueTypeMap(), text);
    // An unknown type name leaves `type` and `byteSize` untouched; a known one sets both together.
    if (row)
        std::tie(type, byteSize) = *row;
    return row != nullptr;
}

}  // namespace shaderengine
