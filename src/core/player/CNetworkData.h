#pragma once

// A record as text, for channels that carry only text: its binary form in Base64. The type needs an nrbf::Schema.

#include "core/nrbf/Reader.h"
#include "core/nrbf/Writer.h"
#include "core/player/SaveFormat.h"
#include "engine/base/Base64.h"

namespace mg {

class CNetworkData {
public:
    template <class T>
    static std::string SerializeNetworkData(const T& value) {
        return ToBase64(nrbf::Writer::WriteRoot(value, kLibraryName));
    }

    // None when the text does not hold a T.
    template <class T>
    static std::optional<T> DeserializeNetworkData(std::string_view text) {
        try {
            return nrbf::Reader::ReadRoot<T>(FromBase64(text).value_or(""));
        } catch (const nrbf::FormatError&) {
            return std::nullopt;
        }
    }
};

}  // namespace mg
