/*
 * Holds fixed CG function texts and appends to a string those that a shader asks for. The common
 * functions are always added, and first; the shadow, instance and skinning texts follow, each by
 * its own flag.
 */
#include "shaderlab/PlatformLibrary.h"

// These texts reach the document byte for byte, their lines of nothing but tabs included.
namespace shaderlablib {

// orvMod rounds down as GLSL's mod does, while CG's fmod truncates: for -1 and 3 it gives -1 - 3 *
// -1 = 2, not -1. orvUpdateMatrix transposes because CG indexes rows, and returns a changed copy
// that the caller has to assign.
const char Source[] = R"cg(
		float orvMod(float a, float b) {
			return a - b * floor(a / b);
		}

		float2 orvMod(float2 a, float2 b) {
			return a - b * floor(a / b);
		}

		float3 orvMod(float3 a, float3 b) {
			return a - b * floor(a / b);
		}

		float4 orvMod(float4 a, float4 b) {
			return a - b * floor(a / b);
		}
		
		float2x2 orvUpdateMatrix(float2x2 m, int column, float2 v) {
		  float2x2 dst = transpose(m);
		  dst[column] = v;
		  dst = transpose(dst);
		  return dst;
		}
		
		float3x3 orvUpdateMatrix(float3x3 m, int column, float3 v) {
		  float3x3 dst = transpose(m);
		  dst[column] = v;
		  dst = transpose(dst);
		  return dst;
		}
		
		float4x4 orvUpdateMatrix(float4x4 m, int column, float4 v) {
		  float4x4 dst = transpose(m);
		  dst[column] = v;
		  dst = transpose(dst);
		  return dst;
		}

		float2 orvCalcLightMapUV(float2 SrcUV, float4 TexST)
		{
			float2 DstUV = SrcUV.xy * TexST.xy + TexST.zw;

			return DstUV;
		}

		float4 orvGammatoLinear(float4 SrcCol)
		{
			float4 DstCol = SrcCol;
			return DstCol;
		}

		float4 orvLineartoGamma(float4 SrcCol)
		{
			float4 DstCol = SrcCol;
			return DstCol;
		}
	)cg";

// Without SHADOWS_SCREEN the attenuation is 1.0, which leaves the light at full strength. The
// Unity functions and matrices used here must be declared before this text.
const char ShadowSource[] = R"cg(
		float4 orvCalcShadowCoord(float3 worldPos)
		{
			return ComputeScreenPos( mul(UNITY_MATRIX_P, mul(UNITY_MATRIX_V, float4(worldPos, 1.0) )) );
		}

		float orvCalcShadowAttenuation(float4 shadowCoord, float3 worldPos)
		{
			#ifdef SHADOWS_SCREEN
			float shadow = unitySampleShadow(shadowCoord);
			#else
			float shadow = 1.0;
			#endif
			return shadow;
		}
	)cg";

// The results don't depend on InstanceID: an identity matrix, a scale of 1 with offset 0, and
// white, all neutral when multiplied in.
const char InstanceDataSource[] = R"cg(
		float4x4 orvCalcInstanceWorldMatrix(float InstanceID)
		{
			return float4x4(
				1.0, 0.0, 0.0, 0.0,
				0.0, 1.0, 0.0, 0.0,
				0.0, 0.0, 1.0, 0.0,
				0.0, 0.0, 0.0, 1.0
			);
		}

		float4 orvCalcInstanceUVScaleOffset(float InstanceID)
		{
			return float4(1.0f, 1.0f, 0.0f, 0.0f);
		}

		float4 orvCalcInstanceDiffuseColor(float InstanceID)
		{
			return float4(1.0f, 1.0f, 1.0f, 1.0f);
		}
	)cg";

// Gives the identity for any bones and weights, so it leaves vertices where they are.
const char SkinMeshAnimSource[] = R"cg(
		float4x4 orvCalcSkinMatrix(uint4 BoneIndexes, float4 BoneWeights)
		{
			return float4x4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);
		}
	)cg";

// Appends to `out` without clearing it, so whatever the caller wrote before stays in front.
void GetPlatformLibSource(std::string& out, bool shadow, bool instanceData, bool skinMesh) {
    out += Source;
    if (shadow)
        out += ShadowSource;
    if (instanceData)
        out += InstanceDataSource;
    if (skinMesh)
        out += SkinMeshAnimSource;
}

}  // namespace shaderlablib
