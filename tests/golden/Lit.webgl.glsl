// ======== Examples/Lit, draw path 2, stage 0
// attribute vec3 position : VS_POSITION
// attribute vec3 objectNormal : VS_NORMAL
// attribute vec2 texCoord : VS_UV
// output vec4 clipPosition : VS_OUT_POSITION
// output vec3 vWorldPosition
// output vec3 vWorldNormal
// output vec2 vUV
// output vec4 vShadowCoord
#version 120
#define IN attribute
#define OUT varying
#define ORV_MATRIX_SHADOW_VP ORV_MATRIX_SHADOW_VP_vertex
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
#define USE_IBL
IN vec3 ORV_Pos;
#define position ORV_Pos
IN vec3 ORV_Normal;
#define objectNormal ORV_Normal
IN vec2 ORV_Tex;
#define texCoord ORV_Tex
#define clipPosition gl_Position
OUT vec3 vWorldPosition;
OUT vec3 vWorldNormal;
OUT vec2 vUV;
OUT vec4 vShadowCoord;
uniform mat4 g_ORV_Mat4Array_vertex[7];
	#define ORV_MATRIX_W_vertex g_ORV_Mat4Array_vertex[0]
	#define ORV_MATRIX_V_vertex g_ORV_Mat4Array_vertex[1]
	#define ORV_MATRIX_P_vertex g_ORV_Mat4Array_vertex[2]
	#define ORV_MATRIX_INV_W_vertex g_ORV_Mat4Array_vertex[3]
	#define ORV_MATRIX_INV_V_vertex g_ORV_Mat4Array_vertex[4]
	#define ORV_MATRIX_INV_P_vertex g_ORV_Mat4Array_vertex[5]
	#define ORV_MATRIX_SHADOW_VP_vertex g_ORV_Mat4Array_vertex[6]
