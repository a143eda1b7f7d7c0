/*
 * Looks up the members of an enumeration by walking their table, where the first match wins.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace fb {

EnumNames EnumNames::Flags(std::initializer_list<Member> members) {
    EnumNames names(members);
    names._areFlags = true;
    return names;
}

bool EnumNames::IsValid(int number) const {
    if (!_areFlags) return !NameOf(number).empty();
    // Strikes out the bits that members cover. With flags 1 and 4, the number 5 comes down to 0
    // and is valid, while 3 leaves 2. Zero, no flag at all, is valid too.
    for (const Member& member : _members) number &= ~member.number;
    return number == 0;
}

std::string_view EnumNames::NameOf(int number) const {
    const auto member = std::ranges::find(_members, number, &Member::number);
    return member == _members.end() ? "" : member->name;
}

std::optional<int> EnumNames::NumberOf(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member == _members.end() ? std::nullopt : std::optional(member->number);
}

}  // namespace fb
