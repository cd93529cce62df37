// One shader, one picture. Each snippet is drawn three ways: as plain GLSL, which is the reference; through the GLSL
// back end; and through the CG back end, an HLSL compiler (glslang or FXC) and SPIRV-Cross.
#include <cmath>

#include "render/Mesa.h"
#include "support/Patterns.h"
#include "support/Tools.h"

namespace test {
namespace {

// One case of the comparison. The statements run inside main of the vertex shader, between kSetUp
// and kReport, and can use all the variables that kSetUp declares. The items stand at global scope
// ahead of main.
struct SSnippet {
    std::string name;
    std::string statements;
    std::string items = "";  ///< Macros, globals and functions.
};

// The name also becomes the suffix of the test's name through PrintToStringParamName, so it has to
// be unique and made of letters, digits and underscores.
void PrintTo(const SSnippet& snippet, std::ostream* out) {
    *out << snippet.name;
}

// No matrix here is symmetric, so that any transposition shows. The position is zero, which keeps i and j from being
// folded into constants. FXC writes to a vector or a matrix only at a constant index, and c is one.
constexpr char kSetUp[] = R"(
    mat4 m = mat4(1.0, 2.0, 3.0, 4.0, -1.5, 0.5, 2.5, 1.0, 0.25, -2.0, 1.25, 3.5, 2.0, 0.75, -0.5, 1.75);
    mat4 n = mat4(0.5, -1.0, 2.0, 0.25, 3.0, 1.5, -0.75, 1.0, -2.5, 0.5, 1.0, 2.0, 1.25, 4.0, 0.75, -1.0);
    mat3 m3 = mat3(2.0, -1.0, 0.5, 1.5, 3.0, -2.0, 0.25, 4.0, 1.0);
    mat2 m2 = mat2(1.0, 2.0, -3.0, 0.5);
    mat4 list[2];
    list[0] = n;
    list[1] = m;
    vec4 v = vec4(1.0, -2.0, 0.5, 3.0);
    vec4 w = vec4(0.25, 1.5, -1.0, 2.0);
    vec4 r = vec4(0.0, 0.0, 0.0, 0.0);
    float s = 1.5;
    int i = 1 + int(position.x);
    int j = int(position.y);
    int c = 1;
)";

// Every variable that a snippet may change has its part in the picture.
constexpr char kReport[] = R"(
    vec4 probe = vec4(1.0, 3.0, 9.0, 27.0);
    out0 = r;
    out1 = m * probe + n * probe.yzwx + vec4(m3 * probe.xyz, 0.0);
    out2 = list[0] * probe + list[1] * probe.wzyx + v;
    out3 = vec4(m2 * probe.xy, s, float(i + 8 * j + 64 * c)) + w;
)";

// The same values as in support/unity/UnityCG.cginc.
const Floats kWorldMatrix = {1, 0, 0.75, 0, 0.5, 2, 0, 0, 0, 0.25, 1.5, 0, 3, 4, 5, 1};
// No component is zero, since snippets divide by them. In the snippet LightDirection, L expands
// without parentheses, so s / (ORV_LIGHT_DIR[2]) / L is 1.5 / 2 / -0.25 * 3.0 = -9; a translation
// that put parentheses around L would give -1.
const Floats kLightDirection = {-0.25, -0.5, 2, 1};

