/*
 * Turns a syntax tree into shader text by one recursive walk that appends to `out`. Print is the
 * entry for each nested statement: it checks the size bound, lets PrintNode choose a layout by
 * node type, and then reports a declaration to the derived printer. Expressions go to that
 * printer's PrintExpression, which can use PrintOperator to set brackets and spellings around its
 * operands. Indentation and the running size live in the writer, and a false result ends the walk
 * at once.
 */
#include "generator/CodePrinter.h"

#include "frontend/Grammar.h"
#include "generator/Messages.h"
#include "util/Text.h"

namespace shaderengine {

using util::Append;

namespace {

// Only the first child counts; an empty branch gives NODE_NONE.
ENodeType GetBranchKind(const SASTNode& node) {
    return node.children.empty() ? NODE_NONE : node.children[0]->type;
}

}  // namespace

CCodePrinter::CCodePrinter(CShaderGenerator& generator, CTextWriter& writer, std::string& out)
    : out(out), reporter(generator), writer(writer) {
    out.clear();
}

// Hands this text's size on to the writer, so the bound holds for the sum of the texts printed
// through it and not for each alone.
CCodePrinter::~CCodePrinter() {
    writer.printedSize += out.size();
}

bool CCodePrinter::PrintProgram(const SASTShaderProgram& program) {
    for (const NodePtr& global : program.globals) {
        if (!PrintGlobal(global))
            return false;
    }
    for (const NodePtr& node : program.structs) {
        if (!PrintStruct(*node))
            return false;
    }
    for (const auto& function : program.functions) {
        if (!PrintFunction(*function))
            return false;
    }
    // Print checks the size before a node and not after it, so the text of the last one is still
    // to be checked here.
    return CheckSize();
}

bool CCodePrinter::PrintStruct(const SASTNode& node) {
    writer.OpenSection(out, "struct " + node.value);
    if (!PrintAll(node.children))
        return false;
    writer.CloseSection(out, "};");
    DeclareStruct(node);
    return true;
}

bool CCodePrinter::PrintSignature(const SFunction& function) {
    out += writer.indentText;
    PrintTypeName(function.returnType);
    Append(out, " ", function.name, "(");
    if (!PrintList(function.params, ", "))
        return false;
    out += ')';
    return true;
}

bool CCodePrinter::Print(const NodePtr& node, ENodeType parentType) {
    if (!node)
        return true;
    if (!CheckSize() || !PrintNode(*node, parentType))
        return false;
    // A name comes into scope after its initialiser.
    if (const std::optional<SDeclaration> declaration = GetDeclaration(*node))
        DeclareVariable(*declaration);
    return true;
}

bool CCodePrinter::PrintNode(const SASTNode& node, ENodeType parentType) {
    switch (node.type) {
    case NODE_BLOCK:
        return PrintBlock(node);
    case NODE_IF:
        return PrintIf(node);
    case NODE_ELSE_IF:
        return PrintConditional("else if", node);
    case NODE_ELSE:
        return PrintElse(node);
    case NODE_FOR:
        return PrintFor(node);
    case NODE_STATEMENT:
        return PrintTerminated("", node);
    case NODE_RETURN:
        return PrintTerminated("return ", node);
    case NODE_DECL:
        // A declaration with nothing on its left prints nothing and still succeeds, whereas a
        // directive node without its record fails.
        return !node.left || PrintExpression(*node.left, node.type);
    case NODE_PREPROCESSOR:
        return node.preprocessor && PrintDirective(*node.preprocessor);
    default:
        return PrintExpression(node, parentType);
    }
}

bool CCodePrinter::PrintAll(const NodeList& statements) {
    return PrintList(statements, "");
}

bool CCodePrinter::PrintList(const NodeList& nodes, std::string_view separator) {
    for (const NodePtr& node : nodes) {
        // This compares the addresses of list elements, not the nodes, so a node that is listed
        // twice still gets its separator.
        if (&node != &nodes.front())
            out += separator;
        if (!Print(node))
            return false;
    }
    return true;
}

// The keyword brings its own trailing space, so a return without a value comes out as "return ;".
bool CCodePrinter::PrintTerminated(std::string_view keyword, const SASTNode& statement) {
    Append(out, writer.indentText, keyword);
    if (statement.left && !PrintExpression(*statement.left, statement.type))
        return false;
    out += ";\n";
    return true;
}

bool CCodePrinter::PrintBlock(const SASTNode& node) {
    OpenBlock();
    if (!PrintStatements(node.children))
        return false;
    CloseBlock();
    return true;
}

void CCodePrinter::OpenBlock() {
    writer.AppendLine(out, "{");
    writer.AddIndent();
    EnterScope();
}

void CCodePrinter::CloseBlock() {
    LeaveScope();
    writer.CloseSection(out, "}");
}

bool CCodePrinter::PrintIf(const SASTNode& node) {
    return PrintConditional("if", node) && PrintAll(node.elseIfs) && Print(node.elseNode);
}

// The condition is printed with the default parent kNoParent, for which NeedsParentheses gives
// false. A comparison therefore gets just the pair written here, as in if(a < b).
bool CCodePrinter::PrintConditional(std::string_view keyword, const SASTNode& node) {
    Append(out, writer.indentText, keyword, "(");
    if (!Print(node.exprs[kConditionSlot]))
        return false;
    out += ')';
    return PrintBranch(node);
}

bool CCodePrinter::PrintElse(const SASTNode& node) {
    Append(out, writer.indentText, "else");
    // The branch's indentation is all that parts it from the keyword, and at the left margin there is none.
    const ENodeType branch = GetBranchKind(node);
    // A block starts with a brace and a directive on a new line, so neither can run into the
    // keyword. A return could, and would read "elsereturn".
    if (writer.indentText.empty() && branch != NODE_BLOCK && branch != NODE_PREPROCESSOR)
        out += ' ';
    return PrintBranch(node);
}

bool CCodePrinter::PrintFor(const SASTNode& node) {
    const bool braced = NeedsBraces(node);
    // The scope opens ahead of the header, so a name declared by the initialiser is known in the
    // condition, the step and the body, and ends with the loop.
    braced ? OpenBlock() : EnterScope();
    Append(out, writer.indentText, "for(");
    for (const size_t slot : {kInitialiserSlot, kConditionSlot, kStepSlot}) {
        if (!Print(node.exprs[slot]))
            return false;
        // The separators do not depend on the slots being filled: three null slots give for(;;).
        out += slot == kStepSlot ? ')' : ';';
    }
    const bool printed = PrintBranch(node);
    braced ? CloseBlock() : LeaveScope();
    return printed;
}

// A branch follows its header on the same line, unless it is a directive.
bool CCodePrinter::PrintBranch(const SASTNode& node) {
    const ENodeType branch = GetBranchKind(node);
    if (branch == NODE_PREPROCESSOR)
        out += '\n';
    // Only a bare statement is asked about here. A block prints its own braces, and a loop decides
    // on its own in PrintFor.
    const bool braced = branch == NODE_STATEMENT && NeedsBraces(*node.children[0]);
    braced ? OpenBlock() : EnterScope();
    const bool printed = PrintAll(node.children);
    braced ? CloseBlock() : LeaveScope();
    return printed;
}

bool CCodePrinter::PrintDirective(const SASTPreprocessor& directive) {
    Append(out, writer.indentText, "#", directive.directive, " ");
    if (!PrintList(directive.args, " "))
        return false;
    out += '\n';
    NoteDirective(directive);
    return true;
}

// Comparisons and logical operators always get parentheses: && and || share a level here, but not on the targets.
bool CCodePrinter::NeedsParentheses(ENodeType type, bool parenthesized, ENodeType parentType) {
    if (parentType == kNoParent)
        return false;
    // This holds even if the source had no parentheses: a && b || c prints as (a && b) || c when
    // the outer operator has no parent.
    if (IsBoolean(type))
        return true;
    // Source parentheses around an assignment or a prefix operator survive only inside a parent
    // that has a level of its own.
    if (GetLevel(type) == ELevel::Assignment || GetLevel(type) == ELevel::Prefix)
        return parenthesized && GetLevel(parentType) != ELevel::None;
    // The tree already carries the grouping, so the source's parentheses must be kept: (a + b) * c
    // would otherwise print as a + b * c.
    return parenthesized && (IsArithmetic(type) || GetLevel(type) == ELevel::Postfix);
}

void CCodePrinter::OpenOperator(ENodeType type, bool parenthesize) {
    if (parenthesize)
        out += '(';
    // The spelling goes inside the parenthesis, as in (-a). SeparateOperands then adds nothing for
    // a prefix operator.
    if (GetLevel(type) == ELevel::Prefix)
        out += GetOperator(type).spelling;
}

void CCodePrinter::SeparateOperands(const SASTNode& node) {
    const SOperator& op = GetOperator(node.type);
    if (node.type == NODE_VAR_DEC) {
        out += ' ';
    } else if (node.type == NODE_ARR_DEC) {
        out += '[';
    } else if (op.level == ELevel::Postfix) {
        out += op.spelling;
        // A member's name is stored in the node itself, so it is written here along with the
        // operator.
        if (node.type == NODE_MEMBER)
            out += node.value;
    } else if (op.level != ELevel::None && op.level != ELevel::Prefix) {
        ((out += ' ') += op.spelling) += ' ';
    }
}

// False for a kind that has no place in a program's code, such as a string or a semantic.
bool CCodePrinter::CloseOperator(ENodeType type, bool parenthesize) {
    // The bracket closes before the parenthesis, in the reverse order of their opening.
    if (type == NODE_ARR_DEC || type == NODE_ARR_INDEX)
        out += ']';
    if (parenthesize)
        out += ')';
    // The three kinds named here have no operator level but are still valid pieces of a
    // declaration.
    return GetLevel(type) != ELevel::None || type == NODE_VAR_DEC || type == NODE_ARR_DEC || type == NODE_ARR_INIT;
}

bool CCodePrinter::FailOnUndefinedFunction(const std::string& name) {
    return Fail(reporter, "Undefined function ", name, " found.\n");
}

bool CCodePrinter::CheckSize() {
    return CheckGeneratedSize(reporter, writer.printedSize + out.size());
}

void CCodePrinter::DiscardFrom(size_t offset) {
    // Moving the size over keeps the sum in CheckSize unchanged: cutting 100 characters back to 60
    // adds 40 to printedSize.
    writer.printedSize += out.size() - offset;
    out.resize(offset);
}

}  // namespace shaderengine
