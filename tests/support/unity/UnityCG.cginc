// A stand-in for what generated CG expects of Unity. The variables that the drawing tests read have fixed values,
// which tests/render/AgreementTest.cpp gives to the GLSL side as well.

static const float4x4 unity_ObjectToWorld = float4x4(
    1.0, 0.5, 0.0, 3.0,
    0.0, 2.0, 0.25, 4.0,
    0.75, 0.0, 1.5, 5.0,
    0.0, 0.0, 0.0, 1.0);
static const float4 _WorldSpaceLightPos0 = float4(0.25, 0.5, -2.0, -1.0);

float4x4 unity_WorldToObject;
float4x4 unity_CameraToWorld;
float4x4 unity_CameraInvProjection;
float4x4 unity_WorldToShadow[4];
float4x4 UNITY_MATRIX_V;
float4x4 UNITY_MATRIX_P;
float3 _WorldSpaceCameraPos;
float4 _Time;
float4 unity_LightmapST;

#define UNITY_SPECCUBE_LOD_STEPS 6
#define UNITY_DECLARE_TEX2D(name) Texture2D name; SamplerState sampler##name
#define UNITY_DECLARE_TEXCUBE(name) TextureCube name; SamplerState sampler##name
#define UNITY_SAMPLE_TEX2D(name, at) name.Sample(sampler##name, at)
#define UNITY_SAMPLE_TEXCUBE(name, at) name.Sample(sampler##name, at)
#define UNITY_SAMPLE_TEXCUBE_LOD(name, at, level) name.SampleLevel(sampler##name, at, level)

UNITY_DECLARE_TEX2D(unity_Lightmap);
UNITY_DECLARE_TEXCUBE(unity_SpecCube0);

float4 ComputeScreenPos(float4 clipPosition)
{
    return clipPosition;
}
