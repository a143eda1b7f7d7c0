/*
 * Collects a canvas's layers and removes its splash object on request.
 */
#include "framework/screens/screen_manager.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace fb {

int ScreenLayer::childCount() const { return Object()->ChildCount(); }

SceneObject* ScreenLayer::GetChild(int index) const { return Object()->Child(index); }

void ScreenManager::InitLayers() {
    const std::vector<ScreenLayer*> layers = Object()->GetAllInChildren<ScreenLayer>();
    // A layer's position in this list is the `LayerIndex` that requests use, so moving layers in
    // the hierarchy changes where panels open.
    Layers.assign(layers.begin(), layers.end());
}

bool ScreenManager::CloseSplashScreen() {
    if (!SplashScreen) return false;
    SplashScreen->Destroy();
    return true;
}

void ScreenManager::ListFields(Fields& fields) {
    MVCView::ListFields(fields);
    fields("SyncLoad", SyncLoad)("SplashScreen", SplashScreen);
}

}  // namespace fb
