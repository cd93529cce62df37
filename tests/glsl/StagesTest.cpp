/*
 * Runs whole shaders through the GLSL stages and checks the failure messages, the defines, the
 * outputs and the declared uniforms. Most tests wrap a fragment of source in Pass and Shader, call
 * ToGLSL and search the stage text, and several then have a GLSL compiler accept the result. One
 * test calls the generators directly to reach null arguments that source text cannot express.
 */
#include "support/Tools.h"

namespace test {
namespace {

TEST(GLSLStages, ReportFailuresInnermostFirstAndKeepEarlierPasses) {
    // Every section reports in this form after the cause found inside it, so the expected text
    // puts the cause first.
    const auto failed = [](const std::string& section) { return "Failed to generate " + section + " code.\n"; };
    const SCase cases[] = {
        {Pass("renderparam { x + 1; }"), failed("RenderParam")},
        {Pass("variant { x; }"), failed("ShaderVariant")},
        {Pass("", "vec4 c : FS_COLOR;"), "Invalid semantic found: FS_COLOR\n" + failed("Attribute")},
        {Pass("", "vec4 c : VS_UV3;"), "Primitive does not have the attribute UV3\n" + failed("Attribute")},
        {Pass("input fragment { x; }"), failed("Input")},
        {Pass("output vertex { vec3 p : VS_OUT_POSITION; }"), "VS_OUT_POSITION must be vec4.\n" + failed("Output")},
        {Pass("output fragment { vec3 c : FS_COLOR; }"), "FS_COLOR must be vec4.\n" + failed("Output")},
        {Pass("output fragment { vec4 c : FS_COLOR1; }"), "WebGL1 does not support MRT.\n" + failed("Output")},
        {"pass Geometry_Opaque { shader vertex {} }", "ShaderProgram is null.\n" + failed("Program")},
        {Pass("uniform vertex { mat4 m; }"), "mat4 cannot be used in Uniform. / UniformName: m\n" + failed("Uniform")},
        {Pass("shader fragment { x = ORV_MATRIX_W; }"),
         "mat4 cannot be used in Uniform. / UniformName: ORV_MATRIX_W_fragment\n" + failed("Uniform")},
        {Pass("shader fragment { void main() {\n#if A\nx = ORV_MATRIX_V;\n#endif\nx = ORV_MATRIX_V; } }"),
         "mat4 cannot be used in Uniform. / UniformName: ORV_MATRIX_V_fragment\n" + failed("Uniform")},
        {Pass("uniform vertex { vec4 k = false; }"),
         "A uniform cannot be initialised with true or false. / UniformName: k\n" + failed("Uniform")},
    };
    for (const auto& [pass, expected] : cases) {
        // A valid pass stands before the broken one. Its result must still be there afterwards,
        // which is why one render pass is expected even though generation failed.
        const SGLSL result = ToGLSL(Shader(Pass() + pass), EDialect::WebGL);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.messages, expected) << pass;
        EXPECT_EQ(result.shader.renderPasses.size(), 1u);
    }
}

// A matrix used just under a conditional is no error, unlike one also used outside, as in the
// table above. It gets no declaration: its name occurs once, at the use, and the single uniform is
// the light colour. The inner #if and #endif make sure that closing a nested conditional does not
// end the outer one. Validation passes because the branch with the matrix is not compiled.
TEST(GLSLStages, AMatrixUnderAConditionalIsLeftUndeclaredInTheFragmentStage) {
    const SGLSL result =
        ToGLSL(Shader(Pass("shader fragment { void main() {\n#ifdef ZIRA_PLATFORM_UNITY\n#if 1\n#endif\n"
                           "color = ORV_MATRIX_V[0];\n#else\ncolor = ORV_LIGHT_COLOR;\n#endif\n} }")));
    ASSERT_TRUE(result.succeeded) << result.messages;
    EXPECT_EQ(Count(result.GetStage(STAGE_FRAGMENT).text, "ORV_MATRIX_V_fragment"), 1u);
    EXPECT_EQ(result.GetStage(STAGE_FRAGMENT).uniforms.size(), 1u);
    ValidateGLSL(result.shader);
}

TEST(Generators, ReportANullDeviceOrPass) {
    const auto shader = ParseShader(Shader(Pass()));
    // Takes a temporary, so each call has a new generator and its messages contain nothing from an
    // earlier one.
    const auto getMessages = [&](CShaderGenerator&& generator) {
        EXPECT_FALSE(generator.Build(shader, {}, {}, {}));
        return Join(generator.GetCompileStatus()->errors);
    };
    EXPECT_EQ(getMessages(CGLSLGenerator(nullptr)), "The graphics device is null.\n");
    graphgl::CGraph device;
    // Cleared after the first check, so that the null device is the sole error there.
    shader->passes[0].second = nullptr;
    EXPECT_EQ(getMessages(CGLSLGenerator(&device)), "A pass descriptor is null.\n");
    EXPECT_EQ(getMessages(CShaderLabGenerator(&device)), "A pass descriptor is null.\n");
}

TEST(GLSLStages, AKeywordIsEnabledByItsKeyAlone) {
    const SGLSL result = ToGLSL(Shader(Pass("variant { int A = 1; int B = 0; } renderparam { int orv_color_space = 2; }"
                                            "shader vertex {\n#define Z\n#define Y 1\n#define X\n}")),
                                EDialect::GLSL430, {}, {{"B", false}, {"C", true}});
    // B is on because its key is present, although its value is false. A stays off despite its 1
    // in the variant block, and C is dropped because the variant does not declare it.
    EXPECT_THAT(result.shader.renderPasses.at(0).second.keywords,
                ElementsAre(std::pair("A", false), std::pair("B", true)));
    // Defines without a value are printed in source order, followed by the enabled keywords. Y has
    // a value and is not printed.
    EXPECT_EQ(Between(result.GetStage(STAGE_VERTEX).text, "ZIRA_PLATFORM_ORVANDEL\n", "IN vec3"),
              "#define Z\n#define X\n#define B\n");
}

TEST(GLSLStages, MapDepthAndDeclareFurtherTargets) {
    const SGLSL result =
        ToGLSL(Shader(Pass("output fragment { float z : FS_DEPTH; vec4 a : FS_COLOR; vec2 b : FS_COLOR1; }"
                           "shader fragment { void main() { z = 0.5; } }")));
    // The depth output is no declaration of its own but a macro for gl_FragDepth, so main can
    // assign to z. A further target may be narrower than vec4.
    EXPECT_THAT(result.GetStage(STAGE_FRAGMENT).text, HasSubstr("#define z gl_FragDepth\nOUT vec4 a;\nOUT vec2 b;\n"));
    ValidateGLSL(result.shader);
}

TEST(GLSLStages, TheVarianceShadowFlagGivesValidStages) {
    const auto shader = ParseShader(Shader(Pass()));
    // Set on the parsed tree, which then serves all dialects, so generating one must leave it fit
    // for the next.
    shader->passes[0].second->extension.varianceShadowmap = true;
    for (const EDialect dialect : kDialects) {
        const SGLSL result = ToGLSL(shader, dialect);
        EXPECT_THAT(result.GetStage(STAGE_FRAGMENT).text, HasSubstr("\n#define ZIRA_SHADOW_VARIANCE\n"));
        ValidateGLSL(result.shader);
    }
}

TEST(GLSLStages, AnAuthorsNamesDoNotCaptureThePlatformLibrarysLocals) {
    // The names bring their own separators: "p; float t" becomes { float p; float t; }.
    const auto uniforms = [](const std::string& stage, const std::string& names) {
        return "uniform " + stage + " { float " + names + "; }";
    };
    const std::string source = Shader(Pass(
        "#pragma zira_enabled_extension normal_shadowmap\n#pragma zira_enabled_extension instance_data_map\n"
        "#pragma zira_enabled_extension skinmesh_animation\n" +
        uniforms("vertex", "p; float t; float element; float flag; float width; float X; float Weight") +
        uniforms("fragment", "result; float bias; float d; float fade; float shadow; float dist; float worldPos")));
    ValidateGLSL(ToGLSL(source, EDialect::WebGL).shader);
}

}  // namespace
}  // namespace test
