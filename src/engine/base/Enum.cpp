/*
 * Parses the text of an enumerator list into name and value pairs, then searches them in
 * declaration order, so the first of several members with equal values supplies the name. The
 * names are views into the declaration, which must outlive the table.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <ranges>

namespace mg {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int value = 0;
    for (const auto piece : std::views::split(declaration, ',')) {
        const std::string_view member(piece.begin(), piece.end());
        const auto equals = member.find('=');
        // An explicit value restarts the count: "None = -1, Apple, Pear" gives -1, 0 and 1.
        if (equals != member.npos) value = std::stoi(std::string(member.substr(equals + 1)));
        // The blank piece after a trailing comma is dropped.
        if (const auto name = Trimmed(member.substr(0, equals)); !name.empty()) m_Members.push_back({name, value++});
    }
}

const EnumTable::Member* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(m_Members, value, &Member::value);
    return found == m_Members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Members, name, &Member::name);
    return found == m_Members.end() ? nullptr : &*found;
}

}  // namespace mg
