// The text of CG code. That it computes what GLSL does is shown in render/AgreementTest.cpp.
#include "support/Compiling.h"

namespace test {
namespace {

// The names cover the cases the printer has to tell apart: a global matrix, a matrix inside a
// struct, a function from matrix to vector, one name overloaded for both types, and a macro whose
// sum has no parentheses.
constexpr char kDeclarations[] = R"(
    struct S { mat4 m; vec4 v; mat4 list[2]; };
    mat4 g;
    mat4 f(vec4 a) { return g; }
    vec4 column(mat4 a) { return a[0]; }
    float roll() { return 0.5; }
    mat4 pick(mat4 a) { return a; }
    vec4 pick(vec4 a) { return a; }
    #define SUM a + b
)";
// The S o parameter has to stay last, because Print finds the start of the body by the text that
// closes this list.
constexpr char kParameters[] = "mat4 m, mat4 n, mat3 m3, mat4 mats[2], vec4 v, vec4 a, vec4 b, float s, int i, S o";

// Without the indentation of the lines, and without the last line end.
std::string Print(const std::string& statements) {
    const auto program =
        ParseProgram(kDeclarations + ("void tested(" + std::string(kParameters) + ") {\n" + statements + "\n}"));
    CShaderLabGenerator generator(nullptr);
    std::string text;
    // A refusal comes back as an exclamation mark followed by the errors, so an expected text of
    // "!" alone means that the printer refused without a message.
    if (!generator.CreateShaderProgram(STAGE_VERTEX, text, program, {}, nullptr, {}))
        return "!" + Join(generator.GetCompileStatus()->errors);
    // The added $ marks the end of the text, so the closing pattern matches only the brace that
    // ends the tested function and not one inside its body.
    text = Between(text + "$", "S o){\n\t", "\n}\n$");
    // Each line loses exactly one tab, since the search goes on behind the line break it has just
    // handled. Deeper indentation stays visible: two tabs become one.
    for (size_t at = text.find("\n\t"); at != std::string::npos; at = text.find("\n\t", at + 1))
        text.erase(at + 1, 1);
    return text;
}

// Compares the whole text, so spaces, tabs and line breaks count as well.
void ExpectPrinted(std::initializer_list<SCase> cases) {
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Print(source), expected) << source;
}

// Parentheses around a whole condition go, and type names are mapped even for samplers. A
// constructor of ivec3 is refused although the type itself can be declared. Strings, semantics on
// locals and includes inside a function are refused without a message.
TEST(CGPrinter, LaysOutStatements) {
    ExpectPrinted({
        {"if (((s < 1))) { x; } else if (y) z; else { w; }", "if(s < 1)\t{\n\tx;\n}\nelse if(y)\tz;\nelse\t{\n\tw;\n}"},
        {"for (int k = 0; k < 2; k++) discard;", "for(int k = 0;k < 2;k++)\tdiscard;"},
        {"#if defined(A) && B\n#define K 1\n#endif", "#if defined(A) && B\n#define K 1\n#endif "},
        {"if (x)\n#ifdef A\nfor (;;)\n#endif", "if(x)\n#ifdef A\nfor(;;)\n#endif "},
        {"samplerCube c; Texture2D t; ivec3 k; S p;", "samplerCUBE c;\nsampler2D t;\nint3 k;\nS p;"},
        {"vec4 list[2] = vec4[2](a, b);", "float4 list[2] = {a, b};"},
        {"x = ivec3(1);", "!Undefined function ivec3 found.\n"},
        {"x = \"text\";", "!"},
        {"vec4 c : FS_COLOR;", "!"},
        {"#include \"A\"", "!"},
    });
}

// CG lets a loop's variable live on after the loop, so braces are added where its name meets a
// parameter, such as i, or a later declaration beside the loop. Further loops and inner blocks may
// reuse the name without them. In GLSL an initializer still sees the outer variable of the same
// name, so its value is first stored under another name; that is refused for a declaration with a
// semantic.
TEST(CGPrinter, NarrowsAScopeOnlyWhereItWouldDoHarm) {
    ExpectPrinted({
        {"for (int i = 0;;) x;", "{\n\tfor(int i = 0;;)\t\tx;\n}"},
        {"for (int k = 0;;) x; float k;", "{\n\tfor(int k = 0;;)\t\tx;\n}\nfloat k;"},
        {"for (int k = 0;;) x; for (int k = 0;;) y; { int k; }",
         "for(int k = 0;;)\tx;\nfor(int k = 0;;)\ty;\n{\n\tint k;\n}"},
        {"for (int i = 0;;) if (x) y; else\n#ifdef A", "for(int i = 0;;)\tif(x)\ty;\nelse\n#ifdef A"},
        {"float g = g[0].x;", "float orvInitial_g = transpose(g)[0].x, g = orvInitial_g;"},
        {"float x = v.x; float fract = fract(s);", "float x = v.x;\nfloat fract = frac(s);"},
        {"vec4 g : FS_COLOR = g[0];", "!"},
    });
}

