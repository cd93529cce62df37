/*
 * Gives the default answers of a graphics device: fixed or stored capabilities, an empty format
 * list and managers to which nothing has been added here.
 */
#include "ZIRACompiler/Graph.h"

namespace graphgl {

namespace {

// There is one static manager for each resource type, so all callers of a getter share it, and
// none may delete it.
template <class T>
gcommon::CResourceManager<T>* GetEmptyManager() {
    static gcommon::CResourceManager<T> dummy;
    return &dummy;
}

}  // namespace

CGraph::~CGraph() = default;

int32_t CGraph::GetNumofMaxBone() const {
    return 154;
}

int32_t CGraph::GetShaderExtension_TextureLod() const {
    return shaderExtensionTextureLod;
}

// The list is static because the caller receives a reference.
const std::vector<int32_t>& CGraph::GetTextureCompressionSupportedList() const {
    static const std::vector<int32_t> dummy;
    return dummy;
}

gcommon::CResourceManager<IConstantBuffer>* CGraph::GetConstantBufferManager() {
    return GetEmptyManager<IConstantBuffer>();
}

gcommon::CResourceManager<IInputLayout>* CGraph::GetInputLayoutManager() {
    return GetEmptyManager<IInputLayout>();
}

gcommon::CResourceManager<IVertexBuffer>* CGraph::GetVertexBufferManager() {
    return GetEmptyManager<IVertexBuffer>();
}

gcommon::CResourceManager<IIndexBuffer>* CGraph::GetIndexBufferManager() {
    return GetEmptyManager<IIndexBuffer>();
}

}  // namespace graphgl
