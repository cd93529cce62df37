Shader "Examples/Unlit"
{
	Properties
	{
		_MainTex_Tiling("_MainTex_Tiling",Vector) = (1.000000,1.000000,0.000000,0.000000)
		_ScrollSpeed("_ScrollSpeed",Float) = 0.250000
		_MainTex("_MainTex",2D) = "white" {}
		_Tint("_Tint",Vector) = (1.000000,1.000000,1.000000,1.000000)
		_Cutoff("_Cutoff",Float) = 0.050000
	}
	SubShader
	{
		Tags { "RenderType"="Transparent" "Queue"="Transparent" }
		LOD 100
		Pass
		{
			Cull Off
			ZWrite Off
			ZTest Less
			Blend SrcAlpha OneMinusSrcAlpha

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
				struct appdata
			{
				float3 position : POSITION;
				float2 texCoord : TEXCOORD0;
			};
			struct v2f
			{
				float4 clipPosition : SV_POSITION;
				float2 vUV : TEXCOORD0;
			};
			float4 _MainTex_Tiling;
			float _ScrollSpeed;
			float2 orvCalcUVTransform(float2 SrcUV, float4 TexST)			{
				return SrcUV.xy * TexST.xy + TexST.zw;
			}
			v2f vert (appdata OrvInput)
			{
				v2f OrvOutput;
				OrvOutput.clipPosition = mul(mul(mul(UNITY_MATRIX_P, UNITY_MATRIX_V), unity_ObjectToWorld), float4(OrvInput.position, 1.0));
				OrvOutput.vUV = orvCalcUVTransform(OrvInput.texCoord, _MainTex_Tiling);
				OrvOutput.vUV.x += frac(_Time.y * _ScrollSpeed);
				return OrvOutput;
			}
			struct f2s
			{
				float4 fragColor : SV_Target0;
			};
			UNITY_DECLARE_TEX2D(_MainTex);
			float4 _Tint;
			float _Cutoff;
			f2s frag (v2f OrvInput)
			{
				f2s OrvOutput;
				float4 texel = UNITY_SAMPLE_TEX2D(_MainTex, OrvInput.vUV) * _Tint;
				if(texel.a < _Cutoff)				discard;
				OrvOutput.fragColor = texel;
				return OrvOutput;
			}
			ENDCG
		}
	}
}