// Such a write prints the matrix on both sides, as in mats[i] = orvUpdateMatrix(mats[i], ...), so
// an index like i++ would run twice. A call to a user's function counts as an effect too. An
// effect in the column index alone is fine, as IndexesMatricesByColumn shows, because that index
// is printed once.
TEST(CGPrinter, RefusesToRepeatAnEffect) {
    for (const char* write : {"mats[i++] *= m;", "mats[int(roll())] *= m;", "mats[i++][1] += v;", "mats[--i][1] = v;"})
        EXPECT_THAT(Print(write), StartsWith("!An index of mats would be evaluated twice.")) << write;
}

// Parentheses go where they enclose a whole argument or statement and stay where they decide the
// grouping. A built-in that is replaced by a product needs new ones as a divisor: without them, x
// / (-1.0) * y would multiply by y.
TEST(CGPrinter, KeepsTheParenthesesThatMatter) {
    ExpectPrinted({
        {"s = -x * (y + z) / sin((y + z));", "s =  - x * (y + z) / sin(y + z);"},
        {"x = s < 1 || y && z;", "x = (((s < 1) || y) && z);"},
        {"return s == 1.0;", "return (s == 1.0);"},
        {"s = (x = y) * (++z).x - (w--);", "s = (x = y) * (++z).x - w--;"},
        {"(x = y);", "x = y;"},
        {"s = x * ORV_LIGHT_DIR.x / ORV_LIGHT_DIR.y;",
         "s = x * (-1.0) * _WorldSpaceLightPos0.x / ((-1.0) * _WorldSpaceLightPos0.y);"},
    });
}

// GLSL's mod rounds down while CG's fmod rounds towards zero, so mod(-1, 3) is 2 in one and -1 in
// the other; hence the helper orvMod. The number of arguments decides between atan and atan2.
TEST(CGPrinter, RenamesBuiltIns) {
    ExpectPrinted({
        {"s = mix(fract(x), mod(x, y), ORV_TIME);", "s = lerp(frac(x), orvMod(x, y), _Time.y);"},
        {"s = atan(x) + atan(y, x);", "s = atan(x) + atan2(y, x);"},
        {"v = orvTexture(ORV_SHADOWMAP, x);", "v = UNITY_SAMPLE_TEX2D(, x);"},
    });
}

// In CG, * multiplies matrices element by element, so the printer has to know the type of each
// operand, through struct members, return types, overloads and shadowing. A product with an
// undeclared name no longer counts as a matrix. A macro is expanded as text, so in m * SUM only a
// is multiplied. Vectors and matrices also compare by element in CG, which is why == needs all()
// or a helper.
TEST(CGPrinter, MultipliesWhateverIsAMatrixWithMul) {
    ExpectPrinted({
        {"v = m * n * v * 2.0;", "v = mul(mul(m, n), v) * 2.0;"},
        {"v = m * s * v;", "v = mul(mul(m, s), v);"},
        {"v = (m * s + n) * (a + b);", "v = mul((mul(m, s) + n), (a + b));"},
        {"v = -m * v + g * v + mats[i] * v;", "v = mul( - m, v) + mul(g, v) + mul(mats[i], v);"},
        {"v = o.m * o.v * o.list[1];", "v = mul(mul(o.m, o.v), o.list[1]);"},
        {"v = f(a + b) * v + column(m + n) * v;", "v = mul(f(a + b), v) + column(m + n) * v;"},
        {"v = pick(m) * v + pick(a) * v;", "v = mul(pick(m), v) + pick(a) * v;"},
        {"v = transpose(m) * orvCalcSkinMatrix(a, b)[0];",
         "v = mul(transpose(m), transpose(orvCalcSkinMatrix(a, b))[0]);"},
        {"v = ORV_MATRIX_SHADOW_VP * v;", "v = mul(unity_WorldToShadow[0], v);"},
        {"v = m * SUM;", "v = mul(m, a) + b;"},
        {"m *= n; v *= m; m *= s;", "m = mul(m, n);\nv = mul(v, m);\nm *= s;"},
        {"{ vec4 m = m * v; v = m * v; } v = m * v;",
         "{\n\tfloat4 orvInitial_m = mul(m, v), m = orvInitial_m;\n\tv = m * v;\n}\nv = mul(m, v);"},
        {"#if A\nmat4 t;\n#else\nvec4 t; v = t * v;", "#if A\nfloat4x4 t;\n#else \nfloat4 t;\nv = t * v;"},
        {"for (int g = 0;;) i = g * i; v = g * v;", "{\n\tfor(int g = 0;;)\t\ti = g * i;\n}\nv = mul(g, v);"},
        {"v = m * unknown * v + unknown * v;", "v = mul(m, unknown) * v + unknown * v;"},
        {"x = a == b && m != n && s == s;", "x = ((all(a == b) && !orvEqualMat4(m, n)) && (s == s));"},
    });
}

