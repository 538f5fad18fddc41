/*
 * Holds the writer's members that are not inline, sharing its buffer and fill count with the
 * inline field writers, and two helpers that gather an encoder's output into one string; the
 * placed helper serialises calls with a mutex and fills each chunk in at its offset.
 */
#include "records/little_endian_writer.h"

#include <algorithm>
#include <mutex>

#include <cstring>
#include <stdexcept>

namespace scenario::records {

LittleEndianWriter::LittleEndianWriter(const ByteConsumer& consumer)
    : consumer_(consumer), buffer_(kChunk) {}

void LittleEndianWriter::counted_text(std::string_view bytes) {
  if (bytes.size() > 0xFFFF)
    throw std::length_error("text longer than 65535 bytes");
  u16(static_cast<std::uint16_t>(bytes.size()));
  if (bytes.empty())
    return;
  // Flushing first keeps the text in one chunk; after a flush the whole 65536-byte buffer is free,
  // which always holds the at most 65535 bytes allowed.
  if (kChunk - used_ < bytes.size())
    flush();
  std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void LittleEndianWriter::flush() {
  if (used_ == 0)
    return;
  consumer_(std::span<const std::uint8_t>(buffer_.data(), used_));
  // Emptying the count lets the same buffer be filled again.
  used_ = 0;
}

std::string collect_bytes(const std::function<void(const ByteConsumer&)>& encode) {
  std::string bytes;
  encode([&](std::span<const std::uint8_t> chunk) {
    bytes.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
  });
  return bytes;
}

std::string collect_placed_bytes(const std::function<void(const PlacedByteConsumer&)>& encode) {
  std::string bytes;
  std::mutex placing;  // an encoder may place from two threads at once
  encode([&](std::uint64_t offset, std::span<const std::uint8_t> chunk) {
    const std::lock_guard lock(placing);
    const auto at = static_cast<std::size_t>(offset);
    // Chunks can arrive out of order, so the string grows to the end of each one; the gap before
    // it is zero-filled until its own chunk arrives.
    if (bytes.size() < at + chunk.size())
      bytes.resize(at + chunk.size());
    std::copy(chunk.begin(), chunk.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  });
  return bytes;
}

}  // namespace scenario::records
