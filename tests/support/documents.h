// The documents and examples that clients read, for the tests that hold them against the library.
#pragma once

#include <kwfp/kwfp.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kwfp::test {

// A file of the project's sources, such as "docs/errors.md".
std::filesystem::path sourceFile(std::string_view relative);
std::string fileText(const std::filesystem::path& file);
// Its lines, without their ends, whether LF or CR LF.
std::vector<std::string> linesOf(const std::filesystem::path& file);

// The cells of a row of a Markdown table, without the blanks around them; none for a line that is no row.
std::vector<std::string> cellsOf(std::string_view line);
// The texts between pairs of backquotes.
std::vector<std::string> quotedIn(std::string_view text);

// The rows of the first table of a document whose heading row has these cells, without the heading and its rule.
std::vector<std::vector<std::string>> tableIn(const std::filesystem::path& file,
                                              const std::vector<std::string>& heading);

// The documents' UTF-8, which has no character beyond three bytes, in the library's GBK.
std::string gbkOf(std::string_view utf8);

// The example invoice of a type from examples/ (or from `folder`, such as examples/stored/), read, checked, or taken
// to the disk and back, as examples/client.cpp takes it.
std::filesystem::path exampleOf(const std::string& type, std::string_view folder = "examples");
CKwFpDl parsedExample(const std::string& type, std::string_view folder = "examples");
CKwFpDl checkedExample(const std::string& type, std::string_view folder = "examples");
CKwFpDl issuedExample(const std::string& type);

}  // namespace kwfp::test
