#pragma once

#include <map>
#include <string>

#include "Export.h"

namespace shaderengine {

/// The CG names of the functions that a program may call.
class ZIRA_API CShaderLabMapper {
public:
    CShaderLabMapper();
    virtual ~CShaderLabMapper();

    /// Makes a function or struct callable for good. The first return type given for a name stays.
    void AssignUserFunction(const std::string& name, const std::string& returnType);
    /// A built-in function wins over a user's of the same name. A miss leaves `cgName` untouched.
    bool CheckFunction(const std::string& name, std::string& cgName) const;
    std::string GetUserFuncReturnType(const std::string& name) const;
    std::string CheckVariable(std::string name) const;

private:
    void InitBuiltInVariables();
    void InitBuiltInFunctions();

    std::map<std::string, std::string> variables;
    std::map<std::string, std::string> functions;
    std::map<std::string, std::string> userFunctions;
};

}  // namespace shaderengine
