/*
 * Pins down the edge cases of the LFormat helpers: long results, indexes outside a list, and text
 * that merely resembles a URL.
 */
#include <gtest/gtest.h>

#include "util/Format.h"

TEST(Format, MakeFormatsOutputOfAnyLength) {
    EXPECT_EQ(LFormat::Make("%s[%d * 3]", "bones", 154), "bones[154 * 3]");
    EXPECT_EQ(LFormat::Make("%s", ""), "");
    for (const size_t length : {254, 255, 256, 4000000}) {
        const std::string text(length, 'x');
        // Comparing inside EXPECT_TRUE keeps a failure from printing millions of characters; the
        // length identifies the case.
        EXPECT_TRUE(LFormat::Make("%s%d", text.c_str(), 7) == text + "7") << length;
    }
}

TEST(Format, JoinDataStringStartsAtAnIndexOfTheList) {
    EXPECT_EQ(LFormat::JoinDataString(1, {"a", "b", "c"}), "b,c");
    EXPECT_EQ(LFormat::JoinDataString(0, {"a"}), "a");
    EXPECT_EQ(LFormat::JoinDataString(3, {"a", "b", "c"}), "");
    EXPECT_EQ(LFormat::JoinDataString(-1, {"a"}), "");
}

// In the third case httpd comes first and is no URL, so the real one after it is not reported.
TEST(Format, GetURLLooksAtTheFirstCandidateOnly) {
    EXPECT_EQ(LFormat::GetURL("see https://example.org/a now"), "https://example.org/a");
    EXPECT_EQ(LFormat::GetURL("(http://example.org"), "http://example.org");
    EXPECT_EQ(LFormat::GetURL("httpd at http://example.org"), "");
    EXPECT_EQ(LFormat::GetURL(""), "");
}
