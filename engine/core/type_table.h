/*
 * Maps type names to factories, so that a subclass of `Base` can be made from its name in data.
 * `Add` fills the rows, `Find` looks up by name and `RowOf` by type.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/type_name.h"

namespace fb {

/// The subclasses of `Base` that data can name. A type goes by its name in the source.
template <class Base>
class TypeTable {
public:
    struct Row {
        std::string name;
        const std::type_info* type;
        std::unique_ptr<Base> (*make)();
    };

    // Appends one row for each type, in the order given. Growing the vector may move the rows, so
    // pointers from `Find` and references from `RowOf` don't outlast a later `Add`.
    template <class... Types>
    TypeTable& Add() {
        (_rows.push_back({TypeName<Types>(), &typeid(Types), &Make<Types>}), ...);
        return *this;
    }

    const std::vector<Row>& Rows() const { return _rows; }

    // Returns null for an unknown name; of two equal names the first added wins.
    const Row* Find(std::string_view name) const {
        for (const Row& row : _rows)
            if (row.name == name) return &row;
        return nullptr;
    }

    // Compares the exact type: a class derived from a listed one is not found and throws.
    const Row& RowOf(const std::type_info& type) const {
        for (const Row& row : _rows)
            if (*row.type == type) return row;
        throw std::logic_error(TypeName(type) + " is missing from the table of " + TypeName<Base>() + " types");
    }

private:
    template <class T>
    static std::unique_ptr<Base> Make() {
        return std::make_unique<T>();
    }

    std::vector<Row> _rows;
};

}  // namespace fb
