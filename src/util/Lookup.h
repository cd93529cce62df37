#pragma once

#include <cstddef>
#include <utility>

namespace util {

/// The value under `key`, or null.
template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

/// The value under `key`, or `fallback`.
template <class Map, class Key>
typename Map::mapped_type FindOr(const Map& map, const Key& key, const typename Map::mapped_type& fallback) {
    const auto* value = Find(map, key);
    return value ? *value : fallback;
}

/// Copies the value under `key` to `result`, which a miss leaves untouched.
template <class Map, class Key>
bool TryGet(const Map& map, const Key& key, typename Map::mapped_type& result) {
    const auto* value = Find(map, key);
    if (value)
        result = *value;
    return value != nullptr;
}

/// The value beside `key` in a short list of pairs, or `fallback`.
template <class Key, class Value, size_t size, class Fallback>
constexpr Value FindInTable(const std::pair<Key, Value> (&table)[size], Key key, const Fallback& fallback) {
    for (const auto& row : table) {
        if (row.first == key)
            return row.second;
    }
    return fallback;
}

}  // namespace util
