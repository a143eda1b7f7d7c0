#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/kernel/injection.h"
#include "game/core/enums/unit_enums.h"
#include "game/core/models/save_load.h"
#include "game/core/records/currency_vo.h"

namespace fb {

/// The player's purse, progress and settings. A setter writes to the save store at once; `Save` writes the purse,
/// `Load` reads it and the switches and forgets the level and rank read so far, and `Clear` deletes the stored purse
/// only.
class IPlayerModel : public ISaveLoad {
public:
    /// The level to load next.
    virtual int loadLevelIndex() const = 0;
    virtual void SetLoadLevelIndex(int index) = 0;
    /// Whether the store holds a level to load that can be used.
    virtual bool HasLoadLevelIndex() const = 0;
    /// The level being played.
    virtual int currentLevelIndex() const = 0;
    virtual void SetCurrentLevelIndex(int index) = 0;
    /// Whether the store holds a level being played that can be used.
    virtual bool HasCurrentLevelIndex() const = 0;
    /// Whether the save that the level context started from had lost which level it was playing, so that what it
    /// holds of a level in progress belongs to no level that is known. Not saved.
    virtual bool hasLostItsLevel() const = 0;
    virtual void SetHasLostItsLevel(bool hasLost) = 0;
    virtual int playerRankIndex() const = 0;
    virtual void SetPlayerRankIndex(int index) = 0;
    /// Whether the store holds a complete save of the current level.
    virtual bool currentLevelHasSavedProgress() const = 0;
    virtual void SetCurrentLevelHasSavedProgress(bool hasSavedProgress) = 0;

    /// Never null. `Load` replaces it. It holds an entry of each kind of tag, also of none.
    virtual const std::shared_ptr<CurrencyVo>& PlayerCurrency() const = 0;
    /// Whether the purse, as `Load` read it from the save, held an entry of `kind` before the missing ones were added.
    virtual bool SavedPurseHeld(CurrencyType kind) const = 0;
    /// Takes every tag out of the purse at once, and keeps its entries.
    virtual void EmptyPurse() = 0;

    virtual MountType currentMount() const = 0;
    virtual void SetCurrentMount(MountType mountType) = 0;
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool isEnabled) = 0;
    virtual bool HapticEnabled() const = 0;
    virtual void SetHapticEnabled(bool isEnabled) = 0;
    virtual std::optional<std::string> LastAppVersion() const = 0;
    virtual void SetLastAppVersion(const std::optional<std::string>& version) = 0;

    /// The mech's health when the player last got off it; 0 or less means none. Not saved.
    virtual int lastMountHealth() const = 0;
    virtual void SetLastMountHealth(int health) = 0;
};

/// Also keeps the master volume and the haptics in step with the two switches.
class PlayerModel : public IPlayerModel, public ReadsTheSaveWhenMade {
public:
    int loadLevelIndex() const override;
    void SetLoadLevelIndex(int index) override;
    bool HasLoadLevelIndex() const override;
    int currentLevelIndex() const override;
    void SetCurrentLevelIndex(int index) override;
    bool HasCurrentLevelIndex() const override;
    bool hasLostItsLevel() const override { return _hasLostItsLevel; }
    void SetHasLostItsLevel(bool hasLost) override { _hasLostItsLevel = hasLost; }
    int playerRankIndex() const override;
    void SetPlayerRankIndex(int index) override;
    bool currentLevelHasSavedProgress() const override;
    void SetCurrentLevelHasSavedProgress(bool hasSavedProgress) override;
    const std::shared_ptr<CurrencyVo>& PlayerCurrency() const override { return _playerCurrency; }
    bool SavedPurseHeld(CurrencyType kind) const override { return _savedPurseKinds.contains(kind); }
    void EmptyPurse() override;
    MountType currentMount() const override;
    void SetCurrentMount(MountType mountType) override;
    bool SoundEnabled() const override;
    void SetSoundEnabled(bool isEnabled) override;
    bool HapticEnabled() const override;
    void SetHapticEnabled(bool isEnabled) override;
    std::optional<std::string> LastAppVersion() const override;
    void SetLastAppVersion(const std::optional<std::string>& version) override;
    int lastMountHealth() const override { return _lastMountHealth; }
    void SetLastMountHealth(int health) override { _lastMountHealth = health; }

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;

    /// Cheats.
    void AddCurrency(int amount, CurrencyType currencyType);
    void SpendCurrency(int amount, CurrencyType currencyType);

private:
    void ReadSave() override { Load(); }

    std::shared_ptr<CurrencyVo> _playerCurrency;
    std::set<CurrencyType> _savedPurseKinds;
    mutable std::optional<int> _cachedRankIndex;
    mutable std::optional<int> _cachedLevelIndex;
    int _lastMountHealth = 0;
    bool _hasLostItsLevel = false;
};

}  // namespace fb
