/*
 * Calls CompileZIRA2Lab with good, broken and null arguments and checks the returned text, the log
 * buffer and the output parameters. SCall keeps the arguments of one call next to outputs that are
 * preset to telltale values, so a test can tell what the call wrote from what it left alone. The
 * Threads tests run whole compilations side by side, compare them with a run on one thread, and
 * let two generators read one tree.
 */
#include <ZIRACompiler/ZIRACompiler.h>

#include <future>

#include "golden/Shaders.h"

namespace test {
namespace {

struct SCall {
    std::vector<const char*> sources = {};
    std::vector<const char*> names = {};
    int32_t logSize = 256;
    int32_t length = -1;
    int32_t written = -1;
    bool succeeded = true;
    char log[256] = "untouched";

    // The library count comes from sources alone, so names can be left empty to leave out the
    // array of names. The result is copied into a std::string at once.
    std::string operator()(const char* source, const char* name = "s") {
        return CompileZIRA2Lab(source, name, sources.data(), names.data(), static_cast<int32_t>(sources.size()), log,
                               logSize, &length, &written, &succeeded);
    }
    auto GetOutcome() const { return std::make_tuple(succeeded, written, length, std::string(log)); }
};

const std::string kShader = Shader(Pass());

TEST(FlatEntry, SucceedsWhetherOrNotTheLogFits) {
    SCall fits{{}, {}, 10};
    // "Success!!" has 9 characters and needs 10 with its terminator. In 9 it is not cut short:
    // written becomes 0, length and log keep their presets, and the compilation still succeeds.
    SCall tooSmall{{}, {}, 9};
    EXPECT_THAT(fits(kShader.c_str()), StartsWith("Shader \"S\"\n"));
    EXPECT_THAT(tooSmall(kShader.c_str()), StartsWith("Shader \"S\"\n"));
    EXPECT_EQ(fits.GetOutcome(), std::make_tuple(true, 1, 10, "Success!!"));
    EXPECT_EQ(tooSmall.GetOutcome(), std::make_tuple(true, 0, -1, "untouched"));
}

TEST(FlatEntry, AnEmptySourceLeavesTheLogAlone) {
    SCall call{{"broken"}, {"l"}};
    // The library is not reported either. written stays at -1, unlike the 0 of a log that does not
    // fit.
    EXPECT_EQ(call(""), "");
    EXPECT_EQ(call.GetOutcome(), std::make_tuple(false, -1, -1, "untouched"));
}

TEST(FlatEntry, LogsTheStepThatFailed) {
    const std::string null = "[ShaderCompileError] A source text, a name or a library array is null.\n";
    const std::string library = Library("");
    const std::string badUniform = Shader(Pass("uniform vertex { float k = K; }"));
    struct {
        SCall call;
        const char* source;
        std::string log;
    } cases[] = {
        {{}, "#version\n", "[ShaderCompileError] Failed to read version.\n"},
        {{}, library.c_str(), ""},
        {{{kShader.c_str()}, {"l"}}, kShader.c_str(), ""},
        {{{"", "#version\n", ""}, {"b", "a", "a"}}, kShader.c_str(), "Failed to read version.\n"},
        {{},
         badUniform.c_str(),
         "[ShaderGenerateError] shader: s =>Invalid const variable: K\nFailed to generate Properties code.\n\n"},
        {{}, nullptr, null},
        {{{nullptr}, {"l"}}, kShader.c_str(), null},
        {{{library.c_str()}, {nullptr}}, kShader.c_str(), null},
        {{{library.c_str()}, {}}, kShader.c_str(), null},
    };
    // Bound by reference, since the call stores its outcome in the SCall. The length counts the
    // terminator, so an empty log gives 1.
    for (auto& [call, source, log] : cases) {
        EXPECT_EQ(call(source), "");
        EXPECT_EQ(call.GetOutcome(), std::make_tuple(false, 1, static_cast<int32_t>(log.size()) + 1, log));
    }
    EXPECT_EQ(SCall()(kShader.c_str(), nullptr), "");
}

TEST(FlatEntry, SkipsWhatIsNull) {
    char log[16];
    EXPECT_STRNE(CompileZIRA2Lab(kShader.c_str(), "s", nullptr, nullptr, -1, log, 16, nullptr, nullptr, nullptr), "");
    EXPECT_STREQ(CompileZIRA2Lab(nullptr, nullptr, nullptr, nullptr, 1, nullptr, 16, nullptr, nullptr, nullptr), "");
}

TEST(FlatEntry, TheFirstLibraryToDeclareANameKeepsIt) {
    const std::string shadowing = Library("float shadowing;", "ZIRACore/Texture");
    const std::string first = Library("float first;");
    const std::string second = Library("float second;");
    // second stands ahead of first in the array but is named "c" against "b", and first must win,
    // so an early place in the array does not decide. shadowing must lose to the ZIRACore/Texture
    // that contains orvCalcUVTransform.
    SCall call{{second.c_str(), first.c_str(), shadowing.c_str()}, {"c", "b", "a"}};
    const std::string text =
        call(Shader(Pass("shader vertex {\n#include \"L\"\n#include \"ZIRACore/Texture\"\n}")).c_str());
    EXPECT_THAT(text, testing::AllOf(HasSubstr("float first;"), HasSubstr("orvCalcUVTransform"),
                                     Not(HasSubstr("second")), Not(HasSubstr("shadowing"))));
}

TEST(Threads, ConcurrentCallsGiveWhatSingleOnesDo) {
    const auto compileAll = [libraries = GetExampleLibraries()](size_t first) {
        std::vector<std::string> results(std::size(kShaderFiles));
        // Twenty consecutive indices compile each of the five shaders four times, beginning at
        // first % 5. The source cut in half adds an error log to the comparison.
        for (size_t i = first; i < first + 4 * results.size(); ++i) {
            const std::string source = kShaderFiles[i % results.size()].GetSource();
            results[i % results.size()] =
                ToShaderLab(source, libraries).text + ToShaderLab(source.substr(0, source.size() / 2)).log;
        }
        return results;
    };
    const char* const ownText =
        CompileZIRA2Lab(kShader.c_str(), "s", nullptr, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr);
    const std::string copy = ownText;

    // shared_future, because get() is called through a const reference below, which std::future
    // does not allow.
    std::vector<std::shared_future<std::vector<std::string>>> threads;
    for (size_t i = 0; i < 8; ++i)
        threads.push_back(std::async(std::launch::async, compileAll, i));
    for (const auto& thread : threads)
        thread.wait();
    // ownText is still the raw pointer, so this fails if a call on another thread overwrote the
    // text.
    EXPECT_EQ(ownText, copy);

    const std::vector<std::string> expected = compileAll(0);
    for (const auto& thread : threads)
        EXPECT_TRUE(thread.get() == expected);
}

TEST(Threads, GeneratorsMayShareATree) {
    const auto shader = ParseShader(kShaderFiles[1].GetSource());
    const auto generate = [&] { return ToGLSL(shader).GetStage(STAGE_FRAGMENT).text; };
    auto first = std::async(std::launch::async, generate);
    auto second = std::async(std::launch::async, generate);
    EXPECT_EQ(first.get(), second.get());
}

}  // namespace
}  // namespace test
