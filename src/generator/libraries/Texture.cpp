#include "generator/libraries/CoreSources.h"

namespace ziralib_texture {

constexpr char Source[] = R"zira(
#version 1

ziralib "ZIRACore/Texture"
{
	vec2 orvCalcUVTransform(vec2 SrcUV, vec4 TexST)
	{
		return SrcUV.xy * TexST.xy + TexST.zw;
	}
}
)zira";

const char* GetSource() {
    return Source;
}

}  // namespace ziralib_texture
