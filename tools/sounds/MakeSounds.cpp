// Writes the puzzle's four sounds as short 16-bit mono PCM WAV files:
// korv1.wav (a piece picked up), korv2.wav (dropped), korv3.wav (a piece in
// place) and korv4.wav (the puzzle complete). Each is a few sine tones with
// soft attack and decay, computed sample by sample, so every run writes the
// same bytes.
// Usage: vantory-make-sounds <folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

struct Note {
    double start;     // seconds
    double length;    // seconds
    double fromHz;    // pitch at the start
    double toHz;      // pitch at the end (a glide when different)
    double loudness;  // 0..1
};

std::vector<std::int16_t> Render(const std::vector<Note>& notes, double seconds) {
    std::vector<double> mix(static_cast<std::size_t>(seconds * kRate), 0.0);
    for (const Note& n : notes) {
        double phase = 0;
        const auto first = static_cast<std::size_t>(n.start * kRate);
        const auto count = static_cast<std::size_t>(n.length * kRate);
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double along = t / n.length;
            const double hz = n.fromHz + (n.toHz - n.fromHz) * along;
            phase += 2 * std::numbers::pi * hz / kRate;
            const double attack = std::min(1.0, t / 0.006);
            const double decay = std::exp(-4.0 * along) * (1 - along);
            // A quieter octave above makes the tone rounder than a bare sine.
            const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase);
            mix[first + i] += n.loudness * attack * decay * tone;
        }
    }
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 26000));
    return samples;
}

void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);         // format chunk size
    PutLE(out, 1, 2);          // PCM
    PutLE(out, 1, 2);          // mono
    PutLE(out, kRate, 4);
    PutLE(out, kRate * 2, 4);  // bytes per second
    PutLE(out, 2, 2);          // block align
    PutLE(out, 16, 2);         // bits per sample
    out += "data";
    PutLE(out, dataBytes, 4);
    for (const std::int16_t s : samples) PutLE(out, static_cast<std::uint16_t>(s), 2);
    const std::string work = path + ".new";
    {
        std::ofstream file(work, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        file.close();
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", work.c_str());
            return false;
        }
    }
    if (std::rename(work.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "cannot replace %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    struct Sound {
        const char* name;
        std::vector<Note> notes;
        double seconds;
    };
    const std::vector<Sound> sounds{
        {"korv1.wav", {{0, 0.12, 620, 940, 0.7}}, 0.14},                          // up
        {"korv2.wav", {{0, 0.16, 520, 300, 0.8}, {0.02, 0.12, 160, 120, 0.4}}, 0.2},  // down, with a soft thud
        {"korv3.wav", {{0, 0.25, 1318.5, 1318.5, 0.5}, {0.09, 0.3, 1760, 1760, 0.5}}, 0.42},  // chime
        {"korv4.wav",
         {{0, 0.5, 523.25, 523.25, 0.45}, {0.15, 0.5, 659.25, 659.25, 0.45}, {0.3, 0.55, 783.99, 783.99, 0.45},
          {0.45, 0.8, 1046.5, 1046.5, 0.5}, {0.45, 0.8, 523.25, 523.25, 0.25}},
         1.3},  // a rising major chord
    };
    bool ok = true;
    for (const Sound& s : sounds) ok &= WriteWav(folder + "/" + s.name, Render(s.notes, s.seconds));
    return ok ? 0 : 1;
}
