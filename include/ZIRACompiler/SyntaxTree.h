#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "EngineTypes.h"
#include "Export.h"

namespace shaderengine {

/// The messages of one compilation or generation, innermost failure first.
struct SCompileStatus {
    std::vector<std::string> errors;
};

/// A kind without a comment is an operator over `left` and, if it has two operands, `right`.
enum ENodeType : int32_t {
    NODE_NONE = -1,
    NODE_BLOCK = 1,  ///< { children }
    NODE_IF,         ///< if (exprs[0]) children[0] elseIfs elseNode
    NODE_ELSE_IF,    ///< else if (exprs[0]) children[0]
    NODE_ELSE,       ///< else children[0]
    NODE_FOR,        ///< for (exprs[1]; exprs[0]; exprs[2]) children[0]
    NODE_STRUCT,     ///< struct value { children };
    NODE_STATEMENT,  ///< left;
    NODE_DECL,       ///< left, a declaration without its own ";": a parameter or a loop variable
    NODE_RETURN,     ///< return left;
    NODE_ASSIGN,
    NODE_ADD_ASSIGN,
    NODE_SUB_ASSIGN,
    NODE_MUL_ASSIGN,
    NODE_DIV_ASSIGN,
    NODE_VAR_DEC,    ///< left right: the type and the declared name
    NODE_DATA_TYPE,  ///< value
    NODE_VARIABLE,   ///< value
    NODE_MEMBER,     ///< left.value
    NODE_FUNC_CALL,  ///< value(children)
    NODE_ADD,
    NODE_SUB,  ///< Also the unary minus, whose left is a NODE_NUM without text.
    NODE_MUL,
    NODE_DIV,
    NODE_POST_INC,
    NODE_POST_DEC,
    NODE_PRE_INC,
    NODE_PRE_DEC,
    NODE_ARR_DEC,       ///< left[right] in a declaration
    NODE_ARR_INDEX,     ///< left[right]
    NODE_ARR_INIT,      ///< left right: type[size], and the elements as a call of kArrayElementsCallee
    NODE_SEMANTIC_DEC,  ///< left : right
    NODE_SEMANTIC,      ///< value
    NODE_PREPROCESSOR,  ///< preprocessor
    NODE_EQ,
    NODE_NE,
    NODE_LT,
    NODE_LE,
    NODE_GT,
    NODE_GE,
    NODE_AND,
    NODE_OR,
    NODE_NUM,   ///< value
    NODE_STR,   ///< value, without the quotes
    NODE_BOOL,  ///< value
};

/// The parent kind of an expression that is no operand: a condition, an argument, a part of a loop header.
inline constexpr ENodeType kNoParent = static_cast<ENodeType>(0);

inline constexpr char kArrayElementsCallee[] = "NODE_ARR_INIT";

/// The slots of SASTNode::exprs.
inline constexpr size_t kConditionSlot = 0, kInitialiserSlot = 1, kStepSlot = 2;

// <windows.h> has a macro of this name.
#pragma push_macro("PP_VERSION")
#undef PP_VERSION
enum EPreprocessorType : int32_t {
    PP_NONE = -1,
    PP_VERSION,
    PP_INCLUDE,
    PP_DEFINE,
    PP_PRAGMA,
    PP_IFDEF,
    PP_IF,
    PP_IFNDEF,
    PP_ELSE,
    PP_ELIF,
    PP_ENDIF,
};
#pragma pop_macro("PP_VERSION")

struct SASTNode;
using NodePtr = std::shared_ptr<SASTNode>;
using NodeList = std::vector<NodePtr>;

/// One directive line.
struct SASTPreprocessor {
    EPreprocessorType type = PP_NONE;
    std::string directive;
    NodeList args;
};

struct ZIRA_API SASTNode {
    SASTNode();
    /// Copies the whole subtree. Only the argument nodes of a directive stay shared.
    SASTNode(const SASTNode& other);
    SASTNode& operator=(const SASTNode&) = delete;

    ENodeType type = NODE_NONE;
    NodePtr left;
    NodePtr right;
    std::string value;  ///< In a node with two operands, the text of the token that followed them.
    NodeList children;
    NodeList elseIfs;
    NodePtr elseNode;
    std::array<NodePtr, 3> exprs;
    std::shared_ptr<SASTPreprocessor> preprocessor;
    bool parenthesized = false;
    uint32_t height = 1;  ///< The levels of an expression, kept by the parser in order to bound them.
};

struct SFunction {
    std::string returnType;
    std::string name;
    NodeList params;
    NodePtr body;
};

/// The program block of a stage or of a library.
struct SASTShaderProgram {
    NodeList globals;
    NodeList structs;
    std::vector<std::shared_ptr<SFunction>> functions;
    std::set<std::string> includes;
    std::vector<std::shared_ptr<SASTPreprocessor>> defines;
    std::map<gcommon::EShaderDataType, std::string> precisions;
};

struct SASTShaderAttribute {
    NodeList statements;
};

struct SASTShaderUniform {
    NodeList statements;
};

struct SASTShaderInput {
    NodeList statements;
};

struct SASTShaderOutput {
    NodeList statements;
};

struct SASTRenderParam {
    NodeList statements;
};

struct SASTShaderVariant {
    NodeList statements;
};

/// The blocks of one stage. A block that the source lacks is null.
struct SASTShader {
    std::shared_ptr<SASTShaderAttribute> attribute;
    std::shared_ptr<SASTShaderInput> input;
    std::shared_ptr<SASTShaderOutput> output;
    std::shared_ptr<SASTShaderUniform> uniform;
    std::shared_ptr<SASTShaderProgram> program;
};

struct SASTExtension {
    bool normalShadowmap = false;
    bool varianceShadowmap = false;  ///< Only a host sets this one.
    bool instanceDataMap = false;
    bool skinmeshAnimation = false;
};

struct SASTShaderPassDescriptor {
    std::shared_ptr<SASTRenderParam> renderParam;
    std::shared_ptr<SASTShaderVariant> variant;
    std::map<gcommon::EShaderStage, std::shared_ptr<SASTShader>> shaders;
    SASTExtension extension;
};

enum EZIRAFileType : int32_t {
    FILE_TYPE_SHADER,
    FILE_TYPE_LIBRARY,
};

/// A parsed shader file.
struct SAstZIRADescriptor {
    int32_t version = -1;
    std::string name;
    std::vector<std::pair<gcommon::EDrawPath, std::shared_ptr<SASTShaderPassDescriptor>>> passes;
};

/// A parsed library file.
struct SAstZIRALibDescriptor {
    int32_t version = -1;
    std::string name;
    std::shared_ptr<SASTShaderProgram> program;
};

}  // namespace shaderengine
