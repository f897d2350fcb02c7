// Settings for a whole UI subtree: its opacity (fades of panels and overlays), whether its
// controls can be used, and whether its graphics catch the pointer at all. Groups nest: the
// alphas multiply, and any group that is not interactable makes its controls not
// interactable — unless a group below says ignoreParentGroups.
#pragma once

#include "Component.h"
#include "Tintable.h"

namespace platform {

class UIPanelGroup : public Component, public Tintable {
public:
    float alpha = 1;
    bool interactable = true;
    // Off: the pointer passes through this subtree to what is behind it (or to the world).
    bool blocksTouches = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksTouches(bool on) { blocksTouches = on; }

    // Fades drive the alpha through the tint's alpha.
    [[nodiscard]] Color tint() const override { return {1, 1, 1, alpha}; }
    void setTint(Color c) override { alpha = c.a; }
};

}  // namespace platform
