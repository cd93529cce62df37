// The CGPROGRAM block of a pass, which holds both stages.
#include "ZIRACompiler/ShaderLabGenerator.h"
#include "generator/Declarations.h"
#include "generator/Messages.h"
#include "shaderlab/BlockState.h"
#include "shaderlab/PlatformLibrary.h"
#include "util/Lookup.h"

namespace shaderengine {

using namespace gcommon;

namespace {

/// Writes the stages of one block.
class CStageWriter {
public:
    // Everything but the text is held by reference, so the writer may not outlive the call of
    // CreateCGPROGRAM that makes it. The block is shared by both stages, which is how the second
    // knows what the first has written.
    CStageWriter(CShaderLabGenerator& generator, SCGBlockState& block, std::string& out, const LibraryMap& libraries,
                 const SASTExtension& extension)
        : generator(generator), block(block), out(out), libraries(libraries), extension(extension) {}

    // Declarations come before the code that uses them: first the structs and uniforms, then the
    // libraries, and the stage's own program last. A stage without a program succeeds once its
    // declarations are written.
    bool Write(EShaderStage stage, const SASTShader& shader) {
        // CreateAttribute fills this for the vertex stage, and the program gets it afterwards so
        // that it can set those globals. For a fragment stage it stays empty.
        AttributeMap blendAttributes;
        AppendNameDefines(out, generator, shader.program);
        if (!WriteInterface(stage, shader, blendAttributes) || !generator.CreateUniformDeclaration(out, shader.uniform))
            return false;
        if (!shader.program)
            return true;
        if (!WriteLibraries(stage, *shader.program))
            return false;
        const std::shared_ptr<SShaderIO> io = GetIO(stage, shader);
        return io && WriteProgram(stage, shader.program, io, blendAttributes);
    }

private:
    bool WriteInterface(EShaderStage stage, const SASTShader& shader, AttributeMap& blendAttributes) {
        // A fragment stage writes only its output struct, since its inputs arrive in the v2f
        // struct that the vertex stage has written. Any other stage fails.
        if (stage != STAGE_VERTEX)
            return stage == STAGE_FRAGMENT && generator.CreateF2SInOut(out, shader.output);
        std::string positionName;
        if (!generator.CreateAttribute(out, shader.attribute, blendAttributes) ||
            !generator.CreateV2FInOut(out, shader.output, extension, positionName))
            return false;
        // CreateV2FInOut sets the name only when it meets an output with the position semantic, so
        // an empty name means that there was none.
        return !positionName.empty() || Fail(generator, "Position variable is not defined in vertex shader output.\n");
    }

    // A name that no library has is passed over, and a library's own includes are not followed.
    bool WriteLibraries(EShaderStage stage, const SASTShaderProgram& program) {
        for (const std::string& name : program.includes) {
            const auto library = util::FindOr(libraries, name, nullptr);
            // The insertion is tested last, so only a library that has a program is marked as
            // written. When both stages include the same one, the first writes it and the second
            // skips it, since a second copy would define its functions twice in the block.
            if (!library || !library->program || !block.libraries.insert(name).second)
                continue;
            // A library has no inputs or outputs, so it passes a null io on purpose. A null from
            // GetIO means failure instead, and Write stops on it before it gets here.
            if (!WriteProgram(stage, library->program, nullptr, {}))
                return FailToGenerate(generator, "Program");
        }
        return true;
    }

    bool WriteProgram(EShaderStage stage, const std::shared_ptr<SASTShaderProgram>& program,
                      const std::shared_ptr<SShaderIO>& io, const AttributeMap& blendAttributes) {
        // The program is built in a text of its own and added when complete, so a failure leaves
        // no half-written function in the block.
        std::string text;
        if (!generator.CreateShaderProgram(stage, text, program, extension, io, blendAttributes))
            return false;
        out += text;
        return true;
    }

    // The blend attributes are globals, and so no inputs.
    std::shared_ptr<SShaderIO> GetIO(EShaderStage stage, const SASTShader& shader) {
        const bool isVertex = stage == STAGE_VERTEX;
        ValueList inputs;
        ValueList outputs;
        // The inputs of a vertex stage stand in its attribute block, those of a fragment stage in
        // its input block.
        if (!EvaluateAll(generator, isVertex ? GetStatements(shader.attribute) : GetStatements(shader.input), inputs) ||
            !EvaluateAll(generator, GetStatements(shader.output), outputs))
            return nullptr;
        auto io = std::make_shared<SShaderIO>();
        for (const ValuePtr& input : inputs) {
            // CreateAttribute keeps these two out of the appdata struct, so treating them as
            // inputs would refer to members that do not exist.
            if (!isVertex || (input->semantic != VS_BLENDINDEX && input->semantic != VS_BLENDWEIGHT))
                io->inputs.emplace(input->name, input);
        }
        io->outputs = MapByName(outputs);
        return io;
    }

    CShaderLabGenerator& generator;
    SCGBlockState& block;
    std::string& out;
    const LibraryMap& libraries;
    const SASTExtension& extension;
};

}  // namespace

// The state is reset first, because one CGPROGRAM block does not see the declarations of another.
// On failure the output keeps what was written up to then, without the closing ENDCG.
bool CShaderLabGenerator::CreateCGPROGRAM(std::string& out, const std::shared_ptr<SASTShaderPassDescriptor>& pass,
                                          const LibraryMap& libraries, const DefineMap& /*defines*/) {
    *blockState = {};
    AppendLine(out, "CGPROGRAM");
    AppendLine(out, "#pragma vertex vert");
    AppendLine(out, "#pragma fragment frag");
    SCustomShaderVariant variant;
    if (!CreateShaderVariant(variant, pass->variant))
        return FailToGenerate(*this, "ShaderVariant");
    // The underscore stands for no keyword, so each line allows a variant with the keyword and one
    // without it.
    for (const auto& [keyword, enabled] : variant.keywords)
        AppendLine(out, "#pragma shader_feature _ ", keyword);
    AppendLine(out, "#include \"UnityCG.cginc\"");
    AppendLine(out, "#include \"Lighting.cginc\"");
    // AutoLight.cginc brings Unity's shadow macros, and fwdbase the variants that they depend on.
    // The words that begin with "no" leave out lightmap and vertex light variants.
    if (pass->extension.normalShadowmap) {
        AppendLine(out, "#pragma multi_compile_fwdbase nolightmap nodirlightmap nodynlightmap novertexlight");
        AppendLine(out, "#include \"AutoLight.cginc\"");
    }
    // Stands ahead of the platform library and the stages, so that the code of either can test for
    // it.
    AppendLine(out, "#define ZIRA_PLATFORM_UNITY");
    CreatePlatformLibrary(out, pass->extension);

    // Which helpers belong here is known only once the stages are written.
    const size_t helpersOffset = out.size();
    CStageWriter writer(*this, *blockState, out, libraries, pass->extension);
    for (const auto& [stage, shader] : pass->shaders) {
        if (!writer.Write(stage, GetBlocks(shader)))
            return false;
    }
    out.insert(helpersOffset, blockState->helpers.GetText());
    AppendLine(out, "ENDCG");
    return true;
}

bool CShaderLabGenerator::CreatePlatformLibrary(std::string& out, const SASTExtension& extension) {
    // Either kind of shadow map turns on the same switch of the platform library.
    shaderlablib::GetPlatformLibSource(out, extension.normalShadowmap || extension.varianceShadowmap,
                                       extension.instanceDataMap, extension.skinmeshAnimation);
    return true;
}

}  // namespace shaderengine
