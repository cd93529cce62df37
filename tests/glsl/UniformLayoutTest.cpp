/*
 * Checks where uniforms land in the rows of four floats and how much padding follows. The first
 * test generates fragment stages and reads slots and padding from the result; the second hands
 * buckets of chosen sizes straight to the packer.
 */
#include "support/Compiling.h"

namespace test {
namespace {

std::string Describe(const ValueList& uniforms) {
    std::vector<std::string> places;
    for (const ValuePtr& uniform : uniforms)
        places.push_back(uniform->name + "@" + std::to_string(uniform->slot) + uniform->swizzle);
    return Join(places, " ");
}

// Four floats make a full row in order, and leftovers are taken from the back: a to d fill row 0,
// then g, f, e follow in row 1. Padding fills up to 120 floats, so 10 used floats leave 110.
// Thirty-one rows already take 124 and are padded to 128.
TEST(UniformLayout, PlacesRowsThenLeftoversAndPads) {
    std::string manyRows;
    for (int i = 0; i < 31; ++i)
        manyRows += "vec4 v" + std::to_string(i) + ";";
    const struct {
        std::string uniforms;
        std::string code;
        std::string lastPlaces;
        size_t padding;
    } cases[] = {
        {"", "", "", 120},
        {"vec4 tint; float gloss;", "ORV_TIME; ORV_LIGHT_COLOR;",
         "ORV_LIGHT_COLOR_fragment@0 tint@1 gloss@2.x ORV_TIME_fragment@2.y", 110},
        {"float a; float b; float c; float d; float e; float f; float g;", "",
         "a@0.x b@0.y c@0.z d@0.w g@1.x f@1.y e@1.z", 113},
        {manyRows, "", "v30@30", 4},
        {manyRows + "float a;", "", "v30@30 a@31.x", 3},
    };
    for (const auto& [uniforms, code, lastPlaces, padding] : cases) {
        const SGLSL result = ToGLSL(Shader(Pass("uniform fragment {" + uniforms + "} shader fragment {" + code + "}")));
        const SCustomShaderStage& stage = result.GetStage(STAGE_FRAGMENT);
        EXPECT_THAT(Describe(stage.uniforms), EndsWith(lastPlaces));
        // With 120 paddings, the numbers run from 76 to 195.
        EXPECT_EQ(Count(stage.text, "ORV_PADDING"), padding) << uniforms;
        // The numbers go on from the vertex stage's 76.
        EXPECT_THAT(stage.text, HasSubstr("ORV_PADDING" + std::to_string(75 + padding) + ";\n};\n"));
    }
}

// No shader declares uniforms of 8 or 12 bytes, but the packer takes them.
TEST(UniformLayout, SharesRowsAmongOtherSizes) {
    const auto pack = [](std::initializer_list<uint64_t> sizes) {
        UniformBuckets buckets;
        char name = 'a';
        // Names follow the order of the sizes, so in the first call a, b and c have 8 bytes, d has
        // 12 and e, f and g have 4.
        for (const uint64_t size : sizes)
            buckets[size].emplace_back(std::make_shared<SCustomShaderValue>())->name = name++;
        CDevice device(EDialect::GLSL430);
        ValueList uniforms;
        ValueList sorted;
        EXPECT_TRUE(CGLSLGenerator(&device).SortUniformList(STAGE_FRAGMENT, uniforms, sorted, buckets));
        return Describe(uniforms);
    };
    // The sizes add up to 48 bytes and fill three rows without a gap: 8 + 8, 4 + 12 and 4 + 4 + 8.
    EXPECT_EQ(pack({8, 8, 8, 12, 4, 4, 4}), "a@0.xy b@0.zw e@1.x d@1.yzw f@2.x g@2.y c@2.zw");
    // Here no two fit together, since 12 + 8 is more than 16, so each takes a row.
    EXPECT_EQ(pack({8, 12, 12}), "c@0.xyz b@1.xyz a@2.xy");
}

}  // namespace
}  // namespace test
