#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zilmarin::analysis {

// The checksum that a model file ends with, over all its bytes before it, read
// as little-endian 64-bit words (the file is made of whole ones). Against
// damage, not forgery: any one word changed always changes it, since each step
// is a bijection of the word and of what came before. Written here, not taken
// from a library: the page's WebAssembly build sees no system library.
std::uint64_t ModelChecksum(const unsigned char* bytes, std::size_t size);

// Writes the checksum of a model file's bytes over their last 8 bytes, as the
// file ends: the writer's last step, and the tests' and fuzzer's way to make a
// damaged file whose checksum holds.
void SealModelBytes(std::string& bytes);

}  // namespace zilmarin::analysis
