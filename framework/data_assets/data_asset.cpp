/*
 * Loads shared data assets by path and keeps the table of classes they can name, which is built on
 * the first call to `Subclasses`.
 */
#include "framework/data_assets/data_asset.h"

#include "engine/core/assets.h"

namespace fb {

std::shared_ptr<DataAsset> DataAsset::Load(std::string_view path) {
    return *Assets::Shared<std::shared_ptr<DataAsset>>(path);
}

TypeTable<DataAsset>& DataAsset::Subclasses() {
    static auto table = TypeTable<DataAsset>()
                            .Add<RD_Bool, RD_Float, RD_Int, RD_String, RD_Transform, RD_Vector3, RD_IntDictionary,
                                 RD_StringDictionary, KEY_VariableKey>();
    return table;
}

}  // namespace fb