// GLSL's m[1][2] is column 1, row 2, while CG names the row first. A read can go through
// transpose, but its result cannot be assigned to, so a write swaps the indices or uses a helper
// that replaces the column. In m[1].zy[i] the swizzle turns into the row: int2(2, 1)[i].
TEST(CGPrinter, IndexesMatricesByColumn) {
    ExpectPrinted({
        {"s = m[1][2] + o.m[i].x;", "s = transpose(m)[1][2] + transpose(o.m)[i].x;"},
        {"return m[1][2];", "return m[2][1];"},
        {"m[1][2] += s; m[i].z = s;", "m[2][1] += s;\nm[2][i] = s;"},
        {"m[1].zy[i] = s;", "m[int2(2, 1)[i]][1] = s;"},
        {"s = m[1][2]++;", "s = m[2][1]++;"},
        {"m[0] = n[1];", "m = orvUpdateMatrix(m, 0, transpose(n)[1]);"},
        {"mats[i][i++] = column(n);", "mats[i] = orvUpdateMatrix(mats[i], i++, column(n));"},
        {"m[i] += v; m3[0].bg--;", "orvAddColumnOfMat4(i, v, m);\norvPostDecColumnOfMat3_zy(0, m3);"},
        {"v = m[0] = a;", "v = orvSetColumnOfMat4(0, a, m);"},
    });
}

// GLSL fills a matrix by columns and CG by rows, hence the transpose. CG has no constructor that
// spreads one scalar, so a plain argument is repeated; an argument with an effect or a user's call
// is cast instead, which evaluates it once.
TEST(CGPrinter, ConvertsInConstructors) {
    ExpectPrinted({
        {"m = mat4(a, b, a, b);", "m = transpose(float4x4(a, b, a, b));"},
        {"x = vec3(0.5) + vec3(1.0 - s) + vec2(sin(s));",
         "x = float3(0.5, 0.5, 0.5) + float3(1.0 - s, 1.0 - s, 1.0 - s) + float2(sin(s), sin(s));"},
        {"x = mat2(unknown) + float(i++);",
         "x = transpose(float2x2(unknown, unknown, unknown, unknown)) + float(i++);"},
        {"x = vec2(roll()) + vec2(s++) + vec2(vec2(s).x);",
         "x = ((float2)(roll())) + ((float2)(s++)) + ((float2)(float2(s, s).x));"},
        {"x = vec4(v) + vec3(v);", "x = float4(v) + ((float3)(v));"},
        {"x = mat2(s);", "x = float2x2(s, 0.0, 0.0, s);"},
        {"m = mat4(mat3(mat4(s++)));", "m = orvMat4FromMat3(((float3x3)(orvMat4FromScalar(s++))));"},
    });
}

TEST(CGPrinter, PrintsANodeOutOfItsFunction) {
    CShaderLabGenerator generator(nullptr);
    // Printing a declaration records its type here, so the three declarations have to be printed
    // before the questions about m, list and v below.
    const auto vars = std::make_shared<SShaderLabVariableTable>();
    const NodeList statements = ParseStatements("mat3 m; mat3 list[2]; vec3 v; m[1] = v; m * m;");
    SCodeGenContext context;
    // The context starts afresh with each call and holds only the last result, so the checks of
    // its flags must directly follow the print they belong to. The filled text shows that the
    // output replaces what was there.
    const auto print = [&](const NodePtr& node, const NodePtr& parent = nullptr) {
        std::string text = "replaced";
        context = {};
        EXPECT_TRUE(generator.OutputASTText(text, STAGE_VERTEX, node, parent ? parent->type : kNoParent, parent,
                                            nullptr, vars, context, false, false, {}, {}));
        return text;
    };
    EXPECT_EQ(print(statements[0]), "float3x3 m;\n");
    EXPECT_EQ(print(statements[1]) + print(statements[2]), "float3x3 list[2];\nfloat3 v;\n");
    EXPECT_EQ(generator.GetNumOfMatRow("m", vars), 3);
    // An array of matrices has no row count of its own, and neither has a vector, so both give 0.
    EXPECT_EQ(generator.GetNumOfMatRow("list", vars) + generator.GetNumOfMatRow("v", vars), 0);
    EXPECT_TRUE(generator.IsMatrixVariable("m", nullptr, vars) && generator.IsArrayMatrixVariable("list", vars));
    EXPECT_FALSE(generator.IsMatrixVariable("m", nullptr, nullptr) || generator.IsArrayMatrixVariable("m", vars));

    const NodePtr& assignment = statements[3]->left;
    // Given the assignment as its parent, the left side alone prints the whole assignment. The
    // isAssignDone flag then tells the caller that the right side is already written.
    EXPECT_EQ(print(assignment->left, assignment), "m = orvUpdateMatrix(m, 1, v)");
    EXPECT_TRUE(context.isAssignDone);
    EXPECT_EQ(print(statements[4]->left), "mul(m, m)");
    EXPECT_TRUE(context.isMatrix);
}

}  // namespace
}  // namespace test
