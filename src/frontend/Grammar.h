#pragma once

#include <string_view>

#include "ZIRACompiler/SyntaxTree.h"

// The operators and directive words of the language, for the tokenizer, the parser and the printers.
namespace shaderengine {

/// Precedence levels, loosest first.
enum class ELevel { None, Assignment, Logical, Equality, Relational, Additive, Multiplicative, Prefix, Postfix };

struct SOperator {
    std::string_view spelling;
    ENodeType kind = NODE_NONE;
    ELevel level = ELevel::None;
};

// clang-format off
inline constexpr SOperator kOperators[] = {
    {"=",  NODE_ASSIGN,     ELevel::Assignment},
    {"+=", NODE_ADD_ASSIGN, ELevel::Assignment},
    {"-=", NODE_SUB_ASSIGN, ELevel::Assignment},
    {"*=", NODE_MUL_ASSIGN, ELevel::Assignment},
    {"/=", NODE_DIV_ASSIGN, ELevel::Assignment},
    {"&&", NODE_AND,        ELevel::Logical},
    {"||", NODE_OR,         ELevel::Logical},
    {"==", NODE_EQ,         ELevel::Equality},
    {"!=", NODE_NE,         ELevel::Equality},
    {"<",  NODE_LT,         ELevel::Relational},
    {"<=", NODE_LE,         ELevel::Relational},
    {">",  NODE_GT,         ELevel::Relational},
    {">=", NODE_GE,         ELevel::Relational},
    {"+",  NODE_ADD,        ELevel::Additive},
    {"-",  NODE_SUB,        ELevel::Additive},
    {"*",  NODE_MUL,        ELevel::Multiplicative},
    {"/",  NODE_DIV,        ELevel::Multiplicative},
    {"++", NODE_PRE_INC,    ELevel::Prefix},
    {"--", NODE_PRE_DEC,    ELevel::Prefix},
    {"[",  NODE_ARR_INDEX,  ELevel::Postfix},
    {".",  NODE_MEMBER,     ELevel::Postfix},
    {"++", NODE_POST_INC,   ELevel::Postfix},
    {"--", NODE_POST_DEC,   ELevel::Postfix},
};
// clang-format on

/// The rows of a level stand together, from this one on.
constexpr size_t FindFirstOperator(ELevel level) {
    size_t row = 0;
    while (kOperators[row].level != level)
        ++row;
    return row;
}

inline constexpr auto kOperatorsByKind = [] {
    std::array<SOperator, NODE_BOOL + 1> byKind{};
    for (const SOperator& row : kOperators)
        byKind[row.kind] = row;
    return byKind;
}();

/// The operator of a node kind; a row with ELevel::None for a kind that is no operator.
constexpr const SOperator& GetOperator(ENodeType kind) {
    return kOperatorsByKind[kind >= NODE_BLOCK && kind <= NODE_BOOL ? kind : kNoParent];
}

constexpr ELevel GetLevel(ENodeType kind) {
    return GetOperator(kind).level;
}

constexpr bool IsArithmetic(ENodeType kind) {
    return GetLevel(kind) == ELevel::Additive || GetLevel(kind) == ELevel::Multiplicative;
}

/// A comparison or a logical operator.
constexpr bool IsBoolean(ENodeType kind) {
    return GetLevel(kind) >= ELevel::Logical && GetLevel(kind) <= ELevel::Relational;
}

/// An assignment, an increment or a decrement: an operator that changes its left operand.
constexpr bool IsWrite(ENodeType kind) {
    return GetLevel(kind) == ELevel::Assignment || GetLevel(kind) == ELevel::Prefix || kind == NODE_POST_INC ||
           kind == NODE_POST_DEC;
}

inline bool IsNegation(const SASTNode& node) {
    return node.type == NODE_SUB && node.left && node.left->type == NODE_NUM && node.left->value.empty();
}

/// Whether a node was written in parentheses that matter. Around a postfix form they do only where a macro has put bare
/// arithmetic under it: after `#define SUM a + b`, the text of `(SUM.x)` is (a + b.x).
inline bool IsEnclosed(const SASTNode& node) {
    if (!node.parenthesized || GetLevel(node.type) != ELevel::Postfix)
        return node.parenthesized;
    const SASTNode* base = node.left.get();
    while (base && !base->parenthesized && GetLevel(base->type) == ELevel::Postfix)
        base = base->left.get();
    return base && !base->parenthesized && IsArithmetic(base->type);
}

struct SDirectiveWord {
    std::string_view word;
    EPreprocessorType type;
};

inline constexpr SDirectiveWord kDirectiveWords[] = {
    {"version", PP_VERSION}, {"include", PP_INCLUDE}, {"define", PP_DEFINE}, {"pragma", PP_PRAGMA}, {"ifdef", PP_IFDEF},
    {"if", PP_IF},           {"ifndef", PP_IFNDEF},   {"else", PP_ELSE},     {"elif", PP_ELIF},     {"endif", PP_ENDIF},
};

constexpr EPreprocessorType GetDirectiveType(std::string_view word) {
    for (const SDirectiveWord& row : kDirectiveWords) {
        if (row.word == word)
            return row.type;
    }
    return PP_NONE;
}

/// The library that every shader program includes without asking.
inline constexpr char kCommonLibraryName[] = "ZIRACore/Common";

}  // namespace shaderengine
