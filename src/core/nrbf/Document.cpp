/*
 * Parses a .NET binary serialization stream in one pass into flat lists of classes, objects and
 * values. Objects refer to each other by id, so a reference may come before its target; the
 * constructor sorts the objects by id and Resolve then searches them. Names, strings and primitive
 * values stay pointers into the input, which must therefore outlive the document. Malformed input
 * ends in a FormatError.
 */
#include "core/nrbf/Document.h"

#include <algorithm>
#include <cstring>

namespace mg::nrbf {
namespace {

// Each is far above what the largest shop needs.
constexpr std::size_t kMaxBytes = 8 << 20;
constexpr std::size_t kMaxValues = 1 << 19;
// Keeps the linear search in ReadMembers short, and class indexes well within their 16 bits.
constexpr std::size_t kMaxClasses = 64;
constexpr std::size_t kMaxMembers = 256;
// Bounds the recursion from ReadObject through ReadMembers or ReadArray to ReadValue and back.
constexpr int kMaxDepth = 16;
// About as dense as a save gets. Growing the lists by steps would take longer than the parsing.
constexpr std::size_t kBytesPerValue = 8;
constexpr std::size_t kBytesPerObject = 24;

std::size_t SizeOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return 1;
        case PrimitiveType::Int32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Double:
        case PrimitiveType::DateTime: return 8;
        // Also serves as the list of accepted types, which ReadTypeDetail relies on.
        default: throw FormatError("unknown primitive type");
    }
}

}  // namespace

// Works only during the constructor and writes straight into the document. `m_Rest` is the read
// position: whatever is taken is cut from its front.
class Document::Parser {
public:
    Parser(Document& document, std::string_view bytes) : m_Document(document), m_Rest(bytes) {}

    void ReadStream() {
        if (Read<RecordType>() != RecordType::Header) throw FormatError("no stream header");
        m_Document.m_RootId = Read<std::int32_t>();
        Read<std::int32_t>();  // The id of the remoting headers, which a file has none of.
        const auto major = Read<std::int32_t>();
        const auto minor = Read<std::int32_t>();
        if (major != 1 || minor != 0) throw FormatError("unknown format version");
        // Sees only top-level records, since nested ones are consumed inside ReadObject. A stream
        // without an end record fails in Take.
        for (RecordType type; (type = NextRecord()) != RecordType::MessageEnd;) ReadObject(type, 0);
    }

private:
    const char* Take(std::size_t count) {
        // All reading comes through here, so this one check keeps every count and length within
        // the input.
        if (count > m_Rest.size()) throw FormatError("the stream ends early");
        const char* start = m_Rest.data();
        m_Rest.remove_prefix(count);
        return start;
    }

