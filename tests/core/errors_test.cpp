// What a client sees of an error is what docs/errors.md says: its number and message, the calls that raise it, the
// field that it concerns, and the detail behind its message.
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "support/documents.h"
#include "support/expect.h"

namespace kwfp::test {
namespace {

using enum Error;
using Step = std::function<std::uint64_t(CKwFpDl&)>;

const std::filesystem::path kDocument = sourceFile("docs/errors.md");

std::vector<Texts> tableOf(const Texts& heading) { return tableIn(kDocument, heading); }

// "a, b, c" as its parts.
Texts listed(std::string_view text, std::string_view separator = ", ") {
  // For "a, b" the first find gives 1, so "a" is taken and three characters go. Then nothing is
  // found, end becomes the size, and min keeps remove_prefix within what is left. An empty text
  // has no parts, and a separator at the very end adds no empty one.
  Texts parts;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(text.size(), end + separator.size()));
  }
  return parts;
}

// The values index the cells of a row, so they must keep the order of the headings asked for in
// errorRows.
enum Column { kNumber, kMeaning, kRaisedBy, kConcerns, kMessage };

// The table of all errors, by number.
const std::vector<Texts>& errorRows() {
  static const std::vector<Texts> rows = tableOf({"Number", "Meaning", "Raised by", "Concerns", "Message"});
  return rows;
}

// The calls of a "Raised by" cell, such as "`parseSkpFp`, `parseSkpFpTjxx`: 004, 007; `checkHzfpxx`", each with the
// types that it names, none for every type.
std::map<std::string, Texts> callsOf(const Texts& row) {
  std::map<std::string, Texts> calls;
  for (const std::string& part : listed(row.at(kRaisedBy), "; ")) {
    // In the example above the first part has a colon, so both its calls get the types 004 and
    // 007. The second has none: its types stay empty, and substr with npos takes the whole part.
    const std::size_t colon = part.find(": ");
    const Texts types = colon == std::string::npos ? Texts{} : listed(std::string_view(part).substr(colon + 2));
    // A call that appears in two parts keeps the types of the later one.
    for (const std::string& call : quotedIn(part.substr(0, colon))) calls[call] = types;
  }
  return calls;
}

TEST(ErrorTable, IsTheDocumentedOne) {
  // An assertion, because the loop indexes both tables by the same number.
  ASSERT_EQ(errorRows().size(), errMsgTable.size()) << kDocument;
  for (std::size_t number = 0; number < errorRows().size(); ++number) {
    EXPECT_EQ(errorRows()[number].at(kNumber), std::to_string(number));
    EXPECT_EQ(gbkOf(errorRows()[number].at(kMessage)), errMsgTable[number]) << "error " << number;
    // Error 12 thus has the code 0x0100000C, which Check returns below; only 0 goes without the
    // prefix.
    EXPECT_EQ(codeOf(static_cast<Error>(number)), number == 0 ? 0 : 0x01000000 + number);
  }

  // Parsing lets an empty buyer number through and Check refuses it, so the message can be seen
  // before and after an error.
  CKwFpDl fp = parsed(Input("004").with("ghdwsbh="));
  EXPECT_EQ(fp.GetErrMsg(), gbkOf(errorRows().at(0).at(kMessage)));
  EXPECT_EQ(fp.Check(kToday), 0x0100000CU);
  EXPECT_EQ(fp.GetErrMsg(), gbkOf(errorRows().at(12).at(kMessage)));
}

// Every error that is raised names its calls, and the index of calls gives each the same numbers.
TEST(ErrorTable, NamesTheCallsThatRaiseEachError) {
  const std::vector<Texts> index = tableOf({"Call", "Errors"});
  std::map<std::string, std::set<std::string>> raisedBy;
  // Indexing alone makes an empty entry, so every call of the index is known before the errors are
  // gone through.
  for (const Texts& row : index) raisedBy[quotedIn(row.at(0)).at(0)];
  for (const Texts& row : errorRows()) {
    // Such a row must say "none", and every other row must name at least one call.
    const bool neverRaised = row.at(kNumber) == "0" || row.at(kMeaning).ends_with("(never raised)");
    EXPECT_EQ(row.at(kRaisedBy) == "none", neverRaised) << "error " << row.at(kNumber);
    EXPECT_EQ(callsOf(row).empty(), neverRaised) << "error " << row.at(kNumber);
    for (const auto& [call, types] : callsOf(row)) {
      // Has to come before the insertion, which would itself create the missing call.
      EXPECT_TRUE(raisedBy.contains(call)) << "error " << row.at(kNumber) << " from " << call;
      raisedBy[call].insert(row.at(kNumber));
    }
  }
  for (const Texts& row : index) {
    const Texts numbers = listed(row.at(1));
    const std::string call = quotedIn(row.at(0)).at(0);
    if (call != "Check") {
      EXPECT_EQ(raisedBy[call], std::set(numbers.begin(), numbers.end())) << call;
    }
  }
}

