#pragma once
// What the vantory-data benchmarks share: a lock that is always ours, and
// random texts with Windows-1252 letters and the characters the formats
// escape.

#include "calendar/core/NoteRecord.h"
#include "contacts/core/ContactRecord.h"
#include "datatool/commands/WriteLock.h"

#include <fstream>
#include <random>
#include <string>

namespace vantory::datatool::benchdata {

class NoLock final : public WriteLock {
public:
    LockOutcome Acquire() override { return LockOutcome::Held; }
    void Release() override {}
    std::string Holder() const override { return {}; }
};

inline std::string RandomText(std::mt19937& rng, std::size_t maxLength) {
    static const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ \xE9\xFC,;";
    std::uniform_int_distribution<std::size_t> length(1, maxLength), pick(0, letters.size() - 1);
    std::string s(length(rng), ' ');
    for (char& c : s) c = letters[pick(rng)];
    return s;
}

// A full register ("pelmosee", 2000 contacts) and a full notes file
// ("pelmotnf", 500 notes) of random texts in the working directory.
inline void WriteFullDataFiles() {
    std::mt19937 rng(2000);
    std::ofstream contacts("pelmosee", std::ios::binary);
    for (int i = 0; i < 2000; ++i) {
        const ContactTexts t{std::to_string(i % 10), RandomText(rng, 30),  RandomText(rng, 40),
                             RandomText(rng, 60),    RandomText(rng, 15),  RandomText(rng, 30),
                             RandomText(rng, 10),    RandomText(rng, 10),  RandomText(rng, 199)};
        const ContactRecord r = BuildRecord(t);
        contacts.write(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
    }
    std::ofstream notes("pelmotnf", std::ios::binary);
    for (int i = 0; i < 500; ++i) {
        NoteRecord n;
        n.SetDate({1990 + i / 12, 1 + i % 12, 1 + i % 28});
        n.SetFlag(i % 5);
        n.SetText(RandomText(rng, 200) + "\r\n" + RandomText(rng, 300));
        notes.write(reinterpret_cast<const char*>(n.bytes.data()), n.bytes.size());
    }
}

}  // namespace vantory::datatool::benchdata
