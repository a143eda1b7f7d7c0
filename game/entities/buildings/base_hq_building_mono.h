#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/pools/poolable.h"
#include "game/core/records/building_vo.h"
#include "game/entities/base_entity_mono.h"

namespace fb {

class IBindableStacker;

/// What all buildings share: they come from a pool and have no health.
class PooledBuildingMono : public BaseEntityMono, public IPoolable {
public:
    /// Both throw.
    void TakeDamage(int amount) override;
    void Heal(int amount) override;

    void OnGetFromPool() override {}
    void OnReturnFromPool() override {}
};

/// A building of the base. It shows the root of its record's level, and plays that root's effects when it first appears
/// through an update. Commands change the level; the component only shows it.
class BaseHqBuildingMono : public PooledBuildingMono {
public:
    /// Switches the shown root off and on again at every update.
    bool refreshSameVisualWhenUpdated = true;
    bool autoFindParticlesToPlay = true;
    /// By level. A level beyond them shows the nearest.
    std::vector<Handle<SceneObject>> levelVisualRoots;
    /// Optional: what all levels from 1 on share. It is hidden with the building.
    Handle<SceneObject> builtRoot;
    /// The first stacker on or below the building.
    Handle<IBindableStacker> baseBaseCurrencyStacker;

    /// Null until one is set.
    virtual std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const = 0;
    /// Throws for a record of another building's kind.
    virtual void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) = 0;
    /// The record's level; 0 without a record.
    int Level() const;

    std::shared_ptr<BaseGameEntityVo> GetBaseGameEntityVo() const override { return GetHqBuildingVo(); }
    void SetVo(std::shared_ptr<BaseGameEntityVo> vo) override;
    void OnUnitVoUpdated() override;
    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

    /// Stores a record, or none, in a subclass's own field.
    template <class Record>
    static void KeepRecord(std::shared_ptr<Record>& field, const std::shared_ptr<HqBuildingVo>& vo) {
        auto record = std::dynamic_pointer_cast<Record>(vo);
        if (vo && !record) throw std::invalid_argument(vo->name + " is no " + TypeName<Record>());
        field = std::move(record);
    }

private:
    /// Shows the level's root alone, and returns it if it was hidden before.
    SceneObject* ShowLevel(bool restartsShownRoot);
    void PlayLevelEffects(const SceneObject* root) const;
};

/// A building of the base whose record is a plain `HqBuildingVo`.
class PlainHqBuildingMono : public BaseHqBuildingMono {
public:
    std::shared_ptr<HqBuildingVo> GetHqBuildingVo() const override { return _hqBuildingVo; }
    void SetHqBuildingVo(std::shared_ptr<HqBuildingVo> vo) override { _hqBuildingVo = std::move(vo); }

private:
    std::shared_ptr<HqBuildingVo> _hqBuildingVo;
};

}  // namespace fb
