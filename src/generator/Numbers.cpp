// Number initialisers. They go through streams in the classic locale, because the C functions follow the host's locale
// and std::from_chars lacks floating point on some of our platforms.
#include "generator/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>

#include "ZIRACompiler/ShaderGenerator.h"
#include "frontend/Grammar.h"
#include "generator/DataTypes.h"

namespace shaderengine {

using namespace gcommon;

namespace {

/// Calculates the sum that a text begins with, as in `2.0-(0.5+-1)`, and ignores what cannot continue it.
class CSumReader {
public:
    explicit CSumReader(std::string_view text) : rest(text) { stream.imbue(std::locale::classic()); }

    std::optional<double> Read() {
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\n\v\f\r"), rest.size()));
        double sum = -0.0;  // The one start that leaves a lone -0.0 its sign.
        do {
            const double sign = ReadSigns();
            const std::optional<double> term = ReadLiteral();
            if (!term)
                return std::nullopt;
            sum += sign * *term;
            while (bracketSigns.size() > 1 && Take(')'))
                bracketSigns.pop_back();
        } while (!rest.empty() && (rest[0] == '+' || rest[0] == '-'));
        return sum;
    }

private:
    bool Take(char chara) {
        const bool isNext = !rest.empty() && rest[0] == chara;
        rest.remove_prefix(isNext ? 1 : 0);
        return isNext;
    }

    // The signs and opening brackets ahead of a literal.
    double ReadSigns() {
        for (double sign = bracketSigns.back();;) {
            if (Take('-'))
                sign = -sign;
            else if (Take('('))
                bracketSigns.push_back(sign);
            else if (!Take('+'))
                return sign;
        }
    }

    std::optional<double> ReadLiteral() {
        const std::string_view literal = rest.substr(0, rest.find_first_not_of("0123456789."));
        rest.remove_prefix(literal.size());
        stream.clear();
        stream.str(std::string(literal));
        double value = 0;
        // Only some standard libraries fail on a literal that is too small for a double.
        if (!(stream >> value) || (value == 0 && literal.find_first_not_of("0.") != std::string_view::npos))
            return std::nullopt;
        return value;
    }

    std::string_view rest;
    std::vector<double> bracketSigns{1.0};  ///< What each open bracket does to the terms inside it.
    std::istringstream stream;
};

bool FitsInteger(double value) {
    using Range = std::numeric_limits<int32_t>;
    return std::trunc(value) >= Range::min() && std::trunc(value) <= Range::max();
}

// Neither rounds to infinity nor, unless it is zero, to zero.
bool FitsFloat(double value) {
    return value == 0 || (std::abs(value) < 0x1.ffffffp127 && std::abs(value) > 0x1p-150);
}

}  // namespace

std::string FormatFloat(float value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << value;
    return stream.str();
}

bool CShaderGenerator::OutputNumberASTText(std::string& text, const NodePtr& node, ENodeType parentType) {
    text.clear();
    if (!node)
        return true;
    if (node->type == NODE_NUM) {
        text = node->value;
        return true;
    }
    std::string right;
    if (GetLevel(node->type) != ELevel::Additive || !OutputNumberASTText(text, node->left, node->type) ||
        !OutputNumberASTText(right, node->right, node->type)) {
        text.clear();
        return false;
    }
    text.append(GetOperator(node->type).spelling).append(right);
    if (node->parenthesized)
        text = AddParentheses(text, parentType, true);
    return true;
}

bool CShaderGenerator::ReadNumFromType(EShaderDataType type, const std::string& text, std::vector<uint8_t>& data) {
    const std::optional<double> value = CSumReader(text).Read();
    if (value && type == DATA_TYPE_INT && FitsInteger(*value))
        AppendElement(data, static_cast<int32_t>(*value));
    else if (value && type == DATA_TYPE_FLOAT && FitsFloat(*value))
        AppendElement(data, static_cast<float>(*value));
    else
        return false;
    return true;
}

// The declared type decides what is read; the name of the constructor does not.
bool CShaderGenerator::ReadNumFromFunc(EShaderDataType type, const NodeList& arguments, std::vector<uint8_t>& data) {
    const int count = GetComponentCount(type);
    return count != 0 && type != DATA_TYPE_BOOL &&
           ReadNumFromArgs(IsIntegerType(type) ? DATA_TYPE_INT : DATA_TYPE_FLOAT, arguments, count, data);
}

// A single argument fills every element, also those of a matrix.
bool CShaderGenerator::ReadNumFromArgs(EShaderDataType elementType, const NodeList& arguments, int32_t count,
                                       std::vector<uint8_t>& data) {
    if (arguments.empty() || (arguments.size() != 1 && arguments.size() != static_cast<size_t>(count)))
        return false;
    std::string text;
    for (const NodePtr& argument : arguments) {
        if (!OutputNumberASTText(text, argument, kNoParent) || !ReadNumFromType(elementType, text, data))
            return false;
    }
    const std::vector<uint8_t> last(data.end() - sizeof(float), data.end());
    for (auto filled = static_cast<int32_t>(arguments.size()); filled < count; ++filled)
        data.insert(data.end(), last.begin(), last.end());
    return true;
}

}  // namespace shaderengine
