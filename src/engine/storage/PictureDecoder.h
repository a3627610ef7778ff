#pragma once

// Reads, decodes and keeps copies of PNG pictures on a thread of its own, so that no frame waits for a file or a
// decode. Every picture asked for gets exactly one answer, on the main thread, from a later Poll, in the order they
// were asked for.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/Reply.h"
#include "engine/storage/Bitmap.h"

namespace mg {

class PictureDecoder {
public:
    struct Decoded {
        // Empty when the file could not be read.
        std::string bytes;
        // Empty when the bytes are no picture.
        std::optional<Bitmap> picture;
        // The file that holds the bytes: the one read, or the copy once written. Empty when there is none.
        std::filesystem::path file;
    };
    // The answer may take what it is given.
    using OnDecoded = Reply<Decoded&>;

    static void Read(std::filesystem::path file, OnDecoded reply);
    // A picture is also written to `copy` unless that is empty, as a cache: a failure there goes unmentioned.
    static void Decode(std::string bytes, OnDecoded reply, std::filesystem::path copy = {});

    // Delivers the pictures that are done, up to the first that is not.
    static void Poll();
    // Blocks until every picture asked for is done, and delivers nothing. Called before each frame, it makes runs
    // repeat.
    static void WaitUntilIdle();
    // No picture is waiting for its answer.
    static bool IsIdle();
    // Drops every picture unanswered.
    static void Shutdown();
};

}  // namespace mg
