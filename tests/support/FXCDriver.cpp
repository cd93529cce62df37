// A Windows program that compiles one HLSL entry point with the d3dcompiler_47.dll beside it, as Unity does.
// Usage: driver source profile entry bytecode
#include <d3dcompiler.h>
#include <windows.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

std::string_view GetBytes(ID3DBlob* blob) {
    return blob ? std::string_view(static_cast<const char*>(blob->GetBufferPointer()), blob->GetBufferSize()) : "";
}

int Fail(std::string_view message) {
    std::cerr << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return Fail("Usage: driver source profile entry bytecode");
    const FARPROC address = GetProcAddress(LoadLibraryA("d3dcompiler_47.dll"), "D3DCompile");
    if (!address)
        return Fail("Cannot load d3dcompiler_47.dll");
    const auto compile = reinterpret_cast<pD3DCompile>(reinterpret_cast<void*>(address));

    std::ifstream file(argv[1], std::ios::binary);
    const std::string source(std::istreambuf_iterator<char>(file), {});
    ID3DBlob* bytecode = nullptr;
    ID3DBlob* messages = nullptr;
    if (FAILED(compile(source.data(), source.size(), argv[1], nullptr, D3D_COMPILE_STANDARD_FILE_INCLUDE, argv[3],
                       argv[2], D3DCOMPILE_ENABLE_BACKWARDS_COMPATIBILITY, 0, &bytecode, &messages)))
        return Fail(GetBytes(messages));
    // Wine has a compiler of its own under the same name.
    if (GetBytes(bytecode).find("Microsoft (R) HLSL Shader Compiler") == std::string_view::npos)
        return Fail("This is not Microsoft's compiler");
    std::ofstream(argv[4], std::ios::binary) << GetBytes(bytecode);
}
