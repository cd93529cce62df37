// Collects the uniforms of a stage and declares them where the packer has put them.
#include "ZIRACompiler/GLSLGenerator.h"
#include "generator/DataTypes.h"
#include "generator/Declarations.h"
#include "generator/Messages.h"
#include "util/Format.h"
#include "util/Text.h"

namespace shaderengine {

using namespace gcommon;
using util::Append;

namespace {

// The data stays empty. That is enough for CollectBuiltInMatrices, which picks the bucket by
// byteSize, but CheckBuiltInUniform has to size the data itself, because Collect goes by the size
// of the data.
ValuePtr MakeUniform(const CCommonCompileParam& tables, EShaderDataType type, const std::string& name) {
    ValuePtr uniform = std::make_shared<SCustomShaderValue>();
    uniform->type = type;
    uniform->byteSize = tables.GetByteSizeFromValueType(type);
    uniform->name = name;
    return uniform;
}

// The engine fills all of them for every vertex stage, whether the shader uses them or not.
void CollectBuiltInMatrices(const CCommonCompileParam& tables, UniformBuckets& buckets) {
    const std::string suffix = "_" + tables.GetShaderTypeTextFromType(STAGE_VERTEX);
    for (const SBuiltInUniform& builtIn : tables.GetBuiltInUniformValues()) {
        // Built-in uniforms of other types are not added here. They come in through the uniform
        // map, where CheckBuiltInUniform enters those that it is asked about.
        if (builtIn.type == DATA_TYPE_MAT4) {
            const ValuePtr matrix = MakeUniform(tables, builtIn.type, builtIn.name + suffix);
            buckets[matrix->byteSize].push_back(matrix);
        }
    }
}

bool Collect(CShaderGenerator& generator, const ValuePtr& uniform, UniformBuckets& buckets, ValueList& samplers) {
    if (!CheckUniformType(generator, *uniform))
        return false;
    // Samplers take no room in a buffer, so they bypass the packer and are declared one by one at
    // the end. The test comes before the one for empty data, so a sampler needs no data.
    if (IsSamplerType(uniform->type))
        samplers.push_back(uniform);
    else if (uniform->data.empty())
        return Fail(generator, "A uniform cannot be initialised with true or false. / UniformName: ", uniform->name,
                    "\n");
    else
        buckets[uniform->data.size()].push_back(uniform);
    return true;
}

// WebGL 1.0 has no uniform blocks. Each uniform is a macro for its place in an array.
void AppendArray(std::string& text, const ValueList& sorted, bool ofMatrices, const std::string& stageText) {
    const std::string arrayName = (ofMatrices ? "g_ORV_Mat4Array_" : "g_ORV_Vec4Array_") + stageText;
    std::string defines;
    int32_t length = 0;
    for (const ValuePtr& uniform : sorted) {
        // Matrices and vec4 rows live in separate arrays, and the packer numbers the slots of each
        // from 0, so one call handles one kind and passes over the other.
        if (IsMatrixType(uniform->type) != ofMatrices)
            continue;
        // A uniform tint in slot 3 with the swizzle ".xyz" becomes "#define tint
        // g_ORV_Vec4Array_<stage>[3].xyz". A matrix has an empty swizzle and stands for the whole
        // array element.
        Append(defines, "\t#define ", uniform->name, " ", arrayName, "[", std::to_string(uniform->slot), "]",
               uniform->swizzle, "\n");
        // The last uniform sets the length, which is right because the packer appends each kind in
        // rising slot order. Padding is of type float and so counts towards the vec4 array, which
        // thereby covers the minimum size as well.
        length = uniform->slot + 1;
    }
    // GLSL has no arrays of length zero, so a kind without uniforms writes nothing.
    if (length != 0)
        Append(text, "uniform ", ofMatrices ? "mat4 " : "vec4 ", arrayName, "[", std::to_string(length), "];\n",
               defines);
}

// Under std140 the order of the members decides their offsets, so they are written just as the
// packer sorted them, padding included. A member without a name fails before anything reaches the
// text.
bool AppendBlock(std::string& text, const ValueList& sorted, EShaderStage stage, const CCommonCompileParam& tables) {
    std::string members;
    for (const ValuePtr& uniform : sorted) {
        if (uniform->name.empty())
            return false;
        Append(members, "\t", tables.GetValueTypeTextFromType(uniform->type), " ", uniform->name, ";\n");
    }
    // Number 1 is left out here because GetBoneArray uses it for the block of bone matrices.
    Append(text, "layout(std140) uniform ConstantBuffer", stage == STAGE_VERTEX ? "0" : "2", " {\n", members, "};\n");
    return true;
}

// Each bone takes three vec4. The product is left in the shader text as a constant expression: for
// 50 bones the array is declared with [50 * 3], which is 150 elements.
std::string GetBoneArray(const graphgl::CGraph& device) {
    const int bones = device.GetNumofMaxBone();
    if (device.IsUseWebGL10())
        return LFormat::Make("uniform vec4\tg_ORV_Matrix4x3Array_vertex[%d * 3];\n", bones);
    return LFormat::Make(
        "layout(std140) uniform ConstantBuffer1 {\n\tvec4\t\tg_ORV_Matrix4x3Array_vertex[%d * 3];\n};\n", bones);
}

}  // namespace

// Renames a built-in uniform in place to the form with the stage suffix and enters it in the map
// once; a later use finds the existing entry. A name that is not built in leaves both the name and
// the map unchanged.
void CGLSLGenerator::CheckBuiltInUniform(std::string& name, EShaderStage stage, ValueMap& uniformMap) const {
    EShaderDataType type = DATA_TYPE_NONE;
    if (!commonParam->IsBuiltInUniform(name, type))
        return;
    Append(name, "_", commonParam->GetShaderTypeTextFromType(stage));
    ValuePtr& uniform = uniformMap[name];
    if (!uniform) {
        uniform = MakeUniform(*commonParam, type, name);
        // Collect refuses a uniform with empty data and chooses the bucket by the data's size, so
        // the data must have its full length although it holds no value yet.
        uniform->data.resize(uniform->byteSize);
        uniform->builtIn = true;
    }
}

bool CGLSLGenerator::CreateShaderUniform(std::string& text, ValueList& uniforms, ValueList& samplers,
                                         EShaderStage stage, const std::shared_ptr<SASTShaderUniform>& block,
                                         const ValueMap& uniformMap, const SASTExtension& extension) {
    UniformBuckets buckets;
    if (stage == STAGE_VERTEX)
        CollectBuiltInMatrices(*commonParam, buckets);
    for (const auto& [name, uniform] : uniformMap) {
        // A matrix is refused in any other stage, for which the engine supplies none.
        const bool isCollected = stage == STAGE_VERTEX && uniform->type == DATA_TYPE_MAT4;
        if (!isCollected && !Collect(*this, uniform, buckets, samplers))
            return false;
    }
    for (const NodePtr& statement : GetStatements(block)) {
        const ValuePtr uniform = Evaluate(*this, statement);
        if (!uniform || !Collect(*this, uniform, buckets, samplers))
            return false;
    }

    // This list holds everything in layout order, with matrices and padding, and serves to write
    // the declarations. The caller's uniforms receive neither of those.
    ValueList sorted;
    if (!SortUniformList(stage, uniforms, sorted, buckets))
        return Fail(*this, "Failed to sort uniform values.\n");
    if (GetDevice()->IsUseWebGL10()) {
        for (const bool ofMatrices : {true, false})
            AppendArray(text, sorted, ofMatrices, commonParam->GetShaderTypeTextFromType(stage));
    } else if (!AppendBlock(text, sorted, stage, *commonParam)) {
        return false;
    }

    // The bone array has its own declaration in both dialects and takes no part in the packing.
    if (stage == STAGE_VERTEX && extension.skinmeshAnimation)
        text += GetBoneArray(*GetDevice());
    for (const ValuePtr& sampler : samplers)
        Append(text, "uniform ", GetGLSLDataType(sampler->type, {}), " ", sampler->name, ";\n");
    return true;
}

}  // namespace shaderengine
