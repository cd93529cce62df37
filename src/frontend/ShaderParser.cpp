/*
 * Holds the groundwork that the readers share: messages, steps over tokens and the making of
 * nodes. A Consume method takes a token if it fits and otherwise stays put in silence, so it suits
 * choices and look-ahead; an Expect method adds a message when the token does not fit. Require
 * goes around an Expect call to add the place in the source. The makers with operands set a node's
 * height from theirs, and CheckHeight relies on that.
 */
#include "frontend/ShaderParser.h"

#include <algorithm>

#include "util/Text.h"

namespace shaderengine {

CShaderParser::CShaderParser(const std::shared_ptr<CTokenStorage>& tokenStorage,
                             const std::shared_ptr<SCompileStatus>& compileStatus,
                             const std::shared_ptr<CCommonCompileParam>& commonParam, const std::string& fileName)
    : compileStatus(compileStatus), commonParam(commonParam), fileName(fileName), tokenStorage(tokenStorage) {}

bool CShaderParser::Build(EZIRAFileType& fileType, std::shared_ptr<SAstZIRADescriptor>& shader,
                          std::shared_ptr<SAstZIRALibDescriptor>& library) {
    return BeginReading(fileType, shader, library);
}

// Locates the message at the last token read. Before the first token there is no location, and no message.
void CShaderParser::OutputError(const std::string& message) {
    std::string lineText;
    int32_t line = 0;
    int32_t column = 0;
    if (tokenStorage->GetCurrentLineText(lineText, line, column)) {
        // The result has the form `name(12) : Shader parsing error occurred.`, then the source
        // line after `> `, then the message.
        AddErrorMessage(util::Concat(fileName, "(", std::to_string(line), ")", " : Shader parsing error occurred.\n",
                                     "> ", lineText, "\n", message));
    }
}

void CShaderParser::AddErrorMessage(const std::string& message) {
    compileStatus->errors.push_back(message);
}

bool CShaderParser::FailHere(std::string_view message) {
    OutputError(std::string(message));
    return false;
}

// Adds the bare message, so it also works before the first token, where FailHere would leave none.
bool CShaderParser::Fail(std::string_view message) {
    AddErrorMessage(std::string(message));
    return false;
}

// Names the current token, which has not been consumed. At the end of the text that is the last
// token once more.
bool CShaderParser::RejectToken() {
    return Fail(util::Concat("Unexpected token: ", tokenStorage->GetToken().text, "\n"));
}

// Follows the plain message of a failed Expect with the located one.
bool CShaderParser::Require(bool expectationMet) {
    return expectationMet || FailHere("An unexpected token appeared.\n");
}

bool CShaderParser::CheckNesting() {
    // The limit itself is still allowed. FailHere gives false, so the whole expression is false
    // exactly when the bound is broken.
    return nesting <= limits::kMaxNesting || FailHere("Statements or brackets are nested too deeply.\n");
}

bool CShaderParser::CheckHeight(uint32_t height) {
    return height <= limits::kMaxExpressionHeight || FailHere("The expression is too long or nested too deeply.\n");
}

// A built-in type, or a struct name, which shows by the declared name that follows it.
bool CShaderParser::IsTypeName() const {
    const SToken& token = tokenStorage->GetToken();
    switch (token.type) {
    case TOKEN_TYPE_NAME:
        return true;
    case TOKEN_IDENT:
        // Two names in a row mark a declaration: in `Light key;` the word `Light` counts as a
        // type, in `Light = 1;` it does not.
        return tokenStorage->GetNextToken().type == TOKEN_IDENT;
    case TOKEN_STRING:
        // A quoted text counts as a type if it spells one of the built-in names.
        return commonParam->GetValueTypeMap().count(std::string(token.text)) != 0;
    default:
        return false;
    }
}

bool CShaderParser::IsFunction() {
    if (tokenStorage->IsExhausted())
        return false;
    // The trial steps over real tokens, so the position is saved and put back whatever the
    // outcome. It uses Consume methods because an Expect would leave messages behind for a mere
    // guess. `float4 main(` passes; `float4 color;` fails at the third step.
    const int32_t start = tokenStorage->GetTokenIndex();
    const bool isFunction = !ConsumeTypeName().empty() && !ConsumeIdent().empty() && ConsumeToken("(");
    tokenStorage->SetTokenIndex(start);
    return isFunction;
}

std::string_view CShaderParser::TakeText() {
    // The text must be fetched before the step, because ReadNext changes what GetToken gives.
    const std::string_view text = tokenStorage->GetToken().text;
    tokenStorage->ReadNext();
    return text;
}

// An empty view means that nothing was taken and the position has not moved. IsFunction tests for
// exactly that.
std::string_view CShaderParser::ConsumeTypeName() {
    return IsTypeName() ? TakeText() : std::string_view();
}

// Wider than ExpectIdent, as it also takes a built-in type name. IsFunction therefore says yes to
// `float float(`, and ReadFunction then refuses the name with a message.
std::string_view CShaderParser::ConsumeIdent() {
    const ETokenType type = tokenStorage->GetToken().type;
    return type == TOKEN_IDENT || type == TOKEN_TYPE_NAME ? TakeText() : std::string_view();
}

// What must come is never served by taking the last token of the text a second time.
bool CShaderParser::Expect(bool matches) {
    return matches && !tokenStorage->IsExhausted() ? tokenStorage->ReadNext() : RejectToken();
}

bool CShaderParser::ExpectText(bool matches, std::string& text) {
    // The view is taken while the token is still current, but `text` is assigned only after
    // success, so a failure leaves the caller's string alone.
    const std::string_view tokenText = tokenStorage->GetToken().text;
    if (!Expect(matches))
        return false;
    text = tokenText;
    return true;
}

bool CShaderParser::ExpectToken(std::string_view text) {
    return tokenStorage->IsEOF() ? Fail("Unexpected end of file.\n") : Expect(IsToken(text));
}

bool CShaderParser::ExpectNumber(SToken& token) {
    if (tokenStorage->IsEOF())
        return Fail("Unexpected end of file.\n");
    // Unlike ExpectText, this fills the output before the test, so after a failure it holds the
    // token that did not fit.
    token = tokenStorage->GetToken();
    return Expect(token.type == TOKEN_NUMBER);
}

bool CShaderParser::ExpectTypeName(std::string& text) {
    return ExpectText(IsTypeName(), text);
}

bool CShaderParser::ExpectIdent(std::string& text) {
    return ExpectText(tokenStorage->GetToken().type == TOKEN_IDENT, text);
}

bool CShaderParser::ExpectDirective(std::string& text) {
    return ExpectText(tokenStorage->GetToken().type == TOKEN_DIRECTIVE, text);
}

bool CShaderParser::ExpectString(std::string& text) {
    return ExpectText(IsString(), text);
}

NodePtr CShaderParser::CreateEmptyNode(ENodeType type) {
    NodePtr node = std::make_shared<SASTNode>();
    node->type = type;
    return node;
}

NodePtr CShaderParser::CreateTextNode(ENodeType type, std::string_view text) {
    NodePtr node = CreateEmptyNode(type);
    node->value.append(text);
    return node;
}

NodePtr CShaderParser::CreateUnaryNode(ENodeType type, NodePtr operand) {
    NodePtr node = CreateEmptyNode(type);
    node->left = std::move(operand);
    UpdateHeight(*node);
    return node;
}

NodePtr CShaderParser::CreateNewNode(ENodeType type, NodePtr left, NodePtr right) const {
    // The node's value is the start of the token now current, which in a declarator is the one
    // after the operands: for `a[4]` it is `]`. The cut matters because a string token can be very
    // long, and GetCopyCost charges for the value whenever a macro copies the node.
    NodePtr node = CreateTextNode(type, tokenStorage->GetToken().text.substr(0, limits::kMaxFollowingTokenText));
    node->left = std::move(left);
    node->right = std::move(right);
    UpdateHeight(*node);
    return node;
}

NodePtr CShaderParser::CreatePreprocessorNode(const DirectivePtr& directive) {
    NodePtr node = CreateEmptyNode(NODE_PREPROCESSOR);
    node->preprocessor = directive;
    return node;
}

// Operands of heights 2 and 5 give 6, and a node without any gives 1. Left and right may be null,
// but entries of `children` must not be. The operands' heights are taken as they stand, so after a
// change deep in a tree the update must run from the bottom up.
void CShaderParser::UpdateHeight(SASTNode& node) {
    uint32_t tallest = std::max(node.left ? node.left->height : 0, node.right ? node.right->height : 0);
    for (const NodePtr& argument : node.children)
        tallest = std::max(tallest, argument->height);
    node.height = tallest + 1;
}

}  // namespace shaderengine
