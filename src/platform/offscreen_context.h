#pragma once

namespace lantern {

/// An OpenGL ES 3 context that needs no display and no graphics card, current for as long as it lives.
/// It has no framebuffer of its own, so pictures come from `FrameRenderer::Capture`.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// It is current on one thread at a time: released on one, and then taken on another.
    void Release();
    void Take();

private:
    void* display_;
    void* context_ = nullptr;
};

}  // namespace lantern
