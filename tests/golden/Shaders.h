#pragma once

#include "support/Compiling.h"

// The whole shaders that are checked against expected outputs, real compilers and a real driver.
namespace test {

struct SShaderFile {
    std::string name;
    std::string directory = "examples/shaders";
    std::vector<std::string> keywords = {};

    std::string GetSource() const { return ReadFile(SOURCE_DIR "/" + directory + "/" + name + ".zira"); }
};

inline void PrintTo(const SShaderFile& file, std::ostream* out) {
    *out << file.name;
}

inline const SShaderFile kShaderFiles[] = {
    {"Unlit"},
    {"Lit", "examples/shaders", {"USE_IBL", "SHADOWS_SCREEN"}},
    {"Crowd"},
    {"Toon", "examples/shaders", {"RIM_LIGHT"}},
    {"Features", "tests/golden"},
};

inline std::vector<std::string> GetExampleLibraries() {
    return {ReadFile(SOURCE_DIR "/examples/shaders/ToonShading.ziralib")};
}

}  // namespace test
