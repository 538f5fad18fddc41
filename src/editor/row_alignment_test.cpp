#include "editor/row_alignment.h"

#include <gtest/gtest.h>

#include "diagnostics/pass.h"
#include "line/builtin_line.h"
#include "text/line_list.h"

namespace scenario::editor {
namespace {

// The run text's rows aligned, traced over the built-in line.
std::string aligned_run(const std::string& run) {
  diagnostics::Pass pass;
  pass.line_text = text::render_lines(line::builtin_line());
  pass.run_text = run;
  diagnostics::run_pass(pass, "Velbrio_Dolvena", "30527");
  return aligned_rows(run, pass.trace, records::SourceText::kRun);
}

TEST(RowAlignment, RowsOfOneKindInColumnsBlanksAlone) {
  const struct {
    const char* run;
    const char* aligned;
  } cases[] = {
      // Numbers end in one column; the keywords' commas are followed by
      // what lines them up.
      {"[generale]\r\n[vel_limite]\r\nvelocita,0,30\r\nvelocita,     900,   115\r\n"
       "velocità,3300,150\r\n",
       "[generale]\r\n[vel_limite]\r\nvelocita,    0,  30\r\nvelocita,  900, 115\r\n"
       "velocità, 3300, 150\r\n"},
      // A comment line breaks the run; a station's name is one blank after
      // its comma, its trailing blanks kept.
      {"[generale]\nstazione,0,8,600,0,0,0,1,1,0,4,1,1,1,21,55,0,   A B  \n"
       "nota: un commento\n"
       "stazione,   2750, 12,  500,  0, 0, 1,  1,1,0,  5,6,1,   50,  22, 0, 0,X\n",
       "[generale]\nstazione, 0, 8, 600, 0, 0, 0, 1, 1, 0, 4, 1, 1, 1, 21, 55, 0, A B  \n"
       "nota: un commento\n"
       "stazione, 2750, 12, 500, 0, 0, 1, 1, 1, 0, 5, 6, 1, 50, 22, 0, 0, X\n"},
      // Numbers separated by blanks alone, and text before "[generale]",
      // stay as they are.
      {"prima ,  di tutto\r\n[generale]\r\norologio,    22   3   40\r\n",
       "prima ,  di tutto\r\n[generale]\r\norologio,    22   3   40\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(aligned_run(c.run), c.aligned) << c.run;
    EXPECT_EQ(aligned_run(c.aligned), c.aligned) << "twice: " << c.run;
  }
}

TEST(RowAlignment, AlignedTextsReadTheSameFields) {
  const std::string run = "[generale]\r\nvelocita,0,30\r\nvelocita,     900,   115\r\n";
  diagnostics::Pass before;
  before.line_text = text::render_lines(line::builtin_line());
  before.run_text = run;
  diagnostics::run_pass(before, "L", "1");
  diagnostics::Pass after = diagnostics::Pass{};
  after.line_text = before.line_text;
  after.run_text = aligned_rows(run, before.trace, records::SourceText::kRun);
  diagnostics::run_pass(after, "L", "1");
  EXPECT_TRUE(same_fields_read(before.trace, after.trace));

  diagnostics::Pass changed;
  changed.line_text = before.line_text;
  changed.run_text = "[generale]\r\nvelocita,0,30\r\nvelocita,     900,   120\r\n";
  diagnostics::run_pass(changed, "L", "1");
  EXPECT_FALSE(same_fields_read(before.trace, changed.trace));
}

}  // namespace
}  // namespace scenario::editor
