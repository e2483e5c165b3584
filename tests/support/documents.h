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
// The rows of the table whose heading row has these cells, without the heading and the rule below it.
std::vector<std::vector<std::string>> tableIn(const std::filesystem::path& file,
                                              const std::vector<std::string>& heading);

// The texts between pairs of backquotes.
std::vector<std::string> quotedIn(std::string_view text);
// The documents' UTF-8, which has no character beyond three bytes, in the library's GBK.
std::string gbkOf(std::string_view utf8);

// The types in brackets, as in "## VAT invoices (004, 007, 026)" or "`jym` (007, 026)".
std::vector<std::string> typesIn(std::string_view text);
// The type of the example that a text names by its file in examples/; empty where it names none.
std::string exampleTypeIn(std::string_view text);
// A text of XML with its entities for "<", ">" and "&" replaced by the characters.
std::string unescaped(std::string text);

// The example invoice of a type from examples/ (or from `folder`, such as examples/stored/), read, checked, or taken
// to the disk and back, as examples/client.cpp takes it.
std::filesystem::path exampleOf(const std::string& type, std::string_view folder = "examples");
CKwFpDl parsedExample(const std::string& type, std::string_view folder = "examples");
CKwFpDl checkedExample(const std::string& type, std::string_view folder = "examples");
CKwFpDl issuedExample(const std::string& type);

}  // namespace kwfp::test