    // Copies the bytes because values in the stream are not aligned. They are taken in the
    // machine's byte order, which has to be little-endian like the format.
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }

    // The length comes first, seven bits to a byte.
    std::string_view ReadString() {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            // The low groups come first, and a set top bit means that more follow: 0xAC 0x02 is 44
            // + (2 << 7) = 300. Five bytes are the most accepted.
            length |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return {Take(length), length};
        }
        throw FormatError("bad string length");
    }

    // Skips libraries: types are known by their names alone.
    RecordType NextRecord() {
        RecordType type;
        while ((type = Read<RecordType>()) == RecordType::Library) {
            Read<std::int32_t>();
            ReadString();
        }
        return type;
    }

    std::int32_t ReadObject(RecordType type, int depth) {
        if (depth > kMaxDepth) throw FormatError("objects are nested too deeply");
        Object object{.id = Read<std::int32_t>()};
        switch (type) {
            case RecordType::ClassWithMembersAndTypes:
                ReadClassInfo(object.id);
                Read<std::int32_t>();  // The library.
                ReadMembers(object, object.id, depth);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
                ReadClassInfo(object.id);
                ReadMembers(object, object.id, depth);
                break;
            // Such an object carries no declaration of its own. The second id names the earlier
            // object whose record declared the class.
            case RecordType::ClassWithId: ReadMembers(object, Read<std::int32_t>(), depth); break;
            case RecordType::String: ReadText(object); break;
            case RecordType::BinaryArray: ReadArray(object, depth); break;
            case RecordType::ArraySinglePrimitive:
                object.count = Read<std::uint32_t>();
                ReadPrimitives(object, Read<PrimitiveType>());
                break;
            default: throw FormatError("unexpected record");
        }
        // Added only after its members, so nested objects stand before their owner and the list is
        // not in order of id.
        m_Document.m_Objects.push_back(object);
        return object.id;
    }

    void ReadClassInfo(std::int32_t id) {
        if (m_Document.m_Classes.size() == kMaxClasses) throw FormatError("too many classes");
        const char* start = m_Rest.data();
        ClassInfo info{.id = id, .name = ReadString()};
        const auto count = Read<std::uint32_t>();
        if (count > kMaxMembers) throw FormatError("too many members");
        for (std::uint32_t i = 0; i < count; ++i) info.memberNames.push_back(ReadString());
        // All the type bytes stand together before the first detail. Take moves past the whole
        // block at once, so that ReadTypeDetail finds the details behind it.
        for (const char type : std::string_view(Take(count), count)) {
            info.memberTypes.push_back(ReadTypeDetail(static_cast<BinaryType>(type)));
        }
        // The declaration as it stood in the stream, from the class name to the last type detail,
        // without the object's id or the library.
        info.bytes = {start, m_Rest.data()};
        m_Document.m_Classes.push_back(std::move(info));
    }

    // Gives the primitive type, or None for a member that is stored as a record of its own. The
    // other details are read only to move past them.
    PrimitiveType ReadTypeDetail(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: {
                const auto primitive = Read<PrimitiveType>();
                // Called for its exception alone: an unknown type is refused here, before a value
                // of it is read.
                SizeOf(primitive);
                return primitive;
            }
            case BinaryType::String: break;
            case BinaryType::SystemClass: ReadString(); break;
            case BinaryType::Class:
                ReadString();
                Read<std::int32_t>();
                break;
            case BinaryType::PrimitiveArray: Read<PrimitiveType>(); break;
            default: throw FormatError("unknown member type");
        }
        return PrimitiveType::None;
    }

    void ReadMembers(Object& object, std::int32_t classId, int depth) {
        const auto& classes = m_Document.m_Classes;
        const auto info = std::ranges::find(classes, classId, &ClassInfo::id);
        if (info == classes.end()) throw FormatError("an object of an undeclared class");
        object.classIndex = static_cast<std::uint16_t>(info - classes.begin());
        object.count = static_cast<std::uint32_t>(info->memberTypes.size());
        // Must come before any member is read. Nested objects then append their values behind this
        // block, and it stays contiguous.
        ReserveValues(object);
        for (std::uint32_t at = 0; at < object.count;) {
            // Looked up anew, because reading a member may declare further classes.
            const PrimitiveType type = classes[object.classIndex].memberTypes[at];
            if (type == PrimitiveType::None) {
                at += ReadValue(object, at, depth);
            } else {
                ValueAt(object, at++) = {.kind = Value::Kind::Primitive, .type = type, .bytes = Take(SizeOf(type))};
            }
        }
    }

    void ReadText(Object& object) {
        const std::string_view text = ReadString();
        object.kind = Object::Kind::String;
        object.bytes = text.data();
        // The length is in bytes, not in characters.
        object.count = static_cast<std::uint32_t>(text.size());
    }

    void ReadArray(Object& object, int depth) {
        const auto shape = Read<std::uint8_t>();
        const auto rank = Read<std::int32_t>();
        // Shape 0 with rank 1 has a single length and no lower bounds, so the element type comes
        // right after the count.
        if (shape != 0 || rank != 1) throw FormatError("not a plain array");
        object.count = Read<std::uint32_t>();
        const PrimitiveType type = ReadTypeDetail(Read<BinaryType>());
        if (type != PrimitiveType::None) return ReadPrimitives(object, type);
        object.kind = Object::Kind::Array;
        ReserveValues(object);
        for (std::uint32_t at = 0; at < object.count;) at += ReadValue(object, at, depth);
    }

    void ReadPrimitives(Object& object, PrimitiveType type) {
        object.kind = Object::Kind::PrimitiveArray;
        object.elementType = type;
        // The elements stay packed in the input and take no room in the list of values: three
        // Int32 are 12 bytes.
        object.bytes = Take(object.count * SizeOf(type));
    }

    // Returns how many of the owner's values the record stands for: several, if it is a run of nulls.
    std::uint32_t ReadValue(const Object& owner, std::uint32_t at, int depth) {
        std::uint32_t nulls = 1;
        switch (const RecordType type = NextRecord()) {
            case RecordType::Null: break;
            case RecordType::NullMultiple256: nulls = Read<std::uint8_t>(); break;
            case RecordType::NullMultiple: nulls = Read<std::uint32_t>(); break;
            default:
                // The id is read before the slot is looked up. A nested object can grow `m_Values`
                // and move it, which would leave an earlier reference dangling.
                const auto id =
                    type == RecordType::MemberReference ? Read<std::int32_t>() : ReadObject(type, depth + 1);
                ValueAt(owner, at) = {.kind = Value::Kind::Object, .objectId = id};
                return 1;
        }
        // A run covers at least one value and ends within its owner: at position 3 of 5 it may be
        // 2 long at most. The slots it covers keep the defaults from ReserveValues.
        if (nulls == 0 || nulls > owner.count - at) throw FormatError("bad run of nulls");
        return nulls;
    }

    void ReserveValues(Object& object) {
        auto& values = m_Document.m_Values;
        // A count takes four bytes in the stream but could ask for billions of values, so it is
        // checked before the list grows. The list never exceeds the limit, so the subtraction
        // cannot wrap.
        if (object.count > kMaxValues - values.size()) throw FormatError("too many values");
        object.firstValue = static_cast<std::uint32_t>(values.size());
        values.resize(values.size() + object.count);
    }

    // The reference holds only until the next ReserveValues.
    Value& ValueAt(const Object& owner, std::uint32_t at) { return m_Document.m_Values[owner.firstValue + at]; }

    Document& m_Document;
    std::string_view m_Rest;
};

Document::Document(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) throw FormatError("the stream is too long");
    // A stream of 1 MiB reserves 131072 values and 43690 objects.
    m_Values.reserve(bytes.size() / kBytesPerValue);
    m_Objects.reserve(bytes.size() / kBytesPerObject);
    Parser(*this, bytes).ReadStream();
    // Resolve's binary search needs this order, and it also puts equal ids side by side for the
    // check below.
    std::ranges::stable_sort(m_Objects, {}, &Object::id);
    if (std::ranges::adjacent_find(m_Objects, {}, &Object::id) != m_Objects.end())
        throw FormatError("an id is used twice");
}

// References are checked here and not while parsing, so a dangling one goes unnoticed until it is
// followed. A null value also throws; a caller that accepts null has to look at the value's kind
// first.
const Object& Document::Resolve(const Value& value, Object::Kind kind) const {
    if (value.kind != Value::Kind::Object) throw FormatError("an object is missing");
    const auto object = std::ranges::lower_bound(m_Objects, value.objectId, {}, &Object::id);
    if (object == m_Objects.end() || object->id != value.objectId) throw FormatError("a reference leads nowhere");
    if (object->kind != kind) throw FormatError("an object of the wrong kind");
    return *object;
}

}  // namespace mg::nrbf
