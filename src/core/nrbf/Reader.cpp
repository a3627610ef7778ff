/*
 * Checks the shape of stream objects for the reader's templates and loads strings and dates. A
 * value is first resolved to an object of the wanted kind, then its class name and member names
 * are compared with what the C++ type expects, and only then are its members taken by position.
 * Objects are returned by reference into the parsed document, which the reader owns.
 */
#include "core/nrbf/Reader.h"

namespace mg::nrbf {
namespace {

constexpr std::uint64_t kTicksBeforeYear10000 = 3'155'378'976'000'000'000;

// The element's library, which follows the comma, may be any.
bool IsListOf(std::string_view className, std::string_view elementName) {
    // For example, a name that goes on with "System.Int32, mscorlib" after the prefix is cut to
    // "System.Int32".
    if (!className.starts_with(kListPrefix)) return false;
    className.remove_prefix(kListPrefix.size());
    return className.substr(0, className.find_first_of(",]")) == elementName;
}

}  // namespace

void Reader::Read(const Value& value, std::string& target) {
    // Null leaves the target as it was, which is empty in a freshly made root.
    if (value.kind == Value::Kind::Null) return;
    const Object& text = m_Document.Resolve(value, Object::Kind::String);
    target.assign(text.bytes, text.count);
}

void Reader::Load(const char* bytes, DateTime& target) {
    std::uint64_t bits = 0;
    Load(bytes, bits);
    // The mask keeps the low 62 bits, so the kind is dropped and a local date reads like a UTC
    // one.
    const std::uint64_t ticks = bits & (kUtcKind - 1);
    if (ticks >= kTicksBeforeYear10000) throw FormatError("a date out of range");
    target = DateTime(Ticks(static_cast<std::int64_t>(ticks) - kTicksBefore1970));
}

Reader::ListItems Reader::ItemsOf(const Value& value, std::string_view elementName, PrimitiveType elementType) {
    const Object& list = m_Document.Resolve(value, Object::Kind::Class);
    if (!IsListOf(m_Document.ClassOf(list).name, elementName)) {
        throw FormatError("not a list of " + std::string(elementName));
    }
    const auto members = MembersOf(list, kListMembers);
    const auto kind = elementType == PrimitiveType::None ? Object::Kind::Array : Object::Kind::PrimitiveArray;
    const Object& array = m_Document.Resolve(members[0], kind);
    int size = 0;
    Read(members[1], size);
    // The array may have spare room: a size of 3 fits an array of 4, a size of 5 throws. The sign
    // is tested before the cast, which would turn -1 into a huge count.
    if (array.elementType != elementType || size < 0 || static_cast<std::uint32_t>(size) > array.count) {
        throw FormatError("a list does not match its array");
    }
    // The total runs over the whole read and is checked before the caller resizes its vector.
    m_ElementsRead += size;
    if (m_ElementsRead > kMaxElements) throw FormatError("too many list elements");
    return {array, static_cast<std::size_t>(size)};
}

const Object& Reader::ClassObject(const Value& value, std::string_view name) const {
    const Object& object = m_Document.Resolve(value, Object::Kind::Class);
    if (m_Document.ClassOf(object).name != name) throw FormatError("not a " + std::string(name));
    return object;
}

std::span<const Value> Reader::MembersOf(const Object& object, std::span<const std::string_view> names) const {
    // The order must match too, since callers pick members by index.
    if (!std::ranges::equal(m_Document.ClassOf(object).memberNames, names)) throw FormatError("unknown members");
    return m_Document.ValuesOf(object);
}

}  // namespace mg::nrbf
