// ======== Examples/Crowd, draw path 2, stage 0
// attribute vec3 position : VS_POSITION
// attribute vec3 objectNormal : VS_NORMAL
// attribute vec2 texCoord : VS_UV
// attribute vec4 boneIndices : VS_BLENDINDEX
// attribute vec4 boneWeights : VS_BLENDWEIGHT
// attribute float instance : VS_INSTANCEID
// output vec4 clipPosition : VS_OUT_POSITION
// output vec3 vWorldNormal
// output vec2 vUV
// output vec4 vTint
// uniform vec4 ORV_INSTANCE_DATA_PARAM_0_vertex at 0, built in
// uniform vec4 ORV_INSTANCE_DATA_PARAM_1_vertex at 1, built in
// sampler Texture2D ORV_INSTANCE_DATA_MAP_vertex, built in
#version 430 core
#define IN in
#define OUT out
#define ORV_INSTANCE_DATA_MAP ORV_INSTANCE_DATA_MAP_vertex
#define ORV_INSTANCE_DATA_PARAM_0 ORV_INSTANCE_DATA_PARAM_0_vertex
#define ORV_INSTANCE_DATA_PARAM_1 ORV_INSTANCE_DATA_PARAM_1_vertex
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
IN float ORV_InstanceId;
#define instance ORV_InstanceId
IN vec3 ORV_Pos;
#define position ORV_Pos
IN vec3 ORV_Normal;
#define objectNormal ORV_Normal
IN vec2 ORV_Tex;
#define texCoord ORV_Tex
IN vec4 ORV_Index;
#define boneIndices ORV_Index
IN vec4 ORV_Weight;
#define boneWeights ORV_Weight
#define clipPosition gl_Position
OUT vec3 vWorldNormal;
OUT vec2 vUV;
OUT vec4 vTint;
layout(std140) uniform ConstantBuffer0 {
	mat4 ORV_MATRIX_W_vertex;
	mat4 ORV_MATRIX_V_vertex;
	mat4 ORV_MATRIX_P_vertex;
	mat4 ORV_MATRIX_INV_W_vertex;
	mat4 ORV_MATRIX_INV_V_vertex;
	mat4 ORV_MATRIX_INV_P_vertex;
	mat4 ORV_MATRIX_SHADOW_VP_vertex;
	vec4 ORV_INSTANCE_DATA_PARAM_0_vertex;
	vec4 ORV_INSTANCE_DATA_PARAM_1_vertex;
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
};
layout(std140) uniform ConstantBuffer1 {
	vec4		g_ORV_Matrix4x3Array_vertex[154 * 3];
};
uniform sampler2D ORV_INSTANCE_DATA_MAP_vertex;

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

highp vec4 orvFetchElement(int orv_elementIndex)
{
	int orv_width = int(ORV_INSTANCE_DATA_PARAM_0.x);
	return texelFetch(ORV_INSTANCE_DATA_MAP, ivec2(orv_elementIndex % orv_width, orv_elementIndex / orv_width), 0);
}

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
vec2 orvCalcUVTransform(vec2 SrcUV, vec4 TexST){
	return SrcUV.xy * TexST.xy + TexST.zw;
}
void main(){
	mat4 world = ORV_MATRIX_W_vertex * orvCalcInstanceWorldMatrix(instance);
	world *= orvCalcSkinMatrix(boneIndices, boneWeights);
	clipPosition = ORV_MATRIX_P_vertex * ORV_MATRIX_V_vertex * world * vec4(position, 1.0);
	vWorldNormal = (world * vec4(objectNormal, 0.0)).xyz;
	vUV = orvCalcUVTransform(texCoord, orvCalcInstanceUVScaleOffset(instance));
	vTint = orvCalcInstanceDiffuseColor(instance);
}
// ======== Examples/Crowd, draw path 2, stage 1
// input vec3 vWorldNormal
// input vec2 vUV
// input vec4 vTint
// output vec4 fragColor : FS_COLOR
// uniform vec4 ORV_LIGHT_COLOR_fragment at 0, built in
// uniform vec4 ORV_LIGHT_DIR_fragment at 1, built in
// uniform float _Ambient at 2.x
// sampler Texture2D _Atlas
#version 430 core
#define IN in
#define textureCube texture
#define OUT out
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
IN vec3 vWorldNormal;
IN vec2 vUV;
IN vec4 vTint;
OUT vec4 fragColor;
layout(std140) uniform ConstantBuffer2 {
	vec4 ORV_LIGHT_COLOR_fragment;
	vec4 ORV_LIGHT_DIR_fragment;
	float _Ambient;
	float ORV_PADDING68;
	float ORV_PADDING69;
	float ORV_PADDING70;
	float ORV_PADDING71;
	float ORV_PADDING72;
	float ORV_PADDING73;
	float ORV_PADDING74;
	float ORV_PADDING75;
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
	float ORV_PADDING168;
	float ORV_PADDING169;
	float ORV_PADDING170;
	float ORV_PADDING171;
	float ORV_PADDING172;
	float ORV_PADDING173;
	float ORV_PADDING174;
	float ORV_PADDING175;
	float ORV_PADDING176;
	float ORV_PADDING177;
	float ORV_PADDING178;
};
uniform sampler2D _Atlas;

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
void main(){
	float diffuse = max(dot(normalize(vWorldNormal),  - ORV_LIGHT_DIR_fragment.xyz), 0.0);
	vec3 light = ORV_LIGHT_COLOR_fragment.rgb * diffuse + vec3(_Ambient);
	fragColor = orvLineartoGamma(orvTexture(_Atlas, vUV) * vTint * vec4(light, 1.0));
}