// An error that a call raises, from a valid invoice with one thing changed.
struct Raised {
  Input input;       // which the facade has read
  std::string call;  // as the table names it
  Step step;         // which makes that call, and any that it needs first
  Error error;
  std::string detail;
  // Empty leaves the Concerns cell unchecked.
  std::string tag = {};  // that the table names under "Concerns"
};

std::uint64_t checks(CKwFpDl& fp) { return fp.Check(kToday); }

// The step is captured by copy, since the one passed in may be a temporary that is gone when the
// result is called.
Step afterCheck(const Step& step) {
  return [step](CKwFpDl& fp) {
    must(fp, fp.Check(kToday));
    return step(fp);
  };
}

// Spoils the invoice between Check and getSkpFp, so that the writing has to find the fault itself.
Step writes(const Preparation& spoil) {
  return afterCheck([spoil](CKwFpDl& fp) {
    spoil(fp);
    std::string out;
    return fp.getSkpFp(out);
  });
}

// A step on the invoice issued and then stored as a client keeps it.
Step onStored(const std::function<std::uint64_t(CKwFpDl&, const std::string&)>& step) {
  return afterCheck([step](CKwFpDl& fp) {
    issue(fp);
    return step(fp, storedXmlOf(fp));
  });
}

std::string vehicle(const std::string& number, const std::string& state, const std::string& made = "2021-05-01",
                    const std::string& own = "00") {
  return "<tzxx><clsbdh>" + number + "</clsbdh><wzhgzzt>" + state + "</wzhgzzt><clzzrq>" + made +
         "</clzzrq><clsyzt>00</clsyzt><sfsybqy>" + own + "</sfsybqy></tzxx>";
}

// A dealer's vehicles, and the authority's answer for them. A refused vehicle gives all bits set, and stores its error.
Step confirming(const std::string& vehicles) {
  return afterCheck([vehicles](CKwFpDl& fp) {
    fp.GetJDCCheckywxx();
    // The error is not in the return value, so GetErrCode fetches it. Any other result becomes 0,
    // the code of no error, so a case fails if its vehicle is let through.
    return fp.SetJDCxx("<ywxx><tzxxs>" + vehicles + "</tzxxs></ywxx>", "") == kRefused ? fp.GetErrCode() : 0;
  });
}

const std::string kVehicles = "tspz=12|1.ggxh=VIN1|1.dw=辆|1.spsl=1|1.dj=100|1.spbm=" + kCars + "|";

// The disk's answer for an original of 100.00 issued on 1 September, of which 99.99 is left.
const std::string kOriginal = bytes(14) + "20210901" + "000000002710" + zeros(216) + "000000000001";

// Lines of goods names that the roll cannot print, and amounts whose sums of fen a double holds only to 1024.
const std::string kLongNames = "1.spmc=" + bytes(100) + "|2.spmc=" + bytes(100) + "|3.spmc=" + bytes(100);
// In fen the lines are 4000000000000000200 and 4000000000000000400, together 8000000000000000600.
// As doubles they become 4000000000000000000 and 4000000000000000512, whose sum lies halfway
// between two doubles and goes to 8000000000000000000. Those are the two totals in the expected
// detail, though the input itself adds up.
const std::string kDrift =
    "1.je=40000000000000002.00|1.sl=0|1.se=0.00|1.slbs=3|1.spsl=|1.dj=|2.je=40000000000000004.00|"
    "hjje=80000000000000006.00|hjse=0.00|jshj=80000000000000006.00";

