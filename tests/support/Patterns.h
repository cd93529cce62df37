#pragma once

#include <string>

// Sources that are too long or too regular to write out.
namespace patterns {

inline std::string Repeat(const std::string& text, size_t count) {
    std::string repeated;
    repeated.reserve(text.size() * count);
    for (size_t i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

/// The pattern with `filling` in place of every `mark`.
inline std::string Fill(const std::string& pattern, char mark, const std::string& filling) {
    std::string text;
    for (const char chara : pattern) {
        if (chara == mark)
            text += filling;
        else
            text += chara;
    }
    return text;
}

}  // namespace patterns
