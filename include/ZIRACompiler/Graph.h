/*
 * Stands in for a graphics device so that shader text can be generated without a window or a
 * driver. The inline overrides ignore their arguments and answer at once with false, 0, null or
 * nothing, so calls to them need no order and leave no trace. What varies between targets sits in
 * two protected fields and in the virtual queries, which a derived class may override. The GLSL
 * generator casts its IGraph pointer to this class without a check, and its mapper asks the device
 * during construction only, so the target has to be settled before then.
 */
#pragma once

#include "Export.h"
#include "IGraph.h"

namespace graphgl {

/// A device on which every operation does nothing. As it stands it asks for GLSL 4.30 and 154 bones. For another
/// target, derive from it and set the two fields before constructing the generator.
class ZIRA_API CGraph : public IGraph {
public:
    // Reference counting is inert. Release never deletes the object, so its lifetime is up to
    // whoever created it, and a device on the stack, as in the examples, works.
    int32_t AddRef() override { return 0; }
    int32_t Release() override { return 0; }
    // Reports failure and keeps none of its arguments. The queries below agree with that: no
    // window handle, a size of 0 by 0, and IsExist false.
    bool Create(HWND__*, int32_t, int32_t, bool, gcommon::EAntiAliasingType) override { return false; }
    void Free() override {}
    HWND__* GetWindowHandle() override { return nullptr; }
    bool ResizeWindow(int32_t, int32_t) override { return false; }
    int32_t GetWidth() const override { return 0; }
    int32_t GetHeight() const override { return 0; }
    bool IsExist() const override { return false; }
    bool IsMobile() const override { return false; }
    int32_t GetAntiAliasingType() const override { return 0; }
    int32_t GetDefaultAASampleCount() override { return 0; }

    // The Create functions from here on allocate nothing and return null, so there is nothing to
    // release, and a caller must test the result before using it.
    IVertexBuffer* CreateVertexBuffer() override { return nullptr; }
    IIndexBuffer* CreateIndexBuffer() override { return nullptr; }
    IDeviceObject* CreateVertexArrayObject() override { return nullptr; }
    IConstantBuffer* CreateConstantBuffer() override { return nullptr; }
    IDeviceObject* CreateStructuredBuffer() override { return nullptr; }
    IDeviceObject* CreateTextTexture(gcommon::ETextureUseType) override { return nullptr; }
    IDeviceObject* CreateTexture(gcommon::ETextureUseType) override { return nullptr; }
    IDeviceObject* CreateRenderTarget() override { return nullptr; }
    IDeviceObject* CreateSSAO() override { return nullptr; }
    IDeviceObject* CreateSSAOAO() override { return nullptr; }
    IDeviceObject* CreateSSAOBlur() override { return nullptr; }
    IDeviceObject* CreateSpriteShader() override { return nullptr; }
    IDeviceObject* CreateSpriteShaderVR() override { return nullptr; }
    IDeviceObject* CreatePostProcess() override { return nullptr; }
    IDeviceObject* CreateMirrors(bool) override { return nullptr; }
    IDeviceObject* CreateMirrorRenderer() override { return nullptr; }
    IDeviceObject* CreateMainRenderTargets() override { return nullptr; }
    IDeviceObject* CreateBlurFilter() override { return nullptr; }
    IDeviceObject* CreateBloomFilter() override { return nullptr; }
    IDeviceObject* CreateDoFFilter() override { return nullptr; }
    IDeviceObject* CreateAntiAliasing() override { return nullptr; }
    IDeviceObject* CreatePhotoFilter() override { return nullptr; }
    IDeviceObject* CreateShadowMap() override { return nullptr; }
    IDeviceObject* CreateComputeShader() override { return nullptr; }
    IDeviceObject* CreateInstanceDataManager() override { return nullptr; }
    IDeviceObject* CreateInstanceDataTexture() override { return nullptr; }
    IDeviceObject* CreateFXAA() override { return nullptr; }
    IDeviceObject* CreatePlainFilter() override { return nullptr; }
    IDeviceObject* CreateIBLPrefilter() override { return nullptr; }
    IDeviceObject* CreatePanoramaToCube() override { return nullptr; }
    IDeviceObject* CreateToneMap() override { return nullptr; }
    IDeviceObject* CreateGTToneMap() override { return nullptr; }
    // Null as well, although this is a getter: no placeholder texture exists to fall back on.
    IDeviceObject* GetWhiteEmptyTexture() const override { return nullptr; }
    IDeviceObject* GetITextureCache() override { return nullptr; }
    void ClearTextureSlot(gcommon::ETextureSlot, gcommon::ETextureShape) override {}

    // False here means that nothing was done. Code that stops when Begin fails will never reach
    // its drawing calls on this device.
    bool BeginVR(const math3d::SRect&) override { return false; }
    bool Begin() override { return false; }
    bool Clear(float, float, float, float) override { return false; }
    bool ClearDepthBuffer() override { return false; }
    bool ClearShaderResource() override { return false; }
    bool ResetCSShader() override { return false; }
    bool ResetCSShaderResource(int32_t) override { return false; }
    bool ResetCSUAV() override { return false; }
    bool ResetCSConstantBuffer(int32_t) override { return false; }
    bool Present() override { return false; }
    bool SetViewport(int32_t, int32_t, int32_t, int32_t) override { return false; }

