Shader "Examples/Crowd"
{
	Properties
	{
		_Atlas("_Atlas",2D) = "white" {}
		_Ambient("_Ambient",Float) = 0.200000
	}
	SubShader
	{
		Tags { "RenderType"="Opaque" "Queue"="Geometry" }
		LOD 100
		Pass
		{
			Cull Back
			ZWrite On
			ZTest Less
			
			CGPROGRAM
			#pragma vertex vert
			#pragma fragment frag
			#include "UnityCG.cginc"
			#include "Lighting.cginc"
			#define ZIRA_PLATFORM_UNITY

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
	
		float4x4 orvCalcSkinMatrix(uint4 BoneIndexes, float4 BoneWeights)
		{
			return float4x4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);
		}
				struct appdata
			{
				uint instance : SV_InstanceID;
				float3 position : POSITION;
				float3 objectNormal : NORMAL;
				float2 texCoord : TEXCOORD0;
			};
			uint4 boneIndices;
			float4 boneWeights;
			struct v2f
			{
				float4 clipPosition : SV_POSITION;
				float3 vWorldNormal : TEXCOORD0;
				float2 vUV : TEXCOORD1;
				float4 vTint : TEXCOORD2;
			};
			float2 orvCalcUVTransform(float2 SrcUV, float4 TexST)			{
				return SrcUV.xy * TexST.xy + TexST.zw;
			}
			v2f vert (appdata OrvInput)
			{
				boneIndices = uint4(0, 0, 0, 0);
				boneWeights = float4(1.0, 0.0, 0.0, 0.0);
				v2f OrvOutput;
				float4x4 world = mul(unity_ObjectToWorld, orvCalcInstanceWorldMatrix(OrvInput.instance));
				world = mul(world, orvCalcSkinMatrix(boneIndices, boneWeights));
				OrvOutput.clipPosition = mul(mul(mul(UNITY_MATRIX_P, UNITY_MATRIX_V), world), float4(OrvInput.position, 1.0));
				OrvOutput.vWorldNormal = (mul(world, float4(OrvInput.objectNormal, 0.0))).xyz;
				OrvOutput.vUV = orvCalcUVTransform(OrvInput.texCoord, orvCalcInstanceUVScaleOffset(OrvInput.instance));
				OrvOutput.vTint = orvCalcInstanceDiffuseColor(OrvInput.instance);
				return OrvOutput;
			}
			struct f2s
			{
				float4 fragColor : SV_Target0;
			};
			UNITY_DECLARE_TEX2D(_Atlas);
			float _Ambient;
			f2s frag (v2f OrvInput)
			{
				f2s OrvOutput;
				float diffuse = max(dot(normalize(OrvInput.vWorldNormal),  - (-1.0) * _WorldSpaceLightPos0.xyz), 0.0);
				float3 light = _LightColor0.rgb * diffuse + float3(_Ambient, _Ambient, _Ambient);
				OrvOutput.fragColor = UNITY_SAMPLE_TEX2D(_Atlas, OrvInput.vUV) * OrvInput.vTint * float4(light, 1.0);
				return OrvOutput;
			}
			ENDCG
		}
	}
}
