// ======== Examples/Toon, draw path 2, stage 0
// attribute vec3 position : VS_POSITION
// attribute vec3 objectNormal : VS_NORMAL
// output vec4 clipPosition : VS_OUT_POSITION
// output vec3 vWorldPosition
// output vec3 vWorldNormal
#version 120
#define IN attribute
#define OUT varying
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
#version 120
#extension GL_EXT_shader_texture_lod : enable
#extension GL_OES_standard_derivatives: enable
#define IN varying
#define texture texture2D
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
#define RIM_LIGHT
IN vec3 vWorldPosition;
IN vec3 vWorldNormal;
#define fragColor gl_FragColor
uniform vec4 g_ORV_Vec4Array_fragment[30];
	#define ORV_CAMERA_POS_fragment g_ORV_Vec4Array_fragment[0]
	#define ORV_LIGHT_DIR_fragment g_ORV_Vec4Array_fragment[1]
	#define _LitColor g_ORV_Vec4Array_fragment[2]
	#define _ShadeColor g_ORV_Vec4Array_fragment[3]
	#define _Bands g_ORV_Vec4Array_fragment[4].x
	#define ORV_PADDING76 g_ORV_Vec4Array_fragment[4].y
	#define ORV_PADDING77 g_ORV_Vec4Array_fragment[4].z
	#define ORV_PADDING78 g_ORV_Vec4Array_fragment[4].w
	#define ORV_PADDING79 g_ORV_Vec4Array_fragment[5].x
	#define ORV_PADDING80 g_ORV_Vec4Array_fragment[5].y
	#define ORV_PADDING81 g_ORV_Vec4Array_fragment[5].z
	#define ORV_PADDING82 g_ORV_Vec4Array_fragment[5].w
	#define ORV_PADDING83 g_ORV_Vec4Array_fragment[6].x
	#define ORV_PADDING84 g_ORV_Vec4Array_fragment[6].y
	#define ORV_PADDING85 g_ORV_Vec4Array_fragment[6].z
	#define ORV_PADDING86 g_ORV_Vec4Array_fragment[6].w
	#define ORV_PADDING87 g_ORV_Vec4Array_fragment[7].x
	#define ORV_PADDING88 g_ORV_Vec4Array_fragment[7].y
	#define ORV_PADDING89 g_ORV_Vec4Array_fragment[7].z
	#define ORV_PADDING90 g_ORV_Vec4Array_fragment[7].w
	#define ORV_PADDING91 g_ORV_Vec4Array_fragment[8].x
	#define ORV_PADDING92 g_ORV_Vec4Array_fragment[8].y
	#define ORV_PADDING93 g_ORV_Vec4Array_fragment[8].z
	#define ORV_PADDING94 g_ORV_Vec4Array_fragment[8].w
	#define ORV_PADDING95 g_ORV_Vec4Array_fragment[9].x
	#define ORV_PADDING96 g_ORV_Vec4Array_fragment[9].y
	#define ORV_PADDING97 g_ORV_Vec4Array_fragment[9].z
	#define ORV_PADDING98 g_ORV_Vec4Array_fragment[9].w
	#define ORV_PADDING99 g_ORV_Vec4Array_fragment[10].x
	#define ORV_PADDING100 g_ORV_Vec4Array_fragment[10].y
	#define ORV_PADDING101 g_ORV_Vec4Array_fragment[10].z
	#define ORV_PADDING102 g_ORV_Vec4Array_fragment[10].w
	#define ORV_PADDING103 g_ORV_Vec4Array_fragment[11].x
	#define ORV_PADDING104 g_ORV_Vec4Array_fragment[11].y
	#define ORV_PADDING105 g_ORV_Vec4Array_fragment[11].z
	#define ORV_PADDING106 g_ORV_Vec4Array_fragment[11].w
	#define ORV_PADDING107 g_ORV_Vec4Array_fragment[12].x
	#define ORV_PADDING108 g_ORV_Vec4Array_fragment[12].y
	#define ORV_PADDING109 g_ORV_Vec4Array_fragment[12].z
	#define ORV_PADDING110 g_ORV_Vec4Array_fragment[12].w
	#define ORV_PADDING111 g_ORV_Vec4Array_fragment[13].x
	#define ORV_PADDING112 g_ORV_Vec4Array_fragment[13].y
	#define ORV_PADDING113 g_ORV_Vec4Array_fragment[13].z
	#define ORV_PADDING114 g_ORV_Vec4Array_fragment[13].w
	#define ORV_PADDING115 g_ORV_Vec4Array_fragment[14].x
	#define ORV_PADDING116 g_ORV_Vec4Array_fragment[14].y
	#define ORV_PADDING117 g_ORV_Vec4Array_fragment[14].z
	#define ORV_PADDING118 g_ORV_Vec4Array_fragment[14].w
	#define ORV_PADDING119 g_ORV_Vec4Array_fragment[15].x
	#define ORV_PADDING120 g_ORV_Vec4Array_fragment[15].y
	#define ORV_PADDING121 g_ORV_Vec4Array_fragment[15].z
	#define ORV_PADDING122 g_ORV_Vec4Array_fragment[15].w
	#define ORV_PADDING123 g_ORV_Vec4Array_fragment[16].x
	#define ORV_PADDING124 g_ORV_Vec4Array_fragment[16].y
	#define ORV_PADDING125 g_ORV_Vec4Array_fragment[16].z
	#define ORV_PADDING126 g_ORV_Vec4Array_fragment[16].w
	#define ORV_PADDING127 g_ORV_Vec4Array_fragment[17].x
	#define ORV_PADDING128 g_ORV_Vec4Array_fragment[17].y
	#define ORV_PADDING129 g_ORV_Vec4Array_fragment[17].z
	#define ORV_PADDING130 g_ORV_Vec4Array_fragment[17].w
	#define ORV_PADDING131 g_ORV_Vec4Array_fragment[18].x
	#define ORV_PADDING132 g_ORV_Vec4Array_fragment[18].y
	#define ORV_PADDING133 g_ORV_Vec4Array_fragment[18].z
	#define ORV_PADDING134 g_ORV_Vec4Array_fragment[18].w
	#define ORV_PADDING135 g_ORV_Vec4Array_fragment[19].x
	#define ORV_PADDING136 g_ORV_Vec4Array_fragment[19].y
	#define ORV_PADDING137 g_ORV_Vec4Array_fragment[19].z
	#define ORV_PADDING138 g_ORV_Vec4Array_fragment[19].w
	#define ORV_PADDING139 g_ORV_Vec4Array_fragment[20].x
	#define ORV_PADDING140 g_ORV_Vec4Array_fragment[20].y
	#define ORV_PADDING141 g_ORV_Vec4Array_fragment[20].z
	#define ORV_PADDING142 g_ORV_Vec4Array_fragment[20].w
	#define ORV_PADDING143 g_ORV_Vec4Array_fragment[21].x
	#define ORV_PADDING144 g_ORV_Vec4Array_fragment[21].y
	#define ORV_PADDING145 g_ORV_Vec4Array_fragment[21].z
	#define ORV_PADDING146 g_ORV_Vec4Array_fragment[21].w
	#define ORV_PADDING147 g_ORV_Vec4Array_fragment[22].x
	#define ORV_PADDING148 g_ORV_Vec4Array_fragment[22].y
	#define ORV_PADDING149 g_ORV_Vec4Array_fragment[22].z
	#define ORV_PADDING150 g_ORV_Vec4Array_fragment[22].w
	#define ORV_PADDING151 g_ORV_Vec4Array_fragment[23].x
	#define ORV_PADDING152 g_ORV_Vec4Array_fragment[23].y
	#define ORV_PADDING153 g_ORV_Vec4Array_fragment[23].z
	#define ORV_PADDING154 g_ORV_Vec4Array_fragment[23].w
	#define ORV_PADDING155 g_ORV_Vec4Array_fragment[24].x
	#define ORV_PADDING156 g_ORV_Vec4Array_fragment[24].y
	#define ORV_PADDING157 g_ORV_Vec4Array_fragment[24].z
	#define ORV_PADDING158 g_ORV_Vec4Array_fragment[24].w
	#define ORV_PADDING159 g_ORV_Vec4Array_fragment[25].x
	#define ORV_PADDING160 g_ORV_Vec4Array_fragment[25].y
	#define ORV_PADDING161 g_ORV_Vec4Array_fragment[25].z
	#define ORV_PADDING162 g_ORV_Vec4Array_fragment[25].w
	#define ORV_PADDING163 g_ORV_Vec4Array_fragment[26].x
	#define ORV_PADDING164 g_ORV_Vec4Array_fragment[26].y
	#define ORV_PADDING165 g_ORV_Vec4Array_fragment[26].z
	#define ORV_PADDING166 g_ORV_Vec4Array_fragment[26].w
	#define ORV_PADDING167 g_ORV_Vec4Array_fragment[27].x
	#define ORV_PADDING168 g_ORV_Vec4Array_fragment[27].y
	#define ORV_PADDING169 g_ORV_Vec4Array_fragment[27].z
	#define ORV_PADDING170 g_ORV_Vec4Array_fragment[27].w
	#define ORV_PADDING171 g_ORV_Vec4Array_fragment[28].x
	#define ORV_PADDING172 g_ORV_Vec4Array_fragment[28].y
	#define ORV_PADDING173 g_ORV_Vec4Array_fragment[28].z
	#define ORV_PADDING174 g_ORV_Vec4Array_fragment[28].w
	#define ORV_PADDING175 g_ORV_Vec4Array_fragment[29].x
	#define ORV_PADDING176 g_ORV_Vec4Array_fragment[29].y
	#define ORV_PADDING177 g_ORV_Vec4Array_fragment[29].z
	#define ORV_PADDING178 g_ORV_Vec4Array_fragment[29].w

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
#version 120
#define IN attribute
#define OUT varying
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_GAMMA
IN vec3 ORV_Pos;
#define position ORV_Pos
IN vec3 ORV_Normal;
#define objectNormal ORV_Normal
#define clipPosition gl_Position
uniform mat4 g_ORV_Mat4Array_vertex[7];
	#define ORV_MATRIX_W_vertex g_ORV_Mat4Array_vertex[0]
	#define ORV_MATRIX_V_vertex g_ORV_Mat4Array_vertex[1]
	#define ORV_MATRIX_P_vertex g_ORV_Mat4Array_vertex[2]
	#define ORV_MATRIX_INV_W_vertex g_ORV_Mat4Array_vertex[3]
	#define ORV_MATRIX_INV_V_vertex g_ORV_Mat4Array_vertex[4]
	#define ORV_MATRIX_INV_P_vertex g_ORV_Mat4Array_vertex[5]
	#define ORV_MATRIX_SHADOW_VP_vertex g_ORV_Mat4Array_vertex[6]
