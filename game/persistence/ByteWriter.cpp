/*
 * Puts a string's byte count before its text, seven bits to a byte: 300 goes out as AC 02.
 */
#include "game/persistence/ByteWriter.h"

namespace wordslice::nrbf {

void ByteWriter::string(std::string_view s) {
  auto length = static_cast<std::uint32_t>(s.size());
  while (length >= 0x80) {
    out_.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  out_.push_back(static_cast<std::uint8_t>(length));
  out_.insert(out_.end(), s.begin(), s.end());
}

}  // namespace wordslice::nrbf
