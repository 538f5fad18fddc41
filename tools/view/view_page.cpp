/*
 * Builds the view as one self-contained HTML string. The title is the line slot's and run slot's
 * texts converted from CP1252 to UTF-8 and XML-escaped. The page's style, body and script are
 * embedded directly. The scenario's JSON passes through script_data_text into an application/json
 * element placed before the page script.
 */
#include "tools/view/view_page.h"

#include "records/slot_roles.h"
#include "text/cp1252.h"
#include "tools/plot/svg_canvas.h"
#include "tools/view/page_files.h"
#include "tools/view/view_data.h"

namespace scenario::tools {

std::string script_data_text(std::string_view json) {
  constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
  constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";
  std::string safe;
  // The input size is only a lower bound: each escaped "<", ">" or "&" grows from one byte to six.
  safe.reserve(json.size());
  // Works byte by byte. A separator is recognised by its three-byte UTF-8 form, so other sequences
  // such as U+2027 (E2 80 A7) are copied through unchanged.
  for (std::size_t at = 0; at < json.size(); ++at) {
    const std::string_view rest = json.substr(at);
    if (json[at] == '<') {
      safe += "\\u003c";
    } else if (json[at] == '>') {
      safe += "\\u003e";
    } else if (json[at] == '&') {
      safe += "\\u0026";
    } else if (rest.starts_with(kLineSeparator)) {
      safe += "\\u2028";
      // This skips the separator's two remaining bytes; the loop's ++at then moves past its last
      // byte.
      at += kLineSeparator.size() - 1;
    } else if (rest.starts_with(kParagraphSeparator)) {
      safe += "\\u2029";
      at += kParagraphSeparator.size() - 1;
    } else {
      safe += json[at];
    }
  }
  return safe;
}

std::string view_page(const authoring::CompiledFiles& scenario) {
  const std::string title = text::cp1252_to_utf8(scenario.table[records::kLineSlot].text) +
                            " · treno " +
                            text::cp1252_to_utf8(scenario.table[records::kRunSlot].text);
  std::string page;
  page += "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n";
  // Nothing from outside: no network, no file beside the page.
  page +=
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:\">\n";
  page += "<title>" + xml_escaped(title) + "</title>\n<style>\n";
  page += page_files::style();
  page += "</style>\n</head>\n<body>\n";
  page += page_files::body();
  // This element stands before the page script, so it has already been parsed when that script
  // runs.
  page += "<script type=\"application/json\" id=\"scenario-data\">";
  page += script_data_text(view_data_json(scenario));
  page += "</script>\n<script>\n";
  page += page_files::script();
  page += "</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace scenario::tools
