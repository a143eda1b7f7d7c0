#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace fb {

/// An asset that names its own class, as in `{"type": "RD_Int", "Value": 3}`, and is shared by all who load it.
class DataAsset {
public:
    virtual ~DataAsset() = default;

    static std::shared_ptr<DataAsset> Load(std::string_view path);
    /// The classes that an asset can name: those below, and whichever a program adds.
    static TypeTable<DataAsset>& Subclasses();

    virtual void ListFields(Fields&) {}
};

/// One authored value.
template <class T>
struct ValueAsset : DataAsset {
    void ListFields(Fields& fields) override { fields("Value", Value); }

    T Value{};
};

struct RD_Bool : ValueAsset<bool> {};
struct RD_Float : ValueAsset<float> {};
struct RD_Int : ValueAsset<int> {};
struct RD_String : ValueAsset<std::string> {};
struct RD_Transform : ValueAsset<Handle<SceneObject>> {};
struct RD_Vector3 : ValueAsset<Vec3> {};

/// Authored values by name.
template <class T>
struct DictionaryAsset : DataAsset {
    void ListFields(Fields& fields) override { fields("List", List); }

    std::map<std::string, T> List;
};

struct RD_IntDictionary : DictionaryAsset<int> {};
struct RD_StringDictionary : DictionaryAsset<std::string> {};

/// Names a variable.
class IVariableKey {
public:
    virtual ~IVariableKey() = default;

    virtual const std::string& ID() const = 0;
};

/// A variable's name as an asset.
class KEY_VariableKey : public DataAsset, public IVariableKey {
public:
    const std::string& ID() const override { return _id; }
    void ListFields(Fields& fields) override { fields("id", _id); }

private:
    std::string _id;
};

}  // namespace fb
