#pragma once

// Everything that an engine host needs: compile with Compile and CompileLib, then build with a generator.

#include "CommonCompileParam.h"
#include "CoreLibraries.h"
#include "CustomShader.h"
#include "EngineTypes.h"
#include "GLSLGenerator.h"
#include "Graph.h"
#include "IGraph.h"
#include "ShaderCompiler.h"
#include "ShaderGenerator.h"
#include "ShaderLabGenerator.h"
#include "SyntaxTree.h"
