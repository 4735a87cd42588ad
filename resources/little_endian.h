// Little-endian numbers for the file formats the drawing tools write (bitmaps, icon files).
#pragma once

#include <cstdint>
#include <vector>

inline void put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
