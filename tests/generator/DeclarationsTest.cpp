/*
 * Checks how constant declarations become values. Describe evaluates one statement and prints its
 * name, semantic and data, or the errors. Two further tests pass statement lists to the calls that
 * fill render parameters and variant keywords, and the last one generates a whole shader while
 * German number formats are in force.
 */
#include <clocale>
#include <cstring>
#include <locale>
#include <sstream>

#include "generator/DataTypes.h"
#include "generator/Declarations.h"
#include "support/Tools.h"

namespace test {
namespace {

// The data is raw bytes, so each element is copied out instead of being read through a cast
// pointer. The size must be a multiple of the element size, or the last copy would run past the
// end.
template <class Element>
void DumpElements(std::ostream& text, const std::vector<uint8_t>& data) {
    for (size_t offset = 0; offset < data.size(); offset += sizeof(Element)) {
        Element element;
        std::memcpy(&element, &data[offset], sizeof element);
        text << ' ' << element;
    }
}

// The name, any semantic and the elements; or ! and the messages.
std::string Describe(const NodePtr& statement) {
    // A new generator for each statement keeps the errors of one case out of the next.
    CShaderGenerator generator;
    const ValuePtr value = Evaluate(generator, statement);
    if (!value)
        return "!" + Join(generator.GetCompileStatus()->errors);
    std::ostringstream text;
    text << value->name << generator.GetCommonCompileParam()->GetSemanticTypeTextFromType(value->semantic)
         << (value->boolValue ? " true" : "");
    (IsIntegerType(value->type) ? DumpElements<int32_t> : DumpElements<float>)(text, value->data);
    return text.str();
}

// Sums are worked out before conversion: 1.5 + 1.5 gives the int 3, where cutting each term first
// would give 2. In the long case, -3 - (4 - 24) + 32 is 49. A macro's sum is not treated as
// parenthesised, so 5 - SUM is 5 - 1 + 2, which is 6. The sign belongs to the range check:
// -2147483648 fits an int, 2147483648 does not.
TEST(Declarations, AreEvaluated) {
    const std::string incorrect = "!Either the type or the value is incorrect. Type: ";
    // Two of these exceed the range of a float, so their sum must be refused and not stored as
    // infinity.
    const std::string huge = "300000000000000000000000000000000000000.0";
    const SCase cases[] = {
        {"vec2 a_ : VS_UV;", "a_VS_UV 0 0"},
        {"sampler2D a;", "a"},
        {"bool a = true;", "a true"},
        {"int a = ORV_DEPTH_FUNC_GEQUAL;", "a 6"},
        {"int a = -1.75;", "a -1"},
        {"int a = -2147483648;", "a -2147483648"},
        {"float a = -0.0;", "a -0"},
        {"float a = 2.0 - 0.5;", "a 1.5"},
        {"float a = -(1 + 2.) - (4 - (8 - -16)) + - -32;", "a 49"},
        {"int a = 1.5 + 1.5;", "a 3"},
        {"ivec2 a = anything(1 - 3, 2);", "a -2 2"},
        {"mat2 a = mat2(1.0 - 0.5);", "a 0.5 0.5 0.5 0.5"},
        {"#define SUM 1 + 2\nfloat a = 5 - SUM;", "a 6"},
        // An initialised declaration is judged by its initialiser alone.
        {"vec2 a : NONSENSE = vec2(1, 2);", "a 1 2"},
        {"float a[2] = 1.0;", "a 1"},
        {"vec2 a : NONSENSE;", "!"},
        {"float a[2];", "!"},
        {"Light a;", "!"},
        {"a = 1;", "!"},
        {"{ float a; }", "!"},
        {"float a = 2.0 * 3.0;", "!"},
        {"float a = 1.0 + b;", "!"},
        {"vec4 a = vec4(1.0, 2.0);", "!"},
        {"vec2 a = vec2(float(1), 2);", "!"},
        {"bool a = bool(1);", "!"},
        {"ivec2 a = ivec2(2147483647 + 1);", "!"},
        {"float a = ORV_TIME;", "!Invalid const variable: ORV_TIME"},
        {"vec4 a = 1.0;", incorrect + "vec4, Value: 1.0"},
        {"int a = 2147483648;", incorrect + "int, Value: 2147483648"},
        {"float a = " + huge + " + " + huge + ";", incorrect + "float, Value: ;"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Describe(ParseProgram(source)->globals.at(0)), expected) << source;
}

TEST(Declarations, SetRenderParameters) {
    CShaderGenerator generator;
    SCustomShaderRenderParam set;
    const auto read = [&](const std::string& statements) {
        return generator.CreateRenderParam(
            set, std::make_shared<SASTRenderParam>(SASTRenderParam{ParseStatements(statements)}));
    };
    EXPECT_TRUE(
        read("int orv_cull_mode = 0; int orv_cull_mode = ORV_CULL_FRONT; bool orv_z_write; int other = true;"
             "float orv_depth_func = 3; int orv_render_queue_offset = 5 - 10; int orv_color_space = 1;"));
    // The later cull mode replaces the earlier one, and a bool without a value counts as false.
    // The depth function declared as float is passed over, leaving 1 and not 3, and the unknown
    // name is ignored. A known int parameter given true makes the call fail.
    EXPECT_EQ(std::tie(set.zWrite, set.cullMode, set.depthFunc, set.renderQueueOffset, set.colorSpace),
              std::make_tuple(false, 2, 1, -5, 1));
    EXPECT_FALSE(read("int orv_cull_mode = true;"));
}

TEST(Declarations, SetVariantKeywords) {
    CShaderGenerator generator;
    SCustomShaderVariant variant;
    const auto read = [&](const std::string& statements) {
        return generator.CreateShaderVariant(
            variant, std::make_shared<SASTShaderVariant>(SASTShaderVariant{ParseStatements(statements)}));
    };
    EXPECT_TRUE(read("int A = 1; int A = 0; int B = 2; bool C; float D = 1.0; bool E = true; int F = false;"));
    // A keyword is on for the int 1 or the bool true; 2, 1.0 and an int given false leave it off.
    // Unlike a render parameter, A keeps its first value when it is declared again.
    const std::map<std::string, bool> expected = {{"A", true},  {"B", false}, {"C", false},
                                                  {"D", false}, {"E", true},  {"F", false}};
    EXPECT_EQ(variant.keywords, expected);
    for (const char* withoutValue : {"sampler2D G;", "G;", "#ifdef G"})
        EXPECT_FALSE(read(withoutValue)) << withoutValue;
}

TEST(Declarations, NumbersIgnoreTheProcessLocale) {
    const CScratchDirectory directory;
    directory.Run("'" LOCALEDEF "' -i de_DE -f UTF-8 ./de_DE.UTF-8");
    // LOCPATH points the C library to the locale just built, and is needed only while setlocale
    // loads it.
    setenv("LOCPATH", directory.GetPath().c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    unsetenv("LOCPATH");
    struct SGermanNumbers : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The C++ locale is set apart from the C one, because streams and printf-style calls read
    // different settings. A locale with a custom facet has no name, so the check below confirms
    // that the C side is still German.
    std::locale::global(std::locale(std::locale::classic(), new SGermanNumbers));
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");

    const SShaderLab result = ToShaderLab(Shader(Pass("uniform vertex { float k = 1234.5; }")));
    // Restored before the assertion, so later tests do not inherit the format. The classic locale
    // has a name, so this resets the C locale as well. In German style the number would read
    // 1.234,500000.
    std::locale::global(std::locale::classic());
    EXPECT_THAT(result.text, HasSubstr("k(\"k\",Float) = 1234.500000\n"));
}

}  // namespace
}  // namespace test
