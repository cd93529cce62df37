/*
 * Holds a source text with its tokens and leads a parser through them. Tokens are appended first;
 * ReadNext then moves tokenIndex from one to the next, and on the last token sets a flag instead
 * of moving.
 */
#include "frontend/TokenStorage.h"

#include <algorithm>

#include "frontend/Limits.h"

namespace shaderengine {

// The pointers look into `source`, so it must stay declared ahead of them: members are initialised
// in order of declaration.
CTokenStorage::CTokenStorage(std::string text)
    : source(std::move(text)), startChara(source.data()), endChara(source.data() + source.size()) {
    // Enough for ordinary code, which spares a large source the copying of a growing list.
    tokens.reserve(std::min(source.size() / 2, limits::kMaxTokens + 1));
}

void CTokenStorage::SetTokenIndex(int32_t index) {
    tokenIndex = index;
    exhausted = false;
}

bool CTokenStorage::IsEOL() const {
    return tokenIndex >= 1 && tokenIndex - 1 <= GetLastIndex() && tokens[tokenIndex - 1].type == TOKEN_EOL;
}

bool CTokenStorage::ReadNext() {
    if (IsEOF())
        return false;
    if (tokenIndex == GetLastIndex())
        exhausted = true;
    else
        tokenIndex = GetNextIndex();
    return true;
}

int32_t CTokenStorage::GetNextIndex() const {
    int32_t index = tokenIndex + 1;
    // The bound ends the search on the last token, even a line end: from index 0 of a name and two
    // line ends the result is 2.
    while (tokens[index].type == TOKEN_EOL && index < GetLastIndex())
        ++index;
    return index;
}

const SToken& CTokenStorage::GetNextToken() const {
    return tokenIndex < GetLastIndex() ? tokens[GetNextIndex()] : kEmptyToken;
}

const SToken& CTokenStorage::GetPrevToken() const {
    int32_t index = tokenIndex - 1;
    if (index < 0 || index > GetLastIndex())
        return kEmptyToken;
    while (index > 0 && tokens[index].type == TOKEN_EOL)
        --index;
    return tokens[index];
}

void CTokenStorage::Optimize() {
    if (GetToken().type == TOKEN_EOL && tokenIndex < GetLastIndex())
        ReadNext();
}

bool CTokenStorage::GetCurrentLineText(std::string& text, int32_t& line, int32_t& column) const {
    const char* const position = GetPrevToken().position;
    if (!position)
        return false;

    const auto offset = static_cast<size_t>(position - startChara);
    // In "ab\ncd" a token at offset 3 finds the line feed at 2, so its line starts at 3, with
    // number 2 and column 0.
    const size_t previousLineEnd = source.rfind('\n', offset);
    const size_t start = previousLineEnd == std::string::npos ? 0 : previousLineEnd + 1;
    // Without a further line feed `find` gives npos, the largest size_t, and the minimum is the
    // end of the text.
    const size_t end = std::min(source.find('\n', offset), source.size());

    // A token that is itself a line feed ends its line before it starts.
    text = start <= end ? source.substr(start, end - start) : std::string();
    line = 1 + static_cast<int32_t>(std::count(startChara, position, '\n'));
    column = static_cast<int32_t>(offset) - static_cast<int32_t>(start);
    return true;
}

}  // namespace shaderengine
