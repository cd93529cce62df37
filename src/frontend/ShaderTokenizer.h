#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZIRACompiler/CommonCompileParam.h"
#include "ZIRACompiler/SyntaxTree.h"
#include "frontend/TokenStorage.h"

namespace shaderengine {

/// Cuts one whole source text into tokens.
class CShaderTokenizer {
public:
    CShaderTokenizer(const std::string& source, const std::shared_ptr<SCompileStatus>& compileStatus,
                     const std::shared_ptr<CCommonCompileParam>& commonParam, const std::string& fileName);
    virtual ~CShaderTokenizer() = default;

    bool Build();
    const std::shared_ptr<CTokenStorage>& GetTokenStorage() const { return tokenStorage; }

private:
    struct SReservedWord {
        std::string_view text;
        ETokenType type;
    };

    bool AnalyzeToken();

    // The token classes. One that applies at the cursor consumes its characters and gives true.
    bool IsSkipChara();
    bool IsReservedWord();
    bool IsString();
    bool IsIdent();
    bool AnalyzeNumber();

    void SkipLineComment();
    void SkipBlockComment();
    ETokenType ClassifyWord(std::string_view word) const;
    size_t MeasureOperator() const;

    static bool IsNumber(const char* chara) { return *chara >= '0' && *chara <= '9'; }
    static bool IsAlpha(const char* chara);
    bool ReadDoubleQuote(const char* chara);
    bool Match(std::string_view text) const;
    bool IsEOF() const { return cursor >= tokenStorage->GetEndChara(); }
    std::string_view GetRest() const;
    std::string_view GetWord() const;

    void CreateToken(ETokenType type, std::string_view text, const char* position);
    void TakeToken(ETokenType type, size_t length);
    void OutputError(const std::string& message);

    std::shared_ptr<SCompileStatus> compileStatus;
    std::shared_ptr<CCommonCompileParam> commonParam;
    std::string fileName;
    const char* cursor = nullptr;  ///< The text ends in a NUL, so the character after any other may be looked at.
    std::shared_ptr<CTokenStorage> tokenStorage;

    std::vector<SReservedWord> reservedWords;
    std::bitset<256> reservedInitials;
    bool onDirectiveLine = false;
    bool afterLineComment = false;
};

}  // namespace shaderengine
