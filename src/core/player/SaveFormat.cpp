/*
 * Joins the save record to the binary writer and reader, which walk the member table, and turns a
 * format error into an empty result plus its text.
 */
#include "core/player/SaveFormat.h"

#include "core/nrbf/Reader.h"
#include "core/nrbf/Writer.h"
#include "core/player/SaveSchema.h"

namespace mg {

std::string EncodeSave(const CGameData& record, std::string_view libraryName) {
    return nrbf::Writer::WriteRoot(record, libraryName);
}

std::optional<CGameData> DecodeSave(std::string_view bytes, std::string* problem) {
    try {
        return nrbf::Reader::ReadRoot<CGameData>(bytes);
    } catch (const nrbf::FormatError& error) {
        if (problem) *problem = error.what();
        return std::nullopt;
    }
}

}  // namespace mg
