/*
 * Cuts the source text into tokens in one forward pass. AnalyzeToken offers the cursor to the
 * matchers in a fixed order, and one that succeeds has moved the cursor past what it took. The
 * tokens hold views of the characters in the token storage rather than copies. Two flags carry
 * state from one token to the next: whether a line comment was just skipped, and whether the
 * cursor is on a directive line, where the line end must be kept.
 */
#include "frontend/ShaderTokenizer.h"

#include <utility>

#include "frontend/Grammar.h"
#include "frontend/Limits.h"
#include "util/Text.h"

namespace shaderengine {

namespace {

// Block words such as `uniform` are not reserved here. Unless they are type names they come out as
// identifiers, and the parser knows them by their text.
constexpr std::string_view kKeywords[] = {"return", "if", "else", "for", "struct"};
constexpr std::string_view kPunctuation = "+-*/();={},[].<>#:";

// Where char is signed, a byte such as 0xC3 has the value -61 and would index before the table. As
// an unsigned char it is 195, within the 256 entries.
constexpr unsigned char ToIndex(char chara) {
    return static_cast<unsigned char>(chara);
}

// The two flags are independent, since one character can be a token by itself and also begin a
// longer operator.
struct SCharacterClass {
    bool isPunctuation = false;
    bool startsLongOperator = false;
};

// Built at compile time, so classifying a character is one table look-up instead of a search
// through the lists.
constexpr auto kCharacterClasses = [] {
    std::array<SCharacterClass, 256> classes{};
    for (const char chara : kPunctuation)
        classes[ToIndex(chara)].isPunctuation = true;
    // Rows can share a first character, so the flag is or-ed in. With a plain assignment, a later
    // one-character row would clear what a two-character row had set.
    for (const SOperator& row : kOperators)
        classes[ToIndex(row.spelling[0])].startsLongOperator |= row.spelling.size() == 2;
    return classes;
}();

}  // namespace

CShaderTokenizer::CShaderTokenizer(const std::string& source, const std::shared_ptr<SCompileStatus>& compileStatus,
                                   const std::shared_ptr<CCommonCompileParam>& commonParam, const std::string& fileName)
    : compileStatus(compileStatus),
      commonParam(commonParam),
      fileName(fileName),
      tokenStorage(std::make_shared<CTokenStorage>(source)) {
    // The keywords go in first, and ClassifyWord takes the first match, so a type name spelled
    // like a keyword would still be a keyword.
    for (const std::string_view keyword : kKeywords)
        reservedWords.push_back({keyword, TOKEN_RESERVED});
    for (const auto& [typeName, type] : commonParam->GetValueTypeMap())
        reservedWords.push_back({typeName, TOKEN_TYPE_NAME});
    // Marks the first characters that occur in the list, so a word with another initial skips the
    // search altogether.
    for (const SReservedWord& word : reservedWords)
        reservedInitials.set(ToIndex(word.text[0]));
}

bool CShaderTokenizer::Build() {
    cursor = tokenStorage->GetStartChara();
    const bool succeeded = AnalyzeToken();
    // The cursor points into the storage and has a meaning only during the pass.
    cursor = nullptr;
    if (!succeeded)
        compileStatus->errors.emplace_back("Analyze Token Error.\n");
    return succeeded;
}

bool CShaderTokenizer::AnalyzeToken() {
    while (!IsEOF()) {
        // Tested on each round, so an overlong text is given up soon after the bound is passed.
        // Line ends count too, as they are tokens at this stage.
        if (tokenStorage->GetTokenCount() > limits::kMaxTokens) {
            compileStatus->errors.push_back(fileName + " : The source text has too many tokens.\n");
            return false;
        }
        // The order matters. Comments go before operators, or `//` would become two `/` tokens,
        // and reserved words go before IsIdent, which would take them as plain names.
        if (IsSkipChara() || IsReservedWord() || IsString() || IsIdent())
            continue;
        // A quote without a partner also ends up here, because IsString refuses it.
        if (!IsNumber(cursor)) {
            OutputError("Unknown token found.\n");
            return false;
        }
        if (!AnalyzeNumber()) {
            OutputError("Analyze Number Error.\n");
            return false;
        }
    }
    tokenStorage->Optimize();
    return true;
}

bool CShaderTokenizer::IsSkipChara() {
    // A carriage return is dropped like a blank, so both common line endings give a single
    // TOKEN_EOL.
    if (*cursor == ' ' || *cursor == '\t' || *cursor == '\r')
        ++cursor;
    else if (*cursor == '\n')
        TakeToken(TOKEN_EOL, 1);
    else if (Match("//"))
        SkipLineComment();
    else if (Match("/*"))
        SkipBlockComment();
    else
        return false;
    return true;
}

// The comment takes its line end with it, except on a directive line.
void CShaderTokenizer::SkipLineComment() {
    // On a directive line the line end stays, so that `#define A 1 // one` still gets the
    // TOKEN_EOL that closes it. Elsewhere it is skipped with the comment, and the flag set below
    // tells the next token so.
    const size_t lineEnd = GetRest().find('\n');
    if (lineEnd == std::string_view::npos)
        cursor = tokenStorage->GetEndChara();
    else
        cursor += onDirectiveLine ? lineEnd : lineEnd + 1;
    afterLineComment = true;
}

// The search starts on the comment's own first character, so slash, star, slash is a whole comment.
void CShaderTokenizer::SkipBlockComment() {
    // Line ends inside the comment give no tokens, so a directive continues behind a block comment
    // that spans lines. Without a closing mark the comment reaches to the end of the text.
    const size_t close = GetRest().find("*/");
    cursor = close == std::string_view::npos ? tokenStorage->GetEndChara() : cursor + close + 2;
}

bool CShaderTokenizer::IsReservedWord() {
    if (!IsAlpha(cursor)) {
        const size_t length = MeasureOperator();
        if (length != 0)
            TakeToken(TOKEN_RESERVED, length);
        return length != 0;
    }

    // The start test keeps `cursor[-1]` inside the text. The `#` must touch the word: in `#
    // define` the character before is a blank, so the word is not taken as a directive.
    const bool followsHash = cursor != tokenStorage->GetStartChara() && cursor[-1] == '#';
    if (!followsHash && !reservedInitials[ToIndex(*cursor)])
        return false;
    const std::string_view word = GetWord();
    const ETokenType type = followsHash && GetDirectiveType(word) != PP_NONE ? TOKEN_DIRECTIVE : ClassifyWord(word);
    if (type != TOKEN_IDENT)
        TakeToken(type, word.size());
    // On false the cursor has not moved, and IsIdent then takes the same word.
    return type != TOKEN_IDENT;
}

ETokenType CShaderTokenizer::ClassifyWord(std::string_view word) const {
    for (const SReservedWord& reserved : reservedWords) {
        // Comparing the first characters rules out most entries cheaply. The word cannot be empty,
        // since the caller has seen a letter or underscore at the cursor.
        if (reserved.text[0] == word[0] && reserved.text == word)
            return reserved.type;
    }
    return TOKEN_IDENT;
}

// The length of the operator or punctuation at the cursor, or 0.
size_t CShaderTokenizer::MeasureOperator() const {
    const SCharacterClass& first = kCharacterClasses[ToIndex(*cursor)];
    // Longer spellings are tried first, or a two-character operator could come out as two tokens.
    if (first.startsLongOperator) {
        for (const SOperator& row : kOperators) {
            if (row.spelling.size() == 2 && Match(row.spelling))
                return 2;
        }
    }
    return first.isPunctuation ? 1 : 0;
}

bool CShaderTokenizer::IsString() {
    // The search runs to the next quote, over line ends if need be, and a backslash does not hide
    // a quote.
    const size_t closingQuote = *cursor == '"' ? GetRest().find('"', 1) : std::string_view::npos;
    if (closingQuote == std::string_view::npos)
        return false;
    ReadDoubleQuote(cursor);
    // closingQuote counts from the opening quote, so for `"ab"` it is 3 and the text is 2 long.
    // The token leaves out both quotes, which are stepped over before and after it.
    TakeToken(TOKEN_STRING, closingQuote - 1);
    return ReadDoubleQuote(cursor);
}

bool CShaderTokenizer::IsIdent() {
    if (!IsAlpha(cursor))
        return false;
    TakeToken(TOKEN_IDENT, GetWord().size());
    return true;
}

bool CShaderTokenizer::AnalyzeNumber() {
    const char* const start = cursor;
    // A number cannot begin with a point, since punctuation is matched earlier: `.5` gives a `.`
    // and then a 5.
    for (bool hasPoint = false; IsNumber(cursor) || *cursor == '.'; ++cursor) {
        // std::exchange gives the old flag, so the first point passes and the second fails. In
        // `1.5.2` the cursor stops on the second point, which is the character that the error
        // shows.
        if (*cursor == '.' && std::exchange(hasPoint, true))
            return false;
    }
    // The cursor is already behind the number, so TakeToken, which would move it again, does not
    // fit here.
    CreateToken(TOKEN_NUMBER, {start, static_cast<size_t>(cursor - start)}, start);
    return true;
}

// Not std::isalpha, whose answer depends on the host's locale.
bool CShaderTokenizer::IsAlpha(const char* chara) {
    return (*chara >= 'a' && *chara <= 'z') || (*chara >= 'A' && *chara <= 'Z') || *chara == '_';
}

// Tests `chara` but moves the member cursor, so the two must be the same position.
bool CShaderTokenizer::ReadDoubleQuote(const char* chara) {
    if (*chara != '"')
        return false;
    ++cursor;
    return true;
}

bool CShaderTokenizer::Match(std::string_view text) const {
    return *cursor == text[0] && util::StartsWith(GetRest(), text);
}

std::string_view CShaderTokenizer::GetRest() const {
    return {cursor, static_cast<size_t>(tokenStorage->GetEndChara() - cursor)};
}

std::string_view CShaderTokenizer::GetWord() const {
    const char* end = cursor;
    while (IsAlpha(end) || IsNumber(end))
        ++end;
    return {cursor, static_cast<size_t>(end - cursor)};
}

void CShaderTokenizer::TakeToken(ETokenType type, size_t length) {
    CreateToken(type, {cursor, length}, cursor);
    cursor += length;
}

void CShaderTokenizer::CreateToken(ETokenType type, std::string_view text, const char* position) {
    // The flag is read and cleared in one step, so one token alone is marked for each comment.
    tokenStorage->AddToken({type, std::exchange(afterLineComment, false), text, position});
    // Set by the directive word, kept by the tokens after it and dropped at the line end. The type
    // must be looked at here, because SkipLineComment depends on the flag before the next token
    // exists.
    onDirectiveLine = type == TOKEN_DIRECTIVE || (onDirectiveLine && type != TOKEN_EOL);
}

void CShaderTokenizer::OutputError(const std::string& message) {
    compileStatus->errors.push_back(util::Concat(fileName, " : Shader tokenize error occurred.\n",
                                                 "Invalid charactor : ", std::string_view(cursor, 1), "\n", message));
}

}  // namespace shaderengine
