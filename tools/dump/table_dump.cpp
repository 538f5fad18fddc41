/*
 * Renders a header table's slots for a person or as JSON, naming each slot's role. slot_role
 * derives that role from the whole table and the slot index. The text listing shows only non-empty
 * slots, and within them only non-empty texts and non-zero numbers, which is why its header says
 * unlisted fields are 0. The JSON form keeps every slot and every field.
 */
#include "tools/dump/table_dump.h"

#include "authoring/record_fields.h"
#include "records/slot_roles.h"
#include "text/cp1252.h"
#include "tools/dump/display_text.h"

namespace scenario::tools {
namespace {

using records::SlotRole;

void list_slot(const records::HeaderTable& table, std::size_t slot, std::ostream& out) {
  const records::TableRecord& record = table[slot];
  const SlotRole role = records::slot_role(table, slot);
  out << "slot " << slot << ": " << records::slot_role_name(role) << '\n';
  // Texts come first, then numbers, each in the order the authoring visitors give. Names are
  // padded to 8 columns and values to 14 so the meanings line up.
  authoring::visit_texts(record, [&](std::string_view name, const std::string& text) {
    if (text.empty())
      return;
    out << "  " << padded(name, 8) << padded(quoted_text(text), 14) << "  "
        << records::field_meaning(role, name) << '\n';
  });
  authoring::visit_numbers(record, [&](std::string_view name, std::int64_t value) {
    if (value == 0)
      return;
    std::string meaning(records::field_meaning(role, name));
    // For a station slot, long_d also gets time_of_day of its value appended after the meaning.
    if (role == SlotRole::kStation && name == "long_d")
      meaning += " " + time_of_day(value);
    out << "  " << padded(name, 8) << padded(std::to_string(value), 14) << "  " << meaning << '\n';
  });
}

}  // namespace

void list_table(const records::HeaderTable& table, std::ostream& out) {
  std::size_t used = 0;
  // The first pass only counts non-empty slots for the header line; the second pass lists them.
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    if (!records::is_empty(table[slot]))
      ++used;
  }
  out << table.size() << " slot, " << used << " non vuoti (i campi non elencati valgono 0)\n";
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    if (!records::is_empty(table[slot]))
      list_slot(table, slot, out);
  }
}

void table_json(const records::HeaderTable& table, JsonWriter& json) {
  json.key("slots");
  json.begin_array();
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    const records::TableRecord& record = table[slot];
    json.begin_object();
    json.member("slot", static_cast<std::int64_t>(slot));
    json.member("role", records::slot_role_name(records::slot_role(table, slot)));
    authoring::visit_texts(record, [&](std::string_view name, const std::string& text) {
      // Texts are converted from Windows-1252 to UTF-8 for JSON, while numbers go out as they are.
      json.member(name, text::cp1252_to_utf8(text));
    });
    authoring::visit_numbers(
        record, [&](std::string_view name, std::int64_t value) { json.member(name, value); });
    json.end_object();
  }
  json.end_array();
}

}  // namespace scenario::tools
