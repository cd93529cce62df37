// A name's scope is wider in CG than in GLSL. It begins ahead of the name's initialiser, and only a closing brace ends
// it: what a loop's header or a bare branch declares belongs to the block around them.
#include <algorithm>

#include "shaderlab/CGPrinter.h"
#include "util/Text.h"

namespace shaderengine {

namespace {

// Where a branch is a directive, the statement goes on in the lines that follow it.
bool EndsInDirective(const SASTNode& statement) {
    const SASTNode* last = &statement;
    while (last->type != NODE_BLOCK && !last->children.empty()) {
        const NodeList& branches = last->elseIfs.empty() ? last->children : last->elseIfs;
        last = last->elseNode ? last->elseNode.get() : branches.back().get();
    }
    return last->type == NODE_PREPROCESSOR;
}

}  // namespace

bool CCGPrinter::PrintStatements(const NodeList& statements) {
    blocks.push_back({&statements, std::nullopt});
    const bool printed = PrintAll(statements);
    blocks.pop_back();
    return printed;
}

// int i = 7; for (int i = 0;;) f(i);  ->  int i = 7; { for (int i = 0;;) f(i); }
// A later loop may declare the name again without harm, but no other statement.
bool CCGPrinter::NeedsBraces(const SASTNode& statement) {
    const SASTNode* declaring = statement.type == NODE_FOR ? statement.exprs[kInitialiserSlot].get() : &statement;
    const std::optional<SDeclaration> declaration = declaring ? GetDeclaration(*declaring) : std::nullopt;
    return declaration && (IsInScope(declaration->name) || IsDeclaredByBlock(declaration->name)) &&
           !EndsInDirective(statement);
}

bool CCGPrinter::IsInScope(const std::string& name) {
    return FindLocal(scope.vars, name) || block.symbols.IsGlobal(name) ||
           generator.mapper.CheckFunction(name, printedName);
}

bool CCGPrinter::IsDeclaredByBlock(const std::string& name) {
    if (blocks.empty())
        return false;
    auto& [statements, names] = blocks.back();
    if (!names) {
        names.emplace();
        for (const NodePtr& statement : *statements) {
            if (const std::optional<SDeclaration> declaration = statement ? GetDeclaration(*statement) : std::nullopt)
                names->insert(declaration->name);
        }
    }
    return names->count(name) != 0;
}

// Whether the CG of an expression holds the name as a variable or as a function.
bool CCGPrinter::Mentions(const SASTNode* node, const std::string& name) {
    if (!node)
        return false;
    if (node->type == NODE_VARIABLE)
        return node->value == name;
    if (node->type == NODE_FUNC_CALL && FindCallee(*node, printedName) && printedName == name)
        return true;
    return Mentions(node->left.get(), name) || Mentions(node->right.get(), name) ||
           std::any_of(node->children.begin(), node->children.end(),
                       [&](const NodePtr& argument) { return Mentions(argument.get(), name); });
}

// float x = f(x)  ->  float orvInitial_x = f(x), x = orvInitial_x
// As one declaration, this fits a loop's header too.
bool CCGPrinter::EmitInitialiserFirst(const SExpression& assignment, const SDeclaration& declaration) {
    const std::string temporary = "orvInitial_" + declaration.name;
    const SExpression* size = declaration.isArray ? assignment.left->right : nullptr;
    const std::string brackets = size ? "[" + size->node->value + "]" : "";
    PrintTypeName(declaration.typeName);
    if (!EmitWrapped(util::Concat(" ", temporary, brackets, " = "), assignment.right, ", ",
                     SPlace::ValueOf(NODE_ASSIGN)))
        return false;
    EmitVariable(declaration.name);
    util::Append(out, brackets, " = ", temporary);
    return true;
}

}  // namespace shaderengine
