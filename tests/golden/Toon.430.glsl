// ======== Examples/Toon, draw path 2, stage 0
// attribute vec3 position : VS_POSITION
// attribute vec3 objectNormal : VS_NORMAL
// output vec4 clipPosition : VS_OUT_POSITION
// output vec3 vWorldPosition
// output vec3 vWorldNormal
#version 430 core
#define IN in
#define OUT out
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
#define RIM_LIGHT
IN vec3 ORV_Pos;
#define position ORV_Pos
IN vec3 ORV_Normal;
#define objectNormal ORV_Normal
#define clipPosition gl_Position
OUT vec3 vWorldPosition;
OUT vec3 vWorldNormal;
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
float toonRimStrength = 0.3;
struct ToonSurface
{
	vec3 normal;
	vec3 toEye;
};
vec3 toonRotate(mat4 transform, vec3 direction){
	return mat3(transform[0].xyz, transform[1].xyz, transform[2].xyz) * direction;
}
float toonBands(ToonSurface surface, vec3 lightDirection, float count){
	return ceil(clamp(dot(surface.normal,  - lightDirection), 0.0, 1.0) * count) / count;
}
float toonRim(ToonSurface surface){
	return toonRimStrength * (1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0)) * (1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0));
}
void main(){
	vec4 world = ORV_MATRIX_W_vertex * vec4(position, 1.0);
	clipPosition = ORV_MATRIX_P_vertex * ORV_MATRIX_V_vertex * world;
	vWorldPosition = world.xyz;
	vWorldNormal = toonRotate(ORV_MATRIX_W_vertex, objectNormal);
}
// ======== Examples/Toon, draw path 2, stage 1
// input vec3 vWorldPosition
// input vec3 vWorldNormal
// output vec4 fragColor : FS_COLOR
// uniform vec4 ORV_CAMERA_POS_fragment at 0, built in
// uniform vec4 ORV_LIGHT_DIR_fragment at 1, built in
// uniform vec4 _LitColor at 2
// uniform vec4 _ShadeColor at 3
// uniform float _Bands at 4.x
#version 430 core
#define IN in
#define textureCube texture
#define OUT out
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
#define RIM_LIGHT
IN vec3 vWorldPosition;
IN vec3 vWorldNormal;
OUT vec4 fragColor;
layout(std140) uniform ConstantBuffer2 {
	vec4 ORV_CAMERA_POS_fragment;
	vec4 ORV_LIGHT_DIR_fragment;
	vec4 _LitColor;
	vec4 _ShadeColor;
	float _Bands;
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
float toonRimStrength = 0.3;
struct ToonSurface
{
	vec3 normal;
	vec3 toEye;
};
vec3 toonRotate(mat4 transform, vec3 direction){
	return mat3(transform[0].xyz, transform[1].xyz, transform[2].xyz) * direction;
}
float toonBands(ToonSurface surface, vec3 lightDirection, float count){
	return ceil(clamp(dot(surface.normal,  - lightDirection), 0.0, 1.0) * count) / count;
}
float toonRim(ToonSurface surface){
	return toonRimStrength * (1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0)) * (1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0));
}
void main(){
	ToonSurface surface;
	surface.normal = normalize(vWorldNormal);
	surface.toEye = normalize(ORV_CAMERA_POS_fragment.xyz - vWorldPosition);
	vec3 shaded = mix(_ShadeColor.rgb, _LitColor.rgb, toonBands(surface, ORV_LIGHT_DIR_fragment.xyz, _Bands));
	#ifdef RIM_LIGHT
	shaded += vec3(toonRim(surface));
	#endif 
	fragColor = orvLineartoGamma(vec4(shaded, 1.0));
}
// ======== Examples/Toon, draw path 4, stage 0
// attribute vec3 position : VS_POSITION
// attribute vec3 objectNormal : VS_NORMAL
// output vec4 clipPosition : VS_OUT_POSITION
// uniform float _OutlineWidth at 0.x
#version 430 core
#define IN in
#define OUT out
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_GAMMA
IN vec3 ORV_Pos;
#define position ORV_Pos
IN vec3 ORV_Normal;
#define objectNormal ORV_Normal
#define clipPosition gl_Position
layout(std140) uniform ConstantBuffer0 {
	mat4 ORV_MATRIX_W_vertex;
	mat4 ORV_MATRIX_V_vertex;
	mat4 ORV_MATRIX_P_vertex;
	mat4 ORV_MATRIX_INV_W_vertex;
	mat4 ORV_MATRIX_INV_V_vertex;
	mat4 ORV_MATRIX_INV_P_vertex;
	mat4 ORV_MATRIX_SHADOW_VP_vertex;
	float _OutlineWidth;
	float ORV_PADDING179;
	float ORV_PADDING180;
	float ORV_PADDING181;
	float ORV_PADDING182;
	float ORV_PADDING183;
	float ORV_PADDING184;
	float ORV_PADDING185;
	float ORV_PADDING186;
	float ORV_PADDING187;
	float ORV_PADDING188;
	float ORV_PADDING189;
	float ORV_PADDING190;
	float ORV_PADDING191;
	float ORV_PADDING192;
	float ORV_PADDING193;
	float ORV_PADDING194;
	float ORV_PADDING195;
	float ORV_PADDING196;
	float ORV_PADDING197;
	float ORV_PADDING198;
	float ORV_PADDING199;
	float ORV_PADDING200;
	float ORV_PADDING201;
	float ORV_PADDING202;
	float ORV_PADDING203;
	float ORV_PADDING204;
	float ORV_PADDING205;
	float ORV_PADDING206;
	float ORV_PADDING207;
	float ORV_PADDING208;
	float ORV_PADDING209;
	float ORV_PADDING210;
	float ORV_PADDING211;
	float ORV_PADDING212;
	float ORV_PADDING213;
	float ORV_PADDING214;
	float ORV_PADDING215;
	float ORV_PADDING216;
	float ORV_PADDING217;
	float ORV_PADDING218;
	float ORV_PADDING219;
	float ORV_PADDING220;
	float ORV_PADDING221;
	float ORV_PADDING222;
	float ORV_PADDING223;
	float ORV_PADDING224;
	float ORV_PADDING225;
	float ORV_PADDING226;
	float ORV_PADDING227;
	float ORV_PADDING228;
	float ORV_PADDING229;
	float ORV_PADDING230;
	float ORV_PADDING231;
	float ORV_PADDING232;
	float ORV_PADDING233;
	float ORV_PADDING234;
	float ORV_PADDING235;
	float ORV_PADDING236;
	float ORV_PADDING237;
	float ORV_PADDING238;
	float ORV_PADDING239;
	float ORV_PADDING240;
	float ORV_PADDING241;
	float ORV_PADDING242;
	float ORV_PADDING243;
	float ORV_PADDING244;
	float ORV_PADDING245;
	float ORV_PADDING246;
	float ORV_PADDING247;
	float ORV_PADDING248;
	float ORV_PADDING249;
	float ORV_PADDING250;
	float ORV_PADDING251;
	float ORV_PADDING252;
	float ORV_PADDING253;
};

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
	return col;
}