    // No blend, depth or cull state is stored, so a Begin without its End has no effect on later
    // calls.
    bool BeginAlphaBlend() override { return false; }
    bool BeginBlendMulColor() override { return false; }
    bool BeginBlendAdd() override { return false; }
    bool BeginZFill() override { return false; }
    bool EndBlendState() override { return false; }
    void SetColorMask(bool) override {}
    void SetDepthMask(bool) override {}
    bool SetZEnable(bool, bool) override { return false; }
    void SetDepthFunc(gcommon::EDepthFunc) override {}
    bool BeginCullNone() override { return false; }
    bool BeginCullCW() override { return false; }
    bool EndCull() override { return false; }
    void SwapCullMode(bool) override {}
    bool SetSamplerPS(int32_t, bool, bool, bool) override { return false; }
    bool SetSamplerCS(int32_t, bool, bool, bool) override { return false; }

    // The capability queries answer with the least: no compute shaders, no antialiasing. A derived
    // device that can do more has to override them one by one, since no field stands behind these
    // answers.
    bool IsCanUseComputeShader() const override { return false; }
    bool IsCastBoneIndexFloat() const override { return false; }
    bool IsUseAntiAliasing() const override { return false; }
    // Still virtual, so a derived device can set its own limit, as a host does by returning 64.
    int32_t GetNumofMaxBone() const override;
    // Returns a reference, so an override must return a list that outlives the call, such as a
    // member or a static, and not a local.
    const std::vector<int32_t>& GetTextureCompressionSupportedList() const override;
    void SetMemoryBackupMode(bool) override {}
    // Stays false even after SetMemoryBackupMode(true), because the setter keeps nothing.
    bool IsMemoryBackupMode() const override { return false; }

    bool Prepare3DShader(const gcommon::CShaderParam&) override { return false; }
    // Since this returns false, no shader is bound between it and End3DShader, and the constant
    // setters below refuse their data too.
    bool Begin3DShader(const gcommon::CShaderParam&, const std::vector<gcommon::EVertexFormat>&) override {
        return false;
    }
    void End3DShader() override {}
    bool SetVertexShaderConstants(const gcommon::CRenderParam&, const gcommon::CDrawParam&, const SMatrix&,
                                  const gcommon::CViewParam&) override {
        return false;
    }
    bool Set3DShaderMatrix4x3List(const std::vector<S4D>&) override { return false; }
    bool SetPixelShaderConstants(const gcommon::CRenderParam&, const gcommon::CDrawParam&) override { return false; }

    // Takes the same pass type that the GLSL generator puts in its descriptor, but discards it. No
    // driver sees the text here, so this device cannot tell whether a generated stage would
    // compile.
    bool Prepare3DCustomShader(const shaderengine::SCustomShaderRenderPass&,
                               const gcommon::CCustomShaderParam&) override {
        return false;
    }
    bool Begin3DCustomShader(const gcommon::CCustomShaderParam&, const std::vector<gcommon::EVertexFormat>&) override {
        return false;
    }
    void End3DCustomShader() override {}
    bool SetCustomVertexShaderConstants(const gcommon::CRenderParam&, const std::vector<uint8_t>&, const SMatrix&,
                                        const gcommon::CViewParam&) override {
        return false;
    }
    bool SetCustomPixelShaderConstants(const gcommon::CRenderParam&, const std::vector<uint8_t>&) override {
        return false;
    }
    bool IsExistCustomShader(const gcommon::CCustomShaderParam&) override { return false; }
    bool Dispatch(uint32_t, uint32_t, uint32_t) override { return false; }

    int32_t GetShaderExtension_TextureLod() const override;
    int32_t GetTextureExtension_FloatColorBuffer() const override { return 0; }
    int32_t GetTextureExtension_FloatTexture() const override { return 0; }
    bool IsUseFloatFramebuffer() const override { return false; }
    void SetMaxInstanceNumber(int32_t) override {}
    // All sixteen values are dropped, and UpdateAttribute after it has no layout to apply.
    void SetInputLayout(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                        int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    bool UpdateAttribute() override { return false; }

    gcommon::CResourceManager<IConstantBuffer>* GetConstantBufferManager() override;
    gcommon::CResourceManager<IInputLayout>* GetInputLayoutManager() override;
    gcommon::CResourceManager<IVertexBuffer>* GetVertexBufferManager() override;
    gcommon::CResourceManager<IIndexBuffer>* GetIndexBufferManager() override;

    bool BeginImGui() override { return false; }
    // Asking for the interface is refused, so IsUseImGui stays false whatever is passed here.
    bool SetUseImGui(bool) override { return false; }
    bool IsUseImGui() override { return false; }
    IDeviceObject* GetIDebugUseVram() override { return nullptr; }
    int32_t GetDebugNumofTexture() override { return 0; }
    IDeviceObject* GetDebugTexture(int32_t) override { return nullptr; }
    int64_t WndProc(HWND__*, uint32_t, int64_t, int64_t) override { return 0; }
    // The two VR switches are not remembered: after SetVRMode(true), IsVRMode still answers false,
    // and the right-eye pair behaves alike.
    void SetVRMode(bool) override {}
    bool IsVRMode() const override { return false; }
    void SetRightEyeVR(bool) override {}
    bool IsRightEyeVR() const override { return false; }

    // Virtual, so deleting a derived device through a pointer to this class also runs the derived
    // destructor.
    virtual ~CGraph();

    // Not virtual, unlike the queries above. A derived class that declares its own version is not
    // heard through a CGraph pointer, so the answer has to be changed through the field.
    bool IsUseWebGL10() const { return useWebGL10; }

protected:
    // True selects WebGL 1.0. A derived constructor's body runs after this default is applied, so
    // its assignment wins.
    bool useWebGL10 = false;
    // Independent of useWebGL10: a derived device that sets only that flag still has 1 here. For a
    // WebGL 1.0 target without the extension, set this to 0 in the same constructor.
    int32_t shaderExtensionTextureLod = 1;  ///< 1 when a WebGL 1.0 stage may use the texture-LOD extension.
};

}  // namespace graphgl
