#pragma once

// A stream taken apart into its objects, which refer to each other by id. The bytes may be anything: every length and
// the depth are bounded, and whatever is wrong throws a FormatError. The bytes must outlive the document.

#include <span>

#include "core/nrbf/Format.h"

namespace mg::nrbf {

// A member of a class or an element of an array.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;
    std::int32_t objectId = 0;
    const char* bytes = nullptr;
};

struct ClassInfo {
    std::int32_t id = 0;
    std::string_view name;
    std::vector<std::string_view> memberNames;
    // None for a member that is a record of its own.
    std::vector<PrimitiveType> memberTypes;
    // The whole description, as it lies in the stream.
    std::string_view bytes;
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array, PrimitiveArray };

    std::int32_t id = 0;
    Kind kind = Kind::Class;
    PrimitiveType elementType = PrimitiveType::None;
    std::uint16_t classIndex = 0;
    // The number of members, elements or bytes of text, and where they lie.
    std::uint32_t count = 0;
    std::uint32_t firstValue = 0;
    const char* bytes = nullptr;
};

class Document {
public:
    explicit Document(std::string_view bytes);

    Value Root() const { return {.kind = Value::Kind::Object, .objectId = m_RootId}; }
    // The object that the value refers to, which must be of this kind.
    const Object& Resolve(const Value& value, Object::Kind kind) const;
    std::span<const ClassInfo> Classes() const { return m_Classes; }
    const ClassInfo& ClassOf(const Object& object) const { return m_Classes[object.classIndex]; }
    std::span<const Value> ValuesOf(const Object& object) const {
        return std::span(m_Values).subspan(object.firstValue, object.count);
    }

private:
    class Parser;

    std::int32_t m_RootId = 0;
    std::vector<ClassInfo> m_Classes;
    // Sorted by id.
    std::vector<Object> m_Objects;
    std::vector<Value> m_Values;
};

}  // namespace mg::nrbf
