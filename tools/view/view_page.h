#pragma once

#include <string>
#include <string_view>

#include "authoring/binary_inputs.h"

namespace scenario::tools {

// The whole HTML document of the interactive view of `scenario`: one file
// with its style, markup, data and script inside, that fetches nothing.
std::string view_page(const authoring::CompiledFiles& scenario);

// `json` made safe to stand as the text of a script element, meaning the
// same JSON. The HTML parser reads a script's text looking for "</script"
// and, after "<!--", for "<script" (which would swallow everything up to a
// second "</script>", the page's own script included): no "<" may stand in
// it, so every "<", and with it ">" and "&", is written as its JSON escape
// (\u003c, \u003e, \u0026), as are U+2028 and U+2029, which end a line of
// JavaScript. These characters only occur inside JSON's strings, where the
// escapes mean the same characters.
std::string script_data_text(std::string_view json);

}  // namespace scenario::tools
