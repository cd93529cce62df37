/*
 * Gives the tests short ways from a snippet of source to a parsed tree or to generated code, along
 * with a few string helpers. Library, Pass and Shader wrap a snippet in the text the compiler
 * expects, and the Parse functions turn such text into trees. ToShaderLab makes one call with
 * plain strings, while ToGLSL parses first and then drives the generator with a device. Text that
 * does not parse throws the compiler's log in the Parse functions, but a failed generation is
 * reported through succeeded, which the caller has to check.
 */
#include "support/Compiling.h"

#include <ZIRACompiler/ZIRACompiler.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

std::string Join(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    // The first piece is recognised by its address and not by its value, so a later equal piece
    // still gets its separator.
    for (const std::string& piece : pieces)
        text += (&piece == pieces.data() ? "" : separator) + piece;
    return text;
}

// Matches do not overlap: "aa" occurs once in "aaa". The piece must not be empty, or the search
// would stay in one place for ever.
size_t Count(const std::string& text, const std::string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// Takes the first opening text and the first closing text after it. If the opening is missing, end
// becomes npos too, so one check covers both.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const size_t start = text.find(open);
    const size_t end = start == std::string::npos ? start : text.find(close, start + open.size());
    if (end == std::string::npos)
        throw std::runtime_error("No '" + open + "' ... '" + close + "' in: " + text);
    return text.substr(start + open.size(), end - start - open.size());
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the line ends as they are in the file.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Library(const std::string& items, const std::string& name) {
    return "#version 1\nziralib \"" + name + "\" {\n" + items + "\n}\n";
}

// A complete pass that does nothing much, so that a test writes only what it is about. The groups
// come last, and tests use them to declare outputs and shaders that the defaults already contain.
std::string Pass(const std::string& groups, const std::string& attributes, const std::string& drawPath) {
    return "pass " + drawPath + " {\nattribute { " + attributes + " }\n" +
           "output vertex { vec4 clip : VS_OUT_POSITION; }\n"
           "shader vertex { void main() { clip = vec4(0.0, 0.0, 0.0, 1.0); } }\n"
           "output fragment { vec4 color : FS_COLOR; }\n"
           "shader fragment { void main() { } }\n" +
           groups + "\n}\n";
}

std::string Shader(const std::string& passes) {
    return "#version 1\nzira \"S\" {\n" + passes + "}\n";
}

std::shared_ptr<SAstZIRADescriptor> ParseShader(const std::string& source) {
    std::shared_ptr<SAstZIRADescriptor> shader;
    std::string log;
    if (!Compile({source.begin(), source.end()}, "test", shader, log))
        throw std::runtime_error(log);
    return shader;
}

static std::shared_ptr<SAstZIRALibDescriptor> ParseLibrary(const std::string& source) {
    std::shared_ptr<SAstZIRALibDescriptor> library;
    std::string log;
    if (!CompileLib(source, "test", library, log))
        throw std::runtime_error(log);
    return library;
}

// A library can hold functions without any pass around them, so it serves as the wrapper for loose
// items.
std::shared_ptr<SASTShaderProgram> ParseProgram(const std::string& items) {
    return ParseLibrary(Library(items))->program;
}

NodeList ParseStatements(const std::string& statements) {
    // The list is copied out, because the program it belongs to is only a temporary here.
    return ParseProgram("void f() {\n" + statements + "\n}")->functions.at(0)->body->children;
}

LibraryMap ParseLibraries(const std::vector<std::string>& sources) {
    LibraryMap libraries;
    // The core libraries go in first, and emplace keeps an existing entry, so a source with the
    // name of a core library or of an earlier source is ignored.
    for (const auto& [name, source] : ziralib::GetZIRACoreLibList())
        libraries.emplace(name, ParseLibrary(source));
    for (const std::string& source : sources) {
        const auto library = ParseLibrary(source);
        libraries.emplace(library->name, library);
    }
    return libraries;
}

SShaderLab ToShaderLab(const std::string& source, const std::vector<std::string>& libraries) {
    // These pointers refer to the strings in libraries and are needed only during the call.
    std::vector<const char*> texts;
    for (const std::string& library : libraries)
        texts.push_back(library.c_str());
    std::vector<char> log(source.size() + 4096);  // A message quotes a line.
    SShaderLab result;
    result.text =
        CompileZIRA2Lab(source.c_str(), "test", texts.data(), texts.data(), static_cast<int32_t>(texts.size()),
                        log.data(), static_cast<int32_t>(log.size()), nullptr, nullptr, &result.succeeded);
    // The buffer starts out as zeros, so a log that was never written reads as an empty string.
    result.log = log.data();
    return result;
}

SGLSL ToGLSL(const std::shared_ptr<SAstZIRADescriptor>& shader, EDialect dialect,
             const std::vector<std::string>& libraries, const DefineMap& defines) {
    // The mesh has every vertex format from position to the last morph position except UV3, so
    // there is one attribute that a shader can ask for in vain. The loop needs the enumerators to
    // be consecutive.
    VertexFormatList mesh;
    for (int32_t format = VERTEX_FORMAT_POSITION; format <= VERTEX_FORMAT_MORPHPOS7; ++format) {
        if (format != VERTEX_FORMAT_UV3)
            mesh.push_back(static_cast<EVertexFormat>(format));
    }
    CDevice device(dialect);
    CGLSLGenerator generator(&device);
    const bool succeeded = generator.Build(shader, mesh, ParseLibraries(libraries), defines);
    // The descriptor is filled in even after a failure, so look at succeeded before using it. It
    // is taken out of the generator here, as generator and device end with this function.
    return {succeeded, Join(generator.GetCompileStatus()->errors), *generator.GetShaderDescriptor()};
}

SGLSL ToGLSL(const std::string& source, EDialect dialect, const std::vector<std::string>& libraries,
             const DefineMap& defines) {
    return ToGLSL(ParseShader(source), dialect, libraries, defines);
}

}  // namespace test
