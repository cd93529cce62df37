// Name nodes and macro expansion. Macros expand on trees while they are built, and what a macro inserts is not
// expanded again.
#include "frontend/ShaderParser.h"
#include "util/Lookup.h"

namespace shaderengine {

namespace {

// Only a define of exactly a head and a body expands. `#define X (1)` is the one argument X(1).
const SASTNode* GetMacroBody(const SASTPreprocessor& macro) {
    return macro.args.size() == 2 ? macro.args[1].get() : nullptr;
}

size_t GetCopyCost(const SASTNode* expression) {
    if (!expression)
        return 0;
    size_t cost = limits::kExpandedNodeCost + expression->value.size();
    cost += GetCopyCost(expression->left.get()) + GetCopyCost(expression->right.get());
    for (const NodePtr& argument : expression->children)
        cost += GetCopyCost(argument.get());
    return cost;
}

}  // namespace

NodePtr CShaderParser::CreateVarDecNode(std::string_view type, std::string_view name) {
    NodePtr node = CreateUnaryNode(NODE_VAR_DEC, CreateDataTypeNode(type));
    node->right = CreateVariableNode(name);
    UpdateHeight(*node);
    return node;
}

NodePtr CShaderParser::CreateVariableNode(std::string_view name) {
    if (name == "true" || name == "false")
        return CreateTextNode(NODE_BOOL, name);
    const DirectivePtr* macro = util::Find(macros, name);
    const SASTNode* body = macro ? GetMacroBody(**macro) : nullptr;
    return body ? CopyForExpansion(*body) : CreateTextNode(NODE_VARIABLE, name);
}

void CShaderParser::ReplaceFunctionalMacro(NodePtr& call, const DirectivePtr& macro) {
    const SASTNode* body = GetMacroBody(*macro);
    if (!body || macro->args[0]->children.size() != call->children.size())
        return;

    MacroArguments arguments;
    const NodeList& parameters = macro->args[0]->children;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i]->type == NODE_VARIABLE) {
            expansionCost += parameters[i]->value.size();
            arguments.emplace(parameters[i]->value, call->children[i]);
        }
    }
    call = CopyForExpansion(*body);
    ReplaceFunctionalMacroArgment(call, arguments);
}

void CShaderParser::ReplaceFunctionalMacroArgment(NodePtr& node, const MacroArguments& arguments) {
    if (!node || node->type == NODE_NONE)  // A stand-in must keep its height.
        return;
    if (node->type == NODE_VARIABLE) {
        if (const NodePtr* argument = util::Find(arguments, node->value)) {
            const bool parenthesized = node->parenthesized;
            node = CopyForExpansion(**argument);
            node->parenthesized |= parenthesized;
        }
        return;
    }
    const CLevel level(levelsAbove);
    ReplaceFunctionalMacroArgment(node->left, arguments);
    ReplaceFunctionalMacroArgment(node->right, arguments);
    for (NodePtr& child : node->children)
        ReplaceFunctionalMacroArgment(child, arguments);
    UpdateHeight(*node);
}

// A copy that would break a bound is not made. An empty node stands in for it until CheckExpansion ends the read.
NodePtr CShaderParser::CopyForExpansion(const SASTNode& node) {
    const bool isTooTall = levelsAbove + node.height > limits::kMaxExpressionHeight;
    if (!isTooTall && expansionCost <= limits::kMacroExpansionBudget) {
        expansionCost += GetCopyCost(&node);
        if (expansionCost <= limits::kMacroExpansionBudget)
            return std::make_shared<SASTNode>(node);
    }
    NodePtr standIn = CreateEmptyNode(NODE_NONE);
    standIn->height = limits::kMaxExpressionHeight + 1;
    return standIn;
}

bool CShaderParser::CheckExpansion(const SASTNode& node) {
    if (expansionCost > limits::kMacroExpansionBudget)
        return FailHere("Macros expand to too much code.\n");
    return CheckHeight(node.height);
}

}  // namespace shaderengine
