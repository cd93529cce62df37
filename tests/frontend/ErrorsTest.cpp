// Hosts show these chains to authors, so they are compared whole.
#include "support/Compiling.h"

namespace test {
namespace {

// Builds a source that must fail and joins its messages into one string. The name f passed here is
// the one that At expects in each location.
std::string GetMessages(const std::string& source) {
    CShaderCompiler compiler;
    EXPECT_FALSE(compiler.Build(source, "f")) << source;
    return Join(compiler.GetCompileStatus()->errors);
}

std::string At(int line, const std::string& text, const std::string& message) {
    return "f(" + std::to_string(line) + ") : Shader parsing error occurred.\n> " + text + "\n" + message;
}

std::string Unexpected(const std::string& token, int line, const std::string& text) {
    return "Unexpected token: " + token + "\n" + At(line, text, "An unexpected token appeared.\n");
}

// The separator carries the words between two entries: shader program and ZIRALib become two lines
// that each start with "Failed to read" and end in a full stop.
std::string Failed(const std::vector<std::string>& things) {
    return "Failed to read " + Join(things, ".\nFailed to read ") + ".\n";
}

TEST(Errors, AtTheTopOfAFile) {
    const std::string noVersion = Failed({"version preprocessor"});
    const SCase cases[] = {
        {"", "Unexpected end of file.\n" + noVersion},
        {"zira", "Unexpected token: zira\n" + noVersion},
        {"\n", "Unexpected token: \n\n" + noVersion},
        {"\n\nzira", Unexpected("zira", 1, "") + noVersion},
        {"# version 1", Unexpected("version", 1, "# version 1") + noVersion},
        {"#version 1 zira \"S\" {", Unexpected("{", 1, "#version 1 zira \"S\" {") + noVersion},
        {"#version\nzira", Failed({"version"})},
        {"#version 1 zira\n", Failed({"version"})},
        {"#version 2147483648\nzira", Failed({"version"})},
        {"#define 1\nzira", Failed({"version"})},
        {"#version 1", "Unknown file format. Expected 'zira' or 'ziralib'.\n"},
        {"#version 1\r\nzira S\r\n", Unexpected("S", 2, "zira S\r") + Failed({"ZIRA"})},
        {"#version 1\nziralib \"L\"\n;", Unexpected(";", 2, "ziralib \"L\"") + Failed({"shader program", "ZIRALib"})},
        {"#version 1\nzira \"S\" {\npass Geometry_Opaque {}\n",
         Unexpected("\n", 3, "pass Geometry_Opaque {}") + Failed({"render pass", "ZIRA"})},
        {"#version 1\nzira \"S\" {\npass Sky\n{}}",
         At(3, "pass Sky", "Failed to parse shader pass. Invalid ShaderPassName -> Sky") +
             Failed({"render pass", "ZIRA"})},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(GetMessages(source), expected) << source;
}

TEST(Errors, InTheGroupsOfAPass) {
    const auto badStatement = [](const std::string& head, const std::vector<std::string>& chain) {
        return SCase{head + " { { x = 1 } }", Unexpected("}", 3, head + " { { x = 1 } }") + Failed(chain)};
    };
    const SCase cases[] = {
        badStatement("attribute", {"shader attribute statement", "shader attribute"}),
        badStatement("uniform vertex", {"shader uniform statement", "shader uniform"}),
        badStatement("input vertex", {"shader input statement", "shader input"}),
        badStatement("output pixel", {"shader output statement", "shader output"}),
        badStatement("renderparam", {"render param statement", "render param"}),
        badStatement("variant", {"shader variant"}),
        badStatement("shader vertex", {"global variable", "shader program"}),
        {"uniform {}", Unexpected("{", 3, "uniform {}") + Failed({"shader uniform"})},
        {"shader pixel {\n}", At(4, "}", "Invalid shader type: pixel\n")},
        {"attribute {}\nattribute {}", At(3, "attribute {}", "Attribute already exist.\n")},
        {"renderparam {}\nrenderparam {}", At(3, "renderparam {}", "RenderParam already exist.\n")},
        {"\nblend {}", At(4, "blend {}", "Unkown Shader Group.\n")},
        {"#endif", At(3, "#endif", Failed({"preprocessor"}))},
        {"#pragma ;", Unexpected(";", 3, "#pragma ;") + Failed({"preprocessor"})},
    };
    for (const auto& [groups, expected] : cases) {
        EXPECT_EQ(GetMessages("#version 1\nzira \"S\" { pass Geometry_Opaque {\n" + groups + "\n} }\n"),
                  expected + Failed({"render pass", "ZIRA"}));
    }
}

TEST(Errors, InTheItemsOfAProgram) {
    // The token is the first one the parser refuses: in 1.0f the number ends before f, and in
    // float a[N] the size cannot be a name. The chain runs from the innermost failed step
    // outwards; the program and library around it are added below.
    const struct {
        std::string line;
        std::string token;
        std::vector<std::string> chain;
    } cases[] = {
        {"void f() { return; }", ";", {"function"}},
        {"void f() { ; }", ";", {"function"}},
        {"void f(void) {}", ")", {"function"}},
        {"float vec3() {}", "vec3", {"function"}},
        {"void f() { for (int i; i < 4;) {} }", "i", {"function"}},
        {"void f() { #pragma ) }", ")", {"preprocessor", "function"}},
        {"struct S { float a; } s;", "s", {"struct declaration"}},
        {"float a, b;", ",", {"global variable"}},
        {"float a[N];", "N", {"global variable"}},
        {"float a : VS_UV [2];", "[", {"global variable"}},
        {"vec4(1.0);", "(", {"global variable"}},
        {"x = f(a,);", ")", {"global variable"}},
        {"x = a.f(b);", "(", {"global variable"}},
        {"x = a.vec2;", "vec2", {"global variable"}},
        {"x = 1.0f;", "f", {"global variable"}},
    };
    for (const auto& [line, token, chain] : cases)
        EXPECT_EQ(GetMessages(Library(line)),
                  Unexpected(token, 3, line) + Failed(chain) + Failed({"shader program", "ZIRALib"}));
}

TEST(Errors, TheLastTokenIsNotTakenTwice) {
    // Each source stops right after its last token, which is then the one reported. In x = f((a)
    // the last parenthesis closes the inner pair; taken twice it would close the call as well.
    const SCase endings[] = {
        {"x = -", "-"},  {"x = (", "("}, {"x = f((a)", ")"}, {"x++", "++"},   {"x = a[", "["},
        {"x = a.", "."}, {"{", "{"},     {"if (", "("},      {"for (;", ";"}, {"if (a) b; else", "else"},
    };
    for (const auto& [ending, token] : endings) {
        EXPECT_EQ(GetMessages("#version 1\nziralib \"L\" {\nvoid f() { " + ending),
                  Unexpected(token, 3, "void f() { " + ending) + Failed({"function", "shader program", "ZIRALib"}));
    }
}

TEST(Errors, ATextCutAnywhereEndsInMessagesOrAtABrace) {
    const std::string source = ReadFile(SOURCE_DIR "/examples/shaders/Toon.zira");
    for (size_t length = 0; length < source.size(); ++length) {
        // A new compiler for each cut, so that no message from an earlier one can satisfy the
        // check below.
        CShaderCompiler compiler;
        // A cut that still builds must end in a closing brace, apart from tabs and spaces; a
        // newline after the brace is not skipped. At length 0 the position length - 1 wraps
        // around, but the empty text must fail to build and so takes the other branch.
        if (compiler.Build(source.substr(0, length), "f"))
            EXPECT_EQ(source[source.find_last_not_of("\t ", length - 1)], '}') << length;
        else
            EXPECT_THAT(compiler.GetCompileStatus()->errors, Not(IsEmpty())) << length;
    }
}

}  // namespace
}  // namespace test
