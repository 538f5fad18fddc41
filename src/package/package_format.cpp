/*
 * Writes and reads the scenario appended to an installer. packaged_scenario writes each field as a
 * 4-byte length and its bytes, in kPayloadFields order, then the trailer. read_trailer checks the
 * magic word and version, and that start plus length plus the trailer size equals the file size.
 * read_payload checks the length and CRC-32 before read_fields parses the fields in that same
 * order. kPayloadFields is the single field order shared by writing and reading.
 */
#include "package/package_format.h"

#include <array>

#include "package/checksum.h"
#include "records/little_endian_reader.h"
#include "records/little_endian_writer.h"

namespace scenario::package {
namespace {

// The payload's fields in file order, with the name a fault gives each.
struct PayloadField {
  // A member pointer, so a single table drives both writing and reading each field.
  std::string ScenarioContent::*member;
  const char* name;
};
constexpr std::array<PayloadField, 7> kPayloadFields{{
    {&ScenarioContent::line_id, "l'identificativo della linea"},
    {&ScenarioContent::train_number, "il numero del treno"},
    {&ScenarioContent::line_text, "il testo della linea"},
    {&ScenarioContent::run_text, "il testo della corsa"},
    {&ScenarioContent::notes, "le note"},
    {&ScenarioContent::slow_order, "il modulo dei rallentamenti"},
    {&ScenarioContent::train_sheet, "la scheda treno"},
}};

// The trailer's fields before the magic word: payload start and length
// (u64), checksum and version (u32).
static_assert(8 + 8 + 4 + 4 + kTrailerMagic.size() == kTrailerSize);

template <std::size_t count>
void append_le(std::string& out, std::uint64_t value) {
  // count is 4 or 8 here, matching the trailer's u32 and u64 fields and the 4-byte field lengths.
  std::uint8_t bytes[count];
  records::put_little_endian<count>(bytes, value);
  out.append(reinterpret_cast<const char*>(bytes), count);
}

std::string hex32(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "0x";
  // Gives eight hex digits from the top nibble down: 0xABC gives "0x00000ABC".
  for (int shift = 28; shift >= 0; shift -= 4)
    text.push_back(kDigits[(value >> shift) & 0xFu]);
  return text;
}

ScenarioContent read_fields(std::string_view payload) {
  ScenarioContent content;
  records::LittleEndianReader reader(payload);
  for (const PayloadField& field : kPayloadFields) {
    // Each field needs its four length bytes before any content.
    if (reader.remaining() < 4) {
      throw PackageFault(
          std::string("lo scenario è malformato: finisce prima della lunghezza di ") + field.name);
    }
    const std::uint32_t length = reader.u32();
    // The length is compared with what remains before reading, so a damaged length cannot read
    // past the payload.
    if (length > reader.remaining()) {
      throw PackageFault(std::string("lo scenario è malformato: ") + field.name + " dichiara " +
                         std::to_string(length) + " byte, ne restano " +
                         std::to_string(reader.remaining()));
    }
    content.*field.member = reader.bytes(length);
  }
  // The payload must hold exactly the seven fields; any bytes left over are a fault.
  if (!reader.at_end()) {
    throw PackageFault("lo scenario è malformato: " + std::to_string(reader.remaining()) +
                       " byte dopo la scheda treno, che è l'ultimo campo");
  }
  return content;
}

}  // namespace

std::string packaged_scenario(const ScenarioContent& content, std::uint64_t base_size) {
  std::string bytes;
  for (const PayloadField& field : kPayloadFields) {
    const std::string& value = content.*field.member;
    append_le<4>(bytes, value.size());
    bytes += value;
  }
  const std::uint64_t payload_length = bytes.size();
  // The CRC covers the payload only and is taken before any trailer bytes are appended.
  const std::uint32_t checksum = crc32(bytes);
  // The start is base_size, the offset the payload takes once it is appended to the base program.
  append_le<8>(bytes, base_size);
  append_le<8>(bytes, payload_length);
  append_le<4>(bytes, checksum);
  append_le<4>(bytes, kFormatVersion);
  bytes += kTrailerMagic;
  return bytes;
}

std::string packaged_program(std::string_view base, const ScenarioContent& content) {
  return std::string(base) + packaged_scenario(content, base.size());
}

bool ends_with_trailer(std::string_view program) {
  return program.ends_with(kTrailerMagic);
}

PayloadPlace read_trailer(std::string_view tail, std::uint64_t program_size) {
  // The program_size check also keeps the subtraction below from wrapping.
  if (program_size < kTrailerSize || tail.size() < kTrailerSize || !ends_with_trailer(tail)) {
    throw PackageFault(
        "lo scenario manca: il programma non finisce con la coda che lo annuncia (è un "
        "installatore copiato o scaricato solo in parte, o non è un pacchetto)");
  }
  records::LittleEndianReader trailer(tail.substr(tail.size() - kTrailerSize));
  PayloadPlace place;
  place.start = trailer.u64();
  place.length = trailer.u64();
  place.checksum = trailer.u32();
  const std::uint32_t version = trailer.u32();
  if (version != kFormatVersion) {
    throw PackageFault("lo scenario è nel formato " + std::to_string(version) +
                       ", questo installatore conosce solo il formato " +
                       std::to_string(kFormatVersion));
  }
  const std::uint64_t before_trailer = program_size - kTrailerSize;
  const bool short_of_payload =
      place.start > before_trailer || place.length > before_trailer - place.start;
  // A payload that ends before the trailer is refused too, so the trailer must follow the payload
  // directly.
  if (short_of_payload || place.length != before_trailer - place.start) {
    // The size the trailer gives, formed only where a damaged trailer
    // cannot make it overflow.
    const bool representable = place.start <= UINT64_MAX - kTrailerSize &&
                               place.length <= UINT64_MAX - kTrailerSize - place.start;
    const std::string announced =
        representable ? std::to_string(place.start + place.length + kTrailerSize) + " byte"
                      : "più byte di quanti un file ne possa avere";
    throw PackageFault(
        std::string(short_of_payload ? "lo scenario è troncato" : "lo scenario ha byte in più") +
        ": secondo la sua coda il pacchetto ha " + announced + ", il file ne ha " +
        std::to_string(program_size));
  }
  return place;
}

ScenarioContent read_payload(std::string_view payload, const PayloadPlace& place) {
  const std::uint32_t actual = crc32(payload);
  // The length and the CRC must both match; the fault names the actual and the expected checksum
  // in hex.
  if (payload.size() != place.length || actual != place.checksum) {
    throw PackageFault("lo scenario è stato alterato: la somma di controllo dei suoi " +
                       std::to_string(payload.size()) + " byte è " + hex32(actual) +
                       ", la coda dice " + hex32(place.checksum));
  }
  return read_fields(payload);
}

ScenarioContent read_packaged_scenario(std::string_view program) {
  const PayloadPlace place = read_trailer(program, program.size());
  // read_trailer has already ensured that start plus length fits in the program's size, so the
  // casts and substr stay within the program.
  return read_payload(
      program.substr(static_cast<std::size_t>(place.start), static_cast<std::size_t>(place.length)),
      place);
}

}  // namespace scenario::package
