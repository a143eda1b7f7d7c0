#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace fb {

/// The names of an enumeration's members. Data may spell a member by name or by number; saves hold numbers.
/// An enumeration that appears in a field list declares `const EnumNames& NamesOf(Colour);` beside itself:
///     const EnumNames& NamesOf(Colour) {
///         static const EnumNames names{{Colour::RED, "RED"}, {Colour::BLUE, "BLUE"}};
///         return names;
///     }
class EnumNames {
public:
    struct Member {
        template <class Enum>
        Member(Enum member, std::string_view name) : number(static_cast<int>(member)), name(name) {}

        int number;
        std::string_view name;
    };

    EnumNames(std::initializer_list<Member> members) : _members(members) {}
    /// For members that combine as bits. Data may then give a list of them.
    static EnumNames Flags(std::initializer_list<Member> members);

    std::span<const Member> Members() const { return _members; }
    bool AreFlags() const { return _areFlags; }
    bool IsValid(int number) const;
    /// Empty for a number that no member has.
    std::string_view NameOf(int number) const;
    std::optional<int> NumberOf(std::string_view name) const;

private:
    std::vector<Member> _members;
    bool _areFlags = false;
};

template <class Enum>
std::string_view EnumName(Enum member) {
    return NamesOf(member).NameOf(static_cast<int>(member));
}

}  // namespace fb
