#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace shaderengine {

/// Appends an int32_t or a float to the data of a value record.
template <class Element>
void AppendElement(std::vector<uint8_t>& data, Element element) {
    data.resize(data.size() + sizeof element);
    std::memcpy(data.data() + data.size() - sizeof element, &element, sizeof element);
}

/// Six decimals after a point, under any locale.
std::string FormatFloat(float value);

}  // namespace shaderengine
