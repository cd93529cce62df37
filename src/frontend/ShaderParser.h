/*
 * Declares a single parser class whose members are defined in several source files and grouped
 * here by file. The readers give a bool and write their result through a reference, which lets one
 * rule of the grammar be one chain of calls. They share a read position in the token storage, a
 * message list and a macro table. Three counters bound the work: one for nested statements and
 * brackets, one for the levels above the node being made, and one for the code that macros insert.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ZIRACompiler/CommonCompileParam.h"
#include "ZIRACompiler/SyntaxTree.h"
#include "frontend/Grammar.h"
#include "frontend/Limits.h"
#include "frontend/TokenStorage.h"

namespace shaderengine {

/// The recursive-descent parser. It serves one text. A reader that fails gives false at once, after adding its messages
/// to those of the readers that it called; there is no recovery.
class CShaderParser {
public:
    CShaderParser(const std::shared_ptr<CTokenStorage>& tokenStorage,
                  const std::shared_ptr<SCompileStatus>& compileStatus,
                  const std::shared_ptr<CCommonCompileParam>& commonParam, const std::string& fileName);
    virtual ~CShaderParser() = default;

    /// Sets `fileType` and fills the descriptor of that kind.
    bool Build(EZIRAFileType& fileType, std::shared_ptr<SAstZIRADescriptor>& shader,
               std::shared_ptr<SAstZIRALibDescriptor>& library);

private:
    using DirectivePtr = std::shared_ptr<SASTPreprocessor>;
    using MacroArguments = std::map<std::string_view, NodePtr>;
    using Reader = bool (CShaderParser::*)(NodePtr&);

    /// Counts one level of recursion for the length of a scope.
    class CLevel {
    public:
        // Steps up at once, so a bound checked after the declaration already includes the new
        // level.
        explicit CLevel(uint32_t& depth) : depth(depth) { ++depth; }
        // A copy would take the count down twice for one step up, so copying is ruled out.
        CLevel(const CLevel&) = delete;
        CLevel& operator=(const CLevel&) = delete;
        // Runs on every way out of the scope, early failures and exceptions included, so the
        // counter is balanced without code at each return.
        ~CLevel() { --depth; }

    private:
        // Refers to a counter of the parser, such as `nesting` or `levelsAbove`, which must
        // outlive the scope.
        uint32_t& depth;
    };

    // ShaderParser.cpp: messages. The Fail members give false, for a reader to return.
    void OutputError(const std::string& message);
    void AddErrorMessage(const std::string& message);
    bool FailHere(std::string_view message);
    bool Fail(std::string_view message);
    bool RejectToken();
    bool Require(bool expectationMet);
    // A mismatch leaves two messages: the plain one from ExpectToken, such as `Unexpected token:
    // x`, and then the located one.
    bool RequireToken(std::string_view text) { return Require(ExpectToken(text)); }
    // Consumes nothing. Rules that go on to optional matches need it first, because the current
    // token alone does not show that the text has run out.
    bool RequireUnreadToken() { return !tokenStorage->IsExhausted() || Require(RejectToken()); }
    bool CheckNesting();
    bool CheckHeight(uint32_t height);

    // ShaderParser.cpp: tokens. Keywords and punctuation match by text alone, so a string literal can stand for them.
    bool IsToken(std::string_view text) const { return tokenStorage->GetToken().text == text; }
    // A mismatch does not move the position, so callers can try one word after another, as
    // ReadStatement does.
    bool ConsumeToken(std::string_view text) { return IsToken(text) && tokenStorage->ReadNext(); }
    bool IsStartGroup(std::string_view text) const { return IsToken(text); }
    // Not a mere test like its neighbours: on success the brace has been consumed. Calling it
    // twice would ask for two braces.
    bool IsEndGroup() { return ConsumeToken("}"); }
    bool IsStruct() const { return IsToken("struct"); }
    // The tokenizer makes `#` a token of its own, and the word after it is a separate one.
    bool IsPreprocessor() const { return IsToken("#"); }
    bool IsString() const { return tokenStorage->GetToken().type == TOKEN_STRING; }
    bool IsTypeName() const;
    bool IsFunction();
    std::string_view TakeText();
    std::string_view ConsumeTypeName();
    std::string_view ConsumeIdent();
    // `matches` is the answer to a test on the current token, so it must be worked out before
    // anything steps on.
    bool Expect(bool matches);
    bool ExpectText(bool matches, std::string& text);
    bool ExpectToken(std::string_view text);
    bool ExpectNumber(SToken& token);
    bool ExpectTypeName(std::string& text);
    bool ExpectIdent(std::string& text);
    bool ExpectDirective(std::string& text);
    bool ExpectString(std::string& text);

    // ShaderParser.cpp: the node factory.
    static NodePtr CreateEmptyNode(ENodeType type);
    static NodePtr CreateTextNode(ENodeType type, std::string_view text);
    static NodePtr CreateUnaryNode(ENodeType type, NodePtr operand);
    // Not static like the other makers, because it reads the current token for the node's value.
    // The moment of the call therefore matters.
    NodePtr CreateNewNode(ENodeType type, NodePtr left, NodePtr right) const;
    static NodePtr CreateNewNumNode(std::string_view text) { return CreateTextNode(NODE_NUM, text); }
    static NodePtr CreateNewStrNode(std::string_view text) { return CreateTextNode(NODE_STR, text); }
    static NodePtr CreateSemanticNode(std::string_view text) { return CreateTextNode(NODE_SEMANTIC, text); }
    static NodePtr CreatePreprocessorNode(const DirectivePtr& directive);
    // Must be called again after an operand is attached by hand, as CreateVarDecNode does when it
    // sets `right`.
    static void UpdateHeight(SASTNode& node);

    // ParserMacros.cpp
    static NodePtr CreateDataTypeNode(std::string_view type) { return CreateTextNode(NODE_DATA_TYPE, type); }
    NodePtr CreateVarDecNode(std::string_view type, std::string_view name);
    // The result need not be a NODE_VARIABLE: `true` and `false` give a NODE_BOOL, and a macro's
    // name gives a copy of its body.
    NodePtr CreateVariableNode(std::string_view name);
    // A call with a different number of arguments from the macro's parameters stays an ordinary
    // call. A macro `SQ(x)` leaves `SQ(a, b)` as it is, and no error is raised here.
    void ReplaceFunctionalMacro(NodePtr& call, const DirectivePtr& macro);
    // All parameters are replaced in one walk, and an inserted argument is not searched again.
    // With `y` given for `x` and `2` for `y`, the body `x + y` becomes `y + 2`, not `2 + 2`. The
    // heights are brought up to date on the way back.
    void ReplaceFunctionalMacroArgment(NodePtr& node, const MacroArguments& arguments);
    // Does not report failure by itself: a refused copy comes back as an ordinary pointer to a
    // node that is taller than the limit. The caller must pass the finished tree to
    // CheckExpansion.
    NodePtr CopyForExpansion(const SASTNode& node);
    bool CheckExpansion(const SASTNode& node);

    // ParserExpressions.cpp
    bool ReadExpression(NodePtr& node);
    bool ReadAssignOps(NodePtr& node);
    bool ReadLogicalOps(NodePtr& node);
    bool ReadEqualityOps(NodePtr& node);
    bool ReadRelationalOps(NodePtr& node);
    bool ReadAddOps(NodePtr& node);
    bool ReadMulOps(NodePtr& node);
    bool ReadUnaryOps(NodePtr& node);
    bool ReadPostFixOps(NodePtr& node);
    bool ReadIndex(NodePtr& node);
    bool ReadPrimary(NodePtr& node);
    bool ReadLiteral(NodePtr& node);
    bool ReadFuncArgs(std::string_view callee, NodePtr& node);
    template <ELevel level, Reader readOperand>
    bool ReadLeftToRight(NodePtr& node);
    bool ReadRightToLeft(Reader readOperand, NodePtr& node);
    bool Combine(ENodeType type, NodePtr& node, NodePtr& right);
    template <ELevel level>
    ENodeType ConsumeOperator();

    // ParserDirectives.cpp
    bool ReadPreprocessor(DirectivePtr& directive);
    bool IsAtLineEnd() const;
    bool ReadVersion(int32_t& version);
    bool ReadTopLevelDirective(DirectivePtr& directive);
    bool ReadPassDirective(SASTExtension& extension);
    bool ReadProgramDirective(SASTShaderProgram& program);

    // ParserStatements.cpp
    bool ReadStatement(NodePtr& node);
    // `type` is the kind of node that is put around the expression, NODE_RETURN or NODE_STATEMENT.
    bool ReadTerminated(ENodeType type, NodePtr& node);
    // The caller must have taken the opening brace; the closing one is consumed here.
    bool ReadStatementsToEndGroup(NodeList& statements);
    bool ReadIf(NodePtr& node);
    // Serves both `if` and `else if`. Each branch gets its own node, with the condition in `exprs`
    // and the body in `children`.
    bool ReadConditionalBranch(ENodeType type, NodePtr& node);
    bool ReadFor(NodePtr& node);
    bool ReadDirectiveStatement(NodePtr& node);
    // With isStatement set, the final `;` is part of the rule. Without it, a parameter or loop
    // variable that ends in neither `;` nor `=` is complete after its declarator, and the next
    // token is left for the caller.
    bool ReadDeclaration(bool isStatement, NodePtr& node);
    bool ReadDeclarator(NodePtr& node);
    bool ReadFuncParams(NodeList& params);
    bool ReadFunction(std::shared_ptr<SFunction>& function);
    bool ReadStruct(NodePtr& node);
    bool ReadShaderAttribute(std::shared_ptr<SASTShaderAttribute>& block);
    bool ReadShaderUniform(std::string& stageName, std::shared_ptr<SASTShaderUniform>& block);
    bool ReadShaderInput(std::string& stageName, std::shared_ptr<SASTShaderInput>& block);
    bool ReadShaderOutput(std::string& stageName, std::shared_ptr<SASTShaderOutput>& block);
    bool ReadRenderParam(std::shared_ptr<SASTRenderParam>& block);
    bool ReadShaderVariant(std::shared_ptr<SASTShaderVariant>& block);
    // `stageName` may be null for a block without a stage. With an empty `statementFailure` no
    // message is added to those of the statements.
    template <class Block>
    bool ReadBlock(std::string_view keyword, std::string* stageName, std::shared_ptr<Block>& block,
                   std::string_view statementFailure);

    // ParserFile.cpp
    bool BeginReading(EZIRAFileType& fileType, std::shared_ptr<SAstZIRADescriptor>& shader,
                      std::shared_ptr<SAstZIRALibDescriptor>& library);
    bool ReadZIRA(std::shared_ptr<SAstZIRADescriptor>& shader);
    bool ReadZIRALib(std::shared_ptr<SAstZIRALibDescriptor>& library);
    bool ReadRenderPass(std::shared_ptr<SAstZIRADescriptor>& shader);
    bool ReadGroup(SASTShaderPassDescriptor& pass);
    // Block is deduced from `slot` and `read` together, so the member and the reader must agree on
    // the block type. ReadShaderUniform, ReadShaderInput and ReadShaderOutput have the shape that
    // `read` asks for.
    template <class Block>
    bool ReadStageGroup(SASTShaderPassDescriptor& pass, std::shared_ptr<Block> SASTShader::*slot,
                        bool (CShaderParser::*read)(std::string&, std::shared_ptr<Block>&), std::string_view failure);
    bool ReadStageProgram(std::string& stageName, std::shared_ptr<SASTShaderProgram>& program);
    bool ReadShaderProgram(std::shared_ptr<SASTShaderProgram>& program, std::string& stageName, bool hasHeader);
    bool ReadProgramItem(SASTShaderProgram& program);

    // Shared with the tokenizer and the compiler. New messages go behind those already there.
    std::shared_ptr<SCompileStatus> compileStatus;
    std::shared_ptr<CCommonCompileParam> commonParam;
    std::string fileName;
    std::shared_ptr<CTokenStorage> tokenStorage;
    // The transparent comparison lets a name held as a string_view be looked up without building a
    // std::string.
    std::map<std::string, DirectivePtr, std::less<>> macros;

    uint32_t nesting = 0;      ///< Statements and brackets around the read position.
    uint32_t levelsAbove = 0;  ///< Operators and macro nodes that wait for the node being made.
    // Adds up from one expansion to the next, so many small macros weigh as much as one large one.
    // A refused copy is charged as well, which keeps the sum above the budget for CheckExpansion
    // to see.
    size_t expansionCost = 0;
};

}  // namespace shaderengine
