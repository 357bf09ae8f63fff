#pragma once

#include "engine/render/material.h"
#include "engine/render/model/model.h"
#include "engine/scene/component.h"

namespace lantern {

/// Draws a model at its object, posed by the `Animator` or `Animation` beside it if there is one.
class MeshRenderer : public Component {
public:
    Model model;
    /// The mesh is drawn once with each: `[Toon, Outline]` for a toon figure, `[Plain]` for a plain one.
    std::vector<Material> materials{Material{}};
    /// Multiplies every material's colour. Clips fade effects with it.
    Color color;
    bool castsShadow = false;
    /// Keeps the camera's rotation, so that the model's x and y lie in the picture.
    bool billboard = false;
    /// A figure seen side-on is drawn turned this many degrees towards the camera, so that its face shows,
    /// and mirrored when it faces right, so that its right hand never covers the face.
    float turnToCamera = 0;
    FIELDS(MeshRenderer, Component, model, materials, color, castsShadow, billboard, turnToCamera)

    /// A mesh built by code, drawn in place of the model. To change it, set a new one.
    std::shared_ptr<const Mesh> mesh;

protected:
    /// It is drawn while it runs: it stands in the scene's running list (`Running<MeshRenderer>`) meanwhile.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lantern
