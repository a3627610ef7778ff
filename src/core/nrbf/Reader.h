#pragma once

// Fills C++ values from a stream. The C++ type decides what is read, so a stream cannot bring types of its own: its
// class names, member names and member order must be those of the schemas. Anything else throws a FormatError.

#include <algorithm>
#include <cstring>

#include "core/nrbf/Document.h"

namespace mg::nrbf {

class Reader {
public:
    template <class T>
    static T ReadRoot(std::string_view bytes) {
        Reader reader(bytes);
        T root{};
        reader.Read(reader.m_Document.Root(), root);
        return root;
    }

private:
    // Many lists can share one array, so what is read is bounded apart from the stream's length.
    static constexpr std::size_t kMaxElements = 1 << 20;

    explicit Reader(std::string_view bytes) : m_Document(bytes) {}

    template <Primitive T>
    void Read(const Value& value, T& target) {
        if (value.type != kPrimitiveType<T>) throw FormatError("a member of the wrong type");
        Load(value.bytes, target);
    }

    template <Enumeration T>
    void Read(const Value& value, T& target) {
        int number = 0;
        Read(MembersOf(ClassObject(value, Schema<T>::kName), kEnumMembers)[0], number);
        target = static_cast<T>(number);
    }

    template <Struct T>
    void Read(const Value& value, T& target) {
        const Object& object = ClassObject(value, Schema<T>::kName);
        const auto& names = m_Document.ClassOf(object).memberNames;
        const auto values = m_Document.ValuesOf(object);
        std::size_t at = 0;
        Schema<T>::Members([&](std::string_view name, auto field, auto&...) {
            if (at == names.size() || names[at] != name) throw FormatError("no member " + std::string(name));
            Read(values[at++], target.*field);
        });
        if (at != names.size()) throw FormatError("an unknown member");
    }

    template <class T>
    void Read(const Value& value, std::optional<T>& target) {
        if (value.kind != Value::Kind::Null) Read(value, target.emplace());
    }

    template <class T>
    void Read(const Value& value, std::vector<T>& target) {
        if (value.kind == Value::Kind::Null) return;
        const auto [array, size] = ItemsOf(value, ElementName<T>(), kPrimitiveType<T>);
        target.resize(size);
        if constexpr (std::is_same_v<T, bool>) {
            std::copy_n(array.bytes, target.size(), target.begin());
        } else if constexpr (Primitive<T>) {
            if (!target.empty()) std::memcpy(target.data(), array.bytes, target.size() * sizeof(T));
        } else {
            const auto values = m_Document.ValuesOf(array);
            for (std::size_t i = 0; i < target.size(); ++i) Read(values[i], target[i]);
        }
    }

    void Read(const Value& value, std::string& target);

    template <class Number>
    static void Load(const char* bytes, Number& target) {
        std::memcpy(&target, bytes, sizeof target);
    }
    static void Load(const char* bytes, bool& target) { target = *bytes != 0; }
    static void Load(const char* bytes, DateTime& target);

    // A list's array, and how much of it is in use.
    struct ListItems {
        const Object& array;
        std::size_t size;
    };
    ListItems ItemsOf(const Value& value, std::string_view elementName, PrimitiveType elementType);
    const Object& ClassObject(const Value& value, std::string_view name) const;
    std::span<const Value> MembersOf(const Object& object, std::span<const std::string_view> names) const;

    Document m_Document;
    std::size_t m_ElementsRead = 0;
};

}  // namespace mg::nrbf