// A snippet must leave its results in variables that kReport reads, or a wrong translation does
// not show. The values are chosen so that mistakes change the picture. In
// MacrosWithoutParentheses, m * SUM means m * v + w and not m * (v + w). In
// ArgumentsAreEvaluatedOnce, next() doubles count from 1 to 2, so r is 2 in all four components;
// calling it once for each component would give 2, 4, 8, 16. Text that contains preprocessor
// directives needs its own line breaks, as directives must start a line.
const SSnippet kSnippets[] = {
    {"Products", "r = m * n * v + v * m + m * s * v + s * n * w + (m * s + n * 2.0) * v + -m * w + (m / s - n) * v;"},
    {"ComponentwiseAfterProduct", "r = m * v * w + w * (v * m) * n + v / w * m + m[1] * n[2];"},
    {"BuiltInResults",
     "r = transpose(m) * v + ORV_MATRIX_W * v + ORV_MATRIX_W[3] + transpose(m * n)[1] + abs(m * v) * w;"},
    {"Globals", "g *= m; h = h * g; r = g * v + h * k + g[2] + pair[1] * v;",
     "float k = 2.0 - 0.5; vec4 h = vec4(1.0, 2.0, 3.0, 4.0); mat4 g = mat4(h, h.yzwx * k, h * h, vec4(k));"
     "mat4 pair[2] = mat4[2](mat4(1.0), g);"},
    {"StructMembers",
     "B b; b.a.m = m; b.a.v = w; b.ms[1] = n; b.ms[1][0].yz = v.xy; b.a.m[2] += v;"
     "r = b.a.m * b.a.v + b.a.v * v + b.ms[1] * v + inner(b).m[2];",
     "struct A { mat4 m; vec4 v; }; struct B { A a; mat4 ms[2]; }; A inner(B b) { return b.a; }"},
    {"FunctionResults", "r = f(v + w) * v + g(m + n) * v + f(v)[1] + pick(m) * v + pick(w) * v + pick(m3, 2, 3) * v;",
     "mat4 f(vec4 a) { return mat4(a, a * a, a.yxwz, -a); } vec4 g(mat4 a) { return a[1]; }"
     "mat4 pick(mat4 a) { return a; } vec4 pick(vec4 a) { return a; }"
     "mat4 pick(mat3 a, float k, int l) { return mat4(a) * k * l; }"},
    {"Hiding",
     "{ vec4 m = w; r = m * v + m[1]; } for (int n = 2; n < 3; n++) { r += float(n * n); } r += m * v + n[0] + f(v);",
     "mat4 g = mat4(2.0); vec4 f(vec4 g) { return g * g; }"},
    {"LoopsThatHide",
     "for (int i = 0; i < 3; i++) s += 1.0; if (s > 0.0) for (int j = 0; j < 2; j++) s *= 2.0;"
     "for (int k = 0; k < 2; k++) { for (int k = 0; k < 3; k++) r.x += 1.0; r.y += float(k); }"
     "for (int g = 0; g < 2; g++) for (int step = 0; step < 2; step++) r.z += 1.0; r.w = f(7) + g + step(1.0, s);"
     "if (s > 0.0) float g = s++; s += g;",
     "float g = 7.0; float f(int k) { float x = 0.0; for (int k = 0; k < 3; k++) x += 1.0; return x * float(k); }"},
    {"LoopVariablesDeclaredAgain",
     "for (int k = 0; k < 3; k++) s += 1.0; if (s > 0.0) for (int k = 0; k < 2; k++) s *= 2.0; float k = 0.5;"
     "for (int l = 0; l < 3; l++) r.x += k; for (float l = 0.5; l < 3.0; l++) r.y += l;"},
    {"InitialisersThatReadTheNameTheyHide",
     "float g = ease(g); float length = length(v); r.xy = vec2(g, length); for (int i = i; i < 4; i++) r.z += float(i);"
     "{ mat4 list[2] = mat4[2](list[1], list[0]); vec4 m = m * v; w = list[j] * m; }",
     "float g = 3.0; float ease(float x) { return x * x; }"},
    {"NamesWithTwoTypes",
     "\n#define A\n#ifdef A\n#define K 2\nmat4 p = m;\n#else\n#define K 0.5\nfloat p = s;\n#endif\n"
     "#ifndef A\nmat4 q = m;\n#else\nfloat q = s;\n#endif\n"
     "r = mat4(K) * v + m * K * v + p * v + 2 * p * p * w + q * v + mat4(q) * w; v *= p; w *= q;\n"
     "#ifdef A\nr += p[1];\n#endif\n"},
    {"ProductAssignments", "m *= n; v *= m; n *= s; w.zyx *= m3; m3 *= m3 + m3; r = (v *= n) * 2.0; list[j] *= m;"},
    {"ProductAssignmentsToElements", "vec4 a[2]; a[0] = v; a[1] = w; r = a[j] *= m; a[i].xy *= m2; v = a[0] + a[1];"},
    {"Diagonals", "m = mat4(s); m3 = mat3(2); m2 = mat2(s + v.y); r = mat4(i) * v + mat4(dot(v, w))[2];"},
    {"MatrixConversions",
     "n = mat4(m3); m3 = mat3(m); list[0] = mat4(m2); list[1] = mat4(mat3(mat2(m))); m2 = mat2(v); m = mat4(m);"},
    {"VectorConversions",
     "ivec2 k = ivec2(v * 1.75); r = vec4(vec3(v), float(w)) + vec4(w) + vec4(vec2(k), vec2(v.zyx)) / 2; i = "
     "int(v.wx);"},
    {"VectorsFromMatrices",
     "r = vec4(m2) + vec4(m) * 3.0; v = vec4(m3); w = vec4(vec3(m2), float(n)); j = ivec2(m3).y;"},
    {"ArgumentsAreEvaluatedOnce",
     "r = vec4(next()); v = vec4(s++); m = mat4(next()); n = mat4(++i); w = vec4(s *= 2.0) + count;",
     "float count = 1.0; float next() { count *= 2.0; return count; }"},
    {"NestedConstructors", "r = vec4(dot(vec3(length(vec2(s))), vec3(v))) + mat4(mat4(mat4(mat4(mat4(s))))) * v;"},
    {"ColumnReads", "r = m[i] + m[2].wzyx + vec4(m[1][2], n[i].x, list[i][3][j], (m * n)[2][1]); s = f(m);",
     "float f(mat4 a) { if (a[0][1] > a[1][0]) return a[2][3]; return a[3][2]; }"},
    {"ColumnWrites",
     "m[c] = v; m[0] += w; m[2] -= s; m[3] *= v; n[c] /= w; n[0]++; --n[2]; m3[1] *= m3; list[i][2] = n[3];"},
    {"SwizzledWrites",
     "m[c].x = s; m[2].zyx = v.xyz; m[3].ba += w.xy; n[0].wzy.xz = v.zw; n[1].yw--; n[2].xy *= m2; n[3].wy[c] = 7.0;"},
    {"ElementWrites",
     "m[1][2] = s; m[c][3] *= 4.0; m[0].w++; r.x = n[1][0]++; r.y = --n[2].x; r.z = (n[3][c] = 5.0) * 2.0;"},
    {"ColumnWritesAsValues",
     "r = m[0] = m[1] = v; v = n[0]++; w = (++n[1]).yzwx + (n[2] += w); s = (m3[2].zx = w.xy).y;"},
    {"ColumnWritesWithEffects",
     "m[c++] += v; list[j][c++] = w; list[i][--c].xy -= v.zw; n[0] = n[1]++; g[0] = bump(); r = g * v;"
     "list[j++][1].y += s; list[--j] -= m;",
     "mat4 g = mat4(1.0); vec4 bump() { g[1].x = 5.0; return vec4(1.0, 2.0, 3.0, 4.0); }"},
    {"Atan", "r = vec4(atan(s), atan(v.y, v.x), atan(v.zw));"},
    {"OtherRenamedFunctions",
     "r = mod(v, 0.75) + mod(v, w) + mix(v, w, 0.25) + fract(w) + inversesqrt(s) + step(0.75, v);"},
    {"LightDirection",
     "r = v / ORV_LIGHT_DIR.y + w / -ORV_LIGHT_DIR + m * ORV_LIGHT_DIR; s = s / (ORV_LIGHT_DIR[2]) / L;",
     "#define L ORV_LIGHT_DIR.x * 3.0\n"},
    {"Parentheses", "r = (v = w) * 2.0 + (++w).yzwx; s = (s += 1.0) * -(i = 3);"},
    {"VectorEquality",
     "vec4 u = v; u.z = 9.0; r = vec4(float(u == v), float(u != v), float(m == m), float(m != list[0]));"},
    {"MacrosWithParentheses", "r = SQ(v + w) + SQ(m + n) * v + APPLY(m + n, v - w) + COLUMN(m * n, i + 1);",
     "#define SQ(x) (x)*(x)\n#define APPLY(a, b) (a) * (b)\n#define COLUMN(a, k) (a)[k]\n"},
    {"MacrosWithoutParentheses",
     "r = m * SUM + w * APPLY(m, v) + APPLY(n, v - w).yzwx - SUM * m + -SUM; v = TWICE(m + n) * (SUM.yxzw);",
     "#define SUM v + w\n#define APPLY(a, b) a * b\n#define TWICE(x) (x * x)\n"},
    {"MacrosAmongStatements",
     "\n#define K 2.0\n#define N -3.0\n#define BOTH m * n\nr = m * K * v + mat4(K) * w + mat4(N) * v + BOTH * v;"},
    {"AllInOneExpression",
     "r = SQ(mat4(mat3(g)) + mat4(oneHalf())) * (m[c++].zyxw += vec4(vec2(v), vec2(s))) / ORV_LIGHT_DIR.z - -g[1] * "
     "SQ(n);",
     "#define SQ(x) (x)*(x)\nmat4 g = mat4(mat2(vec4(1.0, 2.0, 3.0, 4.0))); float oneHalf() { return 0.5; }"},
};

