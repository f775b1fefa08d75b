#pragma once
// The interface fonts, built into the program from Debian's DejaVu package at build time.

namespace oy::embedded {

extern const unsigned char kDejaVuSans[];
extern const unsigned long kDejaVuSansSize;
extern const unsigned char kDejaVuSansBold[];
extern const unsigned long kDejaVuSansBoldSize;

}  // namespace oy::embedded
