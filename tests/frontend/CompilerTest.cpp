/*
 * Tests the lookup tables, the entry functions Compile and CompileLib with the log they append to,
 * and OutputLog, which copies a log into a buffer of the caller. The calls to the entry functions
 * share one log, so their order fixes the expected text.
 */
#include "support/Compiling.h"

namespace test {
namespace {

TEST(Tables, LookUpInBothDirections) {
    const CCommonCompileParam tables;
    EXPECT_EQ(tables.GetValueTypeTextFromType(tables.GetValueTypeFromText("sampler2D")), "Texture2D");
    // Nine floats of 4 bytes make the 36.
    EXPECT_EQ(tables.GetByteSizeFromValueType(DATA_TYPE_MAT3), 36u);
    EXPECT_EQ(tables.GetByteSizeFromValueType(DATA_TYPE_NONE), 0u);
    EXPECT_EQ(tables.GetValueTypeFromText("Vec4"), DATA_TYPE_NONE);
    EXPECT_EQ(tables.GetShaderTypeTextFromType(STAGE_NONE), "");
    for (int32_t value = SEMANTIC_NONE; value <= 30; ++value)
        EXPECT_EQ(tables.GetSemanticTypeFromText(tables.GetSemanticTypeTextFromType(ESemantic(value))), value);

    SVertexFormat stream;
    EXPECT_TRUE(tables.GetVertexFormatFromSemantic(VS_MORPHPOS0, stream));
    // The failing lookup must not touch stream, whose values from the call before are compared
    // next.
    EXPECT_FALSE(tables.GetVertexFormatFromSemantic(VS_OUT_POSITION, stream));
    EXPECT_EQ(std::tie(stream.format, stream.attributeName), std::make_tuple(12, "ORV_MorphPos0"));
    EXPECT_EQ(tables.GetVertexFormatTextFromSemantic(VS_UV2), "UV2");
    EXPECT_EQ(tables.GetVertexFormatTextFromSemantic(FS_COLOR), "");
}

TEST(EntryFunctions, AppendToTheLogAndRefuseTheOtherFileKindSilently) {
    const std::string library = Library("");
    std::shared_ptr<SAstZIRADescriptor> shaderTree;
    std::shared_ptr<SAstZIRALibDescriptor> libraryTree;
    std::string log = "before|";
    testing::internal::CaptureStdout();
    // This call and the next pass the wrong kind of file and must add nothing to the log.
    EXPECT_FALSE(Compile({library.begin(), library.end()}, "s", shaderTree, log));
    EXPECT_FALSE(CompileLib(Shader(""), "l", libraryTree, log));
    EXPECT_FALSE(Compile({}, "s", shaderTree, log));
    // The name holds a printf conversion to show that it is printed as plain text.
    EXPECT_FALSE(CompileLib("#version\n", "100%s", libraryTree, log));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ShaderCompileError] shader: 100%s.\n");
    EXPECT_EQ(log,
              "before|[ShaderCompileError] Unexpected end of file.\nFailed to read version preprocessor.\n"
              "Failed to read version.\n");
    EXPECT_FALSE(shaderTree || libraryTree);
}

TEST(EntryFunctions, OutputLogWritesAllOrNothing) {
    std::string buffer = "########";
    int32_t length = -1;
    // The text hello needs 6 bytes with its terminator, so even 5 is refused, and neither buffer
    // nor length may change.
    for (const int32_t size : {-1, 0, 5})
        EXPECT_EQ(OutputLog("hello", buffer.data(), size, &length), 0);
    EXPECT_EQ(OutputLog("hello", nullptr, 8, &length), 0);
    EXPECT_EQ(std::tie(buffer, length), std::make_tuple("########", -1));

    EXPECT_EQ(OutputLog("hello", buffer.data(), 6, &length), 1);
    EXPECT_EQ(std::tie(buffer, length), std::make_tuple(std::string("hello\0##", 8), 6));
    // All 7 bytes are written, two letters and five zeros, and the eighth stays as it was.
    EXPECT_EQ(OutputLog("hi", buffer.data(), 7, &length), 1);
    EXPECT_EQ(buffer, std::string("hi\0\0\0\0\0#", 8));
}

}  // namespace
}  // namespace test
