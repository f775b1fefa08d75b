/*
 * Folds a dump's text into one number, byte by byte, and writes such a number at a fixed width.
 */
#include "app/StateHash.hpp"

#include <cstdio>

namespace oy {

std::uint64_t StateHash(std::string_view dumpText) {
    // FNV-1a's 64-bit offset basis and prime.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Read as unsigned, a byte above 0x7f is not sign-extended into the hash's upper bits.
    for (const unsigned char c : dumpText) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string StateHashText(std::uint64_t hash) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace oy
