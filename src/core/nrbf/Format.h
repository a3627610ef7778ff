#pragma once

// The part of the MS-NRBF record format that saves use, and how C++ types map onto it:
//
//     bool, int, float, double, DateTime   primitives
//     std::string                          a string; null reads as empty
//     std::vector<T>                       the generic list of T; null reads as empty
//     std::optional<T>                     a class that may be null
//     an enumeration or a struct           a class of the stream's library, described by its Schema

#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Time.h"

namespace mg::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they lie");

// Specialised with `kName`. That of a struct also has `Members(member)`, which calls `member(name, &T::field)` for each
// field in order, and `kIsValue = true` if the struct is a value type, written in place.
template <class T>
struct Schema;

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Double = 6, Int32 = 8, Single = 11, DateTime = 13 };

template <class T>
inline constexpr PrimitiveType kPrimitiveType = std::is_same_v<T, bool>       ? PrimitiveType::Boolean
                                                : std::is_same_v<T, int>      ? PrimitiveType::Int32
                                                : std::is_same_v<T, float>    ? PrimitiveType::Single
                                                : std::is_same_v<T, double>   ? PrimitiveType::Double
                                                : std::is_same_v<T, DateTime> ? PrimitiveType::DateTime
                                                                              : PrimitiveType::None;

template <class T>
concept Primitive = (kPrimitiveType<T> != PrimitiveType::None);
template <class T>
concept Enumeration = std::is_enum_v<T>;
template <class T>
concept Struct = std::is_class_v<T> && requires {
    Schema<T>::kName;
};
template <class T>
concept ValueType = Enumeration<T> || Schema<T>::kIsValue;

inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kListMembers[] = {"_items", "_size", "_version"};
inline constexpr std::string_view kEnumMembers[] = {"value__"};

// A date is its ticks since the year 1, with its kind in the top two bits.
inline constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
inline constexpr std::uint64_t kUtcKind = std::uint64_t{1} << 62;

// The name of a list's element type, without its library.
template <class T>
constexpr std::string_view ElementName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "System.Boolean";
    } else if constexpr (std::is_same_v<T, int>) {
        return "System.Int32";
    } else if constexpr (std::is_same_v<T, float>) {
        return "System.Single";
    } else {
        return Schema<T>::kName;
    }
}

}  // namespace mg::nrbf
