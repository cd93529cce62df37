/*
 * Turns one shader source and a set of named library sources into a ShaderLab document, for a
 * caller that passes raw pointers and arrays. The request is checked and its libraries are
 * gathered by name; then the core libraries, the caller's libraries and the shader are compiled in
 * that order, and the generator writes the document from the results. The first step to fail ends
 * the chain, and one log string is handed through all of them.
 */
#include <cstring>
#include <exception>

#include "ZIRACompiler/CoreLibraries.h"
#include "ZIRACompiler/Graph.h"
#include "ZIRACompiler/ShaderCompiler.h"
#include "ZIRACompiler/ShaderLabGenerator.h"
#include "ZIRACompiler/ZIRACompiler.h"
#include "util/OutOfMemory.h"
#include "util/Text.h"

using namespace gcommon;
using namespace shaderengine;

namespace {

using SourceMap = std::map<std::string, std::string>;

struct SRequest {
    const char* source;
    const char* shaderName;
    const char* const* libSources;
    const char* const* libNames;
    int32_t libCount;
};

// The first of equal names stays.
bool CollectLibraries(const SRequest& request, SourceMap& sources) {
    // A count of zero or less skips the loop, so both arrays may be null when there are no
    // libraries.
    for (int32_t i = 0; i < request.libCount; ++i) {
        if (!request.libSources || !request.libNames || !request.libSources[i] || !request.libNames[i])
            return false;
        sources.emplace(request.libNames[i], request.libSources[i]);
    }
    return true;
}

// The first library to declare a name keeps it.
bool CompileLibraries(const SourceMap& sources, LibraryMap& libraries, std::string& log) {
    // The map is sorted, so sources compile in the order of their names and not in that of the
    // caller's arrays.
    for (const auto& [name, source] : sources) {
        std::shared_ptr<SAstZIRALibDescriptor> library;
        if (!CompileLib(source, name, library, log))
            return false;
        libraries.emplace(library->name, library);
    }
    return true;
}

bool Generate(const std::shared_ptr<SAstZIRADescriptor>& shader, const LibraryMap& libraries, const char* shaderName,
              std::string& document, std::string& log) {
    VertexFormatList vertexFormats;
    // Relies on consecutive enumerators: the list gets each value from the first to the last, both
    // included.
    for (int32_t format = VERTEX_FORMAT_INSTANCEID; format <= VERTEX_FORMAT_BLENDWEIGHT; ++format)
        vertexFormats.push_back(static_cast<EVertexFormat>(format));

    graphgl::CGraph device;
    CShaderLabGenerator generator(&device);
    if (!generator.Build(shader, vertexFormats, libraries, {})) {
        util::Append(log, "[ShaderGenerateError] shader: ", shaderName, " =>");
        for (const std::string& message : generator.GetCompileStatus()->errors)
            util::Append(log, message, "\n");
        return false;
    }
    document = generator.GetShaderLabCode();
    // Replaces whatever the earlier steps left in the log.
    log = "Success!!";
    return true;
}

bool Serve(const SRequest& request, std::string& document, std::string& log) {
    SourceMap sources;
    if (!request.source || !request.shaderName || !CollectLibraries(request, sources)) {
        log = "[ShaderCompileError] A source text, a name or a library array is null.\n";
        return false;
    }
    LibraryMap libraries;
    std::shared_ptr<SAstZIRADescriptor> shader;
    // The core libraries go into the map first, so they win over a caller's library that declares
    // the same name.
    return CompileLibraries(ziralib::GetZIRACoreLibList(), libraries, log) &&
           CompileLibraries(sources, libraries, log) &&
           Compile({request.source, request.source + std::strlen(request.source)}, request.shaderName, shader, log) &&
           Generate(shader, libraries, request.shaderName, document, log);
}

}  // namespace

const char* CompileZIRA2Lab(const char* source, const char* shaderName, const char* const* libSources,
                            const char* const* libNames, int32_t libCount, char* logBuf, int32_t logBufSize,
                            int32_t* logLength, int32_t* logWritten, bool* succeeded) {
    // Set before the early return, so an empty source counts as a failure. On that path the log
    // outputs stay as the caller left them.
    if (succeeded)
        *succeeded = false;
    if (source && *source == '\0')
        return "";

    // The result points into this string, so it outlives the call, but only until the same thread
    // calls again. The caller must copy it and never free it.
    static thread_local std::string document;
    std::string log;
    bool isDocument = false;
    try {
        isDocument = Serve({source, shaderName, libSources, libNames, libCount}, document, log);
    } catch (const std::exception&) {
        log = util::kOutOfMemory;  // Nothing else throws.
    }

    const int32_t written = OutputLog(log, logBuf, logBufSize, logLength);
    if (logWritten)
        *logWritten = written;
    if (succeeded)
        *succeeded = isDocument;
    return isDocument ? document.c_str() : "";
}
