#include "generator/Intrinsics.h"

#include <algorithm>
#include <array>

namespace shaderengine {

namespace {

// By length first, which settles most comparisons without looking at the text.
constexpr bool Precedes(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

constexpr auto kSortedIntrinsics = [] {
    std::array<const SIntrinsic*, std::size(kIntrinsics)> sorted{};
    for (const SIntrinsic& intrinsic : kIntrinsics) {
        size_t rank = 0;
        for (const SIntrinsic& other : kIntrinsics)
            rank += Precedes(other.name, intrinsic.name) ? 1 : 0;
        sorted[rank] = &intrinsic;
    }
    return sorted;
}();

}  // namespace

const SIntrinsic* FindIntrinsic(std::string_view name) {
    const auto row = std::partition_point(kSortedIntrinsics.begin(), kSortedIntrinsics.end(),
                                          [&](const SIntrinsic* intrinsic) { return Precedes(intrinsic->name, name); });
    return row != kSortedIntrinsics.end() && (*row)->name == name ? *row : nullptr;
}

}  // namespace shaderengine
