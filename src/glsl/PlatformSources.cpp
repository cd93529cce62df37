// The constant texts of the GLSL platform library. An author's attributes, outputs, keywords and, under WebGL 1.0,
// uniforms are macros by the time that these are read, so every parameter and local here begins with orv_, and alpha is
// not called a.
#include <array>
#include <string_view>

#include "glsl/PlatformLibrary.h"

namespace ziralib {

const char* const CommonSource = R"glsl(
vec4 orvGammatoLinear(vec4 orv_color)
{
	return vec4(pow(orv_color.rgb, vec3(2.2)), orv_color[3]);
}
vec4 orvLineartoGamma(vec4 orv_color)
{
	return vec4(pow(orv_color.rgb, vec3(1.0 / 2.2)), orv_color[3]);
}
)glsl";

// Light maps are laid out with v pointing the other way.
constexpr char kLightMapSource[] = R"glsl(
vec2 orvCalcLightMapUV(vec2 orv_srcUV, vec4 orv_texST)
{
	vec2 orv_uv = vec2(orv_srcUV.x, 1.0 - orv_srcUV.y) * orv_texST.xy + orv_texST.zw;
	return vec2(orv_uv.x, 1.0 - orv_uv.y);
}
)glsl";

const char* const VertCommonSource = kLightMapSource;
const char* const FragCommonSource = kLightMapSource;

const char* const VertShadowSource = R"glsl(
vec4 orvCalcShadowCoord(vec3 orv_worldPos)
{
	return ORV_MATRIX_SHADOW_VP * vec4(orv_worldPos, 1.0);
}
)glsl";

// From 0.5 in full shadow to 1.0 in the light. The shadow fades out towards the rim of a sphere.
// ORV_SHADOW_PARAM_0 is the depth bias and the sphere's centre; ORV_SHADOW_PARAM_1.xy its radius and the fade's width.
constexpr char kShadowAttenuationSource[] = R"glsl(
float orvCalcShadowAttenuation(vec4 orv_shadowCoord, vec3 orv_worldPos)
{
#ifdef ZIRA_SHADOW_NORMAL
	float orv_result = 1.0;
	float orv_bias = ORV_SHADOW_PARAM_0.x;
	vec2 orv_uv = orv_shadowCoord.xy / orv_shadowCoord.w;
	if (orv_uv.x > 0.01 && orv_uv.y > 0.01 && orv_uv.x < 0.99 && orv_uv.y < 0.99)
	{
		float orv_area = ORV_SHADOW_PARAM_1.x;
		float orv_fade = ORV_SHADOW_PARAM_1.y;
		float orv_dist = distance(orv_worldPos, ORV_SHADOW_PARAM_0.yzw);
		float orv_rate = 0.0;
		if (orv_dist < orv_area - orv_fade)
			orv_rate = 1.0;
		else if (orv_dist < orv_area)
			orv_rate = (orv_area - orv_dist) / orv_fade;
		float orv_depth = clamp(orv_shadowCoord.z - orv_bias / orv_shadowCoord.w, 0.0, 1.0);
		float orv_lit = $(ORV_SHADOWMAP, orv_shadowCoord).r >= orv_depth ? 1.0 : 0.0;
		float orv_shadow = (1.0 - orv_lit) * orv_rate;
		orv_result = (1.0 - orv_shadow) * 0.5 + 0.5;
	}
	return orv_result;
#elif defined(ZIRA_SHADOW_VARIANCE)
	return 1.0;
#else
	return 1.0;
#endif
}
)glsl";

// A text with a word in place of its one "$".
template <size_t textSize, size_t wordSize>
constexpr auto FillIn(const char (&text)[textSize], const char (&word)[wordSize]) {
    std::array<char, textSize + wordSize - 2> filled{};
    size_t length = 0;
    for (const char& chara : text) {
        for (const char piece : chara == '$' ? std::string_view(word) : std::string_view(&chara, 1))
            filled[length++] = piece;
    }
    return filled;
}

constexpr auto kShadowSourceWebGL10 = FillIn(kShadowAttenuationSource, "texture2DProj");
constexpr auto kShadowSourceWebGL20 = FillIn(kShadowAttenuationSource, "textureProj");

const char* const FragShadowSourceWebGL10 = kShadowSourceWebGL10.data();
const char* const FragShadowSourceWebGL20 = kShadowSourceWebGL20.data();