// Repeats the pattern for the outputs 0 to 3 with the digit in place of each @, so "vec4 out@;"
// becomes "vec4 out0;vec4 out1;" and so on.
std::string ForEachOutput(const std::string& pattern) {
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += patterns::Fill(pattern, '@', std::to_string(i));
    return text;
}

std::vector<std::string> GetNames(const std::string& prefix) {
    // This order is also the order of the floats that Draw returns: component 6 in a failure
    // message is the z of output 1.
    return {prefix + "0", prefix + "1", prefix + "2", prefix + "3"};
}

// std::to_string always writes six decimals, so 1 becomes 1.000000 and remains a float literal in
// GLSL. The sixteen values of a mat4 fill it column by column, the same order in which Bind passes
// the matrix to the driver.
std::string GetLiteral(const std::string& type, const Floats& values) {
    std::vector<std::string> elements;
    for (const float value : values)
        elements.push_back(std::to_string(value));
    return type + "(" + Join(elements, ", ") + ")";
}

void ExpectClose(const Floats& actual, const Floats& expected, const std::string& what) {
    // The tolerance is absolute near zero and relative for large values: 0.0001 for an expected 0,
    // about 0.02 for 200. The loop runs over the expected values, and at() throws if the drawing
    // returned fewer.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual.at(i), expected[i], 1e-4 * (1 + std::abs(expected[i])))
            << "component " << i << " of " << what;
}

