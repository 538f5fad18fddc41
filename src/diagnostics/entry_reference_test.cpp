/*
 * Checks the entry tables through entry_reference. Every field needs a name that is distinct and
 * not numbered, a range, and what it becomes. fields_of must find keywords only in their own text.
 * The authors' guide must hold, between its reference marks, exactly the section reference_section
 * builds from the tables, so any table change fails here until the guide is updated.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "diagnostics/entry_reference.h"

namespace scenario::diagnostics {
namespace {

// Messages name fields by their names: each field of a kind has its own,
// says what it accepts and what it becomes, and none is a bare number.
TEST(EntryReference, EveryFieldIsNamedAndSaysWhatItAcceptsAndBecomes) {
  // Field names such as "campo 3" are what this check forbids.
  const std::regex numbered(R"(campo \d)");
  for (const EntryReference& entry : entry_reference()) {
    SCOPED_TRACE(std::string(entry.kind.keyword));
    std::set<std::string_view> names;
    for (const text::ValueField& field : entry.kind.values) {
      // insert returns false on a second field with the same name within one kind.
      EXPECT_TRUE(names.insert(field.name).second) << field.name;
      EXPECT_FALSE(field.range.empty()) << field.name;
      EXPECT_FALSE(field.becomes.empty()) << field.name;
      EXPECT_FALSE(std::regex_search(std::string(field.name), numbered)) << field.name;
    }
  }
}

TEST(EntryReference, FieldsOfAKeywordInAText) {
  using records::SourceText;
  const auto station = fields_of(SourceText::kRun, "stazione");
  ASSERT_TRUE(station.has_value());
  // Spot-checks the station row: 17 fields, with the thirteenth called "sosta" in seconds and the
  // last one read as text.
  ASSERT_EQ(station->size(), 17u);
  EXPECT_EQ((*station)[12].name, "sosta");
  EXPECT_EQ((*station)[12].unit, "s");
  EXPECT_TRUE((*station)[16].is_text);
  const auto background = fields_of(SourceText::kLine, "sfondo tre");
  ASSERT_TRUE(background.has_value());
  EXPECT_EQ((*background)[0].becomes,
            "tabella, slot 85 long_b, per il simulatore; la compilazione non lo usa");
  EXPECT_EQ(field_named((*fields_of(SourceText::kLine, "pendenza"))[1]), "pendenza in per mille");
  // A keyword looked up in the other text is not found.
  EXPECT_FALSE(fields_of(SourceText::kRun, "pendenza").has_value());
  EXPECT_FALSE(fields_of(SourceText::kLine, "segnale").has_value());
}

// The reference section of the authors' guide, as the tables give it.
std::string reference_section() {
  std::ostringstream out;
  out << "<!-- reference: generated from the entry tables; entry_reference_test keeps it in step "
         "-->\n";
  const char* headings[] = {"Line text, `[generale]` section", "Line text, after `[generale]`",
                            "Run text"};
  // The enum value indexes headings, so the array has to follow EntryPlace's order. A heading is
  // written whenever the place changes, which entry_reference's grouping makes once per place.
  int heading = -1;
  for (const EntryReference& entry : entry_reference()) {
    if (static_cast<int>(entry.place) != heading) {
      heading = static_cast<int>(entry.place);
      out << "\n### " << headings[heading] << "\n";
    }
    out << "\n#### `" << entry.kind.keyword << "`\n\n"
        << "| Field | Unit | Values | Becomes |\n|---|---|---|---|\n";
    for (const text::ValueField& field : entry.kind.values) {
      // Text fields get "(testo)" after their name.
      out << "| " << field.name << (field.is_text ? " (testo)" : "") << " | " << field.unit << " | "
          << field.range << " | " << field.becomes << " |\n";
    }
  }
  out << "<!-- reference end -->\n";
  return out.str();
}

TEST(EntryReference, TheGuideListsEveryFieldAsTheTablesDo) {
  // The guide is read from the source tree root that SCENARIO_SOURCE_DIR names.
  std::ifstream guide(std::string(SCENARIO_SOURCE_DIR) + "/doc/authors_guide.md");
  ASSERT_TRUE(guide) << "doc/authors_guide.md not found";
  std::stringstream whole;
  whole << guide.rdbuf();
  const std::string text = whole.str();
  const std::size_t begin = text.find("<!-- reference: ");
  const std::string end_mark = "<!-- reference end -->\n";
  const std::size_t end = text.find(end_mark);
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  // Compares from the start mark through the end mark and its newline. On a mismatch the whole
  // expected section is printed, so it can be pasted into the guide.
  EXPECT_EQ(text.substr(begin, end + end_mark.size() - begin), reference_section())
      << "doc/authors_guide.md should hold, from its reference mark on:\n"
      << reference_section();
}

}  // namespace
}  // namespace scenario::diagnostics
