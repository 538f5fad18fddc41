/*
 * Checks path_of_uri against a table of URIs: Unix paths, Windows drives, hosts, scheme case,
 * broken escapes and fragments. It confirms that other schemes give none. It also checks that each
 * uri_of_path result reads back as the same path with its backslashes turned into slashes.
 */
#include "lsp/uri.h"

#include <gtest/gtest.h>

namespace scenario::lsp {
namespace {

TEST(Uri, PathsOfFileUris) {
  const struct {
    const char* uri;
    const char* path;
  } cases[] = {
      {"file:///home/autore/Velbrio_Dolvena_linea.txt", "/home/autore/Velbrio_Dolvena_linea.txt"},
      {"file:///home/a/b%20c/%C3%A0.txt", "/home/a/b c/\xC3\xA0.txt"},
      {"file:///C:/Users/Rossi/linea.txt", "C:/Users/Rossi/linea.txt"},
      {"file:///c%3A/Users/Rossi/Documenti/x%5Fy.txt", "c:/Users/Rossi/Documenti/x_y.txt"},
      {"FILE:///tmp/x.txt", "/tmp/x.txt"},
      {"file://localhost/tmp/x.txt", "/tmp/x.txt"},
      {"file://server/share/x.txt", "//server/share/x.txt"},
      {"file:///tmp/100%.txt", "/tmp/100%.txt"},
      {"file:///tmp/a%zz%4", "/tmp/a%zz%4"},
      {"file:///tmp/x.txt#frammento", "/tmp/x.txt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(path_of_uri(c.uri), std::optional<std::string>(c.path)) << c.uri;
}

TEST(Uri, OtherSchemesNameNoFile) {
  EXPECT_EQ(path_of_uri("untitled:Untitled-1"), std::nullopt);
  EXPECT_EQ(path_of_uri("https://example.invalid/x.txt"), std::nullopt);
  EXPECT_EQ(path_of_uri("file:"), std::nullopt);
}

TEST(Uri, UrisOfPathsComeBackAsThePaths) {
  const struct {
    const char* path;
    const char* uri;
  } cases[] = {
      {"/home/a/b c/\xC3\xA0.txt", "file:///home/a/b%20c/%C3%A0.txt"},
      {"C:\\Users\\Rossi\\linea.txt", "file:///C:/Users/Rossi/linea.txt"},
      {"/tmp/100%#?.txt", "file:///tmp/100%25%23%3F.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(uri_of_path(c.path), c.uri);
    std::string slashed = c.path;
    for (char& ch : slashed)
      ch = ch == '\\' ? '/' : ch;
    // The round trip is compared with the slashed path, since uri_of_path turns backslashes into
    // slashes and path_of_uri gives them back as slashes.
    EXPECT_EQ(path_of_uri(uri_of_path(c.path)), slashed);
  }
}

}  // namespace
}  // namespace scenario::lsp
