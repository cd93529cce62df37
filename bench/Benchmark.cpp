// Times the library beside glslang's parser, on the same functions. Sizes are bytes of source, or numbers of locals.
//
// Left alone, glibc gives freed pages back to the system or keeps them depending on what ran before, and faulting them
// in again can cost more than the compile. So the heap's state is set here, alike for both sides: a warm heap keeps its
// pages, and a cold one gives them back after every call.
#include <ZIRACompiler/ShaderEngine.h>
#include <ZIRACompiler/ZIRACompiler.h>
#include <benchmark/benchmark.h>
#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <malloc.h>

#include <climits>
#include <cstdlib>

#include "support/HostileInputs.h"
#include "support/Patterns.h"

using namespace shaderengine;

namespace {

// Valid as ZIRA and as GLSL. @ is the function's number, and ~ that of the function before it.
constexpr char kFunction[] = R"(
vec3 shade@(vec3 normal, vec3 toLight, mat4 world, float gloss)
{
	vec3 n = normalize((world * vec4(normal, 0.0)).xyz);
	float diffuse = max(dot(n, toLight), 0.0);
	vec3 halfway = normalize(toLight + vec3(0.0, 0.0, 1.0));
	float specular = pow(clamp(dot(n, halfway), 0.0, 1.0), gloss * 32.0 + 1.0);
	vec3 result = vec3(0.05) + shade~(n, toLight, world, gloss * 0.5) * diffuse;
	for (int i = 0; i < 3; i++)
		result += world[i].xyz * specular / (float(i) + 2.0);
	if (diffuse > 0.5 && specular < 0.25)
		result = mix(result, n * 0.5 + 0.5, fract(gloss));
	return result;
}
)";

std::string MakeFunctions(size_t bytes) {
    std::string code = "vec3 shade0(vec3 normal, vec3 toLight, mat4 world, float gloss) { return normal; }\n";
    for (int i = 1; code.size() < bytes; ++i)
        code += patterns::Fill(patterns::Fill(kFunction, '@', std::to_string(i)), '~', std::to_string(i - 1));
    return code + "void main() {}\n";
}

std::string MakeLocals(size_t count) {
    std::string code = "void main() {\nvec4 local0 = vec4(1.0);\n";
    for (size_t i = 1; i < count; ++i) {
        const std::string name = "local" + std::to_string(i);
        code += "vec4 " + name + " = local" + std::to_string(i / 2) + " * 2.0;\n{ " + name + ".x += 1.0; }\n";
    }
    return code + "}\n";
}

std::string MakeShader(const std::string& code) {
    return hostile::MakeShader(hostile::MakePass("shader vertex {\n" + code + "}"));
}

void Require(bool succeeded) {
    if (!succeeded)
        std::abort();
}

bool CallFlat(const std::string& source) {
    bool succeeded = false;
    char log[256];
    CompileZIRA2Lab(source.c_str(), "bench", nullptr, nullptr, 0, log, sizeof log, nullptr, nullptr, &succeeded);
    return succeeded;
}

enum EHeap { Warm, Cold };

template <class Work>
void Measure(benchmark::State& state, EHeap heap, const Work& work) {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    work();  // glslang's first parse builds its tables of built-in functions, which it then keeps.
    for (auto _ : state) {
        if (heap == Cold) {
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
        }
        work();
    }
}

template <EHeap heap>
void GlslangParse(benchmark::State& state) {
    const std::string source = "#version 430 core\n" + MakeFunctions(state.range(0));
    const auto parse = [text = source.c_str()] {
        glslang::TShader shader(EShLangVertex);
        shader.setStrings(&text, 1);
        Require(shader.parse(GetDefaultResources(), 430, false, EShMsgDefault));
    };
    glslang::InitializeProcess();
    Measure(state, heap, parse);
    glslang::FinalizeProcess();
}

template <std::string (*makeCode)(size_t), EHeap heap>
void FlatCall(benchmark::State& state) {
    const std::string source = MakeShader(makeCode(state.range(0)));
    Measure(state, heap, [&] { Require(CallFlat(source)); });
}

void FrontEnd(benchmark::State& state) {
    const std::string source = MakeShader(MakeFunctions(state.range(0)));
    Measure(state, Warm, [&] { Require(CShaderCompiler().Build(source, "bench")); });
}

template <class Generator>
void BackEnd(benchmark::State& state) {
    CShaderCompiler compiler;
    Require(compiler.Build(MakeShader(MakeFunctions(state.range(0))), "bench"));
    graphgl::CGraph device;
    Measure(state, Warm, [&] { Require(Generator(&device).Build(compiler.GetZIRADescriptor(), {}, {}, {})); });
}

// The flat call on the input that it refuses, and both targets on the largest that it takes.
void Hostile(benchmark::State& state) {
    const hostile::SFamily family = hostile::GetFamilies().at(state.range(0));
    const std::string extreme = family.make(family.extreme);
    const std::string largest = family.make(
        family.FindLargest([](const std::string& source) { return CShaderCompiler().Build(source, "bench"); }));
    state.SetLabel(family.name);
    Measure(state, Cold, [&] {
        Require(!CallFlat(extreme));
        CallFlat(largest);
        CShaderCompiler compiler;
        graphgl::CGraph device;
        Require(compiler.Build(largest, "bench"));
        CGLSLGenerator(&device).Build(compiler.GetZIRADescriptor(), {}, {}, {});
    });
}

void BySourceSize(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(5000)->Arg(15000)->Arg(150000)->Arg(1500000)->Unit(benchmark::kMillisecond);
}

void ByLocals(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(GlslangParse<Warm>)->Apply(BySourceSize);
BENCHMARK(FlatCall<MakeFunctions, Warm>)->Apply(BySourceSize);
BENCHMARK(FlatCall<MakeLocals, Warm>)->Apply(ByLocals);
BENCHMARK(FrontEnd)->Apply(BySourceSize);
BENCHMARK(BackEnd<CShaderLabGenerator>)->Apply(BySourceSize);
BENCHMARK(BackEnd<CGLSLGenerator>)->Apply(BySourceSize);
BENCHMARK(GlslangParse<Cold>)->Apply(BySourceSize);
BENCHMARK(FlatCall<MakeFunctions, Cold>)->Apply(BySourceSize);
BENCHMARK(FlatCall<MakeLocals, Cold>)->Apply(ByLocals);
BENCHMARK(Hostile)
    ->DenseRange(0, static_cast<int>(hostile::GetFamilies().size()) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
