/*
 * Checks the text that the GLSL generator prints for programs and single nodes. Print calls the
 * program step directly, so its result holds the printed items without the declarations of a full
 * stage. The colour encoding test needs declared outputs and a library, and therefore goes through
 * the whole generator and counts the calls in the fragment text.
 */
#include "support/Compiling.h"

namespace test {
namespace {

// The device is created first because the generator keeps working with its address. A failure
// returns ! and the joined errors, so a lone ! means that it failed without a message.
std::string Print(const std::string& items, EShaderStage stage = STAGE_FRAGMENT, EDialect dialect = EDialect::GLSL430) {
    CDevice device(dialect);
    CGLSLGenerator generator(&device);
    ValueMap uniforms;
    std::string text;
    const bool printed = generator.CreateShaderProgram(stage, text, uniforms, ParseProgram(items), nullptr, {});
    return printed ? text : "!" + Join(generator.GetCompileStatus()->errors);
}

// Globals are printed first, then structs, then functions, whatever their order in the source. A
// lowp for float is written out, one for mat4 is not. A function must be defined above its caller:
// f calling a later g is an error, and so is a macro with parameters left inside a body.
TEST(GLSLPrinter, PrintsPrograms) {
    const SCase cases[] = {
        {"L f(L a, Texture2D t) { return L(a.d); } struct L { vec3 d; }; float g = 1.0;",
         "float g = 1.0;\nstruct L\n{\n\tvec3 d;\n};\nL f(L a, sampler2D t){\n\treturn L(a.d);\n}\n"},
        {"#pragma precision lowp float\n#pragma precision lowp mat4\nfloat f(mat4 m) { float x = float(1); }",
         "lowp float f(mat4 m){\n\tlowp float x = float(1);\n}\n"},
        {"vec2 a[2] = vec2[2](-b, (c + d) * ORV_TIME);", "vec2 a[2] = vec2[2]( - b, (c + d) * ORV_TIME_fragment);\n"},
        {"x = (a = b) * (--c).x < d || bvec2(e).x;", "x = (((a = b) * (--c).x < d) || bvec2(e).x);\n"},
        {"if (a) b; else c;", "if(a)b;\nelse c;\n"},
        {"if (a) {} else {}", "if(a){\n}\nelse{\n}\n"},
        {"if (a) b; else\n#endif", "if(a)b;\nelse\n#endif \n"},
        {"void f() { g(); } void g() {}", "!Undefined function g found.\n"},
        {"void f() {\n#define G(x) x\n}", "!Undefined function G found.\n"},
        {"x = \"text\";", "!"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Print(source), expected) << source;
}

// The same three calls are printed for different devices and stages. Without texture LOD, the cube
// lookup with a level falls back to plain textureCube.
TEST(GLSLPrinter, RawLookupsFollowTheDeviceAndTheStage) {
    const std::string calls = "orvTextureRaw(); orvTextureCubeRaw(); orvTextureCubeLODRaw();";
    EXPECT_EQ(Print(calls, STAGE_VERTEX), "texture();\ntexture();\ntextureLod();\n");
    EXPECT_EQ(Print(calls, STAGE_FRAGMENT, EDialect::WebGL), "texture();\ntextureCube();\ntextureCubeLodEXT();\n");
    EXPECT_EQ(Print(calls, STAGE_VERTEX, EDialect::WebGLWithoutLod), "texture2D();\ntextureCube();\ntextureCube();\n");
}

// An assignment is encoded when its target is the bare name of a vec4 colour output, also inside a
// chain such as x = color = c. A parameter or local of that name hides the output until its block
// ends, or until #else when it was declared in that branch. Members, swizzles, += and colour space
// 1 leave the value as it is, and so does code from a library.
TEST(GLSLPrinter, EncodesOnlyAssignmentsToAColourOutputItself) {
    const auto countEncodings = [](const std::string& program, const std::string& groups = "") {
        const SGLSL result = ToGLSL(
            Shader(Pass(groups + "output fragment { vec4 color : FS_COLOR2; float mask : FS_COLOR1; vec4 plain; }" +
                        "shader fragment {" + program + "}")),
            EDialect::GLSL430, {Library("void f() { color = c; }")});
        return Count(result.GetStage(STAGE_FRAGMENT).text, " = orvLineartoGamma(c)");
    };
    EXPECT_EQ(countEncodings("void f() { color = c; } void main() { x = color = c; }"), 2u);
    EXPECT_EQ(countEncodings("void f(vec4 color) {} void main() { { vec4 color; } color = c; }"), 1u);
    EXPECT_EQ(countEncodings("void main() {\n#if A\nvec4 color; color = c;\n#else\ncolor = c;\n#endif\n}"), 1u);
    EXPECT_EQ(countEncodings("void main() { color = c; }", "renderparam { int orv_color_space = 1; }"), 0u);
    EXPECT_EQ(countEncodings("void main() { material.color = c; color.rgba = c; color += c; mask = c; plain = c; }"),
              0u);
    EXPECT_EQ(countEncodings("void f(vec4 color) { color = c; } void main() { vec4 color = c; { color = c; } }"), 0u);
    EXPECT_EQ(countEncodings("\n#include \"L\"\n"), 0u);
}

TEST(GLSLPrinter, PrintsANodeOutOfItsFunctionAndRecordsBuiltIns) {
    CDevice device(EDialect::GLSL430);
    CGLSLGenerator generator(&device);
    ValueMap uniforms;
    std::string text = "replaced";
    // The statement's left child is the bare comparison. Given NODE_AND as its parent, it is
    // printed in parentheses, and the old text is replaced, not extended.
    const NodePtr comparison = ParseStatements("ORV_TIME < ORV_TIME;").at(0)->left;
    EXPECT_TRUE(generator.OutputASTText(text, STAGE_VERTEX, comparison, NODE_AND, uniforms, {}, nullptr, {}));
    EXPECT_EQ(text, "(ORV_TIME_vertex < ORV_TIME_vertex)");
    // Two uses of the built-in give one entry, whose four zero bytes are a single float.
    ASSERT_EQ(uniforms.size(), 1u);
    EXPECT_TRUE(uniforms.at("ORV_TIME_vertex")->builtIn);
    EXPECT_THAT(uniforms.at("ORV_TIME_vertex")->data, ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace test