TEST(ErrorTable, SaysWhereEachErrorComesFrom) {
  // Where a total differs, the detail gives the computed figure first and then the input's. Types
  // 007, 025 and 026 count in fen, so 100.5 appears as 10050, while 009 counts in yuan. Where a
  // line is at fault, the detail ends in its number, after _FyxmN for an ordinary input and
  // _QdxxmN for one made with asList.
  const std::vector<Raised> cases = {
      {Input("007"), "parseXml",
       [](CKwFpDl& fp) { return parse(fp, replaced(Input("007").xml(), "count=\"1\"", "count=\"-1\"")); }, BadLineCount,
       "", "fyxm"},
      {Input("005"), "parseXml", [](CKwFpDl& fp) { return fp.parseXml(nullptr); }, BadInvoiceData, ""},
      {Input("026"), "parseFpsjXml", onStored([](CKwFpDl& fp, const std::string& xml) {
         // Stored XML has this attribute in single quotes, unlike Input::xml() in the first case.
         // With the wrong quotes the pattern would replace nothing.
         return parseStored(fp, replaced(xml, "count='1'", "count='-1'"));
       }),
       BadOtherItemCount, "", "qtxm"},

      {Input("004").with("ghdwsbh="), "Check", checks, NoBuyerId, "", "ghdwsbh"},
      {Input("004").with("2.je=1.2.3"), "Check", checks, BadAmount, "_FyxmN2", "je"},
      {Input("007").asList().with("15.je="), "Check", checks, NoAmount, "_QdxxmN15", "je"},
      {Input("026").with("1.spbm=1060401020000000001"), "Check", checks, UnknownGoodsCode, "_FyxmN1", "spbm"},
      {Input("025").with("kplx=3"), "Check", checks, NoVoidPerson, "", "setZfxx"},
      {Input("025").with(kLongNames), "Check",
       [](CKwFpDl& fp) {
         // Has to precede Check, which refuses the long names only with this set: the parseSkpFp
         // case below needs Check to pass with the same names.
         fp.SetFppy(6);
         return fp.Check(kToday);
       },
       Roll57TooLong, "", "spmc"},
      {Input("007").with("hjje=100.5"), "Check", checks, TotalAmountMismatch,
       " Hjje:10000  Input:10050.000000  Inputstr:100.5", "hjje"},
      {Input("025").with("hjse=13.5"), "Check", checks, TotalTaxMismatch,
       " Hjse:1300  Input:1350.000000  Inputstr:13.5", "hjse"},
      {Input("026").with("jshj=113.5"), "Check", checks, TotalWithTaxMismatch,
       " Jshj:11300  Input:11350.000000  Inputstr:113.5", "jshj"},
      {Input("025").with(kDrift), "Check", checks, LineSumsDisagree,
       " lJshj:8000000000000000600  tl_Jshj:8000000000000000000.000000", "je"},
      {Input("009").with("hjje=100.5"), "Check", checks, TotalAmountMismatch, " Hjje:100.000000  inputHjje:100.500000",
       "hjje"},
      {Input("009").with("se=9.5"), "Check", checks, TotalTaxMismatch, " Hjse:9.000000  inputHjse:9.500000", "se"},
      {Input("009").with("2.hsbz=1|2.sjje=109.00|hjje=191.74|se=18.00|jshj=209.74"), "Check", checks, FeeSumMismatch,
       " Sjje:209.000000  inputSjhj:209.740000", "jshj"},
      {Input("009").with("1.bhsje=99"), "Check", checks, NetFeeMismatch, " Bhsje:100.000000  inputBhsje:99.000000",
       "bhsje"},
      {Input("009").with("2.xmmc="), "Check", checks, BadFeeName, "", "xmmc"},
      {Input("005").with("bhsj=100.5"), "Check", checks, NetPriceMismatch, "100.00", "bhsj"},
      {Input("005").with("jshj=113.001|bhsj=|zzsse="), "Check", checks, VehicleTotalMismatch, "113.00", "jshj"},
      {Input("005").with("spbm=1"), "Check", checks, BadGoodsCodeLength, "", "spbm"},
      {Input("006").with("clsbh="), "Check", checks, BadFrameNumber, "", "clsbh"},

      {Input("007"), "getSkpFp", writes([](CKwFpDl& fp) { fp.setQmcs("0004"); }), BadSignatureParameter, "0004",
       "qmcs"},
      {Input("006"), "getSkpFp", writes([](CKwFpDl& fp) { fp.setSwjg("1", "TAX"); }), BadInvoiceData, "swjgdm",
       "swjgdm"},
      {Input("009"), "parseSkpFp", [](CKwFpDl& fp) { return fp.parseSkpFp("8101"); }, BadRecord, ""},
      {Input("025").with(kLongNames), "parseSkpFp", afterCheck([](CKwFpDl& fp) {
         fp.SetIsFpdy();
         return fp.parseSkpFp(answerOf(fp, 0).c_str());
       }),
       RollTooLongToPrint, "", "spmc"},
      {Input("007"), "parseSkpFpTjxx",
       [](CKwFpDl& fp) {
         fp.setFpdmhmLen(-1, 8);
         return fp.parseSkpFpTjxx("");
       },
       RecordCodeLengthUnset, "", "setFpdmhmLen"},
      {Input("025"), "getXml", afterCheck([](CKwFpDl& fp) {
         // With -1 the serial number counts as unset, although Check has passed.
         fp.SetXmlFpXh(-1);
         std::string out;
         return fp.getXml(out);
       }),
       SerialNumberUnset, "", "SetXmlFpXh"},
      {Input("025"), "getPrintXml", onStored([](CKwFpDl& fp, const std::string& xml) {
         // Reading the stored XML must succeed, so that it is the printing that finds 1e30 out of
         // range.
         must(fp, parseStored(fp, replaced(xml, "<hsje>113.000000<", "<hsje>1e30<")));
         std::string out;
         std::string kind;
         int width = 0;
         return fp.getPrintXml(out, kind, width, width);
       }),
       AmountOutOfRange, "", "hsje"},

      {Input("004").asRed().with("yfpdm=12345"), "getYfpdmhm",
       [](CKwFpDl& fp) {
         char code[16];
         char number[16];
         return fp.getYfpdmhm(code, number);
       },
       BadOriginalCode, "", "yfpdm"},
      {Input("007").asRed(), "checkHzfpxx",
       afterCheck([](CKwFpDl& fp) { return fp.checkHzfpxx(kOriginal.c_str(), 30); }), RedAmountTooLarge, "", "hjje"},
      {Input("006").asRed().with("bz=" + bytes(190)), "setHzfpBz", [](CKwFpDl& fp) { return fp.setHzfpBz(); },
       RemarkTooLong, "", "bz"},
      {Input("007"), "checkZffp", afterCheck([](CKwFpDl& fp) {
         // The invoice is issued and its voiding set first, so that only the amount is wrong:
         // 100.01 is one fen more than the invoice's.
         issue(fp);
         fp.setZfxx(kToday, "张");
         return fp.checkZffp("100.01", kToday);
       }),
       VoidAmountDiffers, "", "hjje"},
      {Input("004").with(kVehicles), "SetJDCxx", confirming(vehicle("VIN1", "01")), VehicleNotConfirmed, "_Fyxm 第1行",
       "wzhgzzt"},
      {Input("004").asList().with(kVehicles + "2.ggxh=VIN2"), "SetJDCxx",
       confirming(vehicle("VIN1", "00") + vehicle("VIN2", "00", "2021-05-02", "01")), VehicleOfOtherEnterprise,
       "_Qdxm 第2行", "sfsybqy"},
  };

  std::set<std::string> messages;
  for (const auto& [input, call, step, error, detail, tag] : cases) {
    // A fresh facade for each case, so that no error or setting carries over.
    CKwFpDl fp = parsed(input);
    fp.SetLxkzxx("022021092420210924", 1);  // a dealer in motor vehicles
    EXPECT_TRUE(gave(fp, step(fp), error, detail)) << input.type() << ' ' << call;
    messages.insert(fp.GetErrMsg());

    // Rows are looked up by position, which holds because the first test checks that row n has the
    // number n.
    const Texts& row = errorRows().at(static_cast<std::size_t>(error));
    const auto calls = callsOf(row);
    const auto types = calls.find(call);
    // Asserted, since the next line reads through the iterator; a failure ends the whole test
    // here.
    ASSERT_NE(types, calls.end()) << "error " << row.at(kNumber) << " from " << call;
    EXPECT_TRUE(types->second.empty() || std::ranges::find(types->second, input.type()) != types->second.end())
        << "error " << row.at(kNumber) << " from " << call << " on " << input.type();
    if (!tag.empty()) {
      // The backquotes keep je from being found inside hjje.
      EXPECT_TRUE(has(row.at(kConcerns), "`" + tag + "`")) << "error " << row.at(kNumber);
    }
  }

  // An example added to the document therefore needs a case above that produces its exact message,
  // detail included.
  for (const Texts& row : tableOf({"Detail", "Errors", "Form", "Examples"})) {
    for (const std::string& example : quotedIn(row.at(3))) EXPECT_TRUE(messages.contains(gbkOf(example))) << example;
  }
}

}  // namespace
}  // namespace kwfp::test
