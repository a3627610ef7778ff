/*
 * Puts the records of a stream one after another into a single byte buffer. The constructor writes
 * the header and the library, Finish then writes the queued objects and the end mark, and the Put
 * functions lay out the parts of a record. Nothing is patched afterwards, so the order of the
 * calls is the order of the bytes. The type tag passed to the class functions decides whether a
 * class is described in full or by pointing back to an earlier object.
 */
#include "core/nrbf/Writer.h"

#include <fmt/format.h>

namespace mg::nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::int32_t kNoHeaders = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::uint8_t kPlainArray = 0;
constexpr std::int32_t kArrayRank = 1;
// Room for a large shop: growing by steps would take longer than the writing.
constexpr std::size_t kUsualBytes = 256 << 10;
// Only a first reservation; the queue grows past it if need be.
constexpr std::size_t kUsualObjects = 4096;

}  // namespace

Writer::Writer(std::string_view libraryName) : m_LibraryName(libraryName) {
    m_Bytes.reserve(kUsualBytes);
    m_Deferred.reserve(kUsualObjects);
    Put(RecordType::Header);
    // The root's id is promised here, before any object is queued; Defer keeps the promise by
    // giving that id to the first one.
    for (const std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Put(field);
    Put(RecordType::Library);
    Put(kLibraryId);
    PutString(libraryName);
}

std::string Writer::Finish() {
    // Writing an object defers more of them.
    for (std::size_t i = 0; i < m_Deferred.size(); ++i) {
        // A copy, because the call may push to the queue and move its storage. The loop goes by
        // index and asks for the size again each time for the same reason.
        const Deferred next = m_Deferred[i];
        next.write(*this, next.id, next.object);
    }
    Put(RecordType::MessageEnd);
    // The buffer is moved out, so this is the writer's last call.
    return std::move(m_Bytes);
}

void Writer::WriteMember(const std::string& text) {
    Put(RecordType::String);
    Put(m_NextId++);
    PutString(text);
}

void Writer::Put(DateTime time) {
    // The sum is ticks since the year 1: the start of 1970 gives 621'355'968'000'000'000, to which
    // the UTC bit is added.
    Put(static_cast<std::uint64_t>(time.time_since_epoch().count() + kTicksBefore1970) | kUtcKind);
}

void Writer::PutString(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits go into each byte, lowest first, and the top bit says that more follow. A length
    // of 300 becomes AC 02: 300 | 0x80 ends in AC, and 300 >> 7 is 2. An empty text is a single 0.
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    m_Bytes += text;
}

void Writer::PutReference(std::int32_t id) {
    Put(RecordType::MemberReference);
    Put(id);
}

void Writer::PutTypeDetail(const MemberType& type) {
    // What follows depends on the type: a primitive or primitive array has its element code, a
    // system class its name, a library class its name and library id, and a string nothing.
    if (type.primitive != PrimitiveType::None) Put(type.primitive);
    if (!type.className.empty()) PutString(type.className);
    if (type.type == BinaryType::Class) Put(kLibraryId);
}

bool Writer::PutKnownClass(std::int32_t id, const void* typeTag) {
    for (const auto& [tag, describedBy] : m_Described) {
        if (tag != typeTag) continue;
        Put(RecordType::ClassWithId);
        Put(id);
        // The id of the object that carried the description, not of the class itself. It is
        // negative if that object was a value written in place.
        Put(describedBy);
        return true;
    }
    return false;
}

void Writer::PutNewClass(std::int32_t id, const void* typeTag, const ClassDescription& description) {
    m_Described.emplace_back(typeTag, id);
    Put(description.isSystemClass ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Put(id);
    PutString(description.name);
    PutCount(description.members.size());
    // Three passes, because the format groups all names, then all types, then all details. Joining
    // the loops would interleave them and make the record unreadable.
    for (const Member& member : description.members) PutString(member.name);
    for (const Member& member : description.members) Put(member.type.type);
    for (const Member& member : description.members) PutTypeDetail(member.type);
    if (!description.isSystemClass) Put(kLibraryId);
}

void Writer::PutArrayHeader(std::int32_t id, std::size_t length, std::string_view elementName,
                            PrimitiveType elementType) {
    if (elementType != PrimitiveType::None) {
        Put(RecordType::ArraySinglePrimitive);
        Put(id);
        PutCount(length);
        Put(elementType);
        return;
    }
    Put(RecordType::BinaryArray);
    Put(id);
    Put(kPlainArray);
    Put(kArrayRank);
    PutCount(length);
    Put(BinaryType::Class);
    PutString(elementName);
    Put(kLibraryId);
}

std::string Writer::ListName(std::string_view elementName, PrimitiveType elementType) const {
    // Primitives belong to the system library and other elements to the stream's own. The reader
    // skips this part of the name.
    const std::string_view library = elementType == PrimitiveType::None ? m_LibraryName : kSystemLibrary;
    return fmt::format("{}{}, {}]]", kListPrefix, elementName, library);
}

Writer::ClassDescription Writer::DescribeList(std::string_view elementName, PrimitiveType elementType) const {
    const MemberType items = elementType == PrimitiveType::None
                                 ? MemberType{.type = BinaryType::Class, .className = fmt::format("{}[]", elementName)}
                                 : MemberType{BinaryType::PrimitiveArray, elementType};
    // The order must be that in which WriteObject puts a list's values: array, size, version.
    return {.name = ListName(elementName, elementType),
            .members = {{kListMembers[0], items}, {kListMembers[1], TypeOf(0)}, {kListMembers[2], TypeOf(0)}},
            .isSystemClass = true};
}

}  // namespace mg::nrbf
