#pragma once

#include <ZIRACompiler/ShaderEngine.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

// Short ways from a snippet to what the library makes of it.
namespace test {

using namespace gcommon;
using namespace shaderengine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A row of a table: what goes in, and what comes out.
struct SCase {
    std::string source;
    std::string expected;
};

std::string Join(const std::vector<std::string>& pieces, const std::string& separator = "");
size_t Count(const std::string& text, const std::string& piece);
/// What lies between the first `open` and the next `close`.
std::string Between(const std::string& text, const std::string& open, const std::string& close);
std::string ReadFile(const std::string& path);

std::string Library(const std::string& items, const std::string& name = "L");
/// A pass that both back ends accept. `groups` come last, and so replace the blocks that may be given twice.
std::string Pass(const std::string& groups = "", const std::string& attributes = "vec3 position : VS_POSITION;",
                 const std::string& drawPath = "Geometry_Opaque");
std::string Shader(const std::string& passes);

// These throw when the source does not compile.
std::shared_ptr<SAstZIRADescriptor> ParseShader(const std::string& source);
std::shared_ptr<SASTShaderProgram> ParseProgram(const std::string& items);
NodeList ParseStatements(const std::string& statements);
/// The built-in libraries and these.
LibraryMap ParseLibraries(const std::vector<std::string>& sources = {});

struct SShaderLab {
    bool succeeded = false;
    std::string text;
    std::string log;
};

/// Through the flat entry point.
SShaderLab ToShaderLab(const std::string& source, const std::vector<std::string>& libraries = {});

enum class EDialect { GLSL430, WebGL, WebGLWithoutLod };
inline constexpr EDialect kDialects[] = {EDialect::GLSL430, EDialect::WebGL, EDialect::WebGLWithoutLod};

class CDevice : public graphgl::CGraph {
public:
    explicit CDevice(EDialect dialect) {
        useWebGL10 = dialect != EDialect::GLSL430;
        shaderExtensionTextureLod = dialect == EDialect::WebGLWithoutLod ? 0 : 1;
    }
};

struct SGLSL {
    bool succeeded = false;
    std::string messages;
    SCustomShaderDescriptor shader;

    const SCustomShaderStage& GetStage(EShaderStage stage, size_t pass = 0) const {
        return *shader.renderPasses.at(pass).first.stages.at(stage);
    }
};

/// For a mesh that has every stream but the third UV set.
SGLSL ToGLSL(const std::shared_ptr<SAstZIRADescriptor>& shader, EDialect dialect = EDialect::GLSL430,
             const std::vector<std::string>& libraries = {}, const DefineMap& defines = {});
SGLSL ToGLSL(const std::string& source, EDialect dialect = EDialect::GLSL430,
             const std::vector<std::string>& libraries = {}, const DefineMap& defines = {});

}  // namespace test
