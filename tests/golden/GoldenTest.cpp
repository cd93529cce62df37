// scripts/update-golden rewrites the expected outputs. It can only write what the compilers accept.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "golden/Shaders.h"
#include "support/Tools.h"

namespace test {
namespace {

// In update mode the file is written first and then compared with the same text, so the check
// still notices a failed write. The temporary stream closes at the end of its statement, before
// the file is read.
void ExpectGolden(const std::string& name, const std::string& text) {
    const std::string path = SOURCE_DIR "/tests/golden/" + name;
    if (std::getenv("ZIRA_UPDATE_GOLDEN"))
        std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(ReadFile(path), text) << name;
}

void DescribeValues(std::ostream& text, const char* role, const ValueList& values) {
    const CCommonCompileParam tables;
    for (const ValuePtr& value : values) {
        text << "// " << role << ' ' << tables.GetValueTypeTextFromType(value->type) << ' ' << value->name;
        if (value->semantic != SEMANTIC_NONE)
            text << " : " << tables.GetSemanticTypeTextFromType(value->semantic);
        // A slot of -1 means that the value has no place in a uniform row.
        if (value->slot != -1)
            text << " at " << value->slot << value->swizzle;
        text << (value->builtIn ? ", built in\n" : "\n");
    }
}

// Puts the value lists before each stage's text as comment lines, so a change of slot, semantic or
// type shows in the golden file even where the code stays the same.
std::string Describe(const SCustomShaderDescriptor& shader) {
    std::ostringstream text;
    for (const auto& [pass, variant] : shader.renderPasses) {
        for (const auto& [stage, result] : pass.stages) {
            text << "// ======== " << shader.name << ", draw path " << pass.drawPath << ", stage " << stage << '\n';
            DescribeValues(text, "attribute", result->attributes);
            DescribeValues(text, "input", result->inputs);
            DescribeValues(text, "output", result->outputs);
            DescribeValues(text, "uniform", result->uniforms);
            DescribeValues(text, "sampler", result->samplers);
            text << result->text;
        }
    }
    return text.str();
}

using Golden = testing::TestWithParam<SShaderFile>;

TEST_P(Golden, ShaderLab) {
    const SShaderLab result = ToShaderLab(GetParam().GetSource(), GetExampleLibraries());
    // Leaves the test on failure, before the golden file is compared or rewritten.
    ASSERT_TRUE(result.succeeded) << result.log;
    for (const std::string& block : GetCGBlocks(result.text)) {
        // Each block is compiled for both stages, first without keywords and then with them, since
        // either choice can enable code that the other skips.
        for (const EShaderStage stage : {STAGE_VERTEX, STAGE_FRAGMENT}) {
            CrossCompileCG(block, stage);
            CrossCompileCG(block, stage, GetParam().keywords);
        }
    }
    ExpectGolden(GetParam().name + ".shader", result.text);
}

TEST_P(Golden, GLSL) {
    // The generator goes by the keys alone; true is just a value to store.
    DefineMap defines;
    for (const std::string& keyword : GetParam().keywords)
        defines[keyword] = true;
    // Indexed by the dialect's enum value, so the order must stay that of EDialect.
    const char* const suffixes[] = {".430.glsl", ".webgl.glsl", ".webgl-nolod.glsl"};
    for (const EDialect dialect : kDialects) {
        const SGLSL result = ToGLSL(GetParam().GetSource(), dialect, GetExampleLibraries(), defines);
        ASSERT_TRUE(result.succeeded) << result.messages;
        // The result with keywords is validated and recorded. The same shader without them is
        // generated again and validated, but not recorded.
        ValidateGLSL(result.shader);
        ValidateGLSL(ToGLSL(GetParam().GetSource(), dialect, GetExampleLibraries()).shader);
        // Texture LOD changes a few lines, all of which one shader shows.
        if (dialect != EDialect::WebGLWithoutLod || GetParam().name == "Features")
            ExpectGolden(GetParam().name + suffixes[static_cast<int>(dialect)], Describe(result.shader));
    }
}

// Each test is named after its printed parameter, which must be unique and made of characters that
// GoogleTest allows in a name.
INSTANTIATE_TEST_SUITE_P(Shaders, Golden, testing::ValuesIn(kShaderFiles), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
