// The GLSL back end on a real driver: its uniform layout, and its platform functions against values worked out by hand.
#include "golden/Shaders.h"
#include "render/Mesa.h"

namespace test {
namespace {

using Driver = testing::TestWithParam<SShaderFile>;

// Runs once for each shader file. The source is translated with the example libraries, and every
// render pass must link in the driver. The offset the driver reports for each uniform must then
// equal the one GetPromisedOffset works out from its record alone. The ASSERT stops the test
// early, since a failed translation leaves no passes worth checking.
TEST_P(Driver, LinksAndPutsEveryUniformWhereItsRecordSays) {
    const SGLSL result = ToGLSL(GetParam().GetSource(), EDialect::GLSL430, GetExampleLibraries());
    ASSERT_TRUE(result.succeeded);
    for (const auto& [pass, variant] : result.shader.renderPasses) {
        const CProgram program(pass);
        for (const auto& [stage, built] : pass.stages) {
            for (const ValuePtr& uniform : built->uniforms)
                EXPECT_EQ(program.GetUniformOffset(uniform->name), GetPromisedOffset(stage, *uniform)) << uniform->name;
        }
        // Six matrices of 64 bytes come first, so this one starts at byte 384. The Shadow test
        // below counts on the same place when it skips 6 * 16 floats.
        EXPECT_EQ(program.GetUniformOffset("ORV_MATRIX_SHADOW_VP_vertex"), 6 * 64);
        EXPECT_EQ(program.GetBlockSize("ConstantBuffer0"), 752);
        EXPECT_EQ(program.GetBlockSize("ConstantBuffer2"), 480);
    }
}

// The printed form of a shader file becomes part of its test's name, so it has to be unique and
// made of characters that GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Shaders, Driver, testing::ValuesIn(kShaderFiles), testing::PrintToStringParamName());

// The expression has to be a vec4, as it is assigned to one as it stands, and expected needs four
// floats to match what Draw gives for one output.
struct SValueCase {
    std::string expression;
    Floats expected;
};

// Evaluates vec4 expressions in one stage of a linear pass with every extension, in both dialects.
void ExpectValues(EShaderStage stage, const SEngineValues& values, std::initializer_list<SValueCase> cases) {
    for (const auto& [expression, expected] : cases) {
        const bool inVertex = stage == STAGE_VERTEX;
        // A vertex expression reaches the output through the varying, and the fragment shader only
        // hands it on. A fragment expression goes to the colour directly, and the varying just
        // carries clip. These groups follow the default blocks of Pass, so the shaders here have
        // to take the place of the defaults.
        const std::string source = Shader(
            Pass("#pragma zira_enabled_extension normal_shadowmap\n#pragma zira_enabled_extension instance_data_map\n"
                 "#pragma zira_enabled_extension skinmesh_animation\n"
                 "output vertex { vec4 clip : VS_OUT_POSITION; vec4 passed; } input fragment { vec4 passed; }"
                 "uniform fragment { sampler2D image; }"
                 "shader vertex { void main() { clip = vec4(0.0, 0.0, 0.0, 1.0); passed = " +
                 (inVertex ? expression : "clip") + "; } }" +
                 "shader fragment { void main() { color.rgba = " + (inVertex ? "passed" : expression) + "; } }"));
        for (const EDialect dialect : {EDialect::GLSL430, EDialect::WebGLWithoutLod}) {
            const SCustomShaderRenderPass pass = ToGLSL(source, dialect).shader.renderPasses.at(0).first;
            const CProgram program(pass);
            program.Bind(pass, values);
            // The fragment output keeps its own name in GLSL 4.30 but is the built-in gl_FragColor
            // in the WebGL dialect, so the name to read back depends on the dialect. Pointwise
            // also fails if the number of floats differs.
            EXPECT_THAT(program.Draw({dialect == EDialect::GLSL430 ? "color" : "gl_FragColor"}),
                        testing::Pointwise(testing::FloatNear(1e-4f), expected))
                << expression << " in dialect " << static_cast<int>(dialect);
        }
    }
}

// The colour curve is a power of 2.2 on RGB with alpha left alone: 0.5 ^ 2.2 = 0.21764, and 0.5 ^
// (1 / 2.2) = 0.72974. The light map's u is 0.5 * 0.5 + 0.125 = 0.375. Its v is counted from the
// other end: 1 - ((1 - 0.25) * 0.25 + 0.5) = 0.3125.
TEST(PlatformFunctions, ColourAndLightMap) {
    SEngineValues values;
    values.textures["image"] = {1, 1, {0.5, 0.25, 1, 0.5}};
    ExpectValues(
        STAGE_FRAGMENT, values,
        {
            {"orvGammatoLinear(vec4(0.5, 0.25, 1.0, 0.5))", {0.21764f, 0.04737f, 1, 0.5}},
            {"orvLineartoGamma(vec4(0.5, 0.25, 1.0, 0.5))", {0.72974f, 0.53252f, 1, 0.5}},
            {"orvTexture(image, vec2(0.5))", {0.21764f, 0.04737f, 1, 0.5}},
            {"orvTextureRaw(image, vec2(0.5))", {0.5, 0.25, 1, 0.5}},
            {"orvCalcLightMapUV(vec2(0.5, 0.25), vec4(0.5, 0.25, 0.125, 0.5)).xyxy", {0.375, 0.3125, 0.375, 0.3125}},
        });
}

TEST(PlatformFunctions, Shadow) {
    SEngineValues values;
    values.matrices.resize(6 * 16);
    // The seventh matrix, by columns: it scales by (2, 3, 4) and then moves by (10, 20, 30), which
    // takes (1, 2, 3) to (2 + 10, 6 + 20, 12 + 30).
    values.matrices.insert(values.matrices.end(), {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 10, 20, 30, 1});
    ExpectValues(STAGE_VERTEX, values, {{"orvCalcShadowCoord(vec3(1.0, 2.0, 3.0))", {12, 26, 42, 1}}});

    // An occluder at depth 0.4 on the left half; a sphere of radius 10 around (1, 2, 3) that fades over its last 4.
    values.textures["ORV_SHADOWMAP_fragment"] = {2, 1, {0.4f, 0, 0, 0, 1, 0, 0, 0}};
    values.uniforms = {{"ORV_SHADOW_PARAM_0_fragment", {0.2f, 1, 2, 3}},
                       {"ORV_SHADOW_PARAM_1_fragment", {10, 4, 0, 0}}};
    // The point differs from the sphere's centre in x alone, so its distance is |x - 1|.
    const auto at = [](const std::string& coord, const std::string& x) {
        return "vec4(orvCalcShadowAttenuation(vec4(" + coord + "), vec3(" + x + ", 2.0, 3.0)))";
    };
    // x and y are divided by w = 2, so 0.5 reads the map at 0.25, the middle of the left texel.
    // Full shadow gives 0.5 and light gives 1. At x = 10 the distance is 9, which is (9 - 6) / 4 =
    // 0.75 of the way through the fade, hence 0.5 + 0.5 * 0.75 = 0.875.
    ExpectValues(STAGE_FRAGMENT, values,
                 {
                     {at("0.5, 1.0, 0.55, 2.0", "1.0"), Floats(4, 0.5)},  // 0.55 - 0.2 / 2 lies behind the occluder,
                     {at("0.5, 1.0, 0.45, 2.0", "1.0"), Floats(4, 1)},    // and 0.45 - 0.2 / 2 before it.
                     {at("1.5, 1.0, 5.0, 2.0", "1.0"), Floats(4, 1)},     // On the right half, with the depth clamped.
                     {at("0.01, 1.0, 0.55, 2.0", "1.0"), Floats(4, 1)},   // On the map's border.
                     {at("0.5, 1.0, 0.55, 2.0", "10.0"), Floats(4, 0.875)},  // Three quarters faded,
                     {at("0.5, 1.0, 0.55, 2.0", "12.0"), Floats(4, 1)},      // and outside the sphere.
                 });
}

TEST(PlatformFunctions, InstanceData) {
    // Element e is (4e, 4e + 1, 4e + 2, 4e + 3), except that the flag of instance 2 is cleared.
    STexture data{5, 8, Floats(5 * 8 * 4)};
    for (size_t i = 0; i < data.texels.size(); ++i)
        data.texels[i] = static_cast<float>(i);
    // The flags begin at element 1 with one float for each instance, so the flag of instance 2 is
    // the third float of that element.
    data.texels[4 + 2] = 0;
    SEngineValues values;
    values.textures["ORV_INSTANCE_DATA_MAP_vertex"] = data;
    values.uniforms = {{"ORV_INSTANCE_DATA_PARAM_0_vertex", {5, 8, 0, 0}},
                       {"ORV_INSTANCE_DATA_PARAM_1_vertex", {1, 3, 27, 33}}};
    // Column c of instance i is element 3 + 4i + c: column 3 of instance 1 is element 10, which
    // starts at 40. The colour of instance 2 is element 27 + 2 = 29, and its UV element is 33 + 2
    // = 35. With five texels in a row, the elements read here lie on several rows.
    ExpectValues(STAGE_VERTEX, values,
                 {
                     {"orvCalcInstanceWorldMatrix(1.0)[3]", {40, 41, 42, 43}},
                     {"orvCalcInstanceWorldMatrix(2.0) * vec4(1.0)", {0, 0, 0, 0}},
                     {"orvCalcInstanceWorldMatrix(3.0)[1]", {64, 65, 66, 67}},
                     {"orvCalcInstanceWorldMatrix(4.0)[0]", {76, 77, 78, 79}},
                     {"orvCalcInstanceDiffuseColor(2.0)", {116, 117, 118, 119}},
                     {"orvCalcInstanceUVScaleOffset(2.0)", {140, 141, 142, 143}},
                 });
    // A start of -1 stands for absent data: the colour becomes white, and the UV gets scale 1 and
    // offset 0.
    values.uniforms["ORV_INSTANCE_DATA_PARAM_1_vertex"] = {1, 3, -1, -1};
    ExpectValues(STAGE_VERTEX, values,
                 {
                     {"orvCalcInstanceDiffuseColor(2.0)", {1, 1, 1, 1}},
                     {"orvCalcInstanceUVScaleOffset(2.0)", {1, 1, 0, 0}},
                 });
}

TEST(PlatformFunctions, Skinning) {
    // The bones take (1, 2, 3) to (11, 22, 33), (-2, 1, 3), (2, 4, 6) and (4, 2, 3).
    SEngineValues values;
    // Each bone is three rows of four floats with the translation last in each row, unlike the
    // built-in matrices, which go by columns.
    values.bones = {1, 0,  0, 10, 0, 1, 0, 20, 0, 0, 1, 30,  //
                    0, -1, 0, 0,  1, 0, 0, 0,  0, 0, 1, 0,   //
                    2, 0,  0, 0,  0, 2, 0, 0,  0, 0, 2, 0,   //
                    1, 0,  1, 0,  0, 1, 0, 0,  0, 0, 1, 0};
    // The indices pair with the weights in order, so x is 0.4 * -2 + 0.3 * 11 + 0.2 * 4 + 0.1 * 2
    // = 3.5.
    ExpectValues(STAGE_VERTEX, values,
                 {{"orvCalcSkinMatrix(vec4(1.0, 0.0, 3.0, 2.0), vec4(0.4, 0.3, 0.2, 0.1)) * vec4(1.0, 2.0, 3.0, 1.0)",
                   {3.5f, 7.8f, 12.3f, 1}}});
}

}  // namespace
}  // namespace test
