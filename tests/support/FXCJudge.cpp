// FXC is Microsoft's HLSL compiler, to which Unity hands a CG block. scripts/check-windows sets it up under Wine.
#include "support/Tools.h"

namespace test {

void CompileHLSL(const CScratchDirectory& directory, const std::string& block, EShaderStage stage) {
    directory.Write("pass.hlsl", block);
    const std::string entry = stage == STAGE_VERTEX ? "vs_4_0 vert" : "ps_4_0 frag";
    directory.Run("wine '" FXC_DRIVER "' pass.hlsl " + entry + " stage.dxbc");
    directory.Run("'" VKD3D_COMPILER "' -o stage.spv stage.dxbc");
}

}  // namespace test
