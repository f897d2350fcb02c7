// Puts the object's drawings in a sorting layer and order chosen by the scene (a drawing made
// elsewhere, a template placed under something it must show over). Applied once, at the first
// update, to every drawable of the object; an unknown layer name draws in "Default" (logged
// by the renderer).
#pragma once

#include <string>

#include "platform/Component.h"

namespace wheelwise {

class MeshSortingOrder : public platform::Component {
public:
    std::string layerName = "Default";
    int order = 0;

    void start() override;
};

}  // namespace wheelwise
