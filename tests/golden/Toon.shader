Shader "Examples/Toon"
{
	Properties
	{
		[Toggle(RIM_LIGHT)] RIM_LIGHT("RIM_LIGHT", Int) = 1
		_LitColor("_LitColor",Vector) = (1.000000,0.800000,0.400000,1.000000)
		_ShadeColor("_ShadeColor",Vector) = (0.300000,0.200000,0.400000,1.000000)
		_Bands("_Bands",Float) = 3.000000
		_OutlineWidth("_OutlineWidth",Float) = 0.020000
		_OutlineColor("_OutlineColor",Vector) = (0.000000,0.000000,0.000000,1.000000)
	}
	SubShader
	{
		Tags { "RenderType"="Opaque" "Queue"="Geometry+1" }
		LOD 100
		Pass
		{
			Cull Back
			ZWrite On
			ZTest Less
			
			CGPROGRAM
			#pragma vertex vert
			#pragma fragment frag
			#pragma shader_feature _ RIM_LIGHT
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
				float3 objectNormal : NORMAL;
			};
			struct v2f
			{
				float4 clipPosition : SV_POSITION;
				float3 vWorldPosition : TEXCOORD0;
				float3 vWorldNormal : TEXCOORD1;
			};
			static float toonRimStrength = 0.3;
			struct ToonSurface
			{
				float3 normal;
				float3 toEye;
			};
			float3 toonRotate(float4x4 transform, float3 direction)			{
				return mul(transpose(float3x3(transpose(transform)[0].xyz, transpose(transform)[1].xyz, transpose(transform)[2].xyz)), direction);
			}
			float toonBands(ToonSurface surface, float3 lightDirection, float count)			{
				return ceil(clamp(dot(surface.normal,  - lightDirection), 0.0, 1.0) * count) / count;
			}
			float toonRim(ToonSurface surface)			{
				return toonRimStrength * (1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0)) * (1.0 - clamp(dot(surface.normal, surface.toEye), 0.0, 1.0));
			}
			v2f vert (appdata OrvInput)
			{
				v2f OrvOutput;
				float4 world = mul(unity_ObjectToWorld, float4(OrvInput.position, 1.0));
				OrvOutput.clipPosition = mul(mul(UNITY_MATRIX_P, UNITY_MATRIX_V), world);
				OrvOutput.vWorldPosition = world.xyz;
				OrvOutput.vWorldNormal = toonRotate(unity_ObjectToWorld, OrvInput.objectNormal);
				return OrvOutput;
			}
			struct f2s
			{
				float4 fragColor : SV_Target0;
			};
			float4 _LitColor;
			float4 _ShadeColor;
			float _Bands;
			f2s frag (v2f OrvInput)
			{
				f2s OrvOutput;
				ToonSurface surface;
				surface.normal = normalize(OrvInput.vWorldNormal);
				surface.toEye = normalize(_WorldSpaceCameraPos.xyz - OrvInput.vWorldPosition);
				float3 shaded = lerp(_ShadeColor.rgb, _LitColor.rgb, toonBands(surface, (-1.0) * _WorldSpaceLightPos0.xyz, _Bands));
				#ifdef RIM_LIGHT
				shaded += ((float3)(toonRim(surface)));
				#endif 
				OrvOutput.fragColor = float4(shaded, 1.0);
				return OrvOutput;
			}
			ENDCG
		}
		Pass
		{
			Cull Front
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
				struct appdata
			{
				float3 position : POSITION;
				float3 objectNormal : NORMAL;
			};
			struct v2f
			{
				float4 clipPosition : SV_POSITION;
			};
			float _OutlineWidth;
			v2f vert (appdata OrvInput)
			{
				v2f OrvOutput;
				float3 inflated = OrvInput.position + OrvInput.objectNormal * _OutlineWidth;
				OrvOutput.clipPosition = mul(mul(mul(UNITY_MATRIX_P, UNITY_MATRIX_V), unity_ObjectToWorld), float4(inflated, 1.0));
				return OrvOutput;
			}
			struct f2s
			{
				float4 fragColor : SV_Target0;
			};
			float4 _OutlineColor;
			f2s frag (v2f OrvInput)
			{
				f2s OrvOutput;
				OrvOutput.fragColor = _OutlineColor;
				return OrvOutput;
			}
			ENDCG
		}
	}
}
