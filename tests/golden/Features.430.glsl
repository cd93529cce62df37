// ======== Tests/Features, draw path 6, stage 0
// attribute vec2 lightMapUV : VS_UV2
// attribute vec4 paint2 : VS_COLOR2
// attribute vec4 paint : VS_COLOR
// attribute vec3 tangent : VS_TANGENT
// attribute vec3 position : VS_POSITION
// output vec2 vUV
// output vec4 clipPosition : VS_OUT_POSITION
// output mat2 vTurn
// uniform vec4 ORV_LIGHTMAP_ST_vertex at 0, built in
// uniform float _Scale at 1.x
// sampler Texture2D _Height
#version 430 core
#define IN in
#define OUT out
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
#define DISPLACED
IN vec3 ORV_Pos;
#define position ORV_Pos
IN vec3 ORV_Tangent;
#define tangent ORV_Tangent
IN vec4 ORV_VertexDiffuse;
#define paint ORV_VertexDiffuse
IN vec4 ORV_Color1;
#define paint2 ORV_Color1
IN vec2 ORV_Tex2;
#define lightMapUV ORV_Tex2
OUT vec2 vUV;
#define clipPosition gl_Position
OUT mat2 vTurn;
layout(std140) uniform ConstantBuffer0 {
	mat4 ORV_MATRIX_W_vertex;
	mat4 ORV_MATRIX_V_vertex;
	mat4 ORV_MATRIX_P_vertex;
	mat4 ORV_MATRIX_INV_W_vertex;
	mat4 ORV_MATRIX_INV_V_vertex;
	mat4 ORV_MATRIX_INV_P_vertex;
	mat4 ORV_MATRIX_SHADOW_VP_vertex;
	vec4 ORV_LIGHTMAP_ST_vertex;
	float _Scale;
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
};
uniform sampler2D _Height;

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
mat4 bend = mat4(1.0);
void main(){
	mat4 m = ORV_MATRIX_INV_V_vertex * ORV_MATRIX_INV_P_vertex * bend;
	for(int i = 0;i < 3;++i)	m[i].xyz += tangent * (paint.a + paint2.a) * (paint.a + paint2.a);
	m[3] = vec4(position, 1.0);
	#if defined(DISPLACED) && defined(ZIRA_PLATFORM_ORVANDEL)
	m[3].y = texture(_Height, lightMapUV).r * _Scale;
	#endif 
	clipPosition = ORV_MATRIX_SHADOW_VP_vertex * m[3];
	vUV = orvCalcLightMapUV(lightMapUV, ORV_LIGHTMAP_ST_vertex);
	vTurn = mat2(paint);
}
// ======== Tests/Features, draw path 6, stage 1
// input vec2 vUV
// input mat2 vTurn
// output vec4 fragColor : FS_COLOR
// uniform vec4 ORV_LIGHT_DIR_fragment at 0, built in
// sampler Texture2D ORV_LIGHTMAP_fragment, built in
// sampler samplerCube _Sky
#version 430 core
#define IN in
#define textureCube texture
#define OUT out
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
IN vec2 vUV;
IN mat2 vTurn;
OUT vec4 fragColor;
layout(std140) uniform ConstantBuffer2 {
	vec4 ORV_LIGHT_DIR_fragment;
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
	float ORV_PADDING179;
	float ORV_PADDING180;
	float ORV_PADDING181;
	float ORV_PADDING182;
	float ORV_PADDING183;
	float ORV_PADDING184;
	float ORV_PADDING185;
	float ORV_PADDING186;
};
uniform sampler2D ORV_LIGHTMAP_fragment;
uniform samplerCube _Sky;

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
	mediump vec3 direction = vec3(vTurn * vUV, atan(vUV.x) / ORV_LIGHT_DIR_fragment.y);
	if(direction == vec3(0.0))	fragColor = orvLineartoGamma(texture(_Sky, direction));
	else if(((direction.x < 0.0) || (direction.y < 0.0)) && (direction.z < 0.0))	fragColor = orvLineartoGamma(textureLod(_Sky, direction, 1.0));
	else	{
		fragColor = orvLineartoGamma(orvTexture(ORV_LIGHTMAP_fragment, mod(vUV, 0.5)));
	}
}
