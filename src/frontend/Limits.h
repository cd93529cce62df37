#pragma once

#include <cstddef>
#include <cstdint>

// The library runs on its host's stack and heap, over text that strangers wrote. Past any of these bounds it fails with
// a message. All of them lie far above what a real shader needs.
namespace shaderengine::limits {

/// Bytes and tokens in one source text. A token and its node take about 300 bytes, however short their text.
inline constexpr size_t kMaxSourceSize = size_t{16} << 20;
inline constexpr size_t kMaxTokens = size_t{4} << 20;

/// Statements and brackets inside one another. Each level is a round through the recursive-descent parser.
inline constexpr uint32_t kMaxNesting = 320;

/// Levels of one expression tree. `a+a+a+...` is read in a loop, but is copied, printed and destroyed by recursion.
/// Together with kMaxNesting this keeps a release build within a 512 KiB stack.
inline constexpr uint32_t kMaxExpressionHeight = 768;

/// What macro expansion may copy in one source text, where a node costs kExpandedNodeCost plus the length of its text.
/// Macros that use one another double their output with each line.
inline constexpr size_t kMacroExpansionBudget = size_t{16} << 20;
inline constexpr size_t kExpandedNodeCost = 64;

/// How much of the following token an operator node remembers. Hundreds of operators can end at one long string.
inline constexpr size_t kMaxFollowingTokenText = 256;

/// Bytes that one generator may write. Every pass repeats the libraries that it includes.
inline constexpr size_t kMaxGeneratedSize = size_t{32} << 20;

}  // namespace shaderengine::limits
