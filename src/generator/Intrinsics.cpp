/*
 * Finds an intrinsic by binary search in a sorted copy of the table.
 */
#include "generator/Intrinsics.h"

#include <algorithm>
#include <array>

namespace shaderengine {

namespace {

// By length first, which settles most comparisons without looking at the text.
constexpr bool Precedes(std::string_view a, std::string_view b) {
    // The tan row precedes atan, being shorter; cos precedes dot by text.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

auto SortIntrinsics() {
    std::array<SIntrinsic, std::size(kIntrinsics)> sorted;
    std::partial_sort_copy(std::begin(kIntrinsics), std::end(kIntrinsics), sorted.begin(), sorted.end(),
                           [](const SIntrinsic& a, const SIntrinsic& b) { return Precedes(a.name, b.name); });
    return sorted;
}

}  // namespace

// The copy is made on the first call and lives until exit, so the returned pointer stays valid.
// Sort and search must use the same order.
const SIntrinsic* FindIntrinsic(std::string_view name) {
    static const auto sorted = SortIntrinsics();
    const auto row = std::partition_point(sorted.begin(), sorted.end(),
                                          [&](const SIntrinsic& intrinsic) { return Precedes(intrinsic.name, name); });
    return row != sorted.end() && row->name == name ? &*row : nullptr;
}

}  // namespace shaderengine
