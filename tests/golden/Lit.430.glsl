// ======== Examples/Lit, draw path 2, stage 0
// attribute vec3 position : VS_POSITION
// attribute vec3 objectNormal : VS_NORMAL
// attribute vec2 texCoord : VS_UV
// output vec4 clipPosition : VS_OUT_POSITION
// output vec3 vWorldPosition
// output vec3 vWorldNormal
// output vec2 vUV
// output vec4 vShadowCoord
#version 430 core
#define IN in
#define OUT out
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
layout(std140) uniform ConstantBuffer0 {
	mat4 ORV_MATRIX_W_vertex;
	mat4 ORV_MATRIX_V_vertex;
	mat4 ORV_MATRIX_P_vertex;
	mat4 ORV_MATRIX_INV_W_vertex;
	mat4 ORV_MATRIX_INV_V_vertex;
	mat4 ORV_MATRIX_INV_P_vertex;
	mat4 ORV_MATRIX_SHADOW_VP_vertex;
	float ORV_PADDING0;
	float ORV_PADDING1;
	float ORV_PADDING2;
	float ORV_PADDING3;
	float ORV_PADDING4;
	float ORV_PADDING5;
	float ORV_PADDING6;
	float ORV_PADDING7;
	float ORV_PADDING8;
	float ORV_PADDING9;
	float ORV_PADDING10;
	float ORV_PADDING11;
	float ORV_PADDING12;
	float ORV_PADDING13;
	float ORV_PADDING14;
	float ORV_PADDING15;
	float ORV_PADDING16;
	float ORV_PADDING17;
	float ORV_PADDING18;
	float ORV_PADDING19;
	float ORV_PADDING20;
	float ORV_PADDING21;
	float ORV_PADDING22;
	float ORV_PADDING23;
	float ORV_PADDING24;
	float ORV_PADDING25;
	float ORV_PADDING26;
	float ORV_PADDING27;
	float ORV_PADDING28;
	float ORV_PADDING29;
	float ORV_PADDING30;
	float ORV_PADDING31;
	float ORV_PADDING32;
	float ORV_PADDING33;
	float ORV_PADDING34;
	float ORV_PADDING35;
	float ORV_PADDING36;
	float ORV_PADDING37;
	float ORV_PADDING38;
	float ORV_PADDING39;
	float ORV_PADDING40;
	float ORV_PADDING41;
	float ORV_PADDING42;
	float ORV_PADDING43;
	float ORV_PADDING44;
	float ORV_PADDING45;
	float ORV_PADDING46;
	float ORV_PADDING47;
	float ORV_PADDING48;
	float ORV_PADDING49;
	float ORV_PADDING50;
	float ORV_PADDING51;
	float ORV_PADDING52;
	float ORV_PADDING53;
	float ORV_PADDING54;
	float ORV_PADDING55;
	float ORV_PADDING56;
	float ORV_PADDING57;
	float ORV_PADDING58;
	float ORV_PADDING59;
	float ORV_PADDING60;
	float ORV_PADDING61;
	float ORV_PADDING62;
	float ORV_PADDING63;
	float ORV_PADDING64;
	float ORV_PADDING65;
	float ORV_PADDING66;
	float ORV_PADDING67;
	float ORV_PADDING68;
	float ORV_PADDING69;
	float ORV_PADDING70;
	float ORV_PADDING71;
	float ORV_PADDING72;
	float ORV_PADDING73;
	float ORV_PADDING74;
	float ORV_PADDING75;
};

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
#version 430 core
#define IN in
#define textureCube texture
#define OUT out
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
OUT vec4 fragColor;
layout(std140) uniform ConstantBuffer2 {
	vec4 ORV_CAMERA_POS_fragment;
	vec4 ORV_LIGHT_COLOR_fragment;
	vec4 ORV_LIGHT_DIR_fragment;
	vec4 ORV_SHADOW_PARAM_0_fragment;
	vec4 ORV_SHADOW_PARAM_1_fragment;
	vec4 _BaseColor;
	float ORV_IBL_SPECULAR_MIPCOUNT_fragment;
	float ORV_REFLECTIONCUBE_MIPCOUNT_fragment;
	float _Roughness;
	float _Metallic;
	float ORV_PADDING76;
	float ORV_PADDING77;
	float ORV_PADDING78;
	float ORV_PADDING79;
	float ORV_PADDING80;
	float ORV_PADDING81;
	float ORV_PADDING82;
	float ORV_PADDING83;
	float ORV_PADDING84;
	float ORV_PADDING85;
	float ORV_PADDING86;
	float ORV_PADDING87;
	float ORV_PADDING88;
	float ORV_PADDING89;
	float ORV_PADDING90;
	float ORV_PADDING91;
	float ORV_PADDING92;
	float ORV_PADDING93;
	float ORV_PADDING94;
	float ORV_PADDING95;
	float ORV_PADDING96;
	float ORV_PADDING97;
	float ORV_PADDING98;
	float ORV_PADDING99;
	float ORV_PADDING100;
	float ORV_PADDING101;
	float ORV_PADDING102;
	float ORV_PADDING103;
	float ORV_PADDING104;
	float ORV_PADDING105;
	float ORV_PADDING106;
	float ORV_PADDING107;
	float ORV_PADDING108;
	float ORV_PADDING109;
	float ORV_PADDING110;
	float ORV_PADDING111;
	float ORV_PADDING112;
	float ORV_PADDING113;
	float ORV_PADDING114;
	float ORV_PADDING115;
	float ORV_PADDING116;
	float ORV_PADDING117;
	float ORV_PADDING118;
	float ORV_PADDING119;
	float ORV_PADDING120;
	float ORV_PADDING121;
	float ORV_PADDING122;
	float ORV_PADDING123;
	float ORV_PADDING124;
	float ORV_PADDING125;
	float ORV_PADDING126;
	float ORV_PADDING127;
	float ORV_PADDING128;
	float ORV_PADDING129;
	float ORV_PADDING130;
	float ORV_PADDING131;
	float ORV_PADDING132;
	float ORV_PADDING133;
	float ORV_PADDING134;
	float ORV_PADDING135;
	float ORV_PADDING136;
	float ORV_PADDING137;
	float ORV_PADDING138;
	float ORV_PADDING139;
	float ORV_PADDING140;
	float ORV_PADDING141;
	float ORV_PADDING142;
	float ORV_PADDING143;
	float ORV_PADDING144;
	float ORV_PADDING145;
	float ORV_PADDING146;
	float ORV_PADDING147;
	float ORV_PADDING148;
	float ORV_PADDING149;
	float ORV_PADDING150;
	float ORV_PADDING151;
	float ORV_PADDING152;
	float ORV_PADDING153;
	float ORV_PADDING154;
	float ORV_PADDING155;
	float ORV_PADDING156;
	float ORV_PADDING157;
	float ORV_PADDING158;
	float ORV_PADDING159;
	float ORV_PADDING160;
	float ORV_PADDING161;
	float ORV_PADDING162;
	float ORV_PADDING163;
	float ORV_PADDING164;
	float ORV_PADDING165;
	float ORV_PADDING166;
	float ORV_PADDING167;
};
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
	vec4 col = texture(tex, dir);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}
vec4 orvTextureCubeLOD(samplerCube tex, vec3 dir, float lod)
{
	vec4 col = textureLod(tex, dir, lod);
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
		float orv_lit = textureProj(ORV_SHADOWMAP, orv_shadowCoord).r >= orv_depth ? 1.0 : 0.0;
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
