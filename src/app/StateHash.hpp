#pragma once
// The hash of a state dump (--dump-state's JSON text): 64-bit FNV-1a over its bytes. Two runs that
// end in the same state give the same dump and so the same hash; the determinism checks and the
// summary of an unattended run compare runs by it. Exact for one build: another compiler may round
// the physics otherwise and end elsewhere.

#include <cstdint>
#include <string>
#include <string_view>

namespace oy {

std::uint64_t StateHash(std::string_view dumpText);

// "0x" and sixteen hex digits, as the summary line prints it.
std::string StateHashText(std::uint64_t hash);

}  // namespace oy
