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
#version 120
#define IN attribute
#define OUT varying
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
uniform mat4 g_ORV_Mat4Array_vertex[7];
	#define ORV_MATRIX_W_vertex g_ORV_Mat4Array_vertex[0]
	#define ORV_MATRIX_V_vertex g_ORV_Mat4Array_vertex[1]
	#define ORV_MATRIX_P_vertex g_ORV_Mat4Array_vertex[2]
	#define ORV_MATRIX_INV_W_vertex g_ORV_Mat4Array_vertex[3]
	#define ORV_MATRIX_INV_V_vertex g_ORV_Mat4Array_vertex[4]
	#define ORV_MATRIX_INV_P_vertex g_ORV_Mat4Array_vertex[5]
	#define ORV_MATRIX_SHADOW_VP_vertex g_ORV_Mat4Array_vertex[6]
uniform vec4 g_ORV_Vec4Array_vertex[19];
	#define ORV_LIGHTMAP_ST_vertex g_ORV_Vec4Array_vertex[0]
	#define _Scale g_ORV_Vec4Array_vertex[1].x
	#define ORV_PADDING0 g_ORV_Vec4Array_vertex[1].y
	#define ORV_PADDING1 g_ORV_Vec4Array_vertex[1].z
	#define ORV_PADDING2 g_ORV_Vec4Array_vertex[1].w
	#define ORV_PADDING3 g_ORV_Vec4Array_vertex[2].x
	#define ORV_PADDING4 g_ORV_Vec4Array_vertex[2].y
	#define ORV_PADDING5 g_ORV_Vec4Array_vertex[2].z
	#define ORV_PADDING6 g_ORV_Vec4Array_vertex[2].w
	#define ORV_PADDING7 g_ORV_Vec4Array_vertex[3].x
	#define ORV_PADDING8 g_ORV_Vec4Array_vertex[3].y
	#define ORV_PADDING9 g_ORV_Vec4Array_vertex[3].z
	#define ORV_PADDING10 g_ORV_Vec4Array_vertex[3].w
	#define ORV_PADDING11 g_ORV_Vec4Array_vertex[4].x
	#define ORV_PADDING12 g_ORV_Vec4Array_vertex[4].y
	#define ORV_PADDING13 g_ORV_Vec4Array_vertex[4].z
	#define ORV_PADDING14 g_ORV_Vec4Array_vertex[4].w
	#define ORV_PADDING15 g_ORV_Vec4Array_vertex[5].x
	#define ORV_PADDING16 g_ORV_Vec4Array_vertex[5].y
	#define ORV_PADDING17 g_ORV_Vec4Array_vertex[5].z
	#define ORV_PADDING18 g_ORV_Vec4Array_vertex[5].w
	#define ORV_PADDING19 g_ORV_Vec4Array_vertex[6].x
	#define ORV_PADDING20 g_ORV_Vec4Array_vertex[6].y
	#define ORV_PADDING21 g_ORV_Vec4Array_vertex[6].z
	#define ORV_PADDING22 g_ORV_Vec4Array_vertex[6].w
	#define ORV_PADDING23 g_ORV_Vec4Array_vertex[7].x
	#define ORV_PADDING24 g_ORV_Vec4Array_vertex[7].y
	#define ORV_PADDING25 g_ORV_Vec4Array_vertex[7].z
	#define ORV_PADDING26 g_ORV_Vec4Array_vertex[7].w
	#define ORV_PADDING27 g_ORV_Vec4Array_vertex[8].x
	#define ORV_PADDING28 g_ORV_Vec4Array_vertex[8].y
	#define ORV_PADDING29 g_ORV_Vec4Array_vertex[8].z
	#define ORV_PADDING30 g_ORV_Vec4Array_vertex[8].w
	#define ORV_PADDING31 g_ORV_Vec4Array_vertex[9].x
	#define ORV_PADDING32 g_ORV_Vec4Array_vertex[9].y
	#define ORV_PADDING33 g_ORV_Vec4Array_vertex[9].z
	#define ORV_PADDING34 g_ORV_Vec4Array_vertex[9].w
	#define ORV_PADDING35 g_ORV_Vec4Array_vertex[10].x
	#define ORV_PADDING36 g_ORV_Vec4Array_vertex[10].y
	#define ORV_PADDING37 g_ORV_Vec4Array_vertex[10].z
	#define ORV_PADDING38 g_ORV_Vec4Array_vertex[10].w
	#define ORV_PADDING39 g_ORV_Vec4Array_vertex[11].x
	#define ORV_PADDING40 g_ORV_Vec4Array_vertex[11].y
	#define ORV_PADDING41 g_ORV_Vec4Array_vertex[11].z
	#define ORV_PADDING42 g_ORV_Vec4Array_vertex[11].w
	#define ORV_PADDING43 g_ORV_Vec4Array_vertex[12].x
	#define ORV_PADDING44 g_ORV_Vec4Array_vertex[12].y
	#define ORV_PADDING45 g_ORV_Vec4Array_vertex[12].z
	#define ORV_PADDING46 g_ORV_Vec4Array_vertex[12].w
	#define ORV_PADDING47 g_ORV_Vec4Array_vertex[13].x
	#define ORV_PADDING48 g_ORV_Vec4Array_vertex[13].y
	#define ORV_PADDING49 g_ORV_Vec4Array_vertex[13].z
	#define ORV_PADDING50 g_ORV_Vec4Array_vertex[13].w
	#define ORV_PADDING51 g_ORV_Vec4Array_vertex[14].x
	#define ORV_PADDING52 g_ORV_Vec4Array_vertex[14].y
	#define ORV_PADDING53 g_ORV_Vec4Array_vertex[14].z
	#define ORV_PADDING54 g_ORV_Vec4Array_vertex[14].w
	#define ORV_PADDING55 g_ORV_Vec4Array_vertex[15].x
	#define ORV_PADDING56 g_ORV_Vec4Array_vertex[15].y
	#define ORV_PADDING57 g_ORV_Vec4Array_vertex[15].z
	#define ORV_PADDING58 g_ORV_Vec4Array_vertex[15].w
	#define ORV_PADDING59 g_ORV_Vec4Array_vertex[16].x
	#define ORV_PADDING60 g_ORV_Vec4Array_vertex[16].y
	#define ORV_PADDING61 g_ORV_Vec4Array_vertex[16].z
	#define ORV_PADDING62 g_ORV_Vec4Array_vertex[16].w
	#define ORV_PADDING63 g_ORV_Vec4Array_vertex[17].x
	#define ORV_PADDING64 g_ORV_Vec4Array_vertex[17].y
	#define ORV_PADDING65 g_ORV_Vec4Array_vertex[17].z
	#define ORV_PADDING66 g_ORV_Vec4Array_vertex[17].w
	#define ORV_PADDING67 g_ORV_Vec4Array_vertex[18].x
	#define ORV_PADDING68 g_ORV_Vec4Array_vertex[18].y
	#define ORV_PADDING69 g_ORV_Vec4Array_vertex[18].z
	#define ORV_PADDING70 g_ORV_Vec4Array_vertex[18].w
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
mat4 bend = mat4(1.0);
void main(){
	mat4 m = ORV_MATRIX_INV_V_vertex * ORV_MATRIX_INV_P_vertex * bend;
	for(int i = 0;i < 3;++i)	m[i].xyz += tangent * (paint.a + paint2.a) * (paint.a + paint2.a);
	m[3] = vec4(position, 1.0);
	#if defined(DISPLACED) && defined(ZIRA_PLATFORM_ORVANDEL)
	m[3].y = texture2D(_Height, lightMapUV).r * _Scale;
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
#version 120
#extension GL_EXT_shader_texture_lod : enable
#extension GL_OES_standard_derivatives: enable
#define IN varying
#define texture texture2D
#define ZIRA_PLATFORM_ORVANDEL
#define ZIRA_COLOR_SPACE_IS_LINEAR
IN vec2 vUV;
IN mat2 vTurn;
#define fragColor gl_FragColor
uniform vec4 g_ORV_Vec4Array_fragment[30];
	#define ORV_LIGHT_DIR_fragment g_ORV_Vec4Array_fragment[0]
	#define ORV_PADDING71 g_ORV_Vec4Array_fragment[1].x
	#define ORV_PADDING72 g_ORV_Vec4Array_fragment[1].y
	#define ORV_PADDING73 g_ORV_Vec4Array_fragment[1].z
	#define ORV_PADDING74 g_ORV_Vec4Array_fragment[1].w
	#define ORV_PADDING75 g_ORV_Vec4Array_fragment[2].x
	#define ORV_PADDING76 g_ORV_Vec4Array_fragment[2].y
	#define ORV_PADDING77 g_ORV_Vec4Array_fragment[2].z
	#define ORV_PADDING78 g_ORV_Vec4Array_fragment[2].w
	#define ORV_PADDING79 g_ORV_Vec4Array_fragment[3].x
	#define ORV_PADDING80 g_ORV_Vec4Array_fragment[3].y
	#define ORV_PADDING81 g_ORV_Vec4Array_fragment[3].z
	#define ORV_PADDING82 g_ORV_Vec4Array_fragment[3].w
	#define ORV_PADDING83 g_ORV_Vec4Array_fragment[4].x
	#define ORV_PADDING84 g_ORV_Vec4Array_fragment[4].y
	#define ORV_PADDING85 g_ORV_Vec4Array_fragment[4].z
	#define ORV_PADDING86 g_ORV_Vec4Array_fragment[4].w
	#define ORV_PADDING87 g_ORV_Vec4Array_fragment[5].x
	#define ORV_PADDING88 g_ORV_Vec4Array_fragment[5].y
	#define ORV_PADDING89 g_ORV_Vec4Array_fragment[5].z
	#define ORV_PADDING90 g_ORV_Vec4Array_fragment[5].w
	#define ORV_PADDING91 g_ORV_Vec4Array_fragment[6].x
	#define ORV_PADDING92 g_ORV_Vec4Array_fragment[6].y
	#define ORV_PADDING93 g_ORV_Vec4Array_fragment[6].z
	#define ORV_PADDING94 g_ORV_Vec4Array_fragment[6].w
	#define ORV_PADDING95 g_ORV_Vec4Array_fragment[7].x
	#define ORV_PADDING96 g_ORV_Vec4Array_fragment[7].y
	#define ORV_PADDING97 g_ORV_Vec4Array_fragment[7].z
	#define ORV_PADDING98 g_ORV_Vec4Array_fragment[7].w
	#define ORV_PADDING99 g_ORV_Vec4Array_fragment[8].x
	#define ORV_PADDING100 g_ORV_Vec4Array_fragment[8].y
	#define ORV_PADDING101 g_ORV_Vec4Array_fragment[8].z
	#define ORV_PADDING102 g_ORV_Vec4Array_fragment[8].w
	#define ORV_PADDING103 g_ORV_Vec4Array_fragment[9].x
	#define ORV_PADDING104 g_ORV_Vec4Array_fragment[9].y
	#define ORV_PADDING105 g_ORV_Vec4Array_fragment[9].z
	#define ORV_PADDING106 g_ORV_Vec4Array_fragment[9].w
	#define ORV_PADDING107 g_ORV_Vec4Array_fragment[10].x
	#define ORV_PADDING108 g_ORV_Vec4Array_fragment[10].y
	#define ORV_PADDING109 g_ORV_Vec4Array_fragment[10].z
	#define ORV_PADDING110 g_ORV_Vec4Array_fragment[10].w
	#define ORV_PADDING111 g_ORV_Vec4Array_fragment[11].x
	#define ORV_PADDING112 g_ORV_Vec4Array_fragment[11].y
	#define ORV_PADDING113 g_ORV_Vec4Array_fragment[11].z
	#define ORV_PADDING114 g_ORV_Vec4Array_fragment[11].w
	#define ORV_PADDING115 g_ORV_Vec4Array_fragment[12].x
	#define ORV_PADDING116 g_ORV_Vec4Array_fragment[12].y
	#define ORV_PADDING117 g_ORV_Vec4Array_fragment[12].z
	#define ORV_PADDING118 g_ORV_Vec4Array_fragment[12].w
	#define ORV_PADDING119 g_ORV_Vec4Array_fragment[13].x
	#define ORV_PADDING120 g_ORV_Vec4Array_fragment[13].y
	#define ORV_PADDING121 g_ORV_Vec4Array_fragment[13].z
	#define ORV_PADDING122 g_ORV_Vec4Array_fragment[13].w
	#define ORV_PADDING123 g_ORV_Vec4Array_fragment[14].x
	#define ORV_PADDING124 g_ORV_Vec4Array_fragment[14].y
	#define ORV_PADDING125 g_ORV_Vec4Array_fragment[14].z
	#define ORV_PADDING126 g_ORV_Vec4Array_fragment[14].w
	#define ORV_PADDING127 g_ORV_Vec4Array_fragment[15].x
	#define ORV_PADDING128 g_ORV_Vec4Array_fragment[15].y
	#define ORV_PADDING129 g_ORV_Vec4Array_fragment[15].z
	#define ORV_PADDING130 g_ORV_Vec4Array_fragment[15].w
	#define ORV_PADDING131 g_ORV_Vec4Array_fragment[16].x
	#define ORV_PADDING132 g_ORV_Vec4Array_fragment[16].y
	#define ORV_PADDING133 g_ORV_Vec4Array_fragment[16].z
	#define ORV_PADDING134 g_ORV_Vec4Array_fragment[16].w
	#define ORV_PADDING135 g_ORV_Vec4Array_fragment[17].x
	#define ORV_PADDING136 g_ORV_Vec4Array_fragment[17].y
	#define ORV_PADDING137 g_ORV_Vec4Array_fragment[17].z
	#define ORV_PADDING138 g_ORV_Vec4Array_fragment[17].w
	#define ORV_PADDING139 g_ORV_Vec4Array_fragment[18].x
	#define ORV_PADDING140 g_ORV_Vec4Array_fragment[18].y
	#define ORV_PADDING141 g_ORV_Vec4Array_fragment[18].z
	#define ORV_PADDING142 g_ORV_Vec4Array_fragment[18].w
	#define ORV_PADDING143 g_ORV_Vec4Array_fragment[19].x
	#define ORV_PADDING144 g_ORV_Vec4Array_fragment[19].y
	#define ORV_PADDING145 g_ORV_Vec4Array_fragment[19].z
	#define ORV_PADDING146 g_ORV_Vec4Array_fragment[19].w
	#define ORV_PADDING147 g_ORV_Vec4Array_fragment[20].x
	#define ORV_PADDING148 g_ORV_Vec4Array_fragment[20].y
	#define ORV_PADDING149 g_ORV_Vec4Array_fragment[20].z
	#define ORV_PADDING150 g_ORV_Vec4Array_fragment[20].w
	#define ORV_PADDING151 g_ORV_Vec4Array_fragment[21].x
	#define ORV_PADDING152 g_ORV_Vec4Array_fragment[21].y
	#define ORV_PADDING153 g_ORV_Vec4Array_fragment[21].z
	#define ORV_PADDING154 g_ORV_Vec4Array_fragment[21].w
	#define ORV_PADDING155 g_ORV_Vec4Array_fragment[22].x
	#define ORV_PADDING156 g_ORV_Vec4Array_fragment[22].y
	#define ORV_PADDING157 g_ORV_Vec4Array_fragment[22].z
	#define ORV_PADDING158 g_ORV_Vec4Array_fragment[22].w
	#define ORV_PADDING159 g_ORV_Vec4Array_fragment[23].x
	#define ORV_PADDING160 g_ORV_Vec4Array_fragment[23].y
	#define ORV_PADDING161 g_ORV_Vec4Array_fragment[23].z
	#define ORV_PADDING162 g_ORV_Vec4Array_fragment[23].w
	#define ORV_PADDING163 g_ORV_Vec4Array_fragment[24].x
	#define ORV_PADDING164 g_ORV_Vec4Array_fragment[24].y
	#define ORV_PADDING165 g_ORV_Vec4Array_fragment[24].z
	#define ORV_PADDING166 g_ORV_Vec4Array_fragment[24].w
	#define ORV_PADDING167 g_ORV_Vec4Array_fragment[25].x
	#define ORV_PADDING168 g_ORV_Vec4Array_fragment[25].y
	#define ORV_PADDING169 g_ORV_Vec4Array_fragment[25].z
	#define ORV_PADDING170 g_ORV_Vec4Array_fragment[25].w
	#define ORV_PADDING171 g_ORV_Vec4Array_fragment[26].x
	#define ORV_PADDING172 g_ORV_Vec4Array_fragment[26].y
	#define ORV_PADDING173 g_ORV_Vec4Array_fragment[26].z
	#define ORV_PADDING174 g_ORV_Vec4Array_fragment[26].w
	#define ORV_PADDING175 g_ORV_Vec4Array_fragment[27].x
	#define ORV_PADDING176 g_ORV_Vec4Array_fragment[27].y
	#define ORV_PADDING177 g_ORV_Vec4Array_fragment[27].z
	#define ORV_PADDING178 g_ORV_Vec4Array_fragment[27].w
	#define ORV_PADDING179 g_ORV_Vec4Array_fragment[28].x
	#define ORV_PADDING180 g_ORV_Vec4Array_fragment[28].y
	#define ORV_PADDING181 g_ORV_Vec4Array_fragment[28].z
	#define ORV_PADDING182 g_ORV_Vec4Array_fragment[28].w
	#define ORV_PADDING183 g_ORV_Vec4Array_fragment[29].x
	#define ORV_PADDING184 g_ORV_Vec4Array_fragment[29].y
	#define ORV_PADDING185 g_ORV_Vec4Array_fragment[29].z
	#define ORV_PADDING186 g_ORV_Vec4Array_fragment[29].w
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
void main(){
	mediump vec3 direction = vec3(vTurn * vUV, atan(vUV.x) / ORV_LIGHT_DIR_fragment.y);
	if(direction == vec3(0.0))	fragColor = orvLineartoGamma(textureCube(_Sky, direction));
	else if(((direction.x < 0.0) || (direction.y < 0.0)) && (direction.z < 0.0))	fragColor = orvLineartoGamma(textureCubeLodEXT(_Sky, direction, 1.0));
	else	{
		fragColor = orvLineartoGamma(orvTexture(ORV_LIGHTMAP_fragment, mod(vUV, 0.5)));
	}
}
