/*
 * Joins pieces of text in a single string and tests for a prefix; each piece must convert to a
 * std::string_view.
 */
#pragma once

#include <string>
#include <string_view>

namespace util {

template <class... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
    (text.append(std::string_view(pieces)), ...);
}

template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    Append(text, pieces...);
    return text;
}

constexpr bool StartsWith(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix gives false.
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace util
