/*
 * Copies the scene's layer name and order to the object's drawables in start(); changing the
 * fields afterwards has no effect.
 */
#include "scenery/MeshSortingOrder.h"

#include "platform/ComponentRegistry.h"
#include "platform/Drawable.h"
#include "platform/Log.h"
#include "platform/Object.h"

namespace wheelwise {

WHEELWISE_REGISTER(MeshSortingOrder) {
    f.field("layerName", &MeshSortingOrder::layerName);
    f.field("order", &MeshSortingOrder::order);
}

void MeshSortingOrder::start() {
    const auto drawables = object().getComponents<platform::Drawable>();
    if (drawables.empty())
        platform::Log::warning("MeshSortingOrder on '" + object().path() + "': nothing to draw");
    // The drawables get the same pair of values, so nothing here ranks them against one another.
    for (platform::Drawable* d : drawables) {
        d->sortingLayer = layerName;
        d->orderInLayer = order;
    }
}

}  // namespace wheelwise
