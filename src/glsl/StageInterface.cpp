// The attributes, inputs and outputs of a stage. The macros IN and OUT let one declaration serve both dialects.
#include "ZIRACompiler/GLSLGenerator.h"
#include "generator/Declarations.h"
#include "generator/Messages.h"
#include "util/Text.h"

namespace shaderengine {

using namespace gcommon;
using util::Append;

namespace {

// CreateShaderInput and CreateShaderOutput both stop on a value that fails this test, because a
// declaration without a type or a name is not valid GLSL.
bool IsDeclaration(const SCustomShaderValue& value) {
    return value.type != DATA_TYPE_NONE && !value.name.empty();
}

// The qualifier is the macro name IN or OUT, not a GLSL keyword. The text compiles only if the
// defines from GetInOutDefineCode stand before it in the finished shader.
void AppendVariable(std::string& text, const char* qualifier, const CCommonCompileParam& tables, EShaderDataType type,
                    const std::string& name) {
    Append(text, qualifier, " ", tables.GetValueTypeTextFromType(type), " ", name, ";\n");
}

// The GLSL variable that an output stands for, or null for one that is declared.
const char* GetBuiltInOutput(ESemantic semantic, bool hasOnlyBuiltInOutputs) {
    if (semantic == FS_DEPTH)
        return "gl_FragDepth";
    // Null has two meanings for CreateShaderOutput. Here it says that the output has nowhere to
    // go, which is an error; in the other dialect or stage it says that the output is an ordinary
    // variable to be declared with OUT.
    if (hasOnlyBuiltInOutputs)
        return semantic == FS_COLOR ? "gl_FragColor" : nullptr;
    return semantic == VS_OUT_POSITION ? "gl_Position" : nullptr;
}

}  // namespace

// Replaces the content of code instead of appending to it, and leaves it as it was when the stage
// is neither vertex nor fragment.
bool CGLSLGenerator::GetInOutDefineCode(EShaderStage stage, bool isWebGL10, std::string& code) {
    if (stage != STAGE_VERTEX && stage != STAGE_FRAGMENT)
        return false;
    code = stage == STAGE_VERTEX ? GetVSInOutDefineCode(isWebGL10) : GetPSInOutDefineCode(isWebGL10);
    return true;
}

std::string CGLSLGenerator::GetVSInOutDefineCode(bool isWebGL10) {
    return isWebGL10 ? "#define IN attribute\n#define OUT varying\n" : "#define IN in\n#define OUT out\n";
}

std::string CGLSLGenerator::GetPSInOutDefineCode(bool isWebGL10) {
    return isWebGL10 ? "#define IN varying\n#define texture texture2D\n"
                     : "#define IN in\n#define textureCube texture\n#define OUT out\n";
}

// The engine binds each stream by a fixed name, of which the author's name becomes an alias.
bool CGLSLGenerator::CreateShaderAttribute(std::string& text, ValueList& attributes, std::string& positionName,
                                           const std::shared_ptr<SASTShaderAttribute>& block,
                                           const VertexFormatList& vertexFormats) {
    // The attributes are gathered here first and written in a second loop, so a statement that
    // fails leaves the text untouched.
    AttributeMap bound;
    for (const NodePtr& statement : GetStatements(block)) {
        const ValuePtr attribute = Evaluate(*this, statement);
        // The attribute is stored before it is bound, so one that BindAttribute refuses is already
        // in the caller's list.
        if (!attribute || !BindAttribute(*this, attributes.emplace_back(attribute), &vertexFormats, bound))
            return false;
    }
    for (const auto& [format, attribute] : bound) {
        // Type and name of the declaration come from the stream and not from the attribute. An
        // attribute a on a stream s becomes "IN <type> s;" followed by "#define a s".
        const SVertexFormat& stream = commonParam->GetVertexFormatMap().at(attribute->semantic);
        AppendVariable(text, "IN", *commonParam, stream.type, stream.attributeName);
        Append(text, "#define ", attribute->name, " ", stream.attributeName, "\n");
        // Without a bound position attribute, positionName keeps the value that the caller gave
        // it.
        if (format == VERTEX_FORMAT_POSITION)
            positionName = stream.attributeName;
    }
    return true;
}

bool CGLSLGenerator::CreateShaderInput(std::string& text, ValueList& inputs, EShaderStage /*stage*/,
                                       const std::shared_ptr<SASTShaderInput>& block,
                                       const SASTExtension& /*extension*/) {
    if (!EvaluateAll(*this, GetStatements(block), inputs))
        return false;
    // Lines are appended as the inputs are checked, so after a failure the text may already hold
    // the inputs before the refused one.
    for (const ValuePtr& input : inputs) {
        if (!IsDeclaration(*input))
            return false;
        AppendVariable(text, "IN", *commonParam, input->type, input->name);
    }
    return true;
}

bool CGLSLGenerator::CreateShaderOutput(std::string& text, ValueList& outputs, EShaderStage stage, bool isWebGL10,
                                        const std::shared_ptr<SASTShaderOutput>& block,
                                        const SASTExtension& /*extension*/) {
    if (!EvaluateAll(*this, GetStatements(block), outputs))
        return false;
    // GLSL ES 1.00 cannot declare fragment outputs. A shader writes to built-in variables instead,
    // so here each output has to match one.
    const bool hasOnlyBuiltInOutputs = isWebGL10 && stage == STAGE_FRAGMENT;
    for (const ValuePtr& output : outputs) {
        if (!IsDeclaration(*output))
            return false;
        const char* builtIn = GetBuiltInOutput(output->semantic, hasOnlyBuiltInOutputs);
        if (hasOnlyBuiltInOutputs && !builtIn)
            return Fail(*this, "WebGL1 does not support MRT.\n");
        for (const ESemantic semantic : {FS_DEPTH, VS_OUT_POSITION, FS_COLOR}) {
            if (!CheckOutputType(*this, *output, semantic))
                return false;
        }
        // GLSL declares its built-in variables itself, so a macro is enough. An output pos with
        // the semantic VS_OUT_POSITION becomes "#define pos gl_Position", and assignments to pos
        // in the shader then set the built-in.
        if (builtIn)
            Append(text, "#define ", output->name, " ", builtIn, "\n");
        else
            AppendVariable(text, "OUT", *commonParam, output->type, output->name);
    }
    return true;
}

}  // namespace shaderengine
