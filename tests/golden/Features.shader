Shader "Tests/Features"
{
	Properties
	{
		_Height("_Height",2D) = "white" {}
		_Scale("_Scale",Float) = 1.500000
		_Sky("_Sky",Cube) = "defaulttexture" {}
	}
	SubShader
	{
		Tags { "RenderType"="Opaque" "Queue"="Geometry-5" }
		LOD 100
		Pass
		{
			Cull Back
			ZWrite On
			ZTest Always
			
			Tags { "LightMode"="ShadowCaster" }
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
	
		float3 orvAddColumnOfMat4_xyz(int column, float3 value, inout float4x4 m)
		{
			float4 dst = transpose(m)[column];
			float3 result = (dst.xyz += value);
			m = orvUpdateMatrix(m, column, dst);
			return result;
		}
				#define DISPLACED
			struct appdata
			{
				float3 position : POSITION;
				float3 tangent : TANGENT;
				float4 paint : COLOR;
				float4 paint2 : COLOR1;
				float2 lightMapUV : TEXCOORD1;
			};
			struct v2f
			{
				float2 vUV : TEXCOORD0;
				float4 clipPosition : SV_POSITION;
				float2x2 vTurn : TEXCOORD1;
			};
			UNITY_DECLARE_TEX2D(_Height);
			float _Scale;
			static float4x4 bend = float4x4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);
			v2f vert (appdata OrvInput)
			{
				v2f OrvOutput;
				float4x4 m = mul(mul(unity_CameraToWorld, unity_CameraInvProjection), bend);
				for(int i = 0;i < 3;++i)				orvAddColumnOfMat4_xyz(i, OrvInput.tangent * (OrvInput.paint.a + OrvInput.paint2.a) * (OrvInput.paint.a + OrvInput.paint2.a), m);
				m = orvUpdateMatrix(m, 3, float4(OrvInput.position, 1.0));
				#if defined(DISPLACED) && defined(ZIRA_PLATFORM_ORVANDEL)
				m[1][3] = UNITY_SAMPLE_TEX2D(_Height, OrvInput.lightMapUV).r * _Scale;
				#endif 
				OrvOutput.clipPosition = mul(unity_WorldToShadow[0], transpose(m)[3]);
				OrvOutput.vUV = orvCalcLightMapUV(OrvInput.lightMapUV, unity_LightmapST);
				OrvOutput.vTurn = transpose(float2x2(OrvInput.paint));
				return OrvOutput;
			}
			struct f2s
			{
				float4 fragColor : SV_Target0;
			};
			UNITY_DECLARE_TEXCUBE(_Sky);
			f2s frag (v2f OrvInput)
			{
				f2s OrvOutput;
				float3 direction = float3(mul(OrvInput.vTurn, OrvInput.vUV), atan(OrvInput.vUV.x) / ((-1.0) * _WorldSpaceLightPos0.y));
				if(all(direction == float3(0.0, 0.0, 0.0)))				OrvOutput.fragColor = UNITY_SAMPLE_TEXCUBE(_Sky, direction);
				else if(((direction.x < 0.0) || (direction.y < 0.0)) && (direction.z < 0.0))				OrvOutput.fragColor = UNITY_SAMPLE_TEXCUBE_LOD(_Sky, direction, 1.0);
				else				{
					OrvOutput.fragColor = UNITY_SAMPLE_TEX2D(unity_Lightmap, orvMod(OrvInput.vUV, 0.5));
				}
				return OrvOutput;
			}
			ENDCG
		}
	}
}
