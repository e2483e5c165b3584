// The stored invoices in examples/stored/ are what the input examples became at the disk.
#include <algorithm>
#include <vector>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

// The sums per rate, worked out from the goods list of a list invoice, or else from the fee lines, in the order in
// which each rate first appears.
std::string sumsPerRateOf(const std::string& result) {
  struct Sum {
    std::string rate;
    long long amount = 0;
    long long tax = 0;
  };
  std::vector<Sum> sums;
  CMarkup doc;
  doc.ParseDocument(result);
  doc.FindNextElement("group");
  doc.EnterElement();
  doc.FindNextElement(result.find("<qdbz>1</qdbz>") != std::string::npos ? "qdxm" : "fyxm");
  doc.EnterElement();
  while (doc.FindNextElement("group")) {
    doc.EnterElement();
    doc.FindNextElement("je");
    const long long amount = fenOf(doc.ReadElementText());
    doc.FindNextElement("sl");
    const std::string rate = doc.ReadElementText();
    doc.FindNextElement("se");
    const long long tax = fenOf(doc.ReadElementText());
    doc.LeaveElement();
    auto sum = std::ranges::find(sums, rate, &Sum::rate);
    if (sum == sums.end()) sum = sums.insert(sums.end(), {rate});
    sum->amount += amount;
    sum->tax += tax;
  }
  std::string items = "<qtxm count=\"" + std::to_string(sums.size()) + "\">";
  for (std::size_t at = 0; at < sums.size(); ++at) {
    items += "<group xh=\"" + std::to_string(at + 1) + "\"><sl>" + sums[at].rate + "</sl><je>" +
             yuanOf(sums[at].amount) + "</je><se>" + yuanOf(sums[at].tax) + "</se></group>";
  }
  return items + "</qtxm>";
}

// What docs/input-xml.md tells a client to do to the result XML of an issued invoice, to keep it as a stored one.
// `rollCode` is what the disk's answer has after the body, which the roll writes back and its result lacks.
std::string storedOf(const std::string& result, const std::string& type, const std::string& rollCode) {
  const std::size_t children = result.find('\n') + 1;
  std::string stored = "<fp><fpsj>" + result.substr(children, result.rfind("</group>") - children) + "</fpsj></fp>";
  if (type == "025") stored = replaced(stored, "</skm>", "</skm><jym>" + rollCode + "</jym>");
  stored = replaced(stored, "<xhdwsbh>", "<swjgdm>13101040000</swjgdm><swjgmc>上海市徐汇区税务局</swjgmc><xhdwsbh>");
  return replaced(stored, "<zhsl>", sumsPerRateOf(result) + "<zhsl>");
}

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

// A client that follows the recipe gets what the stored example gets, and the elements that it may leave in, such as
// ptlx, tqm, ewm, tzdbh and the roll's qdxm, are passed over.
TEST(StoredExamples, AreWhatTheRecipeMakesOfTheResult) {
  for (const std::string type : {"004", "007", "026", "025"}) {
    CKwFpDl source = checkedExample(type);
    const std::size_t bodyEnd = 14 + recordOf(source).size();
    const std::string answer = answerOf(source, 0);
    issue(source);
    const std::string rollCode = answer.substr(bodyEnd, answer.size() - source.getQmz().size() - bodyEnd);

    CKwFpDl fromRecipe = newFacade(type);
    must(fromRecipe, parseStored(fromRecipe, storedOf(xmlOf(source), type, rollCode)));
    fromRecipe.SetFpsjxrFlag();
    CKwFpDl fromExample = newFacade(type);
    must(fromExample, parseStored(fromExample, fileText(exampleOf(type, "examples/stored"))));
    fromExample.SetFpsjxrFlag();
    EXPECT_EQ(recordOf(fromRecipe), recordOf(fromExample)) << type;
  }
}

// parseFpsjXml takes the next <fpsj> on each call. Past the last it reads nothing, so the record written next is the
// last invoice again, without its lines once DisPose has dropped them.
TEST(StoredExamples, AreReadOneAfterAnotherAndTheEndIsTheClients) {
  const std::string text = fileText(exampleOf("004", "examples/stored"));
  const std::size_t start = text.find("<fpsj>");
  const std::string first = text.substr(start, text.find("</fpsj>") + 7 - start);
  CMarkup doc;
  ASSERT_TRUE(doc.ParseDocument("<fp>" + first + "<other/>" + replaced(first, "00012345", "00012346") + "</fp>"));
  doc.FindNextElement("fp");
  doc.EnterElement();

  CKwFpDl fp = newFacade("004");
  fp.SetFpsjxrFlag();
  std::vector<std::string> numbers;
  std::string last;
  for (CMarkup ahead = doc; ahead.FindNextElement("fpsj"); ahead = doc) {
    fp.DisPose();
    must(fp, fp.parseFpsjXml(&doc));
    numbers.push_back(fp.getFphm());
    last = recordOf(fp);
    doc.LeaveElement();
  }
  EXPECT_EQ(numbers, (Texts{"00012345", "00012346"}));
  must(fp, fp.parseFpsjXml(&doc));
  EXPECT_EQ(recordOf(fp), last);
  fp.DisPose();
  must(fp, fp.parseFpsjXml(&doc));
  EXPECT_EQ(fp.getFphm(), "00012346");
  fp.SetXmlFpXh(1);
  EXPECT_TRUE(has(xmlOf(fp), "<fyxm count=\"0\"/>"));
}

}  // namespace
}  // namespace kwfp::test
