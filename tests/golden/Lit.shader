Shader "Examples/Lit"
{
	Properties
	{
		[Toggle(USE_IBL)] USE_IBL("USE_IBL", Int) = 0
		_Albedo("_Albedo",2D) = "white" {}
		_BaseColor("_BaseColor",Vector) = (1.000000,0.900000,0.800000,1.000000)
		_Roughness("_Roughness",Float) = 0.500000
		_Metallic("_Metallic",Float) = 0.000000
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
			#pragma shader_feature _ USE_IBL
			#include "UnityCG.cginc"
			#include "Lighting.cginc"
			#pragma multi_compile_fwdbase nolightmap nodirlightmap nodynlightmap novertexlight
			#include "AutoLight.cginc"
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
				struct appdata
			{
				float3 position : POSITION;
				float3 objectNormal : NORMAL;
				float2 texCoord : TEXCOORD0;
			};
			struct v2f
			{
				float4 clipPosition : SV_POSITION;
				float3 vWorldPosition : TEXCOORD0;
				float3 vWorldNormal : TEXCOORD1;
				float2 vUV : TEXCOORD2;
				float4 vShadowCoord : TEXCOORD3;
			};
			v2f vert (appdata OrvInput)
			{
				v2f OrvOutput;
				float4 world = mul(unity_ObjectToWorld, float4(OrvInput.position, 1.0));
				OrvOutput.clipPosition = mul(mul(UNITY_MATRIX_P, UNITY_MATRIX_V), world);
				OrvOutput.vWorldPosition = world.xyz;
				OrvOutput.vWorldNormal = (mul(float4(OrvInput.objectNormal, 0.0), unity_WorldToObject)).xyz;
				OrvOutput.vUV = OrvInput.texCoord;
				OrvOutput.vShadowCoord = orvCalcShadowCoord(world.xyz);
				return OrvOutput;
			}
			struct f2s
			{
				float4 fragColor : SV_Target0;
			};
			UNITY_DECLARE_TEX2D(_Albedo);
			float4 _BaseColor;
			float _Roughness;
			float _Metallic;
			struct ORVIBLResult
			{
				float3 specular;
				float3 diffuse;
				float3 FssEss;
			};
			float3 orvCalcDiffuseBRDF(float3 surfaceColor, float metallic)			{
				float oneMinusReflectivity = (1.0 - 0.04) - metallic * (1.0 - 0.04);
				float3 diffuseColor = surfaceColor.rgb * oneMinusReflectivity;
				return diffuseColor;
			}
			float3 orvCalcSpecularBRDF(float3 surfaceColor, float roughness, float metallic, float NdH, float LdH)			{
				float3 specularColor = lerp(float3(0.04, 0.04, 0.04), surfaceColor.rgb, metallic);
				float r = max(0.04, roughness);
				float a = r * r;
				float a2 = max(0.001, a * a);
				float d = NdH * NdH * (a2 - 1.0) + 1.00001;
				float specularTerm = a / (max(0.32, LdH) * (1.5 + a) * d);
				return specularTerm * specularColor;
			}
			float3 orvCalcFrenelReflection(float3 surfaceColor, float metallic, float NdV)			{
				float3 F0 = lerp(float3(0.04, 0.04, 0.04), surfaceColor, metallic);
				float3 col = (F0 + (1.0 - F0) * pow(1.0 - NdV, 5.0));
				return col;
			}
			float3 orvComputeDirectLight(float3 worldNormal, float3 worldPos, float3 cameraPos, float3 surfaceColor, float roughness, float metallic, float3 lightColor, float3 lightDir)			{
				float3 eyeVec = normalize(worldPos - cameraPos);
				float3 l = normalize( - lightDir);
				float3 n = normalize(worldNormal);
				float3 v = normalize( - eyeVec);
				float3 h = normalize(l + v);
				float NdL = clamp(dot(n, l), 0.0, 1.0);
				float NdH = clamp(dot(n, h), 0.0, 1.0);
				float LdH = clamp(dot(l, h), 0.0, 1.0);
				float3 cDiff = orvCalcDiffuseBRDF(surfaceColor, metallic);
				float3 cSpec = orvCalcSpecularBRDF(surfaceColor, roughness, metallic, NdH, LdH);
				cSpec.r = max(cSpec.r, 0.0);
				cSpec.g = max(cSpec.g, 0.0);
				cSpec.b = max(cSpec.b, 0.0);
				float3 col = lightColor * NdL * (cDiff + cSpec);
				return col;
			}
			float2 orvEnvBRDFApprox(float Roughness, float NoV)			{
				float4 c0 = float4( - 1,  - 0.0275,  - 0.572, 0.022);
				float4 c1 = float4(1, 0.0425, 1.04,  - 0.04);
				float4 r = Roughness * c0 + c1;
				float a004 = min(r.x * r.x, exp2( - 9.28 * NoV)) * r.x + r.y;
				float2 AB = float2( - 1.04, 1.04) * a004 + r.zw;
				return AB;
			}
			float3 orvGetIrradiance(float3 normal_forEnv, int2 hdriFormat)			{
				float4 diffuseTexel = UNITY_SAMPLE_TEXCUBE(unity_SpecCube0, normal_forEnv);
				float3 irradiance;
				#ifdef ZIRA_COLOR_SPACE_IS_LINEAR
				diffuseTexel = orvLineartoGamma(diffuseTexel);
				#endif 
				if(hdriFormat.x == 0)				{
					irradiance = pow(diffuseTexel.rgb, float3(2.2, 2.2, 2.2));
				}
				else if(hdriFormat.x == 3)				{
					irradiance = diffuseTexel.rgb * pow(2.0, diffuseTexel.a * 255.0 - 128.0);
				}
				else				{
					irradiance = diffuseTexel.rgb;
				}
				return irradiance;
			}
			float3 orvGetRadiance(float3 reflection, float lod, int2 hdriFormat)			{
				float4 specularTexel = UNITY_SAMPLE_TEXCUBE_LOD(unity_SpecCube0, reflection, lod);
				float3 radiance;
				#ifdef ZIRA_COLOR_SPACE_IS_LINEAR
				specularTexel = orvLineartoGamma(specularTexel);
				#endif 
				if(hdriFormat.y == 0)				{
					radiance = pow(specularTexel.rgb, float3(2.2, 2.2, 2.2));
				}
				else if(hdriFormat.y == 3)				{
					radiance = specularTexel.rgb * pow(2.0, specularTexel.a * 255.0 - 128.0);
				}
				else				{
					radiance = specularTexel.rgb;
				}
				return radiance;
			}
			float3 orvFresnelSchlickRoughness(float3 F0, float cosTheta, float roughness)			{
				return F0 + (max(float3(1.0 - roughness, 1.0 - roughness, 1.0 - roughness), F0) - F0) * pow(1.0 - cosTheta, 5.0);
			}
			ORVIBLResult orvIBL(float NdotV, float3 viewDirection, float3 albedo, float3 F0, float perceptualRoughness, int2 hdriFormat, float3 normal_forEnv, float3 reflection)			{
				float3 irradiance = orvGetIrradiance(normal_forEnv, hdriFormat);
				float mipCount = UNITY_SPECCUBE_LOD_STEPS;
				float lod = (perceptualRoughness * (mipCount - 1.0));
				float3 radiance = orvGetRadiance(reflection, lod, hdriFormat);
				float3 kS = orvFresnelSchlickRoughness(F0, NdotV, perceptualRoughness);
				float2 f_ab = orvEnvBRDFApprox(perceptualRoughness, NdotV);
				float3 FssEss = kS * f_ab.x + f_ab.y;
				ORVIBLResult result;
				result.FssEss = FssEss;
				float Ems = (1.0 - (f_ab.x + f_ab.y));
				float3 F_avg = F0 + (1.0 - F0) / 21.0;
				float3 FmsEms = Ems * FssEss * F_avg / (1.0 - F_avg * Ems);
				float3 k_D = albedo * (1.0 - FssEss - FmsEms);
				float3 diffuse = (FmsEms + k_D) * irradiance;
				float lum = dot(radiance.rgb, float3(0.299, 0.587, 0.114));
				float3 specular = FssEss * radiance * lum;
				specular = clamp(specular, float3(0.0, 0.0, 0.0), float3(10.0, 10.0, 10.0));
				result.diffuse = diffuse;
				result.specular = specular;
				return result;
			}
			float3 orvComputeIndirectLight(float3 worldNormal, float3 worldPos, float3 cameraPos, float3 surfaceColor, float roughness, float metallic, float3 lightColor, float3 lightDir)			{
				float3 eyeVec = normalize(worldPos - cameraPos);
				float3 n = normalize(worldNormal);
				float3 v = normalize( - eyeVec);
				float NdV = clamp(dot(n, v), 0.001, 1.0);
				float r = max(0.04, roughness);
				float pRoughness = r * (1.7 - 0.7 * r);
				float mipIndex = pRoughness * UNITY_SPECCUBE_LOD_STEPS;
				float3 reflectVec = reflect(eyeVec, normalize(worldNormal));
				float4 reflectCol = UNITY_SAMPLE_TEXCUBE_LOD(unity_SpecCube0, reflectVec, mipIndex);
				float3 envFrenel = orvCalcFrenelReflection(surfaceColor, metallic, NdV);
				float3 col = reflectCol.rgb * envFrenel * lightColor;
				return col;
			}
			float3 orvComputeIBLLight(float3 worldNormal, float3 worldPos, float3 cameraPos, float3 surfaceColor, float roughness, float metallic)			{
				float3 eyeVec = normalize(worldPos - cameraPos);
				float3 reflectVec = reflect(eyeVec, normalize(worldNormal));
				float r = max(0.04, roughness);
				float3 realAlbedo = orvCalcDiffuseBRDF(surfaceColor, metallic);
				float3 realSpecularColor = lerp(float3(0.04, 0.04, 0.04), surfaceColor.rgb, metallic);
				float3 IBLRVec = reflectVec;
				float NdotV = dot( - eyeVec, normalize(worldNormal));
				int2 hdriFormat = int2(3, 3);
				ORVIBLResult result = orvIBL(NdotV,  - eyeVec, realAlbedo, realSpecularColor, r, hdriFormat, normalize(worldNormal), IBLRVec);
				float3 iblCol = float3(1, 1, 1) * result.diffuse + result.specular * float3(1, 1, 1);
				float3 col = clamp(iblCol, float3(0.0, 0.0, 0.0), float3(50.0, 50.0, 50.0));
				return col;
			}
			f2s frag (v2f OrvInput)
			{
				f2s OrvOutput;
				float3 surface = UNITY_SAMPLE_TEX2D(_Albedo, OrvInput.vUV).rgb * _BaseColor.rgb;
				float3 eye = _WorldSpaceCameraPos.xyz;
				float3 light = orvComputeDirectLight(OrvInput.vWorldNormal, OrvInput.vWorldPosition, eye, surface, _Roughness, _Metallic, _LightColor0.rgb, (-1.0) * _WorldSpaceLightPos0.xyz);
				light *= orvCalcShadowAttenuation(OrvInput.vShadowCoord, OrvInput.vWorldPosition);
				#ifdef USE_IBL
				light += orvComputeIBLLight(OrvInput.vWorldNormal, OrvInput.vWorldPosition, eye, surface, _Roughness, _Metallic);
				#else 
				light += orvComputeIndirectLight(OrvInput.vWorldNormal, OrvInput.vWorldPosition, eye, surface, _Roughness, _Metallic, _LightColor0.rgb, (-1.0) * _WorldSpaceLightPos0.xyz);
				#endif 
				OrvOutput.fragColor = float4(light, 1.0);
				return OrvOutput;
			}
			ENDCG
		}
		UsePass "Legacy Shaders/VertexLit/SHADOWCASTER"
	}
}
