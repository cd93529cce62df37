/*
 * Reads expressions by recursive descent and builds their syntax tree while consuming tokens. Each
 * precedence level has a reader that calls the next tighter one for its operands, from assignment
 * down to primary, where a bracket leads back to ReadExpression. The operators of a level come
 * from the table in Grammar.h through ConsumeOperator. Readers return false on failure, and
 * callers pass that straight up. Two limits are kept on the way: ReadExpression counts nesting,
 * while CheckHeight bounds the height of the tree.
 */
#include "frontend/ShaderParser.h"
#include "util/Lookup.h"

namespace shaderengine {

// Takes an operator of the level and gives its node kind, or NODE_NONE.
template <ELevel level>
ENodeType CShaderParser::ConsumeOperator() {
    // The end of the tokens must be ruled out before the current one is looked at.
    if (tokenStorage->IsExhausted())
        return NODE_NONE;
    const std::string_view text = tokenStorage->GetToken().text;
    // The scan stops at the first row of another level, so it depends on the rows of a level
    // standing together. The level also settles shared spellings: "++" gives NODE_PRE_INC for
    // Prefix and NODE_POST_INC for Postfix.
    constexpr size_t first = FindFirstOperator(level);
    for (size_t i = first; i < std::size(kOperators) && kOperators[i].level == level; ++i) {
        if (kOperators[i].spelling == text) {
            tokenStorage->ReadNext();
            return kOperators[i].kind;
        }
    }
    return NODE_NONE;
}

// operand (operator operand)*
template <ELevel level, CShaderParser::Reader readOperand>
bool CShaderParser::ReadLeftToRight(NodePtr& node) {
    if (!(this->*readOperand)(node))
        return false;
    // The tree so far becomes the left operand each time round, so a - b - c groups as (a - b) -
    // c.
    for (ENodeType type = ConsumeOperator<level>(); type != NODE_NONE; type = ConsumeOperator<level>()) {
        NodePtr right;
        if (!(this->*readOperand)(right) || !Combine(type, node, right))
            return false;
    }
    return true;
}

// The operand of an operator that groups right to left, whose chain recurses before it has any height to measure.
bool CShaderParser::ReadRightToLeft(Reader readOperand, NodePtr& node) {
    const CLevel level(levelsAbove);
    // The check runs before the operand is read, so a long chain such as a = b = c = ... is
    // refused on the way down, whereas Combine can only measure on the way back up.
    return CheckHeight(levelsAbove) && (this->*readOperand)(node);
}

// Makes `node` the left operand of a new node, which takes its place.
bool CShaderParser::Combine(ENodeType type, NodePtr& node, NodePtr& right) {
    node = CreateNewNode(type, std::move(node), std::move(right));
    return CheckHeight(node->height);
}

bool CShaderParser::ReadExpression(NodePtr& node) {
    // Parentheses, indices, call arguments and directive arguments all enter here, so this one
    // count covers their nesting.
    const CLevel level(nesting);
    return CheckNesting() && ReadAssignOps(node);
}

// assignment: logical (("=" | "+=" | "-=" | "*=" | "/=") assignment)?
bool CShaderParser::ReadAssignOps(NodePtr& node) {
    if (!ReadLogicalOps(node))
        return false;
    const ENodeType type = ConsumeOperator<ELevel::Assignment>();
    NodePtr value;
    // The right side is read by this same method, so a = b = c becomes a = (b = c).
    return type == NODE_NONE || (ReadRightToLeft(&CShaderParser::ReadAssignOps, value) && Combine(type, node, value));
}

// logical: equality (("&&" | "||") equality)*
bool CShaderParser::ReadLogicalOps(NodePtr& node) {
    return ReadLeftToRight<ELevel::Logical, &CShaderParser::ReadEqualityOps>(node);
}

// equality: relational (("==" | "!=") relational)*
bool CShaderParser::ReadEqualityOps(NodePtr& node) {
    return ReadLeftToRight<ELevel::Equality, &CShaderParser::ReadRelationalOps>(node);
}

// relational: sum (("<" | "<=" | ">" | ">=") sum)*
bool CShaderParser::ReadRelationalOps(NodePtr& node) {
    return ReadLeftToRight<ELevel::Relational, &CShaderParser::ReadAddOps>(node);
}

// sum: product (("+" | "-") product)*
bool CShaderParser::ReadAddOps(NodePtr& node) {
    return ReadLeftToRight<ELevel::Additive, &CShaderParser::ReadMulOps>(node);
}

// product: unary (("*" | "/") unary)*
bool CShaderParser::ReadMulOps(NodePtr& node) {
    return ReadLeftToRight<ELevel::Multiplicative, &CShaderParser::ReadUnaryOps>(node);
}

// unary: ("+" | "-" | "++" | "--") unary | postfix
bool CShaderParser::ReadUnaryOps(NodePtr& node) {
    if (!RequireUnreadToken())
        return false;
    // A unary plus leaves no node behind: +x yields the tree of x.
    if (ConsumeToken("+"))
        return ReadRightToLeft(&CShaderParser::ReadUnaryOps, node);
    if (ConsumeToken("-")) {
        NodePtr operand;
        // Negation is stored as a subtraction whose left operand is a number without text, the
        // shape that IsNegation recognises. The operand is only a unary, so -a * b groups as (-a)
        // * b.
        node = CreateEmptyNode(NODE_NUM);
        return ReadRightToLeft(&CShaderParser::ReadUnaryOps, operand) && Combine(NODE_SUB, node, operand);
    }
    const ENodeType type = ConsumeOperator<ELevel::Prefix>();
    if (type == NODE_NONE)
        return ReadPostFixOps(node);
    if (!ReadRightToLeft(&CShaderParser::ReadUnaryOps, node))
        return false;
    node = CreateUnaryNode(type, std::move(node));
    return CheckHeight(node->height);
}

// postfix: primary ("[" index | "." identifier | "++" | "--")*
bool CShaderParser::ReadPostFixOps(NodePtr& node) {
    if (!ReadPrimary(node))
        return false;
    while (true) {
        const ENodeType type = ConsumeOperator<ELevel::Postfix>();
        if (type == NODE_NONE)
            return true;
        // An index has an operand and a closing bracket of its own to read, so it cannot be
        // wrapped as a unary node like the other postfix forms.
        if (type == NODE_ARR_INDEX) {
            if (!ReadIndex(node))
                return false;
            continue;
        }
        node = CreateUnaryNode(type, std::move(node));
        // The member node is made first because the name after the dot is stored in its value.
        if ((type == NODE_MEMBER && !Require(ExpectIdent(node->value))) || !CheckHeight(node->height))
            return false;
    }
}

// index: expression "]" ("(" arguments)?
// With arguments it is an array constructor, as in float[2](a, b).
bool CShaderParser::ReadIndex(NodePtr& node) {
    NodePtr operand;
    if (!ReadExpression(operand) || !Combine(NODE_ARR_INDEX, node, operand) || !RequireToken("]"))
        return false;
    // Combine has moved the index operand into the tree, so the variable is free to take the
    // argument list. For float[2](a, b) the result is a NODE_ARR_INIT with float[2] on the left
    // and the elements a and b on the right.
    return !ConsumeToken("(") || (ReadFuncArgs(kArrayElementsCallee, operand) && Combine(NODE_ARR_INIT, node, operand));
}

// primary: "(" expression ")" | name "(" arguments | name | literal
bool CShaderParser::ReadPrimary(NodePtr& node) {
    if (ConsumeToken("(")) {
        if (!ReadExpression(node))
            return false;
        // Parentheses get no node of their own. The flag on the inner node is their only trace,
        // and IsEnclosed reads it.
        node->parenthesized = true;
        return RequireToken(")");
    }
    const std::string_view name = ConsumeIdent();
    // An empty name means that the token is no identifier, which leaves only a literal.
    if (name.empty())
        return ReadLiteral(node);
    if (ConsumeToken("("))
        return ReadFuncArgs(name, node);
    node = CreateVariableNode(name);
    return CheckExpansion(*node);
}

// literal: string | number
bool CShaderParser::ReadLiteral(NodePtr& node) {
    if (IsString()) {
        node = CreateNewStrNode(TakeText());
        return true;
    }
    SToken number;
    if (!Require(ExpectNumber(number)))
        return false;
    node = CreateNewNumNode(number.text);
    return true;
}

// arguments: (expression ("," expression)*)? ")"
bool CShaderParser::ReadFuncArgs(std::string_view callee, NodePtr& node) {
    node = CreateTextNode(NODE_FUNC_CALL, callee);
    if (ConsumeToken(")"))
        return true;
    do {
        // Each argument is read straight into its new slot. A comma demands another expression, so
        // f(a,) fails.
        if (!ReadExpression(node->children.emplace_back()))
            return false;
    } while (ConsumeToken(","));
    if (!RequireToken(")"))
        return false;

    // The node was created before its arguments, so its height must be brought up to date once
    // they are in. Macro replacement comes after that, when the argument list is complete, and the
    // expansion check comes last to judge the final node.
    UpdateHeight(*node);
    if (const DirectivePtr* macro = util::Find(macros, callee))
        ReplaceFunctionalMacro(node, *macro);
    return CheckExpansion(*node);
}

}  // namespace shaderengine
