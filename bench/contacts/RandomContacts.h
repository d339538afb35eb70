#pragma once
// The contacts every contacts benchmark works on: `count` contacts of random
// letters up to each field's width, the same for a seed in every run.

#include "contacts/core/ContactTexts.h"

#include <random>
#include <string>
#include <vector>

namespace vantory::bench {

inline std::string RandomText(std::mt19937& rng, std::size_t maxLength) {
    std::uniform_int_distribution<std::size_t> length(1, maxLength);
    std::uniform_int_distribution<int> letter(0, 51);
    std::string s(length(rng), ' ');
    for (char& c : s) {
        const int l = letter(rng);
        c = static_cast<char>(l < 26 ? 'a' + l : 'A' + l - 26);
    }
    return s;
}

inline std::vector<ContactTexts> RandomContacts(int count, unsigned seed = 2000) {
    std::vector<ContactTexts> all;
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < count; ++i) {
        ContactTexts t;
        t.category = std::string(1, static_cast<char>('0' + digit(rng)));
        t.person = RandomText(rng, 30);
        t.organization = RandomText(rng, 40);
        t.address = RandomText(rng, 60);
        t.phone = RandomText(rng, 15);
        t.email = RandomText(rng, 30);
        t.ref1 = RandomText(rng, 10);
        t.ref2 = RandomText(rng, 10);
        t.comments = RandomText(rng, 199);
        all.push_back(t);
    }
    return all;
}

}  // namespace vantory::bench
