// The stored invoices in examples/stored/ are what the input examples became at the disk.
#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

// Written back, a stored example gives the body that its input was issued with, in the disk's answer's frame, with
// the length left to the disk and the signature in hexadecimal.
TEST(StoredExamples, WriteBackTheBodyThatTheirInputWasIssuedWith) {
  for (const std::string type : {"004", "007", "026", "025"}) {
    CKwFpDl source = checkedExample(type);
    std::string body = recordOf(source);
    const std::string answer = answerOf(source, 0);
    issue(source);
    if (type == "025") {  // the result XML, and so the stored invoice, gives a buyer id of zeros as empty
      body = replaced(body, padded("000000000000000"), padded(""));
    }
    const std::size_t codeEnd = answer.size() - source.getQmz().size();

    CKwFpDl fp = newFacade(type);
    must(fp, parseStored(fp, fileText(exampleOf(type, "examples/stored"))));
    fp.SetFpsjxrFlag();
    EXPECT_EQ(recordOf(fp), "810100" + zeros(8) + body + answer.substr(14 + body.size(), codeEnd - 14 - body.size()) +
                                hexOf(source.getQmz()))
        << type;
  }
}

}  // namespace
}  // namespace kwfp::test
