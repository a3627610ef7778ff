/*
 * Reads a sound's JSON into a SoundRecipe, checking names and ranges on the way. Read goes through
 * the lines, looks up each line's instrument and has ReadNotes turn its text into timed
 * frequencies. The synthesis relies on these ranges, for instance on times above zero and on notes
 * that start before the end.
 */
#include "engine/audio/SoundRecipe.h"

#include <fmt/format.h>

#include <cmath>
#include <ranges>
#include <sstream>

#include "engine/storage/Json.h"

namespace mg {

namespace {

float Within(const Json& json, float low, float high) {
    const float value = json.As<float>();
    if (value < low || value > high) json.Fail(fmt::format("expected a number from {} to {}", low, high));
    return value;
}

// The fallback is returned as it is, without a range check.
float Within(const Json& object, std::string_view key, float fallback, float low, float high) {
    return object.Has(key) ? Within(object[key], low, high) : fallback;
}

std::vector<Instrument::Partial> ReadPartials(const Json& instrument, std::string_view key) {
    std::vector<Instrument::Partial> partials;
    if (!instrument.Has(key)) return partials;
    for (const Json& item : instrument[key].Items()) {
        const std::vector<Json> values = item.Items();
        if (values.size() != 3) item.Fail("expected a ratio, a gain and a decay");
        partials.push_back({Within(values[0], 0.1f, 32), Within(values[1], 0, 10), Within(values[2], 0.001f, 100)});
    }
    return partials;
}

Instrument ReadInstrument(const Json& json) {
    json.AllowOnly({"partials", "noise", "attack", "release", "bend", "bendTime"});
    // Attack and release have no fallback; an instrument without "bend" stays on its pitch.
    return {.partials = ReadPartials(json, "partials"),
            .noise = ReadPartials(json, "noise"),
            .attack = Within(json["attack"], 0.001f, 5),
            .release = Within(json["release"], 0.005f, 5),
            .bend = Within(json, "bend", 0, -48, 48),
            .bendTime = Within(json, "bendTime", 0.05f, 0.001f, 5)};
}

// "A4" is 440 Hz; "F#5" and "Bb3" are black keys.
float FrequencyOf(std::string_view note, const Json& field) {
    // A letter's index is its distance from C in semitones, and the blanks hold the places of the
    // black keys. Names come from text split at whitespace, so none can match a blank.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const std::size_t letter = note.size() >= 2 ? kSemitones.find(note.front()) : note.npos;
    const std::string_view accidental = letter == note.npos ? "" : note.substr(1, note.size() - 2);
    const bool isNote = letter != note.npos && note.back() >= '0' && note.back() <= '8' &&
                        (accidental.empty() || accidental == "#" || accidental == "b");
    if (!isNote) field.Fail(fmt::format("\"{}\" is no note", note));
    const int semitone = static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
    // F#5 is 5 + 1 = 6 semitones above C, so 12 + 6 - 9 = 9 above A4, which gives about 740 Hz.
    const int aboveA4 = (note.back() - '4') * 12 + semitone - 9;
    return 440 * std::exp2(aboveA4 / 12.f);
}

std::vector<SoundRecipe::Note> ReadNotes(const Json& line, float step, float seconds) {
    // A single string is treated as a list of one row.
    const std::vector<Json> rows = line["notes"].IsList() ? line["notes"].Items() : std::vector{line["notes"]};
    const float start = Within(line, "start", 0, 0, seconds);
    std::vector<SoundRecipe::Note> notes;
    // Index of the first note of the latest chord, so that "-" lengthens all of its notes.
    std::size_t firstHeld = 0;
    int steps = 0;
    for (const Json& row : rows) {
        std::istringstream words(row.As<std::string>());
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            // Each word but the bar takes one step, and the count runs on from row to row. With a
            // step of 0.5, "A4 - . C5" holds A4 for 1 second and starts C5 at 1.5. Multiplying,
            // rather than adding up, keeps rounding errors from growing.
            const float time = start + step * steps++;
            if (word == "-") {
                for (auto& note : notes | std::views::drop(firstHeld)) note.held += step;
                continue;
            }
            // Comes before the test for a rest, so that after "." there is nothing to hold and a
            // following "-" just prolongs the silence.
            firstHeld = notes.size();
            if (word == ".") continue;
            // Tested for notes alone; rests and holds may run past the end. MixInto needs each
            // start to lie within the channel.
            if (time >= seconds) row.Fail("a note starts after the end of the sound");
            std::istringstream chord(word);
            // "C4+E4+G4" becomes three notes with the same start and length.
            for (std::string name; std::getline(chord, name, '+');) {
                notes.push_back({time, step, FrequencyOf(name, row)});
            }
        }
    }
    return notes;
}

}  // namespace

SoundRecipe SoundRecipe::Read(const Json& sound, const Json& instruments) {
    sound.AllowOnly({"seconds", "loop", "peak", "reverb", "lines"});
    SoundRecipe recipe{.seconds = Within(sound["seconds"], 0.05f, 300),
                       .loops = sound.Get("loop", false),
                       .peak = Within(sound["peak"], 0, 1),
                       .reverb = Within(sound, "reverb", 0, 0, 1)};
    for (const Json& line : sound["lines"].Items()) {
        line.AllowOnly({"instrument", "gain", "pan", "start", "step", "notes"});
        const auto name = line["instrument"].As<std::string>();
        if (!instruments.Has(name)) line["instrument"].Fail("unknown instrument");
        // Each line gets its own copy of the instrument, so the recipe can go to another thread
        // without the JSON.
        recipe.lines.push_back({.instrument = ReadInstrument(instruments[name]),
                                .gain = Within(line, "gain", 1, 0, 10),
                                .pan = Within(line, "pan", 0, -1, 1),
                                .notes = ReadNotes(line, Within(line["step"], 0.005f, 30), recipe.seconds)});
    }
    return recipe;
}

}  // namespace mg
