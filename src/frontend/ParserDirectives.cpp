// Directive lines, and what they mean at the top of a file, of a pass and of a program block. Conditionals are never
// evaluated: among statements they are kept for the target's preprocessor, elsewhere they are dropped.
#include <charconv>

#include "frontend/ShaderParser.h"

namespace shaderengine {

namespace {

bool IsPragma(const SASTPreprocessor& directive, std::string_view name, size_t argumentCount) {
    return directive.type == PP_PRAGMA && directive.args.size() == argumentCount && directive.args[0]->value == name;
}

void EnableExtension(SASTExtension& extension, std::string_view word) {
    extension.normalShadowmap |= word == "normal_shadowmap";
    extension.instanceDataMap |= word == "instance_data_map";
    extension.skinmeshAnimation |= word == "skinmesh_animation";
}

void SetPrecision(SASTShaderProgram& program, const std::string& word, gcommon::EShaderDataType type) {
    if (type != gcommon::DATA_TYPE_NONE && (word == "highp" || word == "mediump" || word == "lowp"))
        program.precisions.emplace(type, word);
}

// Reads the leading digits, so a fraction is dropped.
bool ReadInteger(const std::string& text, int32_t& value) {
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

}  // namespace

// directive: "#" word expression* line-end
bool CShaderParser::ReadPreprocessor(DirectivePtr& directive) {
    directive = std::make_shared<SASTPreprocessor>();
    if (!RequireToken("#") || !Require(ExpectDirective(directive->directive)))
        return false;
    directive->type = GetDirectiveType(directive->directive);
    while (!IsAtLineEnd()) {
        if (!ReadExpression(directive->args.emplace_back()))
            return false;
    }
    return true;
}

// An argument may run on into further lines, where a line comment leaves no line-end token.
bool CShaderParser::IsAtLineEnd() const {
    const SToken& token = tokenStorage->GetToken();
    return tokenStorage->IsEOL() || token.followsLineComment || token.type == TOKEN_EOL || tokenStorage->IsExhausted();
}

bool CShaderParser::ReadVersion(int32_t& version) {
    DirectivePtr line;
    if (!ReadPreprocessor(line))
        return Fail("Failed to read version preprocessor.\n");
    const bool hasOneNumber = line->args.size() == 1 && line->args[0]->type == NODE_NUM;
    return (line->type == PP_VERSION && hasOneNumber && ReadInteger(line->args[0]->value, version)) ||
           Fail("Failed to read version.\n");
}

bool CShaderParser::ReadTopLevelDirective(DirectivePtr& directive) {
    if (!ReadPreprocessor(directive))
        return Fail("Failed to read preprocessor.\n");
    return !directive->args.empty() || FailHere("Failed to read preprocessor.\n");
}

bool CShaderParser::ReadPassDirective(SASTExtension& extension) {
    DirectivePtr directive;
    if (!ReadTopLevelDirective(directive))
        return false;
    if (IsPragma(*directive, "zira_enabled_extension", 2))
        EnableExtension(extension, directive->args[1]->value);
    return true;
}

bool CShaderParser::ReadProgramDirective(SASTShaderProgram& program) {
    DirectivePtr directive;
    if (!ReadTopLevelDirective(directive))
        return false;
    const NodeList& args = directive->args;
    if (directive->type == PP_DEFINE) {
        macros.emplace(args[0]->value, directive);
        program.defines.push_back(directive);
    } else if (directive->type == PP_INCLUDE) {
        program.includes.insert(args[0]->value);
    } else if (IsPragma(*directive, "precision", 3)) {
        SetPrecision(program, args[1]->value, commonParam->GetValueTypeFromText(args[2]->value));
    }
    return true;
}

}  // namespace shaderengine
