/*
 * Turns a tree of C++ values into record bytes, with overloads choosing the form by static type.
 * WriteRoot queues the root and Finish works through the queue: WriteObject puts a class record
 * and then its member values, and what WriteMember does not put in place goes back on the queue
 * through Defer. The buffer, the id counter and the list of described classes last for the whole
 * run, so a Writer makes one stream.
 */
#pragma once

// Writes C++ values as a stream. Value types and strings are written in place; every other object is referred to by
// id and follows once the objects before it are done. A class is described the first time that it is met.

#include <type_traits>

#include "core/nrbf/Format.h"

namespace mg::nrbf {

class Writer {
public:
    template <Struct T>
    static std::string WriteRoot(const T& root, std::string_view libraryName) {
        Writer writer(libraryName);
        // The queue keeps only the address of the root, which is enough because Finish runs before
        // this returns.
        writer.Defer<T, &Writer::WriteObject>(root);
        return writer.Finish();
    }

private:
    struct MemberType {
        BinaryType type;
        PrimitiveType primitive = PrimitiveType::None;
        std::string className;
    };
    struct Member {
        std::string_view name;
        MemberType type;
    };
    struct ClassDescription {
        std::string name;
        std::vector<Member> members;
        bool isSystemClass = false;
    };
    // An object waiting to be written, with its type erased; `write` knows the type to cast the
    // pointer back to.
    struct Deferred {
        std::int32_t id;
        const void* object;
        void (*write)(Writer&, std::int32_t id, const void* object);
    };
    // Its address tells one C++ type from another.
    template <class T>
    static constexpr char kTypeTag = 0;

    explicit Writer(std::string_view libraryName);
    std::string Finish();

    template <Primitive T>
    MemberType TypeOf(const T&) const {
        return {BinaryType::Primitive, kPrimitiveType<T>};
    }
    template <class T>
    MemberType TypeOf(const T&) const {
        // Reached by enumerations and structs, as the other overloads fit their types more
        // closely.
        return {.type = BinaryType::Class, .className = std::string(Schema<T>::kName)};
    }
    template <class T>
    MemberType TypeOf(const std::optional<T>&) const {
        // An empty optional has the same type as a full one. A class is described from the first
        // object met, so the description must not depend on whether that object's member is null.
        return TypeOf(T{});
    }
    template <class T>
    MemberType TypeOf(const std::vector<T>&) const {
        return {.type = BinaryType::SystemClass, .className = ListName(ElementName<T>(), kPrimitiveType<T>)};
    }
    MemberType TypeOf(const std::string&) const { return {BinaryType::String}; }

    template <Struct T>
    ClassDescription Describe(const T& object) const {
        ClassDescription description{.name = std::string(Schema<T>::kName)};
        // The values are later written by the same walk over Members, which keeps names, types and
        // values in step. The trailing pack takes any further arguments that a schema passes
        // along, and ignores them.
        Schema<T>::Members([&](std::string_view name, auto field, auto&...) {
            description.members.push_back({name, TypeOf(object.*field)});
        });
        return description;
    }
    template <Enumeration T>
    ClassDescription Describe(const T&) const {
        return {std::string(Schema<T>::kName), {{kEnumMembers[0], TypeOf(0)}}};
    }
    template <class T>
    ClassDescription Describe(const std::vector<T>&) const {
        return DescribeList(ElementName<T>(), kPrimitiveType<T>);
    }

    template <class T>
    void WriteMember(const T& value) {
        if constexpr (Primitive<T>) {
            Put(value);
        } else if constexpr (ValueType<T>) {
            // Values in place get negative ids, but from the same counter: with the counter at 3
            // this one is -3 and the next object is 4, so no number is used twice.
            WriteObject(-m_NextId++, value);
        } else {
            // Lists and structs that are not value types end up here. Each call defers anew, so an
            // object reached twice is written twice.
            PutReference(Defer<T, &Writer::WriteObject>(value));
        }
    }
    template <class T>
    void WriteMember(const std::optional<T>& value) {
        value ? WriteMember(*value) : Put(RecordType::Null);
    }
    void WriteMember(const std::string& text);

    template <class T>
    void WriteObject(std::int32_t id, const T& object) {
        // The tag is per C++ type, so lists of int and of float are described separately, while a
        // second list of int points back to the first.
        if (!PutKnownClass(id, &kTypeTag<T>)) PutNewClass(id, &kTypeTag<T>, Describe(object));
        if constexpr (Enumeration<T>) {
            Put(static_cast<std::int32_t>(object));
        } else if constexpr (Struct<T>) {
            Schema<T>::Members([&](std::string_view, auto field, auto&...) { WriteMember(object.*field); });
        } else {
            // A list is an object of its own that holds three values; its elements follow later in
            // the array record that is deferred here.
            PutReference(Defer<T, &Writer::WriteArray>(object));
            PutCount(object.size());
            Put(kListVersion);
        }
    }

    template <class T>
    void WriteArray(std::int32_t id, const std::vector<T>& items) {
        PutArrayHeader(id, items.size(), ElementName<T>(), kPrimitiveType<T>);
        // A vector<bool> packs its bits and has no data(), so its elements go one by one, a byte
        // each. Other primitives already lie in memory as the stream wants them.
        if constexpr (Primitive<T> && !std::is_same_v<T, bool>) {
            m_Bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
        } else {
            for (const T& item : items) WriteMember(item);
        }
    }

    // Gives the object its id. It must live until the stream is finished.
    template <class T, void (Writer::*write)(std::int32_t, const T&)>
    std::int32_t Defer(const T& object) {
        // The queue is never shortened, so it is empty only for the root. Later objects count from
        // 3, after the ids of the root and the library.
        const std::int32_t id = m_Deferred.empty() ? kRootId : m_NextId++;
        // `write` is a template argument, so the lambda captures nothing and converts to a plain
        // function pointer.
        m_Deferred.push_back({id, &object, [](Writer& writer, std::int32_t id, const void* object) {
                                  (writer.*write)(id, *static_cast<const T*>(object));
                              }});
        return id;
    }

    template <class T>
    void Put(T value) {
        // The argument's type sets the width: a record type takes one byte, an int32 four. Cast
        // first where the format wants another size.
        m_Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Put(DateTime time);
    // The format's counts are 32 bits wide, so a size_t must not go to Put directly. The count has
    // to fit an int32.
    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }
    void PutString(std::string_view text);
    void PutReference(std::int32_t id);
    void PutTypeDetail(const MemberType& type);
    bool PutKnownClass(std::int32_t id, const void* typeTag);
    void PutNewClass(std::int32_t id, const void* typeTag, const ClassDescription& description);
    void PutArrayHeader(std::int32_t id, std::size_t length, std::string_view elementName, PrimitiveType elementType);

    std::string ListName(std::string_view elementName, PrimitiveType elementType) const;
    ClassDescription DescribeList(std::string_view elementName, PrimitiveType elementType) const;

    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kLibraryId = 2;
    static constexpr std::int32_t kListVersion = 0;

    // A view, so the caller's text must outlive the writer.
    std::string_view m_LibraryName;
    std::string m_Bytes;
    // Shared by deferred objects, strings and values in place.
    std::int32_t m_NextId = kLibraryId + 1;
    std::vector<Deferred> m_Deferred;
    // For each type met, the object whose record described it.
    std::vector<std::pair<const void*, std::int32_t>> m_Described;
};

}  // namespace mg::nrbf
