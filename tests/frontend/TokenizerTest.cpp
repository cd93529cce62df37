/*
 * Runs the tokenizer over short sources and compares the tokens as one line of text, the messages
 * for bytes it cannot read, and the movements of the storage cursor. Tokenize builds the storage
 * and checks whether that succeeded; Dump then steps through it by index, while the last test uses
 * the reading calls that a parser would use.
 */
#include "frontend/ShaderTokenizer.h"
#include "support/Compiling.h"

namespace test {
namespace {

// The messages pointer also sets the expected outcome: null means that Build must succeed,
// anything else that it must fail and leave its errors there.
std::shared_ptr<CTokenStorage> Tokenize(const std::string& source, std::string* messages = nullptr) {
    const auto status = std::make_shared<SCompileStatus>();
    CShaderTokenizer tokenizer(source, status, std::make_shared<CCommonCompileParam>(), "f");
    EXPECT_EQ(tokenizer.Build(), messages == nullptr);
    if (messages)
        *messages = Join(status->errors);
    return tokenizer.GetTokenStorage();
}

// Reserved tokens stand bare, a line end is $, and the others carry a letter for their kind.
std::string Dump(const std::string& source) {
    const auto storage = Tokenize(source);
    std::vector<std::string> tokens;
    // The index is set before IsEOF is asked, because the answer concerns the current position. An
    // empty source therefore ends the loop at once.
    for (int32_t i = 0; storage->SetTokenIndex(i), !storage->IsEOF(); ++i) {
        const SToken& token = storage->GetToken();
        // Indexed by token type, so the order must match the enum. TOKEN_EOL has no entry and is
        // tested first.
        const char* const kinds[] = {"", "t:", "d:", "i:", "n:", "s:"};
        tokens.push_back(token.type == TOKEN_EOL ? "$" : kinds[token.type] + std::string(token.text));
    }
    return Join(tokens, " ");
}

TEST(Tokenizer, CutsTokens) {
    const SCase cases[] = {
        {"if iffy for format struct _a1 true", "if i:iffy for i:format struct i:_a1 i:true"},
        {"int integer Texture2D vec5 samplerCube", "t:int i:integer t:Texture2D i:vec5 t:samplerCube"},
        {"#ifndef #if #else # else #defined #for", "# d:ifndef # d:if # d:else # else # i:defined # for"},
        {"a<=b< =c!=d&&e||f/=g", "i:a <= i:b < = i:c != i:d && i:e || i:f /= i:g"},
        {"+++-=[]{}():;,", "++ + -= [ ] { } ( ) : ; ,"},
        {"1.0f 1e5 1. .5 2if", "n:1.0 i:f n:1 i:e5 n:1. . n:5 n:2 if"},
        {"\"a\n\\\" \"\" \"//\"", "s:a\n\\ s: s://"},
        {"a\r\n\tb\r\n", "i:a $ i:b $"},
        {"a /* \n ! */ b /*/ c /* open", "i:a i:b i:c"},
        {"a // \xff\nb\nc // end", "i:a i:b $ i:c"},
        {"#endif // FOG\na // more\nb", "# d:endif $ i:a i:b"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Dump(source), expected) << source;
}

TEST(Tokenizer, NamesTheOffendingByte) {
    // Built by length, since a literal would stop at the zero byte. Of a character with several
    // bytes, just the first is named.
    const std::string nul(1, '\0');
    const SCase cases[] = {
        {"!a", "!\nUnknown token found.\n"},           {"a & b", "&\nUnknown token found.\n"},
        {"a \"open", "\"\nUnknown token found.\n"},    {"a\xc3\xa9", "\xc3\nUnknown token found.\n"},
        {"a" + nul, nul + "\nUnknown token found.\n"}, {"1.2.3", ".\nAnalyze Number Error.\n"},
    };
    for (const auto& [source, expected] : cases) {
        std::string messages;
        Tokenize(source, &messages);
        EXPECT_EQ(messages,
                  "f : Shader tokenize error occurred.\nInvalid charactor : " + expected + "Analyze Token Error.\n");
    }
}

TEST(TokenStorage, SkipsLineEndsAndStaysOnTheLastToken) {
    const auto storage = Tokenize("\n\na\n\n  b c");
    std::string text;
    int32_t line = 0;
    int32_t column = 0;
    EXPECT_EQ(storage->GetToken().text, "a");
    EXPECT_EQ(storage->GetNextToken().text, "b");
    ASSERT_TRUE(storage->GetCurrentLineText(text, line, column));
    // Both calls above looked past line ends without moving, so the current line is still the
    // empty first one.
    EXPECT_EQ(std::tie(text, line, column), std::make_tuple("", 1, -1));

    storage->ReadNext();
    EXPECT_TRUE(storage->IsEOL());
    EXPECT_EQ(storage->GetPrevToken().text, "a");
    storage->ReadNext();
    EXPECT_FALSE(storage->IsExhausted());
    // The third read takes c, the last token. It succeeds, but the storage stays on c and is now
    // exhausted; on an empty storage the same call fails.
    EXPECT_TRUE(storage->ReadNext());
    EXPECT_TRUE(storage->IsExhausted());
    EXPECT_EQ(storage->GetToken().text, "c");
    EXPECT_EQ(storage->GetNextToken().type, TOKEN_NONE);
    ASSERT_TRUE(storage->GetCurrentLineText(text, line, column));
    EXPECT_EQ(std::tie(text, line, column), std::make_tuple("  b c", 5, 2));

    EXPECT_FALSE(Tokenize("")->ReadNext());
}

}  // namespace
}  // namespace test
