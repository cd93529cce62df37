/*
 * Describes a graphics device to the compiler purely as a table of virtual calls, with no
 * implementation here. A host hands its device over as an `IGraph*`, and calls then go by slot
 * position, so both sides must be built from the same order and signatures. Most engine types are
 * only declared, which is enough to pass pointers and references through. `CResourceManager` is
 * the exception: callers read its data member directly, so its memory layout is part of the
 * contract too.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "CustomShader.h"
#include "EngineTypes.h"
#include "Export.h"

// These types are the engine's. The compiler only names them.
struct HWND__;  // NOLINT(bugprone-reserved-identifier): Windows chose the name.
struct S4D;
struct SMatrix;
class IConstantBuffer;
class IDeviceObject;
class IIndexBuffer;
class IInputLayout;
class IVertexBuffer;

namespace math3d {
struct SRect;
}

namespace gcommon {

class CCustomShaderParam;
class CDrawParam;
class CRenderParam;
class CShaderParam;
class CViewParam;
// The fixed underlying type is what lets these enums be passed by value without their enumerators.
// A full definition elsewhere must also say `int32_t`, or it will not compile beside this one.
enum EAntiAliasingType : int32_t;
enum EDepthFunc : int32_t;
enum ETextureShape : int32_t;
enum ETextureSlot : int32_t;
enum ETextureUseType : int32_t;

/// A list of device objects, which it does not own.
template <class T>
class CResourceManager {
public:
    // Being virtual, this puts a vtable pointer in the object ahead of `resources`. Making it
    // non-virtual would shift the offset at which callers read the list.
    virtual ~CResourceManager() = default;

    // Destroying the manager frees only the array of pointers; the objects live on. The vector
    // crosses the interface as it is, so both sides need the same standard library and matching
    // build settings.
    std::vector<T*> resources;
};

class CCustomShader {
public:
    virtual ~CCustomShader() = default;
};

}  // namespace gcommon

// Despite the familiar method names this is not COM's `IUnknown`: there is no `QueryInterface`, so
// `AddRef` is slot 0 and `Release` slot 1.
class ZIRA_API IInterface {
public:
    virtual int32_t AddRef() = 0;
    // The protected destructor makes `delete` on an interface pointer a compile error, so a holder
    // gives an object up through this call.
    virtual int32_t Release() = 0;

protected:
    ~IInterface() = default;  // A virtual one would take a slot.
};

/// The engine's graphics device. The order of the operations is its binary interface.
/// The compiler asks only GetNumofMaxBone and GetShaderExtension_TextureLod.
class ZIRA_API IGraph : public IInterface {
public:
    // The first slot after the two inherited ones, index 2. Inserting an operation above it would
    // shift every later one.
    virtual bool Create(HWND__*, int32_t, int32_t, bool, gcommon::EAntiAliasingType) = 0;
    virtual void Free() = 0;
    virtual HWND__* GetWindowHandle() = 0;
    virtual bool ResizeWindow(int32_t, int32_t) = 0;
    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;
    virtual bool IsExist() const = 0;
    virtual bool IsMobile() const = 0;
    // Returns a plain integer although `Create` takes the enum. An unscoped enum converts to an
    // integer implicitly, but the way back needs a cast.
    virtual int32_t GetAntiAliasingType() const = 0;
    virtual int32_t GetDefaultAASampleCount() = 0;

    virtual IVertexBuffer* CreateVertexBuffer() = 0;
    virtual IIndexBuffer* CreateIndexBuffer() = 0;
    virtual IDeviceObject* CreateVertexArrayObject() = 0;
    virtual IConstantBuffer* CreateConstantBuffer() = 0;
    virtual IDeviceObject* CreateStructuredBuffer() = 0;
    virtual IDeviceObject* CreateTextTexture(gcommon::ETextureUseType) = 0;
    virtual IDeviceObject* CreateTexture(gcommon::ETextureUseType) = 0;
    virtual IDeviceObject* CreateRenderTarget() = 0;
    virtual IDeviceObject* CreateSSAO() = 0;
    virtual IDeviceObject* CreateSSAOAO() = 0;
    virtual IDeviceObject* CreateSSAOBlur() = 0;
    virtual IDeviceObject* CreateSpriteShader() = 0;
    virtual IDeviceObject* CreateSpriteShaderVR() = 0;
    virtual IDeviceObject* CreatePostProcess() = 0;
    virtual IDeviceObject* CreateMirrors(bool) = 0;
    virtual IDeviceObject* CreateMirrorRenderer() = 0;
    virtual IDeviceObject* CreateMainRenderTargets() = 0;
    virtual IDeviceObject* CreateBlurFilter() = 0;
    virtual IDeviceObject* CreateBloomFilter() = 0;
    virtual IDeviceObject* CreateDoFFilter() = 0;
    virtual IDeviceObject* CreateAntiAliasing() = 0;
    virtual IDeviceObject* CreatePhotoFilter() = 0;
    virtual IDeviceObject* CreateShadowMap() = 0;
    virtual IDeviceObject* CreateComputeShader() = 0;
    virtual IDeviceObject* CreateInstanceDataManager() = 0;
    virtual IDeviceObject* CreateInstanceDataTexture() = 0;
    virtual IDeviceObject* CreateFXAA() = 0;
    virtual IDeviceObject* CreatePlainFilter() = 0;
    virtual IDeviceObject* CreateIBLPrefilter() = 0;
    virtual IDeviceObject* CreatePanoramaToCube() = 0;
    virtual IDeviceObject* CreateToneMap() = 0;
    virtual IDeviceObject* CreateGTToneMap() = 0;
    virtual IDeviceObject* GetWhiteEmptyTexture() const = 0;
    virtual IDeviceObject* GetITextureCache() = 0;
    virtual void ClearTextureSlot(gcommon::ETextureSlot, gcommon::ETextureShape) = 0;

    virtual bool BeginVR(const math3d::SRect&) = 0;
    virtual bool Begin() = 0;
    virtual bool Clear(float, float, float, float) = 0;
    virtual bool ClearDepthBuffer() = 0;
    virtual bool ClearShaderResource() = 0;
    virtual bool ResetCSShader() = 0;
    virtual bool ResetCSShaderResource(int32_t) = 0;
    virtual bool ResetCSUAV() = 0;
    virtual bool ResetCSConstantBuffer(int32_t) = 0;
    virtual bool Present() = 0;
    virtual bool SetViewport(int32_t, int32_t, int32_t, int32_t) = 0;

    virtual bool BeginAlphaBlend() = 0;
    virtual bool BeginBlendMulColor() = 0;
    virtual bool BeginBlendAdd() = 0;
    virtual bool BeginZFill() = 0;
    virtual bool EndBlendState() = 0;
    virtual void SetColorMask(bool) = 0;
    virtual void SetDepthMask(bool) = 0;
    virtual bool SetZEnable(bool, bool) = 0;
    virtual void SetDepthFunc(gcommon::EDepthFunc) = 0;
    virtual bool BeginCullNone() = 0;
    virtual bool BeginCullCW() = 0;
    virtual bool EndCull() = 0;
    virtual void SwapCullMode(bool) = 0;
    // The compiler cannot catch swapped arguments here, since `bool` and `int32_t` convert to each
    // other implicitly.
    virtual bool SetSamplerPS(int32_t, bool, bool, bool) = 0;
    virtual bool SetSamplerCS(int32_t, bool, bool, bool) = 0;

    virtual bool IsCanUseComputeShader() const = 0;
    virtual bool IsCastBoneIndexFloat() const = 0;
    virtual bool IsUseAntiAliasing() const = 0;
    // Slot 76, counting from 0: 2 inherited, 71 from `Create` to `SetSamplerCS`, then 3 more
    // before it. Any change above that alters this count misdirects the compiler's call.
    virtual int32_t GetNumofMaxBone() const = 0;
    // Returns a reference, so the list must outlive the call; a caller that keeps it beyond the
    // device's life needs a copy.
    virtual const std::vector<int32_t>& GetTextureCompressionSupportedList() const = 0;
    virtual void SetMemoryBackupMode(bool) = 0;
    virtual bool IsMemoryBackupMode() const = 0;

    virtual bool Prepare3DShader(const gcommon::CShaderParam&) = 0;
    virtual bool Begin3DShader(const gcommon::CShaderParam&, const std::vector<gcommon::EVertexFormat>&) = 0;
    virtual void End3DShader() = 0;
    virtual bool SetVertexShaderConstants(const gcommon::CRenderParam&, const gcommon::CDrawParam&, const SMatrix&,
                                          const gcommon::CViewParam&) = 0;
    // `S4D` is incomplete here. A reference to the vector may still be named, but code that fills
    // one needs the full definition.
    virtual bool Set3DShaderMatrix4x3List(const std::vector<S4D>&) = 0;
    virtual bool SetPixelShaderConstants(const gcommon::CRenderParam&, const gcommon::CDrawParam&) = 0;

    // Only this call receives the render pass. `Begin3DCustomShader` and `IsExistCustomShader` get
    // just the `CCustomShaderParam`, so that must suffice to find what was prepared.
    virtual bool Prepare3DCustomShader(const shaderengine::SCustomShaderRenderPass&,
                                       const gcommon::CCustomShaderParam&) = 0;
    virtual bool Begin3DCustomShader(const gcommon::CCustomShaderParam&,
                                     const std::vector<gcommon::EVertexFormat>&) = 0;
    virtual void End3DCustomShader() = 0;
    // The constants arrive as bare bytes without types or offsets, so the caller must lay them out
    // just as the shader expects.
    virtual bool SetCustomVertexShaderConstants(const gcommon::CRenderParam&, const std::vector<uint8_t>&,
                                                const SMatrix&, const gcommon::CViewParam&) = 0;
    virtual bool SetCustomPixelShaderConstants(const gcommon::CRenderParam&, const std::vector<uint8_t>&) = 0;
    virtual bool IsExistCustomShader(const gcommon::CCustomShaderParam&) = 0;
    virtual bool Dispatch(uint32_t, uint32_t, uint32_t) = 0;

    // Slot 93, the other position that the compiler depends on.
    virtual int32_t GetShaderExtension_TextureLod() const = 0;
    virtual int32_t GetTextureExtension_FloatColorBuffer() const = 0;
    virtual int32_t GetTextureExtension_FloatTexture() const = 0;
    virtual bool IsUseFloatFramebuffer() const = 0;
    virtual void SetMaxInstanceNumber(int32_t) = 0;
    // Sixteen unnamed integers in a row: a swapped pair compiles silently, so check the order
    // against the implementation.
    virtual void SetInputLayout(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = 0;
    virtual bool UpdateAttribute() = 0;

    virtual gcommon::CResourceManager<IConstantBuffer>* GetConstantBufferManager() = 0;
    virtual gcommon::CResourceManager<IInputLayout>* GetInputLayoutManager() = 0;
    virtual gcommon::CResourceManager<IVertexBuffer>* GetVertexBufferManager() = 0;
    virtual gcommon::CResourceManager<IIndexBuffer>* GetIndexBufferManager() = 0;

    virtual bool BeginImGui() = 0;
    virtual bool SetUseImGui(bool) = 0;
    virtual bool IsUseImGui() = 0;
    virtual IDeviceObject* GetIDebugUseVram() = 0;
    virtual int32_t GetDebugNumofTexture() = 0;
    virtual IDeviceObject* GetDebugTexture(int32_t) = 0;
    // Has the shape of a Windows window procedure: window, message, and two message parameters.
    // They and the result are 64 bits wide here even in a 32-bit build, where the native types are
    // narrower.
    virtual int64_t WndProc(HWND__*, uint32_t, int64_t, int64_t) = 0;
    virtual void SetVRMode(bool) = 0;
    virtual bool IsVRMode() const = 0;
    virtual void SetRightEyeVR(bool) = 0;
    virtual bool IsRightEyeVR() const = 0;

protected:
    // Operations added at the end, after `IsRightEyeVR`, leave the existing slots in place. The
    // destructor must stay non-virtual for the same reason as in `IInterface`.
    ~IGraph() = default;
};