// The groups must set the fragment outputs target0 to target3.
void ExpectBothTargetsDraw(const std::string& groups, const Floats& expected) {
    // The fragment outputs are declared here, so the groups only assign to them. Both back ends
    // get this same source, which makes a difference between the pictures a difference between the
    // translations.
    const std::string source =
        Shader(Pass("renderparam { int orv_color_space = ORV_COLOR_SPACE_GAMMA; }"
                    "output fragment {" +
                    ForEachOutput("vec4 target@;") + "}" + groups));
    const SGLSL glsl = ToGLSL(source);
    ASSERT_TRUE(glsl.succeeded) << glsl.messages;
    const SCustomShaderRenderPass& pass = glsl.shader.renderPasses[0].first;
    const CProgram program(pass);
    // The light direction is a separate uniform in each stage and has to be given under both
    // names. Only the first of the seven matrices is supplied; Bind fills the others with zeros.
    program.Bind(
        pass,
        {{{"ORV_LIGHT_DIR_vertex", kLightDirection}, {"ORV_LIGHT_DIR_fragment", kLightDirection}}, {}, kWorldMatrix});
    // Building a CProgram makes it the current program, and Draw uses whichever is current. This
    // drawing must therefore come before translated is built below.
    ExpectClose(program.Draw(GetNames("target")), expected, "the GLSL");

    const SShaderLab shaderLab = ToShaderLab(source);
    ASSERT_TRUE(shaderLab.succeeded) << shaderLab.log;
    const std::string block = GetCGBlocks(shaderLab.text).at(0);
    // Adds the generated CG to the message of each failure that follows, including those inside
    // ExpectClose, and leaves out what precedes the appdata struct.
    SCOPED_TRACE(block.substr(block.find("struct appdata")));
    // This program is drawn without a Bind. Its world matrix and light direction come from the
    // constants in UnityCG.cginc, which is why the two constants at the top must keep matching
    // that file.
    const CProgram translated(CrossCompileCG(block, STAGE_VERTEX), CrossCompileCG(block, STAGE_FRAGMENT));
    ExpectClose(translated.Draw(GetNames("target")), expected, "the CG");
}

