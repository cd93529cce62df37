// Takes arbitrary bytes through the front end and both back ends: as a shader, as a library, and, since most mutations
// of a whole file break its frame, as the items of a program block.
#include <ZIRACompiler/ShaderEngine.h>

#include <cstdlib>

using namespace gcommon;
using namespace shaderengine;

namespace {

class CDevice : public graphgl::CGraph {
public:
    explicit CDevice(bool isWebGL10) { useWebGL10 = isWebGL10; }
};

// Puts the same items in both stages, so one input meets the vertex and the fragment rules. The
// newline after the items ends a line comment left open in them, which would otherwise swallow the
// closing brace.
std::string MakeShader(const std::string& items) {
    return "#version 1\nzira \"S\" { pass Geometry_Opaque {\n"
           "attribute { vec3 position : VS_POSITION; vec4 bones : VS_BLENDINDEX; }\n"
           "output vertex { vec4 clip : VS_OUT_POSITION; mat3 basis; } input fragment { mat3 basis; }\n"
           "uniform fragment { vec4 tint; } output fragment { vec4 color : FS_COLOR; }\n"
           "shader vertex {\n" +
           items + "\n} shader fragment {\n" + items + "\n} } }\n";
}

void Generate(const std::shared_ptr<SAstZIRADescriptor>& shader, const LibraryMap& libraries) {
    // The rvalue reference accepts a temporary of either generator class, so each target starts
    // from a fresh generator.
    const auto build = [&](CShaderGenerator&& generator) {
        const bool succeeded = generator.Build(shader,
                                               {VERTEX_FORMAT_POSITION, VERTEX_FORMAT_NORMAL, VERTEX_FORMAT_UV,
                                                VERTEX_FORMAT_BLENDINDEX, VERTEX_FORMAT_BLENDWEIGHT},
                                               libraries, {{"USE_IBL", true}});
        if (!succeeded && generator.GetCompileStatus()->errors.empty())
            std::abort();  // A failure always says why.
    };
    CDevice desktop(false);
    CDevice webGL(true);
    build(CShaderLabGenerator(&desktop));
    build(CGLSLGenerator(&desktop));
    build(CGLSLGenerator(&webGL));
}

LibraryMap CompileCoreLibraries() {
    LibraryMap libraries;
    std::string log;
    // The subscript inserts a null pointer under the list's name, and CompileLib fills in that
    // same entry.
    for (const auto& [name, source] : ziralib::GetZIRACoreLibList())
        CompileLib(source, name, libraries[name], log);
    return libraries;
}

void Try(const std::string& source) {
    // Built on the first call and reused for later inputs.
    static const LibraryMap coreLibraries = CompileCoreLibraries();
    CShaderCompiler compiler;
    if (!compiler.Build(source, "fuzz")) {
        if (compiler.GetCompileStatus()->errors.empty())
            std::abort();
    } else if (compiler.GetFileType() == FILE_TYPE_SHADER) {
        Generate(compiler.GetZIRADescriptor(), coreLibraries);
    } else {
        // Generate takes a shader, so a library is reached through a small one that includes it.
        // The name "L" in the include must match the key in the map given to Generate.
        CShaderCompiler includer;
        includer.Build(MakeShader("#include \"L\"\nvoid main() {}"), "includer");
        Generate(includer.GetZIRADescriptor(), {{"L", compiler.GetZIRALibDescriptor()}});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built from a range rather than a C string, so zero bytes within the input are kept and an
    // empty input gives an empty text.
    const std::string text(data, data + size);
    Try(text);
    Try(MakeShader(text));
    return 0;
}
