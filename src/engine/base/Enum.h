#pragma once

// Enumerations that know their members' names, from one declaration:
//
//     MG_ENUM(EFruit, None = -1, Apple, Pear, Plum = 10);
//     EnumName(EFruit::Pear);  ParseEnum<EFruit>("Plum");  EnumValues<EFruit>();
//
// Use it at namespace scope. Explicit values are decimal numbers.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#define MG_ENUM(Name, ...)                                                                \
    enum class Name : int { __VA_ARGS__ };                                                \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

namespace mg {

class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::span<const Member> Members() const { return m_Members; }
    const Member* Find(int value) const;
    const Member* Find(std::string_view name) const;

private:
    std::vector<Member> m_Members;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

template <class E>
requires std::is_enum_v<E>
constexpr int Ordinal(E value) { return static_cast<int>(value); }

template <NamedEnum E>
bool IsMember(E value) {
    return EnumTableOf<E>().Find(Ordinal(value)) != nullptr;
}

// The member's name, or the number of a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto* member = EnumTableOf<E>().Find(Ordinal(value));
    return member ? std::string(member->name) : std::to_string(Ordinal(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto* member = EnumTableOf<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

// Every member, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace mg
