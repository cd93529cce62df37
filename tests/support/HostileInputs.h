/*
 * Builds shader sources whose size is set by one number, so the same shape can be made small
 * enough to compile or big enough to be refused. GetFamilies lists the shapes, each with a
 * generator and two sizes. The generators wrap their text in a main function with InMain, then in
 * a pass and a shader, except the uniform initialiser, which hands its own blocks to MakePass.
 * Nothing is compiled here: FindLargest gets the parser as a callback.
 */
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/Patterns.h"

// Shaders that grow in one direction until something has to give. The tests check how they end, the benchmark how fast.
namespace hostile {

using patterns::Repeat;

// The groups have to bring the vertex shader, since only an empty fragment shader is written here.
inline std::string MakePass(const std::string& groups) {
    return "pass Geometry_Opaque { attribute {} output vertex { vec4 p : VS_OUT_POSITION; } output fragment {}\n"
           "shader fragment {} " +
           groups + " }\n";
}

inline std::string MakeShader(const std::string& passes) {
    return "#version 1\nzira \"S\" {\n" + passes + "}\n";
}

// Statements can use f and the locals declared here. The defines come first in the shader block,
// so each must end its own line.
inline std::string InMain(const std::string& statements, const std::string& defines = "") {
    return MakeShader(MakePass("shader vertex {\n" + defines + "float f(float x) { return x; }\n" +
                               "void main() { float a; int i; vec4 v; mat4 m; int l[2];\n" + statements + "\n} }"));
}

// M0 is `seed`, and each further macro is `body` with the one before it for every @.
inline std::string ChainMacros(const std::string& seed, const std::string& body, size_t count) {
    // With seed a, body @ + @ and count 2, M1 is M0 + M0 and M2 is M1 + M1. The source gains one
    // line per step while the expansion doubles, here to four a's.
    std::string defines = "#define M0 " + seed + "\n";
    for (size_t i = 1; i <= count; ++i)
        defines +=
            "#define M" + std::to_string(i) + " " + patterns::Fill(body, '@', "M" + std::to_string(i - 1)) + "\n";
    return InMain("a = M" + std::to_string(count) + ";", defines);
}

struct SFamily {
    std::string name;
    size_t accepted;  ///< A size that must still compile.
    size_t extreme;   ///< A size that must be refused.
    std::function<std::string(size_t)> make;

    // A binary search, so it relies on a family that is refused at one size being refused at every
    // larger one. Neither starting bound is tried: accepted is taken to parse and 2000 to fail,
    // which caps the answer at 1999. From 100, the first size tried is 1050.
    size_t FindLargest(bool (*parses)(const std::string&)) const {
        size_t largest = accepted;
        for (size_t refused = 2000; largest + 1 < refused;) {
            const size_t middle = (largest + refused) / 2;
            (parses(make(middle)) ? largest : refused) = middle;
        }
        return largest;
    }
};

// GoogleTest finds this through the namespace of SFamily and prints the name in place of the raw
// bytes.
inline void PrintTo(const SFamily& family, std::ostream* out) {
    *out << family.name;
}

inline std::vector<SFamily> GetFamilies() {
    const auto nest = [](const char* name, size_t accepted, std::string open, std::string core, std::string close,
                         std::string end = ";", std::string defines = "") {
        // Captures by value, because make is called after these parameters are gone. Parentheses
        // with n = 2 gives ((a)); inside main.
        return SFamily{name, accepted, 200000,
                       [=](size_t n) { return InMain(Repeat(open, n) + core + Repeat(close, n) + end, defines); }};
    };
    const auto macros = [](const char* name, size_t accepted, std::string seed, std::string body) {
        return SFamily{name, accepted, 2000, [=](size_t n) { return ChainMacros(seed, body, n); }};
    };
    return {
        nest("Parentheses", 100, "(", "a", ")"),
        nest("ParenthesizedSums", 100, "a + a * -(", "a", ")"),
        nest("Calls", 100, "f(", "a", ")"),
        nest("Indexes", 100, "l[", "0", "]"),
        nest("ArrayConstructors", 100, "l = int[1](", "0", ")[0]"),
        nest("MatrixConstructors", 100, "m = mat4(", "a", ")"),
        nest("VectorConstructors", 100, "-vec4(", "a", ").x"),
        nest("ColumnWrites", 100, "m[0] += (", "v", ")"),
        nest("Blocks", 100, "{", "", "}", ""),
        nest("Ifs", 100, "if (a < a) {", "a;", "}", ""),
        nest("Elses", 100, "if (a < a) a; else for (;;)", "a;", "", ""),
        nest("Sum", 500, "a + ", "a", ""),
        nest("MatrixProduct", 500, "m * ", "v", ""),
        nest("Comparisons", 500, "v == ", "v", ""),
        nest("Assignments", 500, "a = ", "a", ""),
        nest("ProductAssignments", 500, "m *= ", "m", ""),
        nest("ColumnAssignments", 500, "m[0] = ", "v", ""),
        nest("Negations", 500, "- ", "a", ""),
        nest("Pluses", 500, "+ ", "a", ""),
        nest("Increments", 500, "++", "a", ""),
        nest("Members", 500, "", "m[0]", ".x", " = a;"),
        nest("IndexChain", 500, "", "m", "[0]"),
        nest("NestedMacroCalls", 10, "D(", "a", ")", ";", "#define D(x) x + x\n"),
        nest("NestedMatrixMacroCalls", 10, "D(", "m", ")", ";", "#define D(x) x * x\n"),
        macros("DoublingMacros", 10, "a", "@ + @"),
        macros("DoublingLongNames", 4, std::string(100000, 'a'), "@ + @"),
        macros("StackedCalls", 100, "a", "f(f(@))"),
        macros("StackedConstructors", 100, "a", "mat4(mat3(@))"),
        macros("StackedProducts", 100, "a", "m * (a + @)"),
        {"EverythingAtOnce", 100, 2000,
         [](size_t n) {
             // The tallest tree, copied by a macro and printed from inside the deepest statement.
             const std::string defines = "#define F(x) f(f(f(f(f(f(f(x)))))))\n#define TALL " + Repeat("F(", 108) +
                                         "a" + Repeat(")", 108) + "\n";
             // Each F adds seven calls, so TALL is 7 * 108 = 756 calls deep whatever n is. It is
             // expanded once under n ifs and once inside n parentheses.
             return InMain(Repeat("if (a < a) ", n) + "a = TALL;" + Repeat("(", n) + "TALL" + Repeat(")", n) + ";",
                           defines);
         }},
        {"UniformInitialiser", 500, 200000,
         [](size_t n) {
             // Here n = 2 gives k = 1 + 1 + 1, an expression outside any function.
             return MakeShader(MakePass("shader vertex {} uniform vertex { float k = 1" + Repeat(" + 1", n) + "; }"));
         }},
        {"CopiesOfALongName", 1, 2000,
         [](size_t n) {
             // Each statement expands the name once, so 2000 short statements stand for 200
             // million characters.
             return InMain(Repeat("m = mat4(LONG);", n), "#define LONG " + std::string(100000, 'a') + "\n");
         }},
    };
}

}  // namespace hostile
