#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommonCompileParam.h"
#include "Export.h"
#include "SyntaxTree.h"

namespace shaderengine {

/// Reads one source text into a syntax tree. Make a new compiler for each text.
class ZIRA_API CShaderCompiler {
public:
    CShaderCompiler();
    virtual ~CShaderCompiler();

    /// False leaves the reasons in the compile status. `fileName` only appears in messages.
    bool Build(const std::string& source, const std::string& fileName);

    const std::shared_ptr<SCompileStatus>& GetCompileStatus() const { return compileStatus; }
    /// Tells which of the two descriptors holds the result.
    EZIRAFileType GetFileType() const { return fileType; }
    const std::shared_ptr<SAstZIRADescriptor>& GetZIRADescriptor() const { return ziraDescriptor; }
    const std::shared_ptr<SAstZIRALibDescriptor>& GetZIRALibDescriptor() const { return ziraLibDescriptor; }

private:
    std::shared_ptr<SCompileStatus> compileStatus;
    std::shared_ptr<CCommonCompileParam> commonParam;
    EZIRAFileType fileType = FILE_TYPE_SHADER;
    std::shared_ptr<SAstZIRADescriptor> ziraDescriptor;
    std::shared_ptr<SAstZIRALibDescriptor> ziraLibDescriptor;
};

}  // namespace shaderengine

/// Compiles a shader file and appends any messages to `log`. A library file fails without a message.
ZIRA_API bool Compile(const std::vector<uint8_t>& source, const std::string& shaderName,
                      std::shared_ptr<shaderengine::SAstZIRADescriptor>& descriptor, std::string& log);

/// Compiles a library file. A failure appends its messages to `log` and names the library on standard output.
/// A shader file fails without a message.
ZIRA_API bool CompileLib(const std::string& source, const std::string& libName,
                         std::shared_ptr<shaderengine::SAstZIRALibDescriptor>& descriptor, std::string& log);

/// If the message and its terminator fit, fills the whole buffer with the message and NUL bytes, stores the message's
/// length plus one and returns 1. Otherwise writes nothing and returns 0.
ZIRA_API int32_t OutputLog(const std::string& message, char* logBuf, int32_t logBufSize, int32_t* logLength);
