/*
 * Feeds the compiler sources that are extremely deep, long or repetitive, and checks that it
 * either compiles them or refuses them with a message, within fixed bounds on stack and memory.
 * The inputs that could exhaust the stack run through RunOnSmallStack, where an overflow would
 * crash the test program. Families of inputs are tried at an accepted size, at an extreme one and
 * at the largest size that still parses; the LargeInput tests cover single cases.
 */
#include <pthread.h>
#include <sys/resource.h>

#include "support/Compiling.h"
#include "support/HostileInputs.h"

namespace test {
namespace {

using hostile::InMain;
using patterns::Repeat;

// The bounds on stack and memory are those of a release build. Sanitizers and debug builds need several times as much.
#ifdef NDEBUG
constexpr size_t kStackSize = 512 << 10;
constexpr long kMemoryKiB = 256 << 10;
#else
constexpr size_t kStackSize = 16 << 20;
constexpr long kMemoryKiB = 4 << 20;
#endif

// The thread gets a pointer to the local work, which stays valid because the join comes before the
// return. pthreads are used directly since std::thread has no way to set the stack size.
void RunOnSmallStack(std::function<void()> work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackSize);
    const auto run = [](void* argument) -> void* {
        (*static_cast<std::function<void()>*>(argument))();
        return nullptr;
    };
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// The peak of the process. CTest gives each test its own.
void ExpectModestMemory() {
    rusage usage{};
    // On Linux ru_maxrss is in KiB, as is the bound: 256 << 10 is 256 MiB.
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, kMemoryKiB);
}

bool Parses(const std::string& source) {
    return CShaderCompiler().Build(source, "f");
}

void ExpectBothTargets(const std::string& source) {
    const SShaderLab shaderLab = ToShaderLab(source);
    ASSERT_TRUE(shaderLab.succeeded) << shaderLab.log.substr(0, 200);
    EXPECT_TRUE(ToGLSL(source).succeeded);
}

using HostileInput = testing::TestWithParam<hostile::SFamily>;

TEST_P(HostileInput, IsRefusedWithALocatedMessageOrCompilesOnASmallStack) {
    const hostile::SFamily& family = GetParam();
    RunOnSmallStack([&] {
        ExpectBothTargets(family.make(family.accepted));
        EXPECT_THAT(ToShaderLab(family.make(family.extreme)).log,
                    testing::ContainsRegex("error occurred.\n> .*\n.*(too deeply|too much code).\n"));

        // Just below the limit of the parser, the generators that walk the tree must cope with the
        // same small stack. For CopiesOfALongName the source still parses there, but its output
        // exceeds the bound on generated text.
        const size_t largest = family.FindLargest(Parses);
        if (family.name == "CopiesOfALongName")
            EXPECT_THAT(ToShaderLab(family.make(largest)).log, HasSubstr("The generated code is too large.\n"));
        else
            ExpectBothTargets(family.make(largest));
    });
    ExpectModestMemory();
}

INSTANTIATE_TEST_SUITE_P(Families, HostileInput, testing::ValuesIn(hostile::GetFamilies()),
                         testing::PrintToStringParamName());

TEST(LargeInput, TheRecursionsOfParsingAndExpandingDoNotAddUp) {
    const std::string defines =
        "#define C(x) " + Repeat("f(", 250) + "x" + Repeat(")", 250) + "\n#define D(x) C(C(C(x)))\n";
    // D nests 3 * 250 = 750 calls, so D(D(a)) expands to 1500 levels inside the 310 written out.
    // With 760 prefixes the parser is already 1070 levels deep when it meets the macro.
    for (const size_t prefixes : {0, 760}) {
        const std::string source =
            InMain(Repeat("f(", 310) + Repeat("- ", prefixes) + "D(D(a))" + Repeat(")", 310) + ";", defines);
        RunOnSmallStack([&] { EXPECT_THAT(ToShaderLab(source).log, HasSubstr("too deeply")); });
    }
}

TEST(LargeInput, AMacroBodyThatIsTooTallWhereItIsCalledIsRefused) {
    for (const std::string& source : {InMain("a = F(1);", "#define F(x) x" + Repeat("+x", 767) + "\n"),
                                      InMain(Repeat("+ ", 767) + "F(1);", "#define F(x) x*x\n")})
        EXPECT_THAT(ToShaderLab(source).log, testing::ContainsRegex("\n> .*F\\(1\\);\n.*too deeply"));
}

TEST(LargeInput, FlatListsAreNotLimited) {
    RunOnSmallStack([] {
        ExpectBothTargets(InMain(Repeat("a;", 100000)));
        // Each else holds the next if, so by the grammar this list is 20000 levels deep.
        ExpectBothTargets(InMain(Repeat("if (a) a; else ", 20000) + "a;"));
        ExpectBothTargets(InMain("f(a" + Repeat(", a", 200000) + ");"));
    });
}

TEST(LargeInput, NestedConstructorsGrowLinearly) {
    for (const char* constructor : {"-mat4(", "-vec4(", "-mat4(unknown + vec2("}) {
        // If each level wrote its argument twice, 20 levels would give 2^20 copies, far beyond the
        // 5000 characters allowed.
        const std::string open = Repeat(constructor, 20);
        const SShaderLab result = ToShaderLab(InMain(open + "a" + Repeat(")[0]", Count(open, "(")) + ";"));
        EXPECT_TRUE(result.succeeded);
        EXPECT_LT(result.text.size(), 5000u);
    }
}

TEST(LargeInput, ALibraryRepeatedByManyPassesMeetsTheBoundOnGeneratedText) {
    const std::string library = Library("float " + std::string(1 << 20, 'a') + ";");
    // Written out in full, 2000 passes with a name of 1 MiB each would take about 2 GiB, so
    // generation has to stop early to stay within the memory bound.
    const std::string source =
        hostile::MakeShader(Repeat(hostile::MakePass("shader vertex {\n#include \"L\"\n}"), 2000));
    EXPECT_THAT(ToShaderLab(source, {library}).log, HasSubstr("The generated code is too large.\n"));
    EXPECT_THAT(ToGLSL(source, EDialect::GLSL430, {library}).messages,
                StartsWith("The generated code is too large.\n"));
    ExpectModestMemory();
}

TEST(LargeInput, AHugeSourceIsRefused) {
    EXPECT_EQ(ToShaderLab(std::string(17 << 20, '(')).log,
              "[ShaderCompileError] test : The source text is too large.\n");
    // At 6 MiB this text passes the size check that stops the 17 MiB above, and fails on its 6
    // million tokens instead.
    EXPECT_THAT(ToShaderLab(InMain(Repeat("a;", 3 << 20))).log, HasSubstr("The source text has too many tokens.\n"));
}

}  // namespace
}  // namespace test
