#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shaderengine {

enum ETokenType : int32_t {
    TOKEN_NONE = -1,
    TOKEN_RESERVED,  ///< A keyword, an operator or punctuation.
    TOKEN_TYPE_NAME,
    TOKEN_DIRECTIVE,
    TOKEN_IDENT,
    TOKEN_NUMBER,
    TOKEN_STRING,
    TOKEN_EOL = 7,
};

/// `text` and `position` point into the token storage's copy of the source.
struct SToken {
    ETokenType type = TOKEN_NONE;
    bool followsLineComment = false;
    std::string_view text;
    const char* position = nullptr;
};

/// The tokens of one source text and the parser's read position, which skips line ends and never moves past the last
/// token. Where there is no token, the accessors give the empty one.
class CTokenStorage {
public:
    explicit CTokenStorage(std::string text);
    CTokenStorage(const CTokenStorage&) = delete;
    CTokenStorage& operator=(const CTokenStorage&) = delete;
    virtual ~CTokenStorage() = default;

    const char* GetStartChara() const { return startChara; }
    const char* GetEndChara() const { return endChara; }
    void AddToken(const SToken& token) { tokens.push_back(token); }
    size_t GetTokenCount() const { return tokens.size(); }

    int32_t GetTokenIndex() const { return tokenIndex; }
    /// Goes back to a saved position, whose token then counts as unread.
    void SetTokenIndex(int32_t index);

    /// Holds only for a text without tokens.
    bool IsEOF() const { return static_cast<size_t>(tokenIndex) >= tokens.size(); }
    /// A line end lies directly before the read position.
    bool IsEOL() const;
    /// The last token has been read, though it is still presented as the current one.
    bool IsExhausted() const { return exhausted; }

    bool ReadNext();
    const SToken& GetToken() const { return IsEOF() ? kEmptyToken : tokens[tokenIndex]; }
    const SToken& GetNextToken() const;
    const SToken& GetPrevToken() const;

    /// Moves the read position past leading line ends.
    void Optimize();

    /// The source line of the previous token, with its number from 1 and the token's column from 0.
    bool GetCurrentLineText(std::string& text, int32_t& line, int32_t& column) const;

private:
    static constexpr SToken kEmptyToken{};

    int32_t GetLastIndex() const { return static_cast<int32_t>(tokens.size()) - 1; }
    int32_t GetNextIndex() const;

    const std::string source;
    const char* const startChara;
    const char* const endChara;
    std::vector<SToken> tokens;
    int32_t tokenIndex = 0;
    bool exhausted = false;
};

}  // namespace shaderengine
