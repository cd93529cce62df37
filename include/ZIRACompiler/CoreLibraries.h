#pragma once

#include <map>
#include <string>

#include "Export.h"

namespace ziralib {

/// The source texts of the built-in libraries by name, ready for CompileLib.
ZIRA_API std::map<std::string, std::string> GetZIRACoreLibList();

}  // namespace ziralib