// The instance-data texture is a list of vec4 elements, row by row. ORV_INSTANCE_DATA_PARAM_0.xy is its size.
const char* const InstanceDataSourceWebGL10 = R"glsl(
highp vec4 orvFetchElement(int orv_elementIndex)
{
	highp float orv_invWidth = 1.0 / ORV_INSTANCE_DATA_PARAM_0.x;
	highp float orv_invHeight = 1.0 / ORV_INSTANCE_DATA_PARAM_0.y;
	highp float orv_rows = (float(orv_elementIndex) + 0.5) * orv_invWidth;
	return texture2D(ORV_INSTANCE_DATA_MAP, vec2(fract(orv_rows), (floor(orv_rows) + 0.5) * orv_invHeight));
}
)glsl";

const char* const InstanceDataSourceWebGL20 = R"glsl(
highp vec4 orvFetchElement(int orv_elementIndex)
{
	int orv_width = int(ORV_INSTANCE_DATA_PARAM_0.x);
	return texelFetch(ORV_INSTANCE_DATA_MAP, ivec2(orv_elementIndex % orv_width, orv_elementIndex / orv_width), 0);
}
)glsl";

// ORV_INSTANCE_DATA_PARAM_1 holds the first elements of the visibility flags (four to an element), the world matrices,
// the diffuse colours and the UV transforms; the last two are -1.0 when absent. WebGL 1.0 has no % and cannot index a
// vector by a variable.
const char* const InstanceDataSourceCommon = R"glsl(
float orvFetchScalarNo16BytesAligned(int orv_scalarIndex)
{
	int orv_component = int(mod(float(orv_scalarIndex), 4.0));
	vec4 orv_element = orvFetchElement((orv_scalarIndex - orv_component) / 4);
	if (orv_component == 0)
		return orv_element.x;
	if (orv_component == 1)
		return orv_element.y;
	if (orv_component == 2)
		return orv_element.z;
	return orv_element.w;
}
mat4 orvFetchMat4(int orv_elementIndex)
{
	return mat4(orvFetchElement(orv_elementIndex), orvFetchElement(orv_elementIndex + 1),
		orvFetchElement(orv_elementIndex + 2), orvFetchElement(orv_elementIndex + 3));
}
mat4 orvCalcInstanceWorldMatrix(float orv_instanceID)
{
	if (orvFetchScalarNo16BytesAligned(int(ORV_INSTANCE_DATA_PARAM_1.x) * 4 + int(orv_instanceID)) == 0.0)
		return mat4(0.0);
	return orvFetchMat4(int(ORV_INSTANCE_DATA_PARAM_1.y) + int(orv_instanceID) * 4);
}
vec4 orvCalcInstanceUVScaleOffset(float orv_instanceID)
{
	if (ORV_INSTANCE_DATA_PARAM_1.w == -1.0)
		return vec4(1.0, 1.0, 0.0, 0.0);
	return orvFetchElement(int(ORV_INSTANCE_DATA_PARAM_1.w) + int(orv_instanceID));
}
vec4 orvCalcInstanceDiffuseColor(float orv_instanceID)
{
	if (ORV_INSTANCE_DATA_PARAM_1.z == -1.0)
		return vec4(1.0, 1.0, 1.0, 1.0);
	return orvFetchElement(int(ORV_INSTANCE_DATA_PARAM_1.z) + int(orv_instanceID));
}
)glsl";

// A bone is the upper three rows of its matrix.
const char* const SkinMeshAnimSource = R"glsl(
mat4 orvGetMatrixFromDualQuaternion(int orv_index)
{
	vec4 orv_rowX = g_ORV_Matrix4x3Array_vertex[orv_index * 3 + 0];
	vec4 orv_rowY = g_ORV_Matrix4x3Array_vertex[orv_index * 3 + 1];
	vec4 orv_rowZ = g_ORV_Matrix4x3Array_vertex[orv_index * 3 + 2];
	return mat4(
		orv_rowX[0], orv_rowY[0], orv_rowZ[0], 0.0,
		orv_rowX[1], orv_rowY[1], orv_rowZ[1], 0.0,
		orv_rowX[2], orv_rowY[2], orv_rowZ[2], 0.0,
		orv_rowX[3], orv_rowY[3], orv_rowZ[3], 1.0);
}
mat4 orvCalcSkinMatrix(vec4 orv_index, vec4 orv_weight)
{
	return orvGetMatrixFromDualQuaternion(int(orv_index[0])) * orv_weight[0]
		+ orvGetMatrixFromDualQuaternion(int(orv_index[1])) * orv_weight[1]
		+ orvGetMatrixFromDualQuaternion(int(orv_index[2])) * orv_weight[2]
		+ orvGetMatrixFromDualQuaternion(int(orv_index[3])) * orv_weight[3];
}
)glsl";

}  // namespace ziralib
