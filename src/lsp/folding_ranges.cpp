/*
 * Offers one foldable region for each section that spans more than one line; a section on a single
 * line has nothing to fold.
 */
#include "editor/sections.h"
#include "lsp/features.h"

namespace scenario::lsp {

Json folding_ranges(const OpenDocument& document) {
  Json ranges = Json::array();
  for (const editor::Section& section : editor::sections_of(document.content)) {
    if (section.last_line > section.first_line)
      ranges.push_back(
          {{"startLine", section.first_line}, {"endLine", section.last_line}, {"kind", "region"}});
  }
  return ranges;
}

}  // namespace scenario::lsp