uniform vec4 g_ORV_Vec4Array_vertex[19];
	#define ORV_PADDING0 g_ORV_Vec4Array_vertex[0].x
	#define ORV_PADDING1 g_ORV_Vec4Array_vertex[0].y
	#define ORV_PADDING2 g_ORV_Vec4Array_vertex[0].z
	#define ORV_PADDING3 g_ORV_Vec4Array_vertex[0].w
	#define ORV_PADDING4 g_ORV_Vec4Array_vertex[1].x
	#define ORV_PADDING5 g_ORV_Vec4Array_vertex[1].y
	#define ORV_PADDING6 g_ORV_Vec4Array_vertex[1].z
	#define ORV_PADDING7 g_ORV_Vec4Array_vertex[1].w
	#define ORV_PADDING8 g_ORV_Vec4Array_vertex[2].x
	#define ORV_PADDING9 g_ORV_Vec4Array_vertex[2].y
	#define ORV_PADDING10 g_ORV_Vec4Array_vertex[2].z
	#define ORV_PADDING11 g_ORV_Vec4Array_vertex[2].w
	#define ORV_PADDING12 g_ORV_Vec4Array_vertex[3].x
	#define ORV_PADDING13 g_ORV_Vec4Array_vertex[3].y
	#define ORV_PADDING14 g_ORV_Vec4Array_vertex[3].z
	#define ORV_PADDING15 g_ORV_Vec4Array_vertex[3].w
	#define ORV_PADDING16 g_ORV_Vec4Array_vertex[4].x
	#define ORV_PADDING17 g_ORV_Vec4Array_vertex[4].y
	#define ORV_PADDING18 g_ORV_Vec4Array_vertex[4].z
	#define ORV_PADDING19 g_ORV_Vec4Array_vertex[4].w
	#define ORV_PADDING20 g_ORV_Vec4Array_vertex[5].x
	#define ORV_PADDING21 g_ORV_Vec4Array_vertex[5].y
	#define ORV_PADDING22 g_ORV_Vec4Array_vertex[5].z
	#define ORV_PADDING23 g_ORV_Vec4Array_vertex[5].w
	#define ORV_PADDING24 g_ORV_Vec4Array_vertex[6].x
	#define ORV_PADDING25 g_ORV_Vec4Array_vertex[6].y
	#define ORV_PADDING26 g_ORV_Vec4Array_vertex[6].z
	#define ORV_PADDING27 g_ORV_Vec4Array_vertex[6].w
	#define ORV_PADDING28 g_ORV_Vec4Array_vertex[7].x
	#define ORV_PADDING29 g_ORV_Vec4Array_vertex[7].y
	#define ORV_PADDING30 g_ORV_Vec4Array_vertex[7].z
	#define ORV_PADDING31 g_ORV_Vec4Array_vertex[7].w
	#define ORV_PADDING32 g_ORV_Vec4Array_vertex[8].x
	#define ORV_PADDING33 g_ORV_Vec4Array_vertex[8].y
	#define ORV_PADDING34 g_ORV_Vec4Array_vertex[8].z
	#define ORV_PADDING35 g_ORV_Vec4Array_vertex[8].w
	#define ORV_PADDING36 g_ORV_Vec4Array_vertex[9].x
	#define ORV_PADDING37 g_ORV_Vec4Array_vertex[9].y
	#define ORV_PADDING38 g_ORV_Vec4Array_vertex[9].z
	#define ORV_PADDING39 g_ORV_Vec4Array_vertex[9].w
	#define ORV_PADDING40 g_ORV_Vec4Array_vertex[10].x
	#define ORV_PADDING41 g_ORV_Vec4Array_vertex[10].y
	#define ORV_PADDING42 g_ORV_Vec4Array_vertex[10].z
	#define ORV_PADDING43 g_ORV_Vec4Array_vertex[10].w
	#define ORV_PADDING44 g_ORV_Vec4Array_vertex[11].x
	#define ORV_PADDING45 g_ORV_Vec4Array_vertex[11].y
	#define ORV_PADDING46 g_ORV_Vec4Array_vertex[11].z
	#define ORV_PADDING47 g_ORV_Vec4Array_vertex[11].w
	#define ORV_PADDING48 g_ORV_Vec4Array_vertex[12].x
	#define ORV_PADDING49 g_ORV_Vec4Array_vertex[12].y
	#define ORV_PADDING50 g_ORV_Vec4Array_vertex[12].z
	#define ORV_PADDING51 g_ORV_Vec4Array_vertex[12].w
	#define ORV_PADDING52 g_ORV_Vec4Array_vertex[13].x
	#define ORV_PADDING53 g_ORV_Vec4Array_vertex[13].y
	#define ORV_PADDING54 g_ORV_Vec4Array_vertex[13].z
	#define ORV_PADDING55 g_ORV_Vec4Array_vertex[13].w
	#define ORV_PADDING56 g_ORV_Vec4Array_vertex[14].x
	#define ORV_PADDING57 g_ORV_Vec4Array_vertex[14].y
	#define ORV_PADDING58 g_ORV_Vec4Array_vertex[14].z
	#define ORV_PADDING59 g_ORV_Vec4Array_vertex[14].w
	#define ORV_PADDING60 g_ORV_Vec4Array_vertex[15].x
	#define ORV_PADDING61 g_ORV_Vec4Array_vertex[15].y
	#define ORV_PADDING62 g_ORV_Vec4Array_vertex[15].z
	#define ORV_PADDING63 g_ORV_Vec4Array_vertex[15].w
	#define ORV_PADDING64 g_ORV_Vec4Array_vertex[16].x
	#define ORV_PADDING65 g_ORV_Vec4Array_vertex[16].y
	#define ORV_PADDING66 g_ORV_Vec4Array_vertex[16].z
	#define ORV_PADDING67 g_ORV_Vec4Array_vertex[16].w
	#define ORV_PADDING68 g_ORV_Vec4Array_vertex[17].x
	#define ORV_PADDING69 g_ORV_Vec4Array_vertex[17].y
	#define ORV_PADDING70 g_ORV_Vec4Array_vertex[17].z
	#define ORV_PADDING71 g_ORV_Vec4Array_vertex[17].w
	#define ORV_PADDING72 g_ORV_Vec4Array_vertex[18].x
	#define ORV_PADDING73 g_ORV_Vec4Array_vertex[18].y
	#define ORV_PADDING74 g_ORV_Vec4Array_vertex[18].z
	#define ORV_PADDING75 g_ORV_Vec4Array_vertex[18].w

