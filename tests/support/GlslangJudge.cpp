// glslang's HLSL front end needs no Wine, but it keeps GLSL's rules for scopes and arguments and so forgives much.
#include <sstream>

#include "support/Tools.h"

namespace test {

// Unity lets vert assign to the blend globals. glslang does so only when they are static.
static std::string MarkBlendGlobalsStatic(std::string block) {
    std::istringstream prologue(Between(block, "v2f vert (appdata OrvInput)\n\t\t\t{", "v2f OrvOutput;"));
    for (std::string name, equals, value; prologue >> name >> equals >> std::ws && std::getline(prologue, value);)
        block.insert(block.find(value.substr(0, value.find('(')) + " " + name + ";"), "static ");
    return block;
}

void CompileHLSL(const CScratchDirectory& directory, const std::string& block, EShaderStage stage) {
    // glslang books a call in a global's initialiser to the function defined last, and drops the callee along with it.
    std::string source = MarkBlendGlobalsStatic(block);
    directory.Write("pass.hlsl", source.insert(source.find("struct appdata"), "void initialisers() {}\n"));
    const std::string entry = stage == STAGE_VERTEX ? "-S vert -e vert" : "-S frag -e frag";
    directory.Run("'" GLSLANG_VALIDATOR "' -D -V --keep-uncalled --auto-map-bindings " + entry +
                  " -o stage.spv pass.hlsl");
}

}  // namespace test
