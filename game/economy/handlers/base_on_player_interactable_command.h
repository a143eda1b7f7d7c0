#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/core/enums/building_enums.h"
#include "game/core/flow/base_updater_command.h"
#include "game/entities/interaction/interactable.h"

namespace fb {

class BaseUnitMono;
class IRuntimeUnitModel;

/// The `T` on the object that owns the area. Null for an area of another type.
template <class T>
T* AreaOwner(IInteractable* area, InteractableType type) {
    const SceneObject* owner = area->GetInteractableType() == type ? area->GetSceneObject() : nullptr;
    return owner ? owner->Get<T>() : nullptr;
}

/// Base of the area handlers: an updater that hears of every area that the player enters or leaves, until the level is
/// won. Both come inside the physics step.
class BaseOnPlayerInteractableCommand : public BaseUpdaterCommand {
protected:
    /// A member of a handler that follows the areas of one type for it.
    class AreaWatch {
    public:
        explicit AreaWatch(BaseOnPlayerInteractableCommand* handler) { handler->_watches.push_back(this); }
        AreaWatch(const AreaWatch&) = delete;

        virtual void OnEnter(IInteractable* area) = 0;
        virtual void OnExit(IInteractable* area) = 0;

    protected:
        ~AreaWatch() = default;
    };

    /// The building whose area of one type the player entered last. Leaving any area of that type forgets it.
    template <class Building>
    class VisitedBuilding final : AreaWatch {
    public:
        VisitedBuilding(BaseOnPlayerInteractableCommand* handler, InteractableType type)
            : AreaWatch(handler), _type(type) {}

        explicit operator bool() const { return _building != nullptr; }
        Building* operator->() const { return _building.operator->(); }
        void Forget() { _building = nullptr; }

    private:
        void OnEnter(IInteractable* area) override {
            if (Building* building = AreaOwner<Building>(area, _type)) _building = building;
        }
        void OnExit(IInteractable* area) override {
            if (area->GetInteractableType() == _type) Forget();
        }

        InteractableType _type;
        Handle<Building> _building;
    };

    /// An override calls these first.
    void OnInit() override;
    virtual void OnInteractableExit(IInteractable* area);
    virtual void OnInteractableEnter(IInteractable* area);

    /// Alive, in control and standing still.
    bool CanPlayerInteract() const;
    /// Whether the area entered last is of that type, and he is still in it.
    bool IsPlayerIn(InteractableType type) const;

    Inject<IRuntimeUnitModel> unitModel{this};
    /// The area entered last. Leaving it gives null, never an earlier one.
    Handle<IInteractable> currentInteractablePlayerIsIn;
    /// Without one the handler never hears of an area.
    Handle<BaseUnitMono> playerUnit;

private:
    std::vector<AreaWatch*> _watches;
};

}  // namespace fb
