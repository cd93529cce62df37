#pragma once

#include <map>
#include <set>
#include <string>

#include "Export.h"
#include "Graph.h"

namespace shaderengine {

/// The GLSL names of the functions that a program may call. The device is asked during construction only.
class ZIRA_API CGLSLMapper {
public:
    explicit CGLSLMapper(graphgl::CGraph* graph);
    virtual ~CGLSLMapper();

    /// Makes a function or struct callable for good.
    void AssignUserFunction(const std::string& name);
    /// A built-in function wins over a user's of the same name. A miss leaves `glslName` untouched.
    bool CheckFunction(const std::string& name, std::string& glslName) const;
    std::string CheckVariable(std::string name) const;

private:
    void InitBuiltInVariables(graphgl::CGraph* graph);
    void InitBuiltInFunctions(graphgl::CGraph* graph);

    std::map<std::string, std::string> variables;
    std::map<std::string, std::string> functions;
    std::set<std::string> userFunctions;
};

}  // namespace shaderengine
