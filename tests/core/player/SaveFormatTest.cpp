/*
 * Holds the save reader and writer against a file made by another serialiser: that file must read
 * to known JSON, and a record written and read back must come out equal. The same fixture is then
 * the raw material for bad input, being cut short, renamed or damaged at random, and the reader
 * has to refuse it or return a record that can be written again. Hand-made streams go with the
 * exact problem text they must give. The last test sends one small record through CNetworkData as
 * text.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/player/CNetworkData.h"
#include "core/player/SaveSchema.h"
#include "core/player/SaveValidation.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "support/Fixture.h"

namespace mg {
namespace {

using namespace std::string_literals;

// The fixture comes from an independent serialiser of the format.
constexpr std::string_view kForeignLibrary = "Marrowgate, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string Fixture(const char* name) { return Files::Read(FixturePath(name)).value(); }
CGameData ForeignSave() { return DecodeSave(Fixture("foreign-save.gd")).value(); }

// Copies the bytes as they lie in memory, so 1 becomes 01 00 00 00 on a little-endian machine, the
// order the format uses.
std::string Int32(int value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

TEST(SaveFormat, ReadsTheForeignSaveToExactlyItsJson) {
    EXPECT_EQ(nlohmann::ordered_json::parse(SaveToJson(ForeignSave())),
              nlohmann::ordered_json::parse(Fixture("foreign-save.json")));
}

TEST(SaveFormat, ARecordSurvivesAWriteUnderAnyLibraryName) {
    // The format stores a string's length in groups of seven bits, so 20,000 characters need three
    // length bytes where a short name needs one.
    for (const CGameData& record : {ForeignSave(), CGameData{.m_PlayerName = std::string(20'000, 'x')}}) {
        EXPECT_EQ(DecodeSave(EncodeSave(record)), record);
        EXPECT_EQ(DecodeSave(EncodeSave(record, "Other, Version=1.2.3.4")), record);
    }
}

// A description runs from the class's name to the last member's type. It holds no object id, so it must match.
TEST(SaveFormat, DescribesEveryClassAsTheForeignSerialiserDoes) {
    const std::string foreign = Fixture("foreign-save.gd"), ours = EncodeSave(ForeignSave(), kForeignLibrary);
    // The keys are views and outlive the Document, so the names must lie in the caller's string; a
    // temporary passed here would leave them dangling.
    const auto descriptions = [](const std::string& bytes) {
        const nrbf::Document document(bytes);
        std::map<std::string_view, std::string> found;
        for (const nrbf::ClassInfo& info : document.Classes()) found[info.name] = info.bytes;
        return found;
    };
    // Two empty maps would also compare equal, so the count shows first that descriptions were
    // found at all.
    EXPECT_GT(descriptions(foreign).size(), 20u);
    EXPECT_EQ(descriptions(ours), descriptions(foreign));
    const std::size_t header = foreign.find("CGameData");
    EXPECT_EQ(ours.substr(0, header), foreign.substr(0, header));
}

TEST(SaveFormat, RefusesEveryTruncation) {
    const std::string bytes = Fixture("foreign-save.gd");
    // One length in seven is tried, from the empty string up. The cut that loses just the last
    // byte has its own check, since these steps may pass over it.
    for (std::size_t length = 0; length < bytes.size(); length += 7)
        EXPECT_FALSE(DecodeSave(bytes.substr(0, length))) << length;
    EXPECT_FALSE(DecodeSave(bytes.substr(0, bytes.size() - 1)));
}

TEST(SaveFormat, RefusesHostileStreams) {
    // The suffix keeps the zero byte: a plain "\0" would add nothing, and the header would be 16
    // bytes long instead of 17.
    const std::string header = "\0"s + Int32(1) + Int32(-1) + Int32(1) + Int32(0);
    // Writes an array's head alone: object id, kind, number of dimensions, length and element
    // type. What follows becomes its elements, so 100,000 heads of length 1 in a row lie each
    // inside the one before.
    const auto array = [](int length) { return "\x07" + Int32(1) + '\0' + Int32(1) + Int32(length) + "\x01"; };
    std::string nested = header, renamed = Fixture("foreign-save.gd");
    for (int i = 0; i < 100'000; ++i) nested += array(1);
    // Both names have nine letters, so the length stored before the name still holds and the
    // refusal comes from the name, not from a broken stream.
    renamed.replace(renamed.find("CGameData"), 9, "CEvilData");
    CGameData huge;
    huge.m_StockCountList.resize(1'500'000);

    const std::pair<std::string, std::string> cases[] = {
        {nested, "objects are nested too deeply"},
        {header + array(INT32_MAX) + "\x0E" + Int32(INT32_MAX) + "\x0B", "too many values"},
        {header + array(2) + "\x0D\x03\x0B", "bad run of nulls"},
        {header + "\x0F" + Int32(1) + Int32(-1) + "\x08\x0B", "the stream ends early"},
        {header + "\x0B", "a reference leads nowhere"},
        {renamed, "not a CGameData"},
        {EncodeSave(huge), "too many list elements"},
    };
    for (const auto& [bytes, expected] : cases) {
        std::string problem;
        EXPECT_FALSE(DecodeSave(bytes, &problem));
        EXPECT_EQ(problem, expected);
    }
}

// Makes one random change to a string that must not be empty. The upper end of Range is left out,
// so Range(0, 8) fits the eight edge numbers and the default case is drawn one time in five. Near
// the end, replace, erase and substr take what is left.
void Damage(std::string& bytes, Generator& chance) {
    constexpr int kEdgeNumbers[] = {0, 1, 2, -1, 255, 1 << 16, INT32_MAX, INT32_MIN};
    const auto somewhere = [&] { return chance.Range(0, static_cast<int>(bytes.size())); };
    const int at = somewhere();
    switch (chance.Range(0, 5)) {
        case 0: bytes[at] = static_cast<char>(chance.Range(0, 256)); break;
        case 1: bytes[at] = static_cast<char>(chance.Range(0, 17)); break;
        case 2: bytes.replace(at, 4, Int32(kEdgeNumbers[chance.Range(0, 8)])); break;
        case 3: bytes.erase(at, chance.Range(1, 20)); break;
        default: bytes.insert(at, bytes.substr(somewhere(), chance.Range(1, 40)));
    }
}

// MARROWGATE_FUZZ_ROUNDS asks for a longer run, best made with the sanitizers on.
TEST(SaveFormat, DamagedBytesAreRefusedOrReadToAStableRecord) {
    const char* asked = std::getenv("MARROWGATE_FUZZ_ROUNDS");
    // A value that is no number gives 0 rounds, and then the check for accepted records at the end
    // fails.
    const int rounds = asked ? std::atoi(asked) : 3000;
    const std::string seeds[] = {Fixture("foreign-save.gd"), EncodeSave(ForeignSave())};
    // The fixed seed brings the same damage on each run, so a round named in a failure can be
    // reached again.
    Generator chance(7);
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        std::string bytes = seeds[round % 2];
        for (int hits = chance.Range(1, 4); hits > 0; --hits) Damage(bytes, chance);
        const auto record = DecodeSave(bytes);
        if (!record) continue;
        ++accepted;
        FindSaveProblem(*record);
        const std::string written = EncodeSave(*record);
        // Bytes are compared, not records, because a record holding a NaN would not even equal
        // itself. value() also fails the test if the writer's own output is refused.
        ASSERT_EQ(EncodeSave(DecodeSave(written).value()), written) << "round " << round;
    }
    // Both outcomes must occur: with all rounds refused the check above never ran, and with all
    // accepted the damage did nothing.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, rounds);
}

TEST(NetworkData, CarriesARecordAsTextAndChecksItsType) {
    const Restocker van{.type = ERestockerType::Van, .level = 3};
    const std::string text = CNetworkData::SerializeNetworkData(van);
    EXPECT_EQ(CNetworkData::DeserializeNetworkData<Restocker>(text), van);
    EXPECT_FALSE(CNetworkData::DeserializeNetworkData<CardData>(text));
    EXPECT_FALSE(CNetworkData::DeserializeNetworkData<Restocker>("not base64!"));
}

}  // namespace
}  // namespace mg
