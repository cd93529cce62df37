// The structure of a file: its kind, its passes and their groups, and program blocks.
#include "frontend/ShaderParser.h"

namespace shaderengine {

using namespace gcommon;

// file: version-line ("zira" shader | "ziralib" library)
// Whatever follows is not read.
bool CShaderParser::BeginReading(EZIRAFileType& fileType, std::shared_ptr<SAstZIRADescriptor>& shader,
                                 std::shared_ptr<SAstZIRALibDescriptor>& library) {
    // The number is read before the kind of file is known, so it waits here until a descriptor is
    // chosen.
    int32_t version = 0;
    if (!ReadVersion(version))
        return false;
    if (ConsumeToken("zira")) {
        // The caller must supply a descriptor for the kind of file found. Without one the reading
        // stops with no message from here, and fileType is left as it was.
        if (!shader)
            return false;
        // Set before the body is read, so the caller learns the kind even when the body then
        // fails.
        fileType = FILE_TYPE_SHADER;
        shader->version = version;
        return ReadZIRA(shader) || Fail("Failed to read ZIRA.\n");
    }
    if (ConsumeToken("ziralib")) {
        if (!library)
            return false;
        fileType = FILE_TYPE_LIBRARY;
        library->version = version;
        return ReadZIRALib(library) || Fail("Failed to read ZIRALib.\n");
    }
    return Fail("Unknown file format. Expected 'zira' or 'ziralib'.\n");
}

// shader: string "{" pass* "}"
bool CShaderParser::ReadZIRA(std::shared_ptr<SAstZIRADescriptor>& shader) {
    if (!Require(ExpectString(shader->name)) || !RequireToken("{"))
        return false;
    while (!IsEndGroup()) {
        if (!ReadRenderPass(shader))
            return Fail("Failed to read render pass.\n");
    }
    return true;
}

// library: string program
bool CShaderParser::ReadZIRALib(std::shared_ptr<SAstZIRALibDescriptor>& library) {
    if (!Require(ExpectString(library->name)))
        return false;
    // ReadShaderProgram fills a program but does not create one. A library has no stage header, so
    // the name stays empty, and unlike a stage program it is not given the common library as an
    // include.
    library->program = std::make_shared<SASTShaderProgram>();
    std::string noStage;
    return ReadShaderProgram(library->program, noStage, false) || Fail("Failed to read shader program.\n");
}

// pass: "pass" draw-path "{" group* "}"
bool CShaderParser::ReadRenderPass(std::shared_ptr<SAstZIRADescriptor>& shader) {
    std::string drawPathName;
    if (!RequireToken("pass") || !Require(ExpectIdent(drawPathName)))
        return false;
    EDrawPath drawPath{};
    // Judged before the body, so nothing inside a pass with an unknown draw path is read.
    if (!commonParam->GetDrawPathTypeFromText(drawPath, drawPathName))
        return FailHere("Failed to parse shader pass. Invalid ShaderPassName -> " + drawPathName);
    if (!RequireToken("{"))
        return false;

    auto pass = std::make_shared<SASTShaderPassDescriptor>();
    // Both stages get an empty shader up front because ReadStageGroup and the attribute branch
    // dereference them without a test. A new stage in shaderTypeMap must be added here too. A
    // stage that the pass never mentions still has a shader object, but with no program in it.
    for (const EShaderStage stage : {STAGE_VERTEX, STAGE_FRAGMENT})
        pass->shaders[stage] = std::make_shared<SASTShader>();
    while (!IsEndGroup()) {
        if (!ReadGroup(*pass))
            return false;
    }
    // Added only once complete, so a failed pass leaves no entry. Passes keep the order of the
    // file, and two with the same draw path both stay.
    shader->passes.emplace_back(drawPath, std::move(pass));
    return true;
}

// A group that names its stage. The name is judged after the block, which replaces an earlier one of that stage.
template <class Block>
bool CShaderParser::ReadStageGroup(SASTShaderPassDescriptor& pass, std::shared_ptr<Block> SASTShader::*slot,
                                   bool (CShaderParser::*read)(std::string&, std::shared_ptr<Block>&),
                                   std::string_view failure) {
    std::string stageName;
    std::shared_ptr<Block> block;
    // The reader yields the stage name and the block together, and slot says which field of that
    // stage's shader receives the block. For "shader fragment {...}" it ends up as the program of
    // STAGE_FRAGMENT.
    if (!(this->*read)(stageName, block))
        return Fail(failure);
    const EShaderStage stage = commonParam->GetShaderTypeFromText(stageName);
    if (stage == STAGE_NONE)
        return FailHere("Invalid shader type: " + stageName + "\n");
    (*pass.shaders[stage]).*slot = std::move(block);
    return true;
}

// group: "shader" stage program | block | directive
bool CShaderParser::ReadGroup(SASTShaderPassDescriptor& pass) {
    using Self = CShaderParser;
    // The tests here leave the keyword in place, since the reader that is called requires it
    // again: ReadShaderProgram starts by demanding "shader".
    if (IsStartGroup("shader"))
        return ReadStageGroup(pass, &SASTShader::program, &Self::ReadStageProgram, "Failed to read shader program.\n");
    if (IsStartGroup("uniform"))
        return ReadStageGroup(pass, &SASTShader::uniform, &Self::ReadShaderUniform, "Failed to read shader uniform.\n");
    if (IsStartGroup("input"))
        return ReadStageGroup(pass, &SASTShader::input, &Self::ReadShaderInput, "Failed to read shader input.\n");
    if (IsStartGroup("output"))
        return ReadStageGroup(pass, &SASTShader::output, &Self::ReadShaderOutput, "Failed to read shader output.\n");
    if (IsStartGroup("attribute")) {
        // Attributes belong to the vertex stage alone, so the block names no stage. The reference
        // lets the reader fill the pass directly, and a second block is an error instead of a
        // replacement.
        auto& attribute = pass.shaders[STAGE_VERTEX]->attribute;
        if (attribute)
            return FailHere("Attribute already exist.\n");
        return ReadShaderAttribute(attribute) || Fail("Failed to read shader attribute.\n");
    }
    if (IsStartGroup("renderparam")) {
        // Render parameters belong to the whole pass, not to a stage, and may be given once.
        if (pass.renderParam)
            return FailHere("RenderParam already exist.\n");
        return ReadRenderParam(pass.renderParam) || Fail("Failed to read render param.\n");
    }
    if (IsStartGroup("variant"))
        return ReadShaderVariant(pass.variant) || Fail("Failed to read shader variant.\n");
    if (IsPreprocessor())
        return ReadPassDirective(pass.extension);

    tokenStorage->ReadNext();  // So that the message quotes the line of the unknown word.
    return FailHere("Unkown Shader Group.\n");
}

bool CShaderParser::ReadStageProgram(std::string& stageName, std::shared_ptr<SASTShaderProgram>& program) {
    program = std::make_shared<SASTShaderProgram>();
    // Added before the block is read, so the common library is present even when the program has
    // no include line.
    program->includes.insert(kCommonLibraryName);
    return ReadShaderProgram(program, stageName, true);
}

// program: "{" item* "}"
// Its macros stay in force past the closing brace, until the next program opens.
bool CShaderParser::ReadShaderProgram(std::shared_ptr<SASTShaderProgram>& program, std::string& stageName,
                                      bool hasHeader) {
    // For a library the whole header test is skipped and stageName is not touched.
    if (hasHeader && (!RequireToken("shader") || !Require(ExpectIdent(stageName))))
        return false;
    if (!RequireToken("{"))
        return false;
    // Without this, a macro defined in the vertex program would also be replaced in the fragment
    // program. ReadProgramDirective fills the table line by line, so a function macro affects only
    // the calls below its definition.
    macros.clear();
    while (!IsEndGroup()) {
        if (!ReadProgramItem(*program))
            return false;
    }
    return true;
}

// item: function | struct | directive | statement
bool CShaderParser::ReadProgramItem(SASTShaderProgram& program) {
    // The order of the tests matters: a statement is the fallback for whatever is not recognised,
    // so functions, directives and structs must be ruled out first.
    if (IsFunction()) {
        std::shared_ptr<SFunction> function;
        if (!ReadFunction(function))
            return Fail("Failed to read function.\n");
        program.functions.push_back(std::move(function));
        return true;
    }
    if (IsPreprocessor())
        return ReadProgramDirective(program);

    // Remembered because reading moves past the tokens that answer the question, and the answer is
    // needed again for the message and for choosing the list.
    const bool isStruct = IsStruct();
    NodePtr node;
    if (!(isStruct ? ReadStruct(node) : ReadStatement(node)))
        return Fail(isStruct ? "Failed to read struct declaration.\n" : "Failed to read global variable.\n");
    (isStruct ? program.structs : program.globals).push_back(std::move(node));
    return true;
}

}  // namespace shaderengine
