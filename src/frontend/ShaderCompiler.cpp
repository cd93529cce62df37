/*
 * Takes one source text to a syntax tree: the tokenizer fills a token storage, then the parser
 * reads that storage and fills the descriptor for the kind of file it finds. Both stages append to
 * one shared status, so the messages stay in the order in which they arose. Compile and CompileLib
 * run this on a fresh compiler, copy the messages to the caller's log on failure and hand out the
 * descriptor only if the file is of the kind asked for.
 */
#include "ZIRACompiler/ShaderCompiler.h"

#include <algorithm>
#include <cstdio>

#include "frontend/Limits.h"
#include "frontend/ShaderParser.h"
#include "frontend/ShaderTokenizer.h"
#include "util/OutOfMemory.h"

namespace shaderengine {

// The shared objects exist from the start, because Build passes them on and AppendMessages reads
// the status without a null test.
CShaderCompiler::CShaderCompiler()
    : compileStatus(std::make_shared<SCompileStatus>()),
      commonParam(std::make_shared<CCommonCompileParam>()),
      ziraDescriptor(std::make_shared<SAstZIRADescriptor>()),
      ziraLibDescriptor(std::make_shared<SAstZIRALibDescriptor>()) {}

CShaderCompiler::~CShaderCompiler() = default;

bool CShaderCompiler::Build(const std::string& source, const std::string& fileName) {
    const auto build = [&] {
        // Tested before the tokenizer is made, so no token storage is set up for an oversized
        // text. A text of exactly kMaxSourceSize bytes still passes.
        if (source.size() > limits::kMaxSourceSize) {
            compileStatus->errors.push_back(fileName + " : The source text is too large.\n");
            return false;
        }
        CShaderTokenizer tokenizer(source, compileStatus, commonParam, fileName);
        if (!tokenizer.Build())
            return false;
        // Reached only after tokenizing succeeded, since the storage is finished by the last step
        // of a full pass.
        CShaderParser parser(tokenizer.GetTokenStorage(), compileStatus, commonParam, fileName);
        return parser.Build(fileType, ziraDescriptor, ziraLibDescriptor);
    };
    return util::CatchOutOfMemory(build, [&](const char* message) { compileStatus->errors.emplace_back(message); });
}

}  // namespace shaderengine

using namespace shaderengine;

namespace {

void AppendMessages(std::string& log, const CShaderCompiler& compiler) {
    for (const std::string& message : compiler.GetCompileStatus()->errors)
        log += message;
}

}  // namespace

bool Compile(const std::vector<uint8_t>& source, const std::string& shaderName,
             std::shared_ptr<SAstZIRADescriptor>& descriptor, std::string& log) {
    const auto compile = [&] {
        CShaderCompiler compiler;
        // One byte past the bound is all that Build needs in order to refuse a text.
        const size_t size = std::min(source.size(), limits::kMaxSourceSize + 1);
        if (!compiler.Build(std::string(source.data(), source.data() + size), shaderName)) {
            log += "[ShaderCompileError] ";
            AppendMessages(log, compiler);
            return false;
        }
        // A library that parses well gives false here, and both `descriptor` and `log` stay as
        // they were.
        if (compiler.GetFileType() != FILE_TYPE_SHADER)
            return false;
        descriptor = compiler.GetZIRADescriptor();
        return true;
    };
    return util::CatchOutOfMemory(compile, [&](const char* message) { log += message; });
}

bool CompileLib(const std::string& source, const std::string& libName,
                std::shared_ptr<SAstZIRALibDescriptor>& descriptor, std::string& log) {
    const auto compile = [&] {
        CShaderCompiler compiler;
        if (!compiler.Build(source, libName)) {
            // The name goes to standard output, while the log gets the messages alone, without the
            // prefix that Compile writes.
            std::printf("[ShaderCompileError] shader: %s.\n", libName.c_str());
            AppendMessages(log, compiler);
            return false;
        }
        if (compiler.GetFileType() != FILE_TYPE_LIBRARY)
            return false;
        descriptor = compiler.GetZIRALibDescriptor();
        return true;
    };
    return util::CatchOutOfMemory(compile, [&](const char* message) { log += message; });
}

int32_t OutputLog(const std::string& message, char* logBuf, int32_t logBufSize, int32_t* logLength) {
    // The message must fit together with its terminator: 9 characters need a buffer of 10.
    // Otherwise nothing is written, neither the buffer nor the length.
    if (!logBuf || logBufSize <= 0 || message.size() >= static_cast<size_t>(logBufSize))
        return 0;
    // The rest of the buffer is filled with zeros. The size test above leaves room for at least
    // one, which ends the string.
    std::fill(std::copy(message.begin(), message.end(), logBuf), logBuf + logBufSize, '\0');
    // The length counts the terminator, so "abc" gives 4. A null pointer means that the caller
    // does not want it.
    if (logLength)
        *logLength = static_cast<int32_t>(message.size()) + 1;
    return 1;
}
