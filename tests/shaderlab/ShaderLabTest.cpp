/*
 * Turns whole shaders into ShaderLab text and checks what surrounds the CG code: tags, render
 * state, properties and the contents of each CG block. Most tests build a source from Pass and
 * Shader, send it through Generate and compare a piece cut out by its neighbouring text. The tests
 * of failures drive the generator directly, because they need its list of errors and the text it
 * had written by then. The last ones pin the fixed library texts, the name mapper and the layout
 * of the stub device's virtual methods.
 */
#include <cstring>

#include "shaderlab/PlatformLibrary.h"
#include "support/Tools.h"

namespace test {
namespace {

// A failure is recorded with the compiler's log, but the text is still returned, since
// GoogleTest's ASSERT macros cannot be used in a function that returns a value.
std::string Generate(const std::string& passes, const std::vector<std::string>& libraries = {}) {
    const SShaderLab result = ToShaderLab(Shader(passes), libraries);
    EXPECT_TRUE(result.succeeded) << result.log;
    return result.text;
}

std::string WithOffset(int offset, const std::string& drawPath = "Geometry_Opaque") {
    return Pass("renderparam { int orv_render_queue_offset = " + std::to_string(offset) + "; }", "", drawPath);
}

// The largest offset wins, so 5 and 2 give +5. A lone -5 stays -5, which shows that the maximum
// does not start from zero. In the last case the plain pass counts as 0, which beats -5 and leaves
// no suffix, while the one blended pass makes the whole shader transparent.
TEST(ShaderLab, TheQueueFollowsTheLargestOffsetAndAnyBlendedPass) {
    const SCase cases[] = {
        {"", R"("RenderType"="Opaque" "Queue"="Geometry")"},
        {WithOffset(5) + WithOffset(2), R"("RenderType"="Opaque" "Queue"="Geometry+5")"},
        {WithOffset(-5), R"("RenderType"="Opaque" "Queue"="Geometry-5")"},
        {WithOffset(-5, "Foreground_AlphaBlending") + Pass(), R"("RenderType"="Transparent" "Queue"="Transparent")"},
    };
    for (const auto& [passes, expected] : cases)
        EXPECT_EQ(Between(Generate(passes), "Tags { ", " }"), expected);
}

// The cut runs from the pass's opening brace to CGPROGRAM, so a state line too many would show up
// as well. The draw path adds the LightMode tag or the Blend line. A cull mode of 7 gives the same
// Cull Back as leaving the parameter out.
TEST(ShaderLab, WritesRenderState) {
    const auto getState = [](const std::string& parameters, const std::string& drawPath) {
        return Between(Generate(Pass("renderparam {" + parameters + "}", "", drawPath)), "Pass\n\t\t{\n",
                       "\t\t\tCGPROGRAM");
    };
    EXPECT_EQ(
        getState("int orv_cull_mode = 7; int orv_depth_func = 0;", "Geometry_ShadowMap"),
        "\t\t\tCull Back\n\t\t\tZWrite On\n\t\t\tZTest Less\n\t\t\t\n\t\t\tTags { \"LightMode\"=\"ShadowCaster\" }\n");
    EXPECT_EQ(getState("int orv_depth_func = ORV_DEPTH_FUNC_LEQUAL;", "GeometryEdge_AlphaBlending"),
              "\t\t\tCull Back\n\t\t\tZWrite On\n\t\t\tZTest LEqual\n\t\t\tBlend SrcAlpha OneMinusSrcAlpha\n\n");
}

TEST(ShaderLab, WritesWhatStagesShareOnceInEachBlock) {
    // Both stages include the same library, and the include of Missing must not make the build
    // fail.
    const std::string program = "{\n#include \"L\"\n#include \"Missing\"\nvoid main() { twice(k); } }";
    const std::string pass = Pass(
        "variant { int FOG = 1; } uniform vertex { float k = 1; } uniform fragment { float k; }"
        "shader vertex" +
        program + "shader fragment" + program);
    const std::string text =
        Generate(pass + pass, {Library("#include \"ZIRACore/Texture\"\nfloat twice(float x) { return x + x; }")});
    // The property k appears once although both stages of both passes declare it, and it takes the
    // initial value that only the vertex stage gives.
    EXPECT_EQ(Between(text, "Properties\n\t{\n", "\t}\n"),
              "\t\t[Toggle(FOG)] FOG(\"FOG\", Int) = 1\n\t\tk(\"k\",Float) = 1.000000\n"
              "\t\t[Toggle(FOG)] FOG(\"FOG\", Int) = 1\n");
    // Two means once for each pass: the stages of a pass share one CG block, so a declaration for
    // each stage would give four and would not compile.
    EXPECT_EQ(Count(text, "float k;"), 2u);
    EXPECT_EQ(Count(text, "float twice("), 2u);
    EXPECT_THAT(text, Not(HasSubstr("orvCalcUVTransform")));
}

// Both passes use the names f and g, first as mat4 and then as vec4. If the types of the first
// block lived on, the second would print mul for vectors. The constructor from k++ needs a helper
// function only for mat4, so the helper belongs in the first block alone.
TEST(ShaderLab, TypesAndHelpersBelongToOneBlock) {
    const auto passWith = [](const std::string& type) {
        return Pass("shader vertex {" + type + " g;" + type + " f(float k) { return " + type + "(k++); }" +
                    "void main() { clip = f(1) * clip + g * clip; } }");
    };
    const std::vector<std::string> blocks = GetCGBlocks(Generate(passWith("mat4") + passWith("vec4")));
    EXPECT_THAT(blocks.at(0), HasSubstr("= mul(f(1), OrvOutput.clip) + mul(g, OrvOutput.clip);"));
    EXPECT_EQ(Count(blocks.at(0), "float4x4 orvMat4FromScalar("), 1u);
    EXPECT_THAT(blocks.at(1), HasSubstr("= f(1) * OrvOutput.clip + g * OrvOutput.clip;"));
    EXPECT_THAT(blocks.at(1), Not(HasSubstr("orvMat4FromScalar")));
}

// Each level adds its own message after those of the level inside it, and some causes leave only
// the outer messages. The messages bring their own line ends; the one about a const variable has
// none, so the next follows it directly.
TEST(ShaderLab, ReportsFailuresInnermostFirst) {
    const std::string properties = "Failed to generate Properties code.\n";
    const std::string subShader = "Failed to generate SubShader code.\n";
    const SCase cases[] = {
        {Pass("variant { x; }"), "Failed to generate ShaderVariant code.\n" + properties},
        {Pass("uniform vertex { int k; }"), "int cannot be used in Uniform. / UniformName: k\n" + properties},
        {Pass("uniform vertex { float k = true; }"), properties},
        {Pass("renderparam { int k = K; }"),
         "Invalid const variable: KFailed to generate RenderParam code.\n" + subShader},
        {"pass Geometry_Opaque {}", subShader},
        {Pass("", "vec3 p;"), "Invalid semantic found: \n" + subShader},
        {Pass("", "vec4 p : VS_POSITION;"), "Attribute p type is incorrect. Correct type: vec3\n" + subShader},
        {Pass("", "vec2 a : VS_UV; vec2 b : VS_UV;"), "Attribute UV is duplicated.\n" + subShader},
        {Pass("", "vec3 p : VS_MORPHPOS0;"), subShader},
        {Pass("output vertex { vec4 p; }"), "Position variable is not defined in vertex shader output.\n" + subShader},
        {Pass("output vertex { vec3 p : VS_OUT_POSITION; }"), "VS_OUT_POSITION must be vec4.\n" + subShader},
        {Pass("output fragment { vec3 c : FS_COLOR; }"), "FS_COLOR must be vec4.\n" + subShader},
        {Pass("output fragment { vec4 d : FS_DEPTH; }"), "FS_DEPTH must be float.\n" + subShader},
        {Pass("shader vertex { void f() { g(); } void g() {} }"), "Undefined function g found.\n" + subShader},
        {Pass("shader vertex {\n#include \"L\"\n}"),
         "Undefined function h found.\nFailed to generate Program code.\n" + subShader},
    };
    // The library calls an undefined function, but this harms only the last case, the one that
    // includes it.
    const LibraryMap libraries = ParseLibraries({Library("float x = h();")});
    for (const auto& [pass, expected] : cases) {
        // A new generator for each case keeps the errors of one from showing up in the next.
        CShaderLabGenerator generator(nullptr);
        EXPECT_FALSE(generator.Build(ParseShader(Shader(pass)), {}, libraries, {}));
        EXPECT_EQ(Join(generator.GetCompileStatus()->errors), expected) << pass;
        // However far the build got, only the header is left in the text: even a failure in
        // SubShader leaves no Properties behind.
        EXPECT_EQ(generator.GetShaderLabCode(), "Shader \"S\"\n{\n");
    }
}

// A change to one of these texts that alters its length has to be matched here. The numbers follow
// the order of the vector above them.
TEST(ShaderLab, TheFixedTextsKeepTheirLengths) {
    using namespace shaderlablib;
    const auto libraries = ziralib::GetZIRACoreLibList();
    EXPECT_THAT(
        (std::vector{strlen(Source), strlen(ShadowSource), strlen(InstanceDataSource), strlen(SkinMeshAnimSource),
                     libraries.at("ZIRACore/Common").size(), libraries.at("ZIRACore/Texture").size()}),
        ElementsAre(1118, 365, 400, 178, 44, 140));
}

// An unknown function gives false and leaves the output string alone. For mix, the second
// assignment does not replace the return type vec4, and CheckFunction still answers with the
// built-in lerp. As a variable the same name stays as it is.
TEST(ShaderLabMapper, TheFirstNameStaysAndBuiltInsWin) {
    CShaderLabMapper mapper;
    std::string name = "untouched";
    EXPECT_FALSE(mapper.CheckFunction("bvec2", name));
    EXPECT_EQ(name, "untouched");
    mapper.AssignUserFunction("mix", "vec4");
    mapper.AssignUserFunction("mix", "float");
    EXPECT_TRUE(mapper.CheckFunction("mix", name));
    EXPECT_EQ(name + " " + mapper.GetUserFuncReturnType("mix") + " " + mapper.CheckVariable("mix"), "lerp vec4 mix");
}

// In the Itanium C++ ABI, a pointer to a virtual member begins with one plus the offset of its slot.
template <class Member>
size_t GetSlot(Member member) {
    // Only the first word of the member pointer is copied. The division drops the added one: with
    // pointers of 8 bytes, slot 47 is stored as 47 * 8 + 1 = 377, and 377 / 8 is 47 again.
    size_t offset = 0;
    std::memcpy(&offset, &member, sizeof offset);
    return offset / sizeof(void*);
}

// Callers reach these methods by their slot, so a virtual method added, removed or moved ahead of
// a checked one shifts its number and fails here. Two separate devices must also hand out the same
// index buffer manager.
TEST(StubDevice, KeepsTheSlotOrderAndGivesFixedAnswers) {
    EXPECT_THAT((std::vector{GetSlot(&IGraph::Release), GetSlot(&IGraph::BeginVR), GetSlot(&IGraph::GetNumofMaxBone),
                             GetSlot(&IGraph::GetShaderExtension_TextureLod), GetSlot(&IGraph::IsRightEyeVR)}),
                ElementsAre(1, 47, 76, 93, 114));
    graphgl::CGraph device;
    graphgl::CGraph other;
    EXPECT_FALSE(device.IsUseWebGL10());
    EXPECT_EQ(device.GetShaderExtension_TextureLod(), 1);
    EXPECT_EQ(device.GetIndexBufferManager(), other.GetIndexBufferManager());
    EXPECT_THAT(device.GetIndexBufferManager()->resources, IsEmpty());
}

}  // namespace
}  // namespace test
