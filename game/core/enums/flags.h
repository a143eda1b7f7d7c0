/*
 * Gives scoped enumerations bitwise operators, but only those that opt in by specialising
 * `kIsFlags` to true.
 */
#pragma once

namespace fb {

/// Set for an enumeration whose members combine as bits.
template <class Enum>
inline constexpr bool kIsFlags = false;

template <class Enum>
concept FlagsEnum = kIsFlags<Enum>;

template <FlagsEnum Flags>
constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<int>(a) | static_cast<int>(b));
}

template <FlagsEnum Flags>
constexpr Flags operator&(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<int>(a) & static_cast<int>(b));
}

template <FlagsEnum Flags>
constexpr Flags operator~(Flags flags) {
    // Sets bits that no member names, so mask the result: `~2` is -3, and `6 & -3` leaves 4.
    return static_cast<Flags>(~static_cast<int>(flags));
}

template <FlagsEnum Flags>
constexpr Flags& operator|=(Flags& flags, Flags added) {
    return flags = flags | added;
}

template <FlagsEnum Flags>
constexpr Flags& operator&=(Flags& flags, Flags kept) {
    return flags = flags & kept;
}

/// Whether every bit of `wanted` is set.
template <FlagsEnum Flags>
constexpr bool HasFlag(Flags flags, Flags wanted) {
    // Comparing with `wanted` demands all its bits: flags 4 and wanted 6 give 4, hence false. A
    // zero `wanted` is always true.
    return (flags & wanted) == wanted;
}

}  // namespace fb
