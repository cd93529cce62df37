#pragma once

#include <string_view>

namespace shaderengine {

/// Unity's vector points at the light and ours away from it, so this built-in uniform is printed as a product.
inline constexpr std::string_view kLightDirection = "ORV_LIGHT_DIR";
inline constexpr std::string_view kLightDirectionFactor = "(-1.0) * ";

}  // namespace shaderengine
