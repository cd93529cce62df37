/*
 * Carries the ZIRA text of the lighting functions. For one light, orvComputeDirectLight derives
 * the half vector and clamped cosines, then adds the diffuse and specular terms. For the
 * surroundings, orvComputeIndirectLight samples a reflection cube, while orvComputeIBLLight splits
 * the surface colour by metallic and has orvIBL combine a diffuse and a specular map. Positions,
 * camera and normal must share one space, because they are subtracted and dotted directly. The
 * sampler and mip-count names that begin with ORV_IBL or ORV_REFLECTION are used but not defined
 * in the text, so they must be in scope where it is compiled.
 */
#include "generator/libraries/CoreSources.h"

namespace ziralib_lighting {

// Metallic moves energy from the diffuse to the specular term: at 0 the surface colour is scaled
// by 0.96, at 0.5 by 0.48 and at 1 by 0. The floors in orvCalcSpecularBRDF keep its divisor above
// zero: at roughness 0, r becomes 0.04 and a 0.0016, a2 is raised to 0.001, and with NdH 1 d is
// 0.00101. An RGBE alpha of 128/255 gives the factor 1 and 129/255 gives 2. orvIBL reaches the
// last mip at roughness 1; with 9 mips, roughness 0.5 reads level 4. lightDir points from the
// light to the surface, so it is negated.
constexpr char Source[] = R"zira(
#version 1

ziralib "ZIRACore/Lighting"
{
	#pragma precision highp float
	#pragma precision highp vec3
	#pragma precision highp vec4

	#define ORV_MIN_REFLECTIVITY 0.04

	vec3 orvCalcDiffuseBRDF(vec3 surfaceColor, float metallic)
	{
		float oneMinusReflectivity = (1.0 - ORV_MIN_REFLECTIVITY) - metallic * (1.0 - ORV_MIN_REFLECTIVITY);
		vec3 diffuseColor = surfaceColor.rgb * oneMinusReflectivity;
		return diffuseColor;
	}

	vec3 orvCalcSpecularBRDF(vec3 surfaceColor, float roughness, float metallic, float NdH, float LdH)
	{
		vec3 specularColor = mix(vec3(ORV_MIN_REFLECTIVITY), surfaceColor.rgb, metallic);
		float r = max(ORV_MIN_REFLECTIVITY, roughness);
		float a = r * r;
		float a2 = max(0.001, a * a);
		float d = NdH * NdH * (a2 - 1.0) + 1.00001;
		float specularTerm = a / (max(0.32, LdH) * (1.5 + a) * d);
		return specularTerm * specularColor;
	}

	// Schlick's approximation.
	vec3 orvCalcFrenelReflection(vec3 surfaceColor, float metallic, float NdV)
	{
		vec3 F0 = mix(vec3(ORV_MIN_REFLECTIVITY, ORV_MIN_REFLECTIVITY, ORV_MIN_REFLECTIVITY), surfaceColor, metallic);
		vec3 col = (F0 + (1.0 - F0) * pow((1.0 - NdV), 5.0));
		return col;
	}

	vec3 orvComputeDirectLight(vec3 worldNormal, vec3 worldPos, vec3 cameraPos, vec3 surfaceColor, float roughness,
		float metallic, vec3 lightColor, vec3 lightDir)
	{
		vec3 eyeVec = normalize(worldPos - cameraPos);
		vec3 l = normalize(-lightDir);
		vec3 n = normalize(worldNormal);
		vec3 v = normalize(-eyeVec);
		vec3 h = normalize(l + v);

		float NdL = clamp(dot(n, l), 0.0, 1.0);
		float NdH = clamp(dot(n, h), 0.0, 1.0);
		float LdH = clamp(dot(l, h), 0.0, 1.0);

		vec3 cDiff = orvCalcDiffuseBRDF(surfaceColor, metallic);
		vec3 cSpec = orvCalcSpecularBRDF(surfaceColor, roughness, metallic, NdH, LdH);
		cSpec.r = max(cSpec.r, 0.0);
		cSpec.g = max(cSpec.g, 0.0);
		cSpec.b = max(cSpec.b, 0.0);

		vec3 col = lightColor * NdL * (cDiff + cSpec);
		return col;
	}

	struct ORVIBLResult
	{
		vec3 specular;
		vec3 diffuse;
		vec3 FssEss;
	};

	// An analytic fit of the environment BRDF, which spares mobile hardware a lookup texture.
	vec2 orvEnvBRDFApprox(float Roughness, float NoV)
	{
		vec4 c0 = vec4(-1, -0.0275, -0.572, 0.022);
		vec4 c1 = vec4(1, 0.0425, 1.04, -0.04);
		vec4 r = Roughness * c0 + c1;
		float a004 = min(r.x * r.x, exp2(-9.28 * NoV)) * r.x + r.y;
		vec2 AB = vec2(-1.04, 1.04) * a004 + r.zw;
		return AB;
	}

	// hdriFormat names the encodings of the diffuse (x) and the specular (y) map: 0 sRGB, 3 RGBE, otherwise linear.
	// It alone decides the conversion, so the one that sampling applies in a linear pass is undone first.
	vec3 orvGetIrradiance(vec3 normal_forEnv, ivec2 hdriFormat)
	{
		vec4 diffuseTexel = orvTextureCube(ORV_IBL_DIFFUSE_MAP, normal_forEnv);
		vec3 irradiance;
		#ifdef ZIRA_COLOR_SPACE_IS_LINEAR
		diffuseTexel = orvLineartoGamma(diffuseTexel);
		#endif
		if (hdriFormat.x == 0)
		{
			irradiance = pow(diffuseTexel.rgb, vec3(2.2));
		}
		else if (hdriFormat.x == 3)
		{
			irradiance = diffuseTexel.rgb * pow(2.0, diffuseTexel.a * 255.0 - 128.0);
		}
		else
		{
			irradiance = diffuseTexel.rgb;
		}
		return irradiance;
	}

	vec3 orvGetRadiance(vec3 reflection, float lod, ivec2 hdriFormat)
	{
		vec4 specularTexel = orvTextureCubeLOD(ORV_IBL_SPECULAR_MAP, reflection, lod);
		vec3 radiance;
		#ifdef ZIRA_COLOR_SPACE_IS_LINEAR
		specularTexel = orvLineartoGamma(specularTexel);
		#endif
		if (hdriFormat.y == 0)
		{
			radiance = pow(specularTexel.rgb, vec3(2.2));
		}
		else if (hdriFormat.y == 3)
		{
			radiance = specularTexel.rgb * pow(2.0, specularTexel.a * 255.0 - 128.0);
		}
		else
		{
			radiance = specularTexel.rgb;
		}
		return radiance;
	}

	vec3 orvFresnelSchlickRoughness(vec3 F0, float cosTheta, float roughness)
	{
		return F0 + (max(vec3(1.0 - roughness), F0) - F0) * pow(1.0 - cosTheta, 5.0);
	}

	ORVIBLResult orvIBL(float NdotV, vec3 viewDirection, vec3 albedo, vec3 F0, float perceptualRoughness,
		ivec2 hdriFormat, vec3 normal_forEnv, vec3 reflection)
	{
		vec3 irradiance = orvGetIrradiance(normal_forEnv, hdriFormat);
		float mipCount = ORV_IBL_SPECULAR_MIPCOUNT;
		float lod = (perceptualRoughness * (mipCount - 1.0));
		vec3 radiance = orvGetRadiance(reflection, lod, hdriFormat);

		vec3 kS = orvFresnelSchlickRoughness(F0, NdotV, perceptualRoughness);
		vec2 f_ab = orvEnvBRDFApprox(perceptualRoughness, NdotV);
		vec3 FssEss = kS * f_ab.x + f_ab.y;
		ORVIBLResult result;
		result.FssEss = FssEss;

		// Multiple scattering.
		float Ems = (1.0 - (f_ab.x + f_ab.y));
		vec3 F_avg = F0 + (1.0 - F0) / 21.0;
		vec3 FmsEms = Ems * FssEss * F_avg / (1.0 - F_avg * Ems);
		vec3 k_D = albedo * (1.0 - FssEss - FmsEms);
		vec3 diffuse = (FmsEms + k_D) * irradiance;

		// Weighting by luminance and clamping keep bright highlights from flickering under bloom.
		float lum = dot(radiance.rgb, vec3(0.299, 0.587, 0.114));
		vec3 specular = FssEss * radiance * lum;
		specular = clamp(specular, vec3(0.0), vec3(10.0));

		result.diffuse = diffuse;
		result.specular = specular;
		return result;
	}

	vec3 orvComputeIndirectLight(vec3 worldNormal, vec3 worldPos, vec3 cameraPos, vec3 surfaceColor, float roughness,
		float metallic, vec3 lightColor, vec3 lightDir)
	{
		vec3 eyeVec = normalize(worldPos - cameraPos);
		vec3 n = normalize(worldNormal);
		vec3 v = normalize(-eyeVec);
		float NdV = clamp(dot(n, v), 0.001, 1.0);

		float r = max(ORV_MIN_REFLECTIVITY, roughness);
		float pRoughness = r * (1.7 - 0.7 * r);
		float mipIndex = pRoughness * ORV_REFLECTIONCUBE_MIPCOUNT;
		vec3 reflectVec = reflect(eyeVec, normalize(worldNormal));
		vec4 reflectCol = orvTextureCubeLOD(ORV_REFLECTION_CUBE, reflectVec, mipIndex);

		vec3 envFrenel = orvCalcFrenelReflection(surfaceColor, metallic, NdV);
		vec3 col = reflectCol.rgb * envFrenel * lightColor;
		return col;
	}

	vec3 orvComputeIBLLight(vec3 worldNormal, vec3 worldPos, vec3 cameraPos, vec3 surfaceColor, float roughness,
		float metallic)
	{
		vec3 eyeVec = normalize(worldPos - cameraPos);
		vec3 reflectVec = reflect(eyeVec, normalize(worldNormal));
		float r = max(ORV_MIN_REFLECTIVITY, roughness);
		vec3 realAlbedo = orvCalcDiffuseBRDF(surfaceColor, metallic);
		vec3 realSpecularColor = mix(vec3(ORV_MIN_REFLECTIVITY), surfaceColor.rgb, metallic);

		vec3 IBLRVec = reflectVec;
		float NdotV = dot(-eyeVec, normalize(worldNormal));
		ivec2 hdriFormat = ivec2(3, 3);
		ORVIBLResult result = orvIBL(NdotV, -eyeVec, realAlbedo, realSpecularColor, r, hdriFormat,
			normalize(worldNormal), IBLRVec);

		vec3 iblCol = vec3(1) * result.diffuse + result.specular * vec3(1);
		vec3 col = clamp(iblCol, vec3(0.0), vec3(50.0));
		return col;
	}
}
)zira";

// The pointer leads to a static constant, so it stays valid for the whole run and must not be
// freed. The text begins with the line break after the opening delimiter, which puts the version
// directive on its second line; allow for that when counting lines in it. Comments inside the
// literal are part of the text and travel with it. The literal ends at the first closing bracket
// that is followed by zira and a double quote, so the shader code may not contain that sequence.
const char* GetSource() {
    return Source;
}

}  // namespace ziralib_lighting
