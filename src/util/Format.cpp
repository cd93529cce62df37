/*
 * Builds strings with printf formatting, joins lists with commas and picks a web address out of a
 * text.
 */
#include "util/Format.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "util/StackMemory.h"
#include "util/Text.h"

namespace LFormat {

std::string Make(const char* format, ...) {
    va_list values;
    va_start(values, format);
    // The first pass only measures. It uses up the argument list, which is therefore started again
    // for the second pass.
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);
    if (length <= 0)
        return {};

    // Only a short output is formatted on the stack: the host's thread may have little of it.
    const size_t size = static_cast<size_t>(length) + 1;
    std::array<char, 256> onStack;
    // The terminator counts, so 255 characters still fit the array and 256 go to the heap.
    std::vector<char> onHeap(size > onStack.size() ? size : 0);
    const memory::StackMemory scratch(onHeap.empty() ? onStack.data() : onHeap.data());
    char* const buffer = static_cast<char*>(scratch.Get());

    va_start(values, format);
    std::vsnprintf(buffer, size, format, values);
    va_end(values);
    return buffer;
}

std::string JoinDataString(int32_t start, const std::vector<std::string>& list) {
    if (start < 0 || static_cast<size_t>(start) >= list.size())
        return {};
    std::string joined = list[start];
    for (size_t i = static_cast<size_t>(start) + 1; i < list.size(); ++i)
        util::Append(joined, ",", list[i]);
    return joined;
}

std::string GetURL(const std::string& text) {
    const size_t start = text.find("http");
    if (start == std::string::npos)
        return {};
    // With no blank after the address, find gives npos, and substr then runs to the end of the
    // text.
    const std::string word = text.substr(start, text.find(' ', start) - start);
    return util::StartsWith(word, "http://") || util::StartsWith(word, "https://") ? word : std::string();
}

}  // namespace LFormat
