#pragma once

#include <string>
#include <string_view>

#include "ZIRACompiler/ShaderGenerator.h"
#include "generator/Declarations.h"

namespace shaderengine {

/// What the CG and GLSL printers share: the layout of programs, statements and operators. A printer only ever appends
/// to one text, and is of no use after a failure.
class CCodePrinter {
public:
    CCodePrinter(const CCodePrinter&) = delete;
    CCodePrinter& operator=(const CCodePrinter&) = delete;

    /// The globals, then the structs, then the functions.
    bool PrintProgram(const SASTShaderProgram& program);
    /// Any node; a null one prints nothing.
    bool Print(const NodePtr& node, ENodeType parentType = kNoParent);

protected:
    /// `out` starts empty.
    CCodePrinter(CShaderGenerator& generator, CTextWriter& writer, std::string& out);
    virtual ~CCodePrinter();

    virtual bool PrintExpression(const SASTNode& node, ENodeType parentType) = 0;
    virtual void PrintTypeName(const std::string& name) = 0;
    virtual bool PrintFunction(const SFunction& function) = 0;
    virtual bool PrintGlobal(const NodePtr& statement) { return Print(statement); }
    /// The statements of a block.
    virtual bool PrintStatements(const NodeList& statements) { return PrintAll(statements); }
    /// Whether a loop or a bare branch needs a block of its own, lest the name that it declares outlive it.
    virtual bool NeedsBraces(const SASTNode& /*statement*/) { return false; }

    // What the walk has come across, each told just after it was printed.
    virtual void DeclareStruct(const SASTNode& node) = 0;
    virtual void DeclareVariable(const SDeclaration& declaration) = 0;
    virtual void NoteDirective(const SASTPreprocessor& /*directive*/) {}
    virtual void EnterScope() = 0;
    virtual void LeaveScope() = 0;

    bool PrintSignature(const SFunction& function);
    bool PrintAll(const NodeList& statements);
    bool PrintList(const NodeList& nodes, std::string_view separator);
    bool PrintTerminated(std::string_view keyword, const SASTNode& statement);
    void OpenBlock();
    void CloseBlock();

    /// Lays out an operator, or a piece of a declaration, around the operands that `left` and `right` print.
    template <class Left, class Right>
    bool PrintOperator(const SASTNode& node, bool parenthesize, const Left& left, const Right& right) {
        OpenOperator(node.type, parenthesize);
        if (!left())
            return false;
        SeparateOperands(node);
        return right() && CloseOperator(node.type, parenthesize);
    }
    void SeparateOperands(const SASTNode& node);
    /// Whether a node of this kind is printed in parentheses, given whether it is enclosed in the source.
    static bool NeedsParentheses(ENodeType type, bool parenthesized, ENodeType parentType);

    bool FailOnUndefinedFunction(const std::string& name);
    bool CheckSize();
    /// Takes back what was printed from `offset` on. It still counts against the bound.
    void DiscardFrom(size_t offset);

    std::string& out;

private:
    bool PrintStruct(const SASTNode& node);
    bool PrintNode(const SASTNode& node, ENodeType parentType);
    bool PrintBlock(const SASTNode& node);
    bool PrintIf(const SASTNode& node);
    bool PrintConditional(std::string_view keyword, const SASTNode& node);
    bool PrintElse(const SASTNode& node);
    bool PrintFor(const SASTNode& node);
    bool PrintBranch(const SASTNode& node);
    bool PrintDirective(const SASTPreprocessor& directive);
    void OpenOperator(ENodeType type, bool parenthesize);
    bool CloseOperator(ENodeType type, bool parenthesize);

    CShaderGenerator& reporter;
    CTextWriter& writer;
};

}  // namespace shaderengine
