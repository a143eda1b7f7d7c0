/*
 * Has a model read its save first, and only then listens for the store going back.
 */
#include "game/core/models/save_load.h"

#include "engine/storage/save_store.h"

namespace fb {

void ReadsTheSaveWhenMade::PostConstruct() {
    ReadSave();
    SaveStore::Get().onGoneBack.Add(this, &ReadsTheSaveWhenMade::ReadSave);
}

}  // namespace fb
