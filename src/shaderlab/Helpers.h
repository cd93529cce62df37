#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "ZIRACompiler/SyntaxTree.h"

namespace shaderengine {

/// The CG functions that one block needs beyond the platform library. Asking for one gives its name, and defines it if
/// it is new. They exist to evaluate their arguments once.
class CHelpers {
public:
    /// A matrix from a scalar or a smaller matrix, or a float4 from a matrix, as GLSL's constructors make them.
    std::string GetConversion(gcommon::EShaderDataType target, gcommon::EShaderDataType source);

    /// Whether two matrices are equal throughout.
    std::string GetEquality(gcommon::EShaderDataType matrix);

    /// `(column, value, inout matrix)`: applies an assignment to the swizzle of a column, or to all of it, and gives
    /// the assignment's value. Increments and decrements take no value. The matrix comes last, so that it is read after
    /// whatever the other arguments do to it.
    std::string GetColumnWrite(ENodeType write, gcommon::EShaderDataType matrix, const std::string& swizzle,
                               bool isMatrixProduct);

    /// Laid out like the platform library, which it follows.
    const std::string& GetText() const { return text; }

private:
    std::string Define(gcommon::EShaderDataType result, const std::string& name, const std::string& parameters,
                       std::initializer_list<std::string> statements);

    std::set<std::string> names;
    std::string text;
};

}  // namespace shaderengine
