#pragma once

#include <cstdint>
#include <string>
#include <vector>

#if defined(__GNUC__)
#define ZIRA_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define ZIRA_PRINTF_FORMAT
#endif

namespace LFormat {

/// printf into a string of any length. A format error gives the empty text.
ZIRA_PRINTF_FORMAT std::string Make(const char* format, ...);

/// The entries from `start` on, joined by commas; empty when `start` is no index of the list.
std::string JoinDataString(int32_t start, const std::vector<std::string>& list);

/// The text from the first "http" up to the next blank, if that is an http or https address; otherwise empty.
std::string GetURL(const std::string& text);

}  // namespace LFormat