using Agreement = testing::TestWithParam<SSnippet>;

// In the vertex stage, which has the built-in matrices.
TEST_P(Agreement, WithPlainGLSL) {
    // The line breaks around the items let a #define among them start a line and end before main.
    // A clip position of (0, 0, 0, 1) is the centre of the viewport, so the single point covers
    // the single pixel.
    const std::string vertex = "\n" + GetParam().items + "\nvoid main() { clip = vec4(0.0, 0.0, 0.0, 1.0);" + kSetUp +
                               GetParam().statements + kReport + "}\n";
    const std::string fragment = "void main() {" + ForEachOutput("target@ = out@;") + "}\n";
    // The reference declares by hand what the other two get from the compiler: clip is a macro for
    // gl_Position, and the built-in matrix and light direction are constants with the same values.
    // The vertex and fragment code is the same text for all three, so the reference needs no Bind.
    const CProgram reference("#version 430 core\n#define clip gl_Position\nin vec3 position;" +
                                 ForEachOutput("out vec4 out@;") +
                                 "const mat4 ORV_MATRIX_W = " + GetLiteral("mat4", kWorldMatrix) + ";" +
                                 "const vec4 ORV_LIGHT_DIR = " + GetLiteral("vec4", kLightDirection) + ";" + vertex,
                             "#version 430 core\n" + ForEachOutput("in vec4 out@; out vec4 target@;") + fragment);
    // The vertex results travel to the fragment stage in four varyings. With a single point there
    // is nothing to interpolate between, so they arrive as they were computed.
    const std::string passed = ForEachOutput("vec4 out@;");
    // The reference is drawn while the arguments are evaluated, before ExpectBothTargetsDraw
    // builds a program that takes its place as the current one.
    ExpectBothTargetsDraw("output vertex { vec4 clip : VS_OUT_POSITION;" + passed + "} input fragment {" + passed +
                              "}" + "shader vertex {" + vertex + "} shader fragment {" + fragment + "}",
                          reference.Draw(GetNames("target")));
}

INSTANTIATE_TEST_SUITE_P(Snippets, Agreement, testing::ValuesIn(kSnippets), testing::PrintToStringParamName());

// The expected colours were worked out from the formulas, apart from any shader.
TEST(Lighting, DirectLightAgreesOnBothTargets) {
    // There is no reference program here, only four expected colours of four floats. The first
    // three normals have a negative dot product with ORV_LIGHT_DIR.xyz and are lit: for (0, 0.5,
    // -1) it is -0.25 - 2 = -2.25. The last normal, (0, 0, 1), gives +2, so it faces away from the
    // light and must be black with an alpha of 1. Neither the normals of the first three nor the
    // light direction have unit length.
    ExpectBothTargetsDraw(R"(
        shader fragment {
            #include "ZIRACore/Lighting"
            vec4 shade(vec3 normal, float roughness, float metallic) {
                return vec4(orvComputeDirectLight(normal, vec3(1.0, 0.0, 0.0), vec3(0.0, 2.0, -3.0), vec3(0.8, 0.4, 0.2),
                                                  roughness, metallic, vec3(1.0, 0.9, 0.7), ORV_LIGHT_DIR.xyz), 1.0);
            }
            void main() {
                target0 = shade(vec3(0.0, 0.5, -1.0), 0.5, 0.0);
                target1 = shade(vec3(0.0, 0.5, -1.0), 0.3, 1.0);
                target2 = shade(vec3(1.0, 1.0, -0.5), 0.0, 0.5);
                target3 = shade(vec3(0.0, 0.0, 1.0), 0.5, 0.5);
            }
        })",
                          {0.82584f, 0.40834f, 0.18735f, 1, 2.78990f, 1.25545f, 0.48823f, 1, 0.21609f, 0.09725f,
                           0.03782f, 1, 0, 0, 0, 1});
}

}  // namespace
}  // namespace test