#define ZIRA_SHADOW_NORMAL

vec4 orvGammatoLinear(vec4 orv_color)
{
	return vec4(pow(orv_color.rgb, vec3(2.2)), orv_color[3]);
}
vec4 orvLineartoGamma(vec4 orv_color)
{
	return vec4(pow(orv_color.rgb, vec3(1.0 / 2.2)), orv_color[3]);
}
vec4 orvTexture(sampler2D tex, vec2 uv)
{
	vec4 col = texture2D(tex, uv);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}

vec2 orvCalcLightMapUV(vec2 orv_srcUV, vec4 orv_texST)
{
	vec2 orv_uv = vec2(orv_srcUV.x, 1.0 - orv_srcUV.y) * orv_texST.xy + orv_texST.zw;
	return vec2(orv_uv.x, 1.0 - orv_uv.y);
}

vec4 orvCalcShadowCoord(vec3 orv_worldPos)
{
	return ORV_MATRIX_SHADOW_VP * vec4(orv_worldPos, 1.0);
}
void main(){
	vec4 world = ORV_MATRIX_W_vertex * vec4(position, 1.0);
	clipPosition = ORV_MATRIX_P_vertex * ORV_MATRIX_V_vertex * world;
	vWorldPosition = world.xyz;
	vWorldNormal = (vec4(objectNormal, 0.0) * ORV_MATRIX_INV_W_vertex).xyz;
	vUV = texCoord;
	vShadowCoord = orvCalcShadowCoord(world.xyz);
}
// ======== Examples/Lit, draw path 2, stage 1
// input vec3 vWorldPosition
// input vec3 vWorldNormal
// input vec2 vUV
// input vec4 vShadowCoord
// output vec4 fragColor : FS_COLOR
// uniform vec4 ORV_CAMERA_POS_fragment at 0, built in
// uniform vec4 ORV_LIGHT_COLOR_fragment at 1, built in
// uniform vec4 ORV_LIGHT_DIR_fragment at 2, built in
// uniform vec4 ORV_SHADOW_PARAM_0_fragment at 3, built in
// uniform vec4 ORV_SHADOW_PARAM_1_fragment at 4, built in
// uniform vec4 _BaseColor at 5
// uniform float ORV_IBL_SPECULAR_MIPCOUNT_fragment at 6.x, built in
// uniform float ORV_REFLECTIONCUBE_MIPCOUNT_fragment at 6.y, built in
// uniform float _Roughness at 6.z
// uniform float _Metallic at 6.w
// sampler samplerCube ORV_IBL_DIFFUSE_MAP_fragment, built in
// sampler samplerCube ORV_IBL_SPECULAR_MAP_fragment, built in
// sampler samplerCube ORV_REFLECTION_CUBE_fragment, built in
// sampler Texture2D ORV_SHADOWMAP_fragment, built in
// sampler Texture2D _Albedo
#version 120
#extension GL_EXT_shader_texture_lod : enable
#extension GL_OES_standard_derivatives: enable
#define IN varying
#define texture texture2D
#define ORV_SHADOWMAP ORV_SHADOWMAP_fragment
#define ORV_SHADOW_PARAM_0 ORV_SHADOW_PARAM_0_fragment
#define ORV_SHADOW_PARAM_1 ORV_SHADOW_PARAM_1_fragment
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
#define USE_IBL
IN vec3 vWorldPosition;
IN vec3 vWorldNormal;
IN vec2 vUV;
IN vec4 vShadowCoord;
#define fragColor gl_FragColor
uniform vec4 g_ORV_Vec4Array_fragment[30];
	#define ORV_CAMERA_POS_fragment g_ORV_Vec4Array_fragment[0]
	#define ORV_LIGHT_COLOR_fragment g_ORV_Vec4Array_fragment[1]
	#define ORV_LIGHT_DIR_fragment g_ORV_Vec4Array_fragment[2]
	#define ORV_SHADOW_PARAM_0_fragment g_ORV_Vec4Array_fragment[3]
	#define ORV_SHADOW_PARAM_1_fragment g_ORV_Vec4Array_fragment[4]
	#define _BaseColor g_ORV_Vec4Array_fragment[5]
	#define ORV_IBL_SPECULAR_MIPCOUNT_fragment g_ORV_Vec4Array_fragment[6].x
	#define ORV_REFLECTIONCUBE_MIPCOUNT_fragment g_ORV_Vec4Array_fragment[6].y
	#define _Roughness g_ORV_Vec4Array_fragment[6].z
	#define _Metallic g_ORV_Vec4Array_fragment[6].w
	#define ORV_PADDING76 g_ORV_Vec4Array_fragment[7].x
	#define ORV_PADDING77 g_ORV_Vec4Array_fragment[7].y
	#define ORV_PADDING78 g_ORV_Vec4Array_fragment[7].z
	#define ORV_PADDING79 g_ORV_Vec4Array_fragment[7].w
	#define ORV_PADDING80 g_ORV_Vec4Array_fragment[8].x
	#define ORV_PADDING81 g_ORV_Vec4Array_fragment[8].y
	#define ORV_PADDING82 g_ORV_Vec4Array_fragment[8].z
	#define ORV_PADDING83 g_ORV_Vec4Array_fragment[8].w
	#define ORV_PADDING84 g_ORV_Vec4Array_fragment[9].x
	#define ORV_PADDING85 g_ORV_Vec4Array_fragment[9].y
	#define ORV_PADDING86 g_ORV_Vec4Array_fragment[9].z
	#define ORV_PADDING87 g_ORV_Vec4Array_fragment[9].w
	#define ORV_PADDING88 g_ORV_Vec4Array_fragment[10].x
	#define ORV_PADDING89 g_ORV_Vec4Array_fragment[10].y
	#define ORV_PADDING90 g_ORV_Vec4Array_fragment[10].z
	#define ORV_PADDING91 g_ORV_Vec4Array_fragment[10].w
	#define ORV_PADDING92 g_ORV_Vec4Array_fragment[11].x
	#define ORV_PADDING93 g_ORV_Vec4Array_fragment[11].y
	#define ORV_PADDING94 g_ORV_Vec4Array_fragment[11].z
	#define ORV_PADDING95 g_ORV_Vec4Array_fragment[11].w
	#define ORV_PADDING96 g_ORV_Vec4Array_fragment[12].x
	#define ORV_PADDING97 g_ORV_Vec4Array_fragment[12].y
	#define ORV_PADDING98 g_ORV_Vec4Array_fragment[12].z
	#define ORV_PADDING99 g_ORV_Vec4Array_fragment[12].w
	#define ORV_PADDING100 g_ORV_Vec4Array_fragment[13].x
	#define ORV_PADDING101 g_ORV_Vec4Array_fragment[13].y
	#define ORV_PADDING102 g_ORV_Vec4Array_fragment[13].z
	#define ORV_PADDING103 g_ORV_Vec4Array_fragment[13].w
	#define ORV_PADDING104 g_ORV_Vec4Array_fragment[14].x
	#define ORV_PADDING105 g_ORV_Vec4Array_fragment[14].y
	#define ORV_PADDING106 g_ORV_Vec4Array_fragment[14].z
	#define ORV_PADDING107 g_ORV_Vec4Array_fragment[14].w
	#define ORV_PADDING108 g_ORV_Vec4Array_fragment[15].x
	#define ORV_PADDING109 g_ORV_Vec4Array_fragment[15].y
	#define ORV_PADDING110 g_ORV_Vec4Array_fragment[15].z
	#define ORV_PADDING111 g_ORV_Vec4Array_fragment[15].w
	#define ORV_PADDING112 g_ORV_Vec4Array_fragment[16].x
	#define ORV_PADDING113 g_ORV_Vec4Array_fragment[16].y
	#define ORV_PADDING114 g_ORV_Vec4Array_fragment[16].z
	#define ORV_PADDING115 g_ORV_Vec4Array_fragment[16].w
	#define ORV_PADDING116 g_ORV_Vec4Array_fragment[17].x
	#define ORV_PADDING117 g_ORV_Vec4Array_fragment[17].y
	#define ORV_PADDING118 g_ORV_Vec4Array_fragment[17].z
	#define ORV_PADDING119 g_ORV_Vec4Array_fragment[17].w
	#define ORV_PADDING120 g_ORV_Vec4Array_fragment[18].x
	#define ORV_PADDING121 g_ORV_Vec4Array_fragment[18].y
	#define ORV_PADDING122 g_ORV_Vec4Array_fragment[18].z
	#define ORV_PADDING123 g_ORV_Vec4Array_fragment[18].w
	#define ORV_PADDING124 g_ORV_Vec4Array_fragment[19].x
	#define ORV_PADDING125 g_ORV_Vec4Array_fragment[19].y
	#define ORV_PADDING126 g_ORV_Vec4Array_fragment[19].z
	#define ORV_PADDING127 g_ORV_Vec4Array_fragment[19].w
	#define ORV_PADDING128 g_ORV_Vec4Array_fragment[20].x
	#define ORV_PADDING129 g_ORV_Vec4Array_fragment[20].y
	#define ORV_PADDING130 g_ORV_Vec4Array_fragment[20].z
	#define ORV_PADDING131 g_ORV_Vec4Array_fragment[20].w
	#define ORV_PADDING132 g_ORV_Vec4Array_fragment[21].x
	#define ORV_PADDING133 g_ORV_Vec4Array_fragment[21].y
	#define ORV_PADDING134 g_ORV_Vec4Array_fragment[21].z
	#define ORV_PADDING135 g_ORV_Vec4Array_fragment[21].w
	#define ORV_PADDING136 g_ORV_Vec4Array_fragment[22].x
	#define ORV_PADDING137 g_ORV_Vec4Array_fragment[22].y
	#define ORV_PADDING138 g_ORV_Vec4Array_fragment[22].z
	#define ORV_PADDING139 g_ORV_Vec4Array_fragment[22].w
	#define ORV_PADDING140 g_ORV_Vec4Array_fragment[23].x
	#define ORV_PADDING141 g_ORV_Vec4Array_fragment[23].y
	#define ORV_PADDING142 g_ORV_Vec4Array_fragment[23].z
	#define ORV_PADDING143 g_ORV_Vec4Array_fragment[23].w
	#define ORV_PADDING144 g_ORV_Vec4Array_fragment[24].x
	#define ORV_PADDING145 g_ORV_Vec4Array_fragment[24].y
	#define ORV_PADDING146 g_ORV_Vec4Array_fragment[24].z
	#define ORV_PADDING147 g_ORV_Vec4Array_fragment[24].w
	#define ORV_PADDING148 g_ORV_Vec4Array_fragment[25].x
	#define ORV_PADDING149 g_ORV_Vec4Array_fragment[25].y
	#define ORV_PADDING150 g_ORV_Vec4Array_fragment[25].z
	#define ORV_PADDING151 g_ORV_Vec4Array_fragment[25].w
	#define ORV_PADDING152 g_ORV_Vec4Array_fragment[26].x
	#define ORV_PADDING153 g_ORV_Vec4Array_fragment[26].y
	#define ORV_PADDING154 g_ORV_Vec4Array_fragment[26].z
	#define ORV_PADDING155 g_ORV_Vec4Array_fragment[26].w
	#define ORV_PADDING156 g_ORV_Vec4Array_fragment[27].x
	#define ORV_PADDING157 g_ORV_Vec4Array_fragment[27].y
	#define ORV_PADDING158 g_ORV_Vec4Array_fragment[27].z
	#define ORV_PADDING159 g_ORV_Vec4Array_fragment[27].w
	#define ORV_PADDING160 g_ORV_Vec4Array_fragment[28].x
	#define ORV_PADDING161 g_ORV_Vec4Array_fragment[28].y
	#define ORV_PADDING162 g_ORV_Vec4Array_fragment[28].z
	#define ORV_PADDING163 g_ORV_Vec4Array_fragment[28].w
	#define ORV_PADDING164 g_ORV_Vec4Array_fragment[29].x
	#define ORV_PADDING165 g_ORV_Vec4Array_fragment[29].y
	#define ORV_PADDING166 g_ORV_Vec4Array_fragment[29].z
	#define ORV_PADDING167 g_ORV_Vec4Array_fragment[29].w