vec2 orvCalcLightMapUV(vec2 orv_srcUV, vec4 orv_texST)
{
	vec2 orv_uv = vec2(orv_srcUV.x, 1.0 - orv_srcUV.y) * orv_texST.xy + orv_texST.zw;
	return vec2(orv_uv.x, 1.0 - orv_uv.y);
}
void main(){
	vec3 inflated = position + objectNormal * _OutlineWidth;
	clipPosition = ORV_MATRIX_P_vertex * ORV_MATRIX_V_vertex * ORV_MATRIX_W_vertex * vec4(inflated, 1.0);
}
// ======== Examples/Toon, draw path 4, stage 1
// output vec4 fragColor : FS_COLOR
// uniform vec4 _OutlineColor at 0
#version 430 core
#define IN in
#define textureCube texture
#define OUT out
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_GAMMA
OUT vec4 fragColor;
layout(std140) uniform ConstantBuffer2 {
	vec4 _OutlineColor;
	float ORV_PADDING254;
	float ORV_PADDING255;
	float ORV_PADDING256;
	float ORV_PADDING257;
	float ORV_PADDING258;
	float ORV_PADDING259;
	float ORV_PADDING260;
	float ORV_PADDING261;
	float ORV_PADDING262;
	float ORV_PADDING263;
	float ORV_PADDING264;
	float ORV_PADDING265;
	float ORV_PADDING266;
	float ORV_PADDING267;
	float ORV_PADDING268;
	float ORV_PADDING269;
	float ORV_PADDING270;
	float ORV_PADDING271;
	float ORV_PADDING272;
	float ORV_PADDING273;
	float ORV_PADDING274;
	float ORV_PADDING275;
	float ORV_PADDING276;
	float ORV_PADDING277;
	float ORV_PADDING278;
	float ORV_PADDING279;
	float ORV_PADDING280;
	float ORV_PADDING281;
	float ORV_PADDING282;
	float ORV_PADDING283;
	float ORV_PADDING284;
	float ORV_PADDING285;
	float ORV_PADDING286;
	float ORV_PADDING287;
	float ORV_PADDING288;
	float ORV_PADDING289;
	float ORV_PADDING290;
	float ORV_PADDING291;
	float ORV_PADDING292;
	float ORV_PADDING293;
	float ORV_PADDING294;
	float ORV_PADDING295;
	float ORV_PADDING296;
	float ORV_PADDING297;
	float ORV_PADDING298;
	float ORV_PADDING299;
	float ORV_PADDING300;
	float ORV_PADDING301;
	float ORV_PADDING302;
	float ORV_PADDING303;
	float ORV_PADDING304;
	float ORV_PADDING305;
	float ORV_PADDING306;
	float ORV_PADDING307;
	float ORV_PADDING308;
	float ORV_PADDING309;
	float ORV_PADDING310;
	float ORV_PADDING311;
	float ORV_PADDING312;
	float ORV_PADDING313;
	float ORV_PADDING314;
	float ORV_PADDING315;
	float ORV_PADDING316;
	float ORV_PADDING317;
	float ORV_PADDING318;
	float ORV_PADDING319;
	float ORV_PADDING320;
	float ORV_PADDING321;
	float ORV_PADDING322;
	float ORV_PADDING323;
	float ORV_PADDING324;
	float ORV_PADDING325;
	float ORV_PADDING326;
	float ORV_PADDING327;
	float ORV_PADDING328;
	float ORV_PADDING329;
	float ORV_PADDING330;
	float ORV_PADDING331;
	float ORV_PADDING332;
	float ORV_PADDING333;
	float ORV_PADDING334;
	float ORV_PADDING335;
	float ORV_PADDING336;
	float ORV_PADDING337;
	float ORV_PADDING338;
	float ORV_PADDING339;
	float ORV_PADDING340;
	float ORV_PADDING341;
	float ORV_PADDING342;
	float ORV_PADDING343;
	float ORV_PADDING344;
	float ORV_PADDING345;
	float ORV_PADDING346;
	float ORV_PADDING347;
	float ORV_PADDING348;
	float ORV_PADDING349;
	float ORV_PADDING350;
	float ORV_PADDING351;
	float ORV_PADDING352;
	float ORV_PADDING353;
	float ORV_PADDING354;
	float ORV_PADDING355;
	float ORV_PADDING356;
	float ORV_PADDING357;
	float ORV_PADDING358;
	float ORV_PADDING359;
	float ORV_PADDING360;
	float ORV_PADDING361;
	float ORV_PADDING362;
	float ORV_PADDING363;
	float ORV_PADDING364;
	float ORV_PADDING365;
	float ORV_PADDING366;
	float ORV_PADDING367;
	float ORV_PADDING368;
	float ORV_PADDING369;
};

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
	return col;
}
vec4 orvTextureCube(samplerCube tex, vec3 dir)
{
	vec4 col = texture(tex, dir);
	return col;
}
vec4 orvTextureCubeLOD(samplerCube tex, vec3 dir, float lod)
{
	vec4 col = textureLod(tex, dir, lod);
	return col;
}

vec2 orvCalcLightMapUV(vec2 orv_srcUV, vec4 orv_texST)
{
	vec2 orv_uv = vec2(orv_srcUV.x, 1.0 - orv_srcUV.y) * orv_texST.xy + orv_texST.zw;
	return vec2(orv_uv.x, 1.0 - orv_uv.y);
}
void main(){
	fragColor = _OutlineColor;
}