uniform vec4 g_ORV_Vec4Array_vertex[19];
	#define _OutlineWidth g_ORV_Vec4Array_vertex[0].x
	#define ORV_PADDING179 g_ORV_Vec4Array_vertex[0].y
	#define ORV_PADDING180 g_ORV_Vec4Array_vertex[0].z
	#define ORV_PADDING181 g_ORV_Vec4Array_vertex[0].w
	#define ORV_PADDING182 g_ORV_Vec4Array_vertex[1].x
	#define ORV_PADDING183 g_ORV_Vec4Array_vertex[1].y
	#define ORV_PADDING184 g_ORV_Vec4Array_vertex[1].z
	#define ORV_PADDING185 g_ORV_Vec4Array_vertex[1].w
	#define ORV_PADDING186 g_ORV_Vec4Array_vertex[2].x
	#define ORV_PADDING187 g_ORV_Vec4Array_vertex[2].y
	#define ORV_PADDING188 g_ORV_Vec4Array_vertex[2].z
	#define ORV_PADDING189 g_ORV_Vec4Array_vertex[2].w
	#define ORV_PADDING190 g_ORV_Vec4Array_vertex[3].x
	#define ORV_PADDING191 g_ORV_Vec4Array_vertex[3].y
	#define ORV_PADDING192 g_ORV_Vec4Array_vertex[3].z
	#define ORV_PADDING193 g_ORV_Vec4Array_vertex[3].w
	#define ORV_PADDING194 g_ORV_Vec4Array_vertex[4].x
	#define ORV_PADDING195 g_ORV_Vec4Array_vertex[4].y
	#define ORV_PADDING196 g_ORV_Vec4Array_vertex[4].z
	#define ORV_PADDING197 g_ORV_Vec4Array_vertex[4].w
	#define ORV_PADDING198 g_ORV_Vec4Array_vertex[5].x
	#define ORV_PADDING199 g_ORV_Vec4Array_vertex[5].y
	#define ORV_PADDING200 g_ORV_Vec4Array_vertex[5].z
	#define ORV_PADDING201 g_ORV_Vec4Array_vertex[5].w
	#define ORV_PADDING202 g_ORV_Vec4Array_vertex[6].x
	#define ORV_PADDING203 g_ORV_Vec4Array_vertex[6].y
	#define ORV_PADDING204 g_ORV_Vec4Array_vertex[6].z
	#define ORV_PADDING205 g_ORV_Vec4Array_vertex[6].w
	#define ORV_PADDING206 g_ORV_Vec4Array_vertex[7].x
	#define ORV_PADDING207 g_ORV_Vec4Array_vertex[7].y
	#define ORV_PADDING208 g_ORV_Vec4Array_vertex[7].z
	#define ORV_PADDING209 g_ORV_Vec4Array_vertex[7].w
	#define ORV_PADDING210 g_ORV_Vec4Array_vertex[8].x
	#define ORV_PADDING211 g_ORV_Vec4Array_vertex[8].y
	#define ORV_PADDING212 g_ORV_Vec4Array_vertex[8].z
	#define ORV_PADDING213 g_ORV_Vec4Array_vertex[8].w
	#define ORV_PADDING214 g_ORV_Vec4Array_vertex[9].x
	#define ORV_PADDING215 g_ORV_Vec4Array_vertex[9].y
	#define ORV_PADDING216 g_ORV_Vec4Array_vertex[9].z
	#define ORV_PADDING217 g_ORV_Vec4Array_vertex[9].w
	#define ORV_PADDING218 g_ORV_Vec4Array_vertex[10].x
	#define ORV_PADDING219 g_ORV_Vec4Array_vertex[10].y
	#define ORV_PADDING220 g_ORV_Vec4Array_vertex[10].z
	#define ORV_PADDING221 g_ORV_Vec4Array_vertex[10].w
	#define ORV_PADDING222 g_ORV_Vec4Array_vertex[11].x
	#define ORV_PADDING223 g_ORV_Vec4Array_vertex[11].y
	#define ORV_PADDING224 g_ORV_Vec4Array_vertex[11].z
	#define ORV_PADDING225 g_ORV_Vec4Array_vertex[11].w
	#define ORV_PADDING226 g_ORV_Vec4Array_vertex[12].x
	#define ORV_PADDING227 g_ORV_Vec4Array_vertex[12].y
	#define ORV_PADDING228 g_ORV_Vec4Array_vertex[12].z
	#define ORV_PADDING229 g_ORV_Vec4Array_vertex[12].w
	#define ORV_PADDING230 g_ORV_Vec4Array_vertex[13].x
	#define ORV_PADDING231 g_ORV_Vec4Array_vertex[13].y
	#define ORV_PADDING232 g_ORV_Vec4Array_vertex[13].z
	#define ORV_PADDING233 g_ORV_Vec4Array_vertex[13].w
	#define ORV_PADDING234 g_ORV_Vec4Array_vertex[14].x
	#define ORV_PADDING235 g_ORV_Vec4Array_vertex[14].y
	#define ORV_PADDING236 g_ORV_Vec4Array_vertex[14].z
	#define ORV_PADDING237 g_ORV_Vec4Array_vertex[14].w
	#define ORV_PADDING238 g_ORV_Vec4Array_vertex[15].x
	#define ORV_PADDING239 g_ORV_Vec4Array_vertex[15].y
	#define ORV_PADDING240 g_ORV_Vec4Array_vertex[15].z
	#define ORV_PADDING241 g_ORV_Vec4Array_vertex[15].w
	#define ORV_PADDING242 g_ORV_Vec4Array_vertex[16].x
	#define ORV_PADDING243 g_ORV_Vec4Array_vertex[16].y
	#define ORV_PADDING244 g_ORV_Vec4Array_vertex[16].z
	#define ORV_PADDING245 g_ORV_Vec4Array_vertex[16].w
	#define ORV_PADDING246 g_ORV_Vec4Array_vertex[17].x
	#define ORV_PADDING247 g_ORV_Vec4Array_vertex[17].y
	#define ORV_PADDING248 g_ORV_Vec4Array_vertex[17].z
	#define ORV_PADDING249 g_ORV_Vec4Array_vertex[17].w
	#define ORV_PADDING250 g_ORV_Vec4Array_vertex[18].x
	#define ORV_PADDING251 g_ORV_Vec4Array_vertex[18].y
	#define ORV_PADDING252 g_ORV_Vec4Array_vertex[18].z
	#define ORV_PADDING253 g_ORV_Vec4Array_vertex[18].w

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
#version 120
#extension GL_EXT_shader_texture_lod : enable
#extension GL_OES_standard_derivatives: enable
#define IN varying
#define texture texture2D
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_GAMMA
#define fragColor gl_FragColor
uniform vec4 g_ORV_Vec4Array_fragment[30];
	#define _OutlineColor g_ORV_Vec4Array_fragment[0]
	#define ORV_PADDING254 g_ORV_Vec4Array_fragment[1].x
	#define ORV_PADDING255 g_ORV_Vec4Array_fragment[1].y
	#define ORV_PADDING256 g_ORV_Vec4Array_fragment[1].z
	#define ORV_PADDING257 g_ORV_Vec4Array_fragment[1].w
	#define ORV_PADDING258 g_ORV_Vec4Array_fragment[2].x
	#define ORV_PADDING259 g_ORV_Vec4Array_fragment[2].y
	#define ORV_PADDING260 g_ORV_Vec4Array_fragment[2].z
	#define ORV_PADDING261 g_ORV_Vec4Array_fragment[2].w
	#define ORV_PADDING262 g_ORV_Vec4Array_fragment[3].x
	#define ORV_PADDING263 g_ORV_Vec4Array_fragment[3].y
	#define ORV_PADDING264 g_ORV_Vec4Array_fragment[3].z
	#define ORV_PADDING265 g_ORV_Vec4Array_fragment[3].w
	#define ORV_PADDING266 g_ORV_Vec4Array_fragment[4].x
	#define ORV_PADDING267 g_ORV_Vec4Array_fragment[4].y
	#define ORV_PADDING268 g_ORV_Vec4Array_fragment[4].z
	#define ORV_PADDING269 g_ORV_Vec4Array_fragment[4].w
	#define ORV_PADDING270 g_ORV_Vec4Array_fragment[5].x
	#define ORV_PADDING271 g_ORV_Vec4Array_fragment[5].y
	#define ORV_PADDING272 g_ORV_Vec4Array_fragment[5].z
	#define ORV_PADDING273 g_ORV_Vec4Array_fragment[5].w
	#define ORV_PADDING274 g_ORV_Vec4Array_fragment[6].x
	#define ORV_PADDING275 g_ORV_Vec4Array_fragment[6].y
	#define ORV_PADDING276 g_ORV_Vec4Array_fragment[6].z
	#define ORV_PADDING277 g_ORV_Vec4Array_fragment[6].w
	#define ORV_PADDING278 g_ORV_Vec4Array_fragment[7].x
	#define ORV_PADDING279 g_ORV_Vec4Array_fragment[7].y
	#define ORV_PADDING280 g_ORV_Vec4Array_fragment[7].z
	#define ORV_PADDING281 g_ORV_Vec4Array_fragment[7].w
	#define ORV_PADDING282 g_ORV_Vec4Array_fragment[8].x
	#define ORV_PADDING283 g_ORV_Vec4Array_fragment[8].y
	#define ORV_PADDING284 g_ORV_Vec4Array_fragment[8].z
	#define ORV_PADDING285 g_ORV_Vec4Array_fragment[8].w
	#define ORV_PADDING286 g_ORV_Vec4Array_fragment[9].x
	#define ORV_PADDING287 g_ORV_Vec4Array_fragment[9].y
	#define ORV_PADDING288 g_ORV_Vec4Array_fragment[9].z
	#define ORV_PADDING289 g_ORV_Vec4Array_fragment[9].w
	#define ORV_PADDING290 g_ORV_Vec4Array_fragment[10].x
	#define ORV_PADDING291 g_ORV_Vec4Array_fragment[10].y
	#define ORV_PADDING292 g_ORV_Vec4Array_fragment[10].z
	#define ORV_PADDING293 g_ORV_Vec4Array_fragment[10].w
	#define ORV_PADDING294 g_ORV_Vec4Array_fragment[11].x
	#define ORV_PADDING295 g_ORV_Vec4Array_fragment[11].y
	#define ORV_PADDING296 g_ORV_Vec4Array_fragment[11].z
	#define ORV_PADDING297 g_ORV_Vec4Array_fragment[11].w
	#define ORV_PADDING298 g_ORV_Vec4Array_fragment[12].x
	#define ORV_PADDING299 g_ORV_Vec4Array_fragment[12].y
	#define ORV_PADDING300 g_ORV_Vec4Array_fragment[12].z
	#define ORV_PADDING301 g_ORV_Vec4Array_fragment[12].w
	#define ORV_PADDING302 g_ORV_Vec4Array_fragment[13].x
	#define ORV_PADDING303 g_ORV_Vec4Array_fragment[13].y
	#define ORV_PADDING304 g_ORV_Vec4Array_fragment[13].z
	#define ORV_PADDING305 g_ORV_Vec4Array_fragment[13].w
	#define ORV_PADDING306 g_ORV_Vec4Array_fragment[14].x
	#define ORV_PADDING307 g_ORV_Vec4Array_fragment[14].y
	#define ORV_PADDING308 g_ORV_Vec4Array_fragment[14].z
	#define ORV_PADDING309 g_ORV_Vec4Array_fragment[14].w
	#define ORV_PADDING310 g_ORV_Vec4Array_fragment[15].x
	#define ORV_PADDING311 g_ORV_Vec4Array_fragment[15].y
	#define ORV_PADDING312 g_ORV_Vec4Array_fragment[15].z
	#define ORV_PADDING313 g_ORV_Vec4Array_fragment[15].w
	#define ORV_PADDING314 g_ORV_Vec4Array_fragment[16].x
	#define ORV_PADDING315 g_ORV_Vec4Array_fragment[16].y
	#define ORV_PADDING316 g_ORV_Vec4Array_fragment[16].z
	#define ORV_PADDING317 g_ORV_Vec4Array_fragment[16].w
	#define ORV_PADDING318 g_ORV_Vec4Array_fragment[17].x
	#define ORV_PADDING319 g_ORV_Vec4Array_fragment[17].y
	#define ORV_PADDING320 g_ORV_Vec4Array_fragment[17].z
	#define ORV_PADDING321 g_ORV_Vec4Array_fragment[17].w
	#define ORV_PADDING322 g_ORV_Vec4Array_fragment[18].x
	#define ORV_PADDING323 g_ORV_Vec4Array_fragment[18].y
	#define ORV_PADDING324 g_ORV_Vec4Array_fragment[18].z
	#define ORV_PADDING325 g_ORV_Vec4Array_fragment[18].w
	#define ORV_PADDING326 g_ORV_Vec4Array_fragment[19].x
	#define ORV_PADDING327 g_ORV_Vec4Array_fragment[19].y
	#define ORV_PADDING328 g_ORV_Vec4Array_fragment[19].z
	#define ORV_PADDING329 g_ORV_Vec4Array_fragment[19].w
	#define ORV_PADDING330 g_ORV_Vec4Array_fragment[20].x
	#define ORV_PADDING331 g_ORV_Vec4Array_fragment[20].y
	#define ORV_PADDING332 g_ORV_Vec4Array_fragment[20].z
	#define ORV_PADDING333 g_ORV_Vec4Array_fragment[20].w
	#define ORV_PADDING334 g_ORV_Vec4Array_fragment[21].x
	#define ORV_PADDING335 g_ORV_Vec4Array_fragment[21].y
	#define ORV_PADDING336 g_ORV_Vec4Array_fragment[21].z
	#define ORV_PADDING337 g_ORV_Vec4Array_fragment[21].w
	#define ORV_PADDING338 g_ORV_Vec4Array_fragment[22].x
	#define ORV_PADDING339 g_ORV_Vec4Array_fragment[22].y
	#define ORV_PADDING340 g_ORV_Vec4Array_fragment[22].z
	#define ORV_PADDING341 g_ORV_Vec4Array_fragment[22].w
	#define ORV_PADDING342 g_ORV_Vec4Array_fragment[23].x
	#define ORV_PADDING343 g_ORV_Vec4Array_fragment[23].y
	#define ORV_PADDING344 g_ORV_Vec4Array_fragment[23].z
	#define ORV_PADDING345 g_ORV_Vec4Array_fragment[23].w
	#define ORV_PADDING346 g_ORV_Vec4Array_fragment[24].x
	#define ORV_PADDING347 g_ORV_Vec4Array_fragment[24].y
	#define ORV_PADDING348 g_ORV_Vec4Array_fragment[24].z
	#define ORV_PADDING349 g_ORV_Vec4Array_fragment[24].w
	#define ORV_PADDING350 g_ORV_Vec4Array_fragment[25].x
	#define ORV_PADDING351 g_ORV_Vec4Array_fragment[25].y
	#define ORV_PADDING352 g_ORV_Vec4Array_fragment[25].z
	#define ORV_PADDING353 g_ORV_Vec4Array_fragment[25].w
	#define ORV_PADDING354 g_ORV_Vec4Array_fragment[26].x
	#define ORV_PADDING355 g_ORV_Vec4Array_fragment[26].y
	#define ORV_PADDING356 g_ORV_Vec4Array_fragment[26].z
	#define ORV_PADDING357 g_ORV_Vec4Array_fragment[26].w
	#define ORV_PADDING358 g_ORV_Vec4Array_fragment[27].x
	#define ORV_PADDING359 g_ORV_Vec4Array_fragment[27].y
	#define ORV_PADDING360 g_ORV_Vec4Array_fragment[27].z
	#define ORV_PADDING361 g_ORV_Vec4Array_fragment[27].w
	#define ORV_PADDING362 g_ORV_Vec4Array_fragment[28].x
	#define ORV_PADDING363 g_ORV_Vec4Array_fragment[28].y
	#define ORV_PADDING364 g_ORV_Vec4Array_fragment[28].z
	#define ORV_PADDING365 g_ORV_Vec4Array_fragment[28].w
	#define ORV_PADDING366 g_ORV_Vec4Array_fragment[29].x
	#define ORV_PADDING367 g_ORV_Vec4Array_fragment[29].y
	#define ORV_PADDING368 g_ORV_Vec4Array_fragment[29].z
	#define ORV_PADDING369 g_ORV_Vec4Array_fragment[29].w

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
	vec4 col = textureCube(tex, dir);
	return col;
}
vec4 orvTextureCubeLOD(samplerCube tex, vec3 dir, float lod)
{
	vec4 col = textureCubeLodEXT(tex, dir, lod);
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