uniform samplerCube ORV_IBL_DIFFUSE_MAP_fragment;
uniform samplerCube ORV_IBL_SPECULAR_MAP_fragment;
uniform samplerCube ORV_REFLECTION_CUBE_fragment;
uniform sampler2D ORV_SHADOWMAP_fragment;
uniform sampler2D _Albedo;

#define ZIRA_SHADOW_NORMAL

vec4 orvGammatoLinear(vec4 orv_color)
{
	return vec4(pow(orv_color.rgb, vec3(2.2)), orv_color[3]);
}
vec4 orvLineartoGamma(vec4 orv_color)
{
	return vec4(pow(orv_color.rgb, vec3(1.0 / 2.2)), orv_color[3]);
}
vec4 orvTexture(sampler2D tex, vec2 uv)
{
	vec4 col = texture(tex, uv);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}
vec4 orvTextureCube(samplerCube tex, vec3 dir)
{
	vec4 col = textureCube(tex, dir);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}
vec4 orvTextureCubeLOD(samplerCube tex, vec3 dir, float lod)
{
	vec4 col = textureCubeLodEXT(tex, dir, lod);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}

vec2 orvCalcLightMapUV(vec2 orv_srcUV, vec4 orv_texST)
{
	vec2 orv_uv = vec2(orv_srcUV.x, 1.0 - orv_srcUV.y) * orv_texST.xy + orv_texST.zw;
	return vec2(orv_uv.x, 1.0 - orv_uv.y);
}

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
		float orv_lit = texture2DProj(ORV_SHADOWMAP, orv_shadowCoord).r >= orv_depth ? 1.0 : 0.0;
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
struct ORVIBLResult
{
	highp vec3 specular;
	highp vec3 diffuse;
	highp vec3 FssEss;
};
highp vec3 orvCalcDiffuseBRDF(highp vec3 surfaceColor, highp float metallic){
	highp float oneMinusReflectivity = (1.0 - 0.04) - metallic * (1.0 - 0.04);
	highp vec3 diffuseColor = surfaceColor.rgb * oneMinusReflectivity;
	return diffuseColor;
}
highp vec3 orvCalcSpecularBRDF(highp vec3 surfaceColor, highp float roughness, highp float metallic, highp float NdH, highp float LdH){
	highp vec3 specularColor = mix(vec3(0.04), surfaceColor.rgb, metallic);
	highp float r = max(0.04, roughness);
	highp float a = r * r;
	highp float a2 = max(0.001, a * a);
	highp float d = NdH * NdH * (a2 - 1.0) + 1.00001;
	highp float specularTerm = a / (max(0.32, LdH) * (1.5 + a) * d);
	return specularTerm * specularColor;
}
highp vec3 orvCalcFrenelReflection(highp vec3 surfaceColor, highp float metallic, highp float NdV){
	highp vec3 F0 = mix(vec3(0.04, 0.04, 0.04), surfaceColor, metallic);
	highp vec3 col = (F0 + (1.0 - F0) * pow(1.0 - NdV, 5.0));
	return col;
}
highp vec3 orvComputeDirectLight(highp vec3 worldNormal, highp vec3 worldPos, highp vec3 cameraPos, highp vec3 surfaceColor, highp float roughness, highp float metallic, highp vec3 lightColor, highp vec3 lightDir){
	highp vec3 eyeVec = normalize(worldPos - cameraPos);
	highp vec3 l = normalize( - lightDir);
	highp vec3 n = normalize(worldNormal);
	highp vec3 v = normalize( - eyeVec);
	highp vec3 h = normalize(l + v);
	highp float NdL = clamp(dot(n, l), 0.0, 1.0);
	highp float NdH = clamp(dot(n, h), 0.0, 1.0);
	highp float LdH = clamp(dot(l, h), 0.0, 1.0);
	highp vec3 cDiff = orvCalcDiffuseBRDF(surfaceColor, metallic);
	highp vec3 cSpec = orvCalcSpecularBRDF(surfaceColor, roughness, metallic, NdH, LdH);
	cSpec.r = max(cSpec.r, 0.0);
	cSpec.g = max(cSpec.g, 0.0);
	cSpec.b = max(cSpec.b, 0.0);
	highp vec3 col = lightColor * NdL * (cDiff + cSpec);
	return col;
}
vec2 orvEnvBRDFApprox(highp float Roughness, highp float NoV){
	highp vec4 c0 = vec4( - 1,  - 0.0275,  - 0.572, 0.022);
	highp vec4 c1 = vec4(1, 0.0425, 1.04,  - 0.04);
	highp vec4 r = Roughness * c0 + c1;
	highp float a004 = min(r.x * r.x, exp2( - 9.28 * NoV)) * r.x + r.y;
	vec2 AB = vec2( - 1.04, 1.04) * a004 + r.zw;
	return AB;
}
highp vec3 orvGetIrradiance(highp vec3 normal_forEnv, ivec2 hdriFormat){
	highp vec4 diffuseTexel = orvTextureCube(ORV_IBL_DIFFUSE_MAP_fragment, normal_forEnv);
	highp vec3 irradiance;
	#ifdef ZIRA_COLOR_SPACE_IS_LINEAR
	diffuseTexel = orvLineartoGamma(diffuseTexel);
	#endif 
	if(hdriFormat.x == 0)	{
		irradiance = pow(diffuseTexel.rgb, vec3(2.2));
	}
	else if(hdriFormat.x == 3)	{
		irradiance = diffuseTexel.rgb * pow(2.0, diffuseTexel.a * 255.0 - 128.0);
	}
	else	{
		irradiance = diffuseTexel.rgb;
	}
	return irradiance;
}
highp vec3 orvGetRadiance(highp vec3 reflection, highp float lod, ivec2 hdriFormat){
	highp vec4 specularTexel = orvTextureCubeLOD(ORV_IBL_SPECULAR_MAP_fragment, reflection, lod);
	highp vec3 radiance;
	#ifdef ZIRA_COLOR_SPACE_IS_LINEAR
	specularTexel = orvLineartoGamma(specularTexel);
	#endif 
	if(hdriFormat.y == 0)	{
		radiance = pow(specularTexel.rgb, vec3(2.2));
	}
	else if(hdriFormat.y == 3)	{
		radiance = specularTexel.rgb * pow(2.0, specularTexel.a * 255.0 - 128.0);
	}
	else	{
		radiance = specularTexel.rgb;
	}
	return radiance;
}
highp vec3 orvFresnelSchlickRoughness(highp vec3 F0, highp float cosTheta, highp float roughness){
	return F0 + (max(vec3(1.0 - roughness), F0) - F0) * pow(1.0 - cosTheta, 5.0);
}
ORVIBLResult orvIBL(highp float NdotV, highp vec3 viewDirection, highp vec3 albedo, highp vec3 F0, highp float perceptualRoughness, ivec2 hdriFormat, highp vec3 normal_forEnv, highp vec3 reflection){
	highp vec3 irradiance = orvGetIrradiance(normal_forEnv, hdriFormat);
	highp float mipCount = ORV_IBL_SPECULAR_MIPCOUNT_fragment;
	highp float lod = (perceptualRoughness * (mipCount - 1.0));
	highp vec3 radiance = orvGetRadiance(reflection, lod, hdriFormat);
	highp vec3 kS = orvFresnelSchlickRoughness(F0, NdotV, perceptualRoughness);
	vec2 f_ab = orvEnvBRDFApprox(perceptualRoughness, NdotV);
	highp vec3 FssEss = kS * f_ab.x + f_ab.y;
	ORVIBLResult result;
	result.FssEss = FssEss;
	highp float Ems = (1.0 - (f_ab.x + f_ab.y));
	highp vec3 F_avg = F0 + (1.0 - F0) / 21.0;
	highp vec3 FmsEms = Ems * FssEss * F_avg / (1.0 - F_avg * Ems);
	highp vec3 k_D = albedo * (1.0 - FssEss - FmsEms);
	highp vec3 diffuse = (FmsEms + k_D) * irradiance;
	highp float lum = dot(radiance.rgb, vec3(0.299, 0.587, 0.114));
	highp vec3 specular = FssEss * radiance * lum;
	specular = clamp(specular, vec3(0.0), vec3(10.0));
	result.diffuse = diffuse;
	result.specular = specular;
	return result;
}
highp vec3 orvComputeIndirectLight(highp vec3 worldNormal, highp vec3 worldPos, highp vec3 cameraPos, highp vec3 surfaceColor, highp float roughness, highp float metallic, highp vec3 lightColor, highp vec3 lightDir){
	highp vec3 eyeVec = normalize(worldPos - cameraPos);
	highp vec3 n = normalize(worldNormal);
	highp vec3 v = normalize( - eyeVec);
	highp float NdV = clamp(dot(n, v), 0.001, 1.0);
	highp float r = max(0.04, roughness);
	highp float pRoughness = r * (1.7 - 0.7 * r);
	highp float mipIndex = pRoughness * ORV_REFLECTIONCUBE_MIPCOUNT_fragment;
	highp vec3 reflectVec = reflect(eyeVec, normalize(worldNormal));
	highp vec4 reflectCol = orvTextureCubeLOD(ORV_REFLECTION_CUBE_fragment, reflectVec, mipIndex);
	highp vec3 envFrenel = orvCalcFrenelReflection(surfaceColor, metallic, NdV);
	highp vec3 col = reflectCol.rgb * envFrenel * lightColor;
	return col;
}
highp vec3 orvComputeIBLLight(highp vec3 worldNormal, highp vec3 worldPos, highp vec3 cameraPos, highp vec3 surfaceColor, highp float roughness, highp float metallic){
	highp vec3 eyeVec = normalize(worldPos - cameraPos);
	highp vec3 reflectVec = reflect(eyeVec, normalize(worldNormal));
	highp float r = max(0.04, roughness);
	highp vec3 realAlbedo = orvCalcDiffuseBRDF(surfaceColor, metallic);
	highp vec3 realSpecularColor = mix(vec3(0.04), surfaceColor.rgb, metallic);
	highp vec3 IBLRVec = reflectVec;
	highp float NdotV = dot( - eyeVec, normalize(worldNormal));
	ivec2 hdriFormat = ivec2(3, 3);
	ORVIBLResult result = orvIBL(NdotV,  - eyeVec, realAlbedo, realSpecularColor, r, hdriFormat, normalize(worldNormal), IBLRVec);
	highp vec3 iblCol = vec3(1) * result.diffuse + result.specular * vec3(1);
	highp vec3 col = clamp(iblCol, vec3(0.0), vec3(50.0));
	return col;
}
void main(){
	vec3 surface = orvTexture(_Albedo, vUV).rgb * _BaseColor.rgb;
	vec3 eye = ORV_CAMERA_POS_fragment.xyz;
	vec3 light = orvComputeDirectLight(vWorldNormal, vWorldPosition, eye, surface, _Roughness, _Metallic, ORV_LIGHT_COLOR_fragment.rgb, ORV_LIGHT_DIR_fragment.xyz);
	light *= orvCalcShadowAttenuation(vShadowCoord, vWorldPosition);
	#ifdef USE_IBL
	light += orvComputeIBLLight(vWorldNormal, vWorldPosition, eye, surface, _Roughness, _Metallic);
	#else 
	light += orvComputeIndirectLight(vWorldNormal, vWorldPosition, eye, surface, _Roughness, _Metallic, ORV_LIGHT_COLOR_fragment.rgb, ORV_LIGHT_DIR_fragment.xyz);
	#endif 
	fragColor = orvLineartoGamma(vec4(light, 1.0));
}
