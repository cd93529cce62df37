/*
 * Turns statements, declarations, functions, structs and braced blocks into syntax nodes.
 * ReadStatement picks a reader by the current token, and branches, loops, blocks and function
 * bodies come back to it for their inner statements, so the level it counts bounds the recursion.
 * Readers write through a reference and chain with `&&`, so the order of the calls is the order of
 * the grammar and the first failure stops the chain. A failed reader neither steps back nor clears
 * what it has built, so its result must not be used.
 */
#include "frontend/ShaderParser.h"

namespace shaderengine {

// statement: "return" expression ";" | "{" statement* "}" | declaration | if | for | directive | expression ";"
bool CShaderParser::ReadStatement(NodePtr& node) {
    // The level is counted before the check and given back on every return. The `return` in a
    // function's braces is read two levels deeper than the function, one for the block and one for
    // itself.
    const CLevel level(nesting);
    // The last token stays current when the text runs out. Without the second test a text that
    // ends in `{` could be read as one more block.
    if (!CheckNesting() || !RequireUnreadToken())
        return false;
    if (ConsumeToken("return"))
        return ReadTerminated(NODE_RETURN, node);
    if (ConsumeToken("{")) {
        node = CreateEmptyNode(NODE_BLOCK);
        return ReadStatementsToEndGroup(node->children);
    }
    // Must come before the fallback to an expression. `Light key;` has two names in a row and is a
    // declaration, while `key = 1;` goes on to the last line.
    if (IsTypeName())
        return ReadDeclaration(true, node);
    if (ConsumeToken("if"))
        return ReadIf(node);
    if (ConsumeToken("for"))
        return ReadFor(node);
    if (IsPreprocessor())
        return ReadDirectiveStatement(node);
    return ReadTerminated(NODE_STATEMENT, node);
}

// expression ";"
bool CShaderParser::ReadTerminated(ENodeType type, NodePtr& node) {
    if (!ReadExpression(node) || !RequireToken(";"))
        return false;
    // The expression just read becomes the left operand of a new node, so `return a;` gives a
    // NODE_RETURN with `a` below it.
    node = CreateUnaryNode(type, std::move(node));
    return true;
}

// statement* "}"
bool CShaderParser::ReadStatementsToEndGroup(NodeList& statements) {
    // The test takes the closing brace as it succeeds, so callers must not ask for it again. If
    // the brace never comes, ReadStatement fails at the end of the text and ends the loop.
    while (!IsEndGroup()) {
        if (!ReadStatement(statements.emplace_back()))
            return false;
    }
    return true;
}

// if: "if" branch ("else" "if" branch)* ("else" statement)?
bool CShaderParser::ReadIf(NodePtr& node) {
    if (!ReadConditionalBranch(NODE_IF, node))
        return false;
    // The chain stays flat: `if (a) x; else if (b) y; else z;` gives one NODE_IF with one entry in
    // elseIfs and an elseNode, and a long chain adds no nesting. An `else` belongs to the nearest
    // `if`, because the inner ReadIf runs first and takes it.
    while (ConsumeToken("else")) {
        if (!ConsumeToken("if")) {
            node->elseNode = CreateEmptyNode(NODE_ELSE);
            return ReadStatement(node->elseNode->children.emplace_back());
        }
        if (!ReadConditionalBranch(NODE_ELSE_IF, node->elseIfs.emplace_back()))
            return false;
    }
    return true;
}

// branch: "(" expression ")" statement
bool CShaderParser::ReadConditionalBranch(ENodeType type, NodePtr& node) {
    node = CreateEmptyNode(type);
    return RequireToken("(") && ReadExpression(node->exprs[kConditionSlot]) && RequireToken(")") &&
           ReadStatement(node->children.emplace_back());
}

// for: "for" "(" (declaration | expression)? ";" expression? ";" expression? ")" statement
bool CShaderParser::ReadFor(NodePtr& node) {
    node = CreateEmptyNode(NODE_FOR);
    // A part that starts with its own end token is left out and its slot stays untouched, so `for
    // (;;)` fills none of the three.
    const auto readPart = [&](size_t slot, std::string_view end) {
        if (ConsumeToken(end))
            return true;
        // Only the first part may declare a variable: `int i = 0` is read as a declaration and `i
        // = 0` as an expression.
        const bool declares = slot == kInitialiserSlot && IsTypeName();
        NodePtr& part = node->exprs[slot];
        return (declares ? ReadDeclaration(false, part) : ReadExpression(part)) && RequireToken(end);
    };
    return RequireToken("(") && readPart(kInitialiserSlot, ";") && readPart(kConditionSlot, ";") &&
           readPart(kStepSlot, ")") && ReadStatement(node->children.emplace_back());
}

bool CShaderParser::ReadDirectiveStatement(NodePtr& node) {
    DirectivePtr directive;
    // Fail adds its message after those that ReadPreprocessor left. The node is set only once the
    // directive is complete.
    if (!ReadPreprocessor(directive))
        return Fail("Failed to read preprocessor.\n");
    node = CreatePreprocessorNode(directive);
    return true;
}

// declaration: declarator ";" | declarator "=" expression ";"
// A parameter or loop variable:  declarator ";" | declarator ("=" expression)?
bool CShaderParser::ReadDeclaration(bool isStatement, NodePtr& node) {
    if (!ReadDeclarator(node))
        return false;
    if (ConsumeToken(";")) {
        node = CreateUnaryNode(NODE_STATEMENT, std::move(node));
        return true;
    }
    // A statement that has no `;` by now must have `=`, and RequireToken reports its absence. For
    // a parameter `=` is optional, so it is only looked at first, and a `,` or `)` stays for the
    // caller.
    if (isStatement || IsToken("=")) {
        NodePtr initialiser;
        if (!RequireToken("=") || !ReadExpression(initialiser) || !Combine(NODE_ASSIGN, node, initialiser))
            return false;
    }
    node = CreateUnaryNode(isStatement ? NODE_STATEMENT : NODE_DECL, std::move(node));
    return !isStatement || RequireToken(";");
}

// declarator: type identifier ("[" number "]")? (":" identifier)?
bool CShaderParser::ReadDeclarator(NodePtr& node) {
    std::string type;
    std::string name;
    if (!Require(ExpectTypeName(type)) || !Require(ExpectIdent(name)))
        return false;
    // The name goes through CreateVariableNode, so a declared name that is also a macro is
    // replaced by the macro's body. That is why a plain declarator needs CheckExpansion: a refused
    // copy shows up here as a node that is too tall.
    node = CreateVarDecNode(type, name);
    if (!CheckExpansion(*node))
        return false;

    if (ConsumeToken("[")) {
        SToken size;
        if (!Require(ExpectNumber(size)))
            return false;
        // Wrappers grow outwards. `float4 p[2] : POSITION` becomes a NODE_SEMANTIC_DEC whose left
        // is the NODE_ARR_DEC, whose left in turn is the variable. The size is kept as text and is
        // not evaluated here.
        node = CreateNewNode(NODE_ARR_DEC, std::move(node), CreateNewNumNode(size.text));
        if (!RequireToken("]"))
            return false;
    }
    if (ConsumeToken(":")) {
        std::string semantic;
        if (!Require(ExpectIdent(semantic)))
            return false;
        node = CreateNewNode(NODE_SEMANTIC_DEC, std::move(node), CreateSemanticNode(semantic));
    }
    return true;
}

// parameters: (declaration ("," declaration)*)?
bool CShaderParser::ReadFuncParams(NodeList& params) {
    // The `)` is only looked at and stays for ReadFunction. From the second round on a comma must
    // come first, so `(float a float b)` fails at the second `float`, and `(float a,)` fails
    // because `)` is no type.
    for (bool isFirst = true; !IsToken(")"); isFirst = false) {
        if ((!isFirst && !RequireToken(",")) || !ReadDeclaration(false, params.emplace_back()))
            return false;
    }
    return true;
}

// function: type identifier "(" parameters ")" statement
bool CShaderParser::ReadFunction(std::shared_ptr<SFunction>& function) {
    function = std::make_shared<SFunction>();
    // The body is one statement of whatever kind, so braces are not demanded here.
    return Require(ExpectTypeName(function->returnType)) && Require(ExpectIdent(function->name)) && RequireToken("(") &&
           ReadFuncParams(function->params) && RequireToken(")") && ReadStatement(function->body);
}

// struct: "struct" identifier "{" statement* "}" ";"
bool CShaderParser::ReadStruct(NodePtr& node) {
    node = CreateEmptyNode(NODE_STRUCT);
    // Members go through the general statement reader, so this grammar does not limit a struct to
    // declarations.
    return RequireToken("struct") && Require(ExpectIdent(node->value)) && RequireToken("{") &&
           ReadStatementsToEndGroup(node->children) && RequireToken(";");
}

// block: keyword stage? "{" statement* "}"
template <class Block>
bool CShaderParser::ReadBlock(std::string_view keyword, std::string* stageName, std::shared_ptr<Block>& block,
                              std::string_view statementFailure) {
    block = std::make_shared<Block>();
    // A null stageName means that the block has no stage word, and the brace must follow the
    // keyword directly. A failure in this header does not add statementFailure, which is kept for
    // the statements inside.
    if (!RequireToken(keyword) || (stageName && !Require(ExpectIdent(*stageName))) || !RequireToken("{"))
        return false;
    if (ReadStatementsToEndGroup(block->statements))
        return true;
    // Fail gives false, so both cases fail; the text only decides whether one more message is
    // added.
    return !statementFailure.empty() && Fail(statementFailure);
}

bool CShaderParser::ReadShaderAttribute(std::shared_ptr<SASTShaderAttribute>& block) {
    return ReadBlock("attribute", nullptr, block, "Failed to read shader attribute statement.\n");
}

// The stage name is written before the statements are read, so it may be set even when the block
// fails.
bool CShaderParser::ReadShaderUniform(std::string& stageName, std::shared_ptr<SASTShaderUniform>& block) {
    return ReadBlock("uniform", &stageName, block, "Failed to read shader uniform statement.\n");
}

bool CShaderParser::ReadShaderInput(std::string& stageName, std::shared_ptr<SASTShaderInput>& block) {
    return ReadBlock("input", &stageName, block, "Failed to read shader input statement.\n");
}

bool CShaderParser::ReadShaderOutput(std::string& stageName, std::shared_ptr<SASTShaderOutput>& block) {
    return ReadBlock("output", &stageName, block, "Failed to read shader output statement.\n");
}

bool CShaderParser::ReadRenderParam(std::shared_ptr<SASTRenderParam>& block) {
    return ReadBlock("renderparam", nullptr, block, "Failed to read render param statement.\n");
}

bool CShaderParser::ReadShaderVariant(std::shared_ptr<SASTShaderVariant>& block) {
    return ReadBlock("variant", nullptr, block, "");
}

}  // namespace shaderengine
