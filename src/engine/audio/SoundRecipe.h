#pragma once

// What a sound is made of: notes played on instruments. content/sounds/README.md describes the files.

#include <vector>

namespace mg {

class Json;

struct Instrument {
    struct Partial {
        float ratio = 1;
        float gain = 1;
        // Seconds in which it falls to about a third.
        float decay = 1;
    };

    std::vector<Partial> partials;
    // Bands of noise, centred on `ratio` times the note's pitch.
    std::vector<Partial> noise;
    float attack = 0;
    float release = 0;
    // The note starts this many semitones off its pitch and glides there.
    float bend = 0;
    float bendTime = 0;
};

struct SoundRecipe {
    struct Note {
        float start;
        float held;
        float frequency;
    };
    struct Line {
        Instrument instrument;
        float gain = 1;
        float pan = 0;
        std::vector<Note> notes;
    };

    static SoundRecipe Read(const Json& sound, const Json& instruments);

    float seconds = 0;
    // What rings past the end is heard at the start, so the seam cannot be found.
    bool loops = false;
    float peak = 0;
    float reverb = 0;
    std::vector<Line> lines;
};

}  // namespace mg
