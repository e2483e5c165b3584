#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "kwfp/export.h"
#include "kwfp/markup.h"
#include "kwfp/records.h"

namespace kwfp {
class CKwFp;
}

/// One invoice on its way to and from the tax-control disk.
///
/// An operation that returns a code gives 0 on success. On failure it gives 0x01000000 plus the error number, and
/// keeps that code and a message for GetErrCode and GetErrMsg. Texts are GBK bytes, and a null text is an empty one.
/// An `out` text is appended to, and left as it was on failure.
///
/// A facade without an invoice answers with all bits set for a code, empty texts and 0; its setters do nothing.
/// Copies of a facade share one invoice, which one thread may use at a time: give each thread a facade constructed for
/// it, never a copy.
class KWFP_API CKwFpDl {
 public:
  /// A facade without an invoice.
  CKwFpDl();
  /// As init(), without the result.
  CKwFpDl(const char* typeCode);
  CKwFpDl(const CKwFpDl& other);
  CKwFpDl& operator=(const CKwFpDl& other);
  virtual ~CKwFpDl();

  /// Lets go of the invoice held, then makes a new one of type "004", "005", "006", "007", "009", "025" or "026".
  /// Any other code leaves the facade empty and returns all bits set.
  std::uint64_t init(const char* typeCode);
  /// Readies the object for its next invoice: drops the lines, the record length and the serial number.
  /// Every other field keeps its value.
  void DisPose();

  /// The last failure since the invoice was made. A later success does not clear it.
  [[nodiscard]] std::uint64_t GetErrCode() const;
  [[nodiscard]] const std::string& GetErrMsg() const;

  /// @name The taxpayer and the disk
  ///@{
  /// The issuing taxpayer's name.
  void setNsrmc(const std::string& name);
  /// The tax office's 12-character code and its name.
  void setSwjg(const std::string& code, const std::string& name);
  /// The disk's number.
  void setSkph(const std::string& number);
  /// The invoicing machine's number.
  void setKpjh(const std::string& number);
  /// The disk's tax-item record, which holds the rates that it authorises (at most 40 are kept).
  void setSzSm(const char* record);
  /// The widths of the invoice code and number in the records of 004, 007 and 026, which neither write nor read a
  /// record, statistics included, until they are set. getYfpdmhm and checkHzfpxx need them on every type.
  void setFpdmhmLen(int codeLength, int numberLength);
  /// Sets the collection mode and returns it: "08" allows small-scale rates only, "05" forbids mixing them with others.
  std::string& GetBlxx(const std::string& mode);
  /// A control text: 0 used-car issuer type, 1 motor-vehicle qualification, 2 rare-earth qualification,
  /// 3 reduced-levy code. Any other index changes nothing.
  void SetLxkzxx(std::string value, int index);
  /// Whether the former rates 17%, 16%, 11% and 10% may be used.
  void SetHdsl(bool allowed);
  /// Whether 1% counts as a small-scale rate.
  void Setwyqh(bool allowed);
  /// Whether goods codes that are summary items are accepted.
  void Setdxqy(bool allowed);
  /// Replaces the refined-oil goods codes by `count` built-in ones, each named by two hexadecimal digits, 01 to 15.
  void SetSpbmxx(int count, const char* indexes);
  /// Leaves no goods code that counts as refined oil.
  void ClearSpbmxx();
  /// The roll whose limits on the lines of goods names Check applies: 6 for the 57 roll, 7 for the 76 roll; any other
  /// form, as on a new object, sets none. The print takes its roll from the invoice code instead: give the same one.
  void SetFppy(int form);
  /// Makes parseSkpFp count the lines of a roll invoice's goods names on the roll that its code ends in, 06 or 07:
  /// names too long for the normal layout choose the compact one, and names too long for that give error 176. Without
  /// it the print always has the normal layout. It holds for as long as the invoice lives.
  void SetIsFpdy();
  /// The platform type and model of an electronic invoice. Type "01" makes getSkpFp draw an extraction code.
  void SetPTXX(std::string type, std::string model);
  ///@}

  /// @name Issuing
  ///@{
  /// Reads the input invoice. The cursor of `doc` must be inside the invoice element.
  std::uint64_t parseXml(CMarkup* doc);
  /// Checks the invoice against the rules of its type and completes it. `date` is today, as YYYYMMDD.
  /// Of the totals, VAT and roll invoices compare `jshj` with the lines first (error 59), then `hjje` (57) and `hjse`
  /// (58); freight compares `hjje`, `se`, `jshj` (57 to 59); a motor vehicle compares `bhsj`, `zzsse` and `jshj` with
  /// what `jshj` and the rate give (144 to 146). A used car's totals are not compared.
  std::uint64_t Check(std::string date);
  /// The invoice code and number.
  void setFpdmhm(const char* code, const char* number);
  /// The invoicing date (YYYYMMDD) and time (hhmmss). The date also sets the month that the invoice belongs to, which
  /// parseXml replaces by the input's `ssyf` where there is one: an empty `<ssyf/>` leaves no month.
  void setKprq(const std::string& date, const std::string& time);
  /// The 16-character signature parameter.
  void setQmcs(const std::string& parameter);
  /// The invoicing kind: "0" blue, "1" red, "2" voided blank, "3" voided blue, "4" voided red.
  void setsKplx(const char* kind);
  /// The size of a buffer that holds the invoice's record with header, tax-control code and signature.
  int getKplen();
  /// The record for the disk's driver.
  std::uint64_t getSkpFp(std::string& out);
  /// Lengthens one text of the invoice by two blanks, for another try after the disk's error 9.
  void fixSkpErr9();
  /// Reads the disk's answer. Further records may follow it in the same text.
  std::uint64_t parseSkpFp(const char* record);
  /// The number of characters that the last record read took up, after a success. After a failure it holds the
  /// header's count of bytes, or what it held before (0 on a new invoice), so a loop that steps through several
  /// records by it must stop at the first error.
  [[nodiscard]] unsigned long getSkpFpLen() const;
  /// The tax-control code.
  void setSkm(const std::string& code);
  /// The signature.
  void setFpQm(const char* signature);
  ///@}

  /// @name Results
  ///@{
  /// The serial number that getXml writes as `xh`. VAT and roll invoices need it anew after each DisPose.
  void SetXmlFpXh(int number);
  /// The result XML: one element `group`.
  std::uint64_t getXml(std::string& out);
  /// The text to be signed.
  std::uint64_t getSignStr(std::string& out);
  /// The print layout. Returns 1 for a voided invoice and 2 for a roll invoice whose code ends in neither 06 nor 07,
  /// which store no error. VAT invoices also append their form kind ("00" or "02") and set the width codes of the
  /// printed total tax and total amount.
  std::uint64_t getPrintXml(std::string& out, std::string& kind, int& seWidthCode, int& jeWidthCode);
  /// The print layout of a VAT invoice's goods list and its number of pages. Returns 1 for a voided invoice. The
  /// other types return 0, append nothing and leave `pages` alone.
  std::uint64_t getPrintQdXml(std::string& out, std::uint64_t* pages);
  /// The text of the QR code: "01", the type's kind, fpdm, fphm, an amount, kprq and a check code (on 006 the
  /// tax-control code), joined by commas, then "~". A roll invoice has none.
  std::uint64_t getEwmData(std::string& out);
  /// Replaces `image` by the QR image of a VAT invoice and returns it: what the QR library writes for the QR text
  /// without its "~", up to its first zero byte. `length` becomes the length that the library reports, which the
  /// stand-in gives in Base64 characters. The other types leave both arguments alone.
  std::string& Generate_DZFP_EWM(std::string& image, int& length);
  ///@}

  /// @name Single fields. A reference stays valid while the invoice lives.
  ///@{
  [[nodiscard]] const std::string& GetFplxDm() const;  ///< type code
  std::string& getFpdm();                              ///< invoice code
  std::string& getFphm();                              ///< invoice number
  [[nodiscard]] const std::string& getKprq() const;    ///< invoicing date
  [[nodiscard]] int getKplx() const;                   ///< invoicing kind; -3 while unknown
  std::string& getsKplx();                             ///< invoicing kind as the client gave it
  std::string& getHjje();                              ///< total amount without tax
  std::string& getNsrsbh();                            ///< the issuer's taxpayer id
  std::string& getSkpbh();                             ///< disk number
  std::string& getsKm();                               ///< tax-control code
  std::string& getJym();                               ///< check code
  std::string& getQmz();                               ///< signature
  [[nodiscard]] std::string GetTQM() const;            ///< extraction code of an electronic invoice
  [[nodiscard]] std::string GetTspz() const;           ///< special kind of a VAT invoice
  [[nodiscard]] int GetSCBZ() const;                   ///< upload flag of the last record; 0 for 005 and 006
  [[nodiscard]] bool isCpy() const;                    ///< whether it is a refined-oil invoice
  /// Replaces `quantities` by the litres of refined oil per goods code.
  void GetSykc(std::vector<KcBmSl>& quantities) const;
  ///@}

  /// @name Red invoices
  ///@{
  /// Checks the original invoice's code and number and copies them, zero-terminated, into the caller's buffers. Each
  /// must hold its text and the zero: the code and the number as the input gave them, except that on 004 a
  /// 12-character code becomes ten zeros, and on 007 a ten-character code has gained "00" in front. The number has the
  /// width of setFpdmhmLen, perhaps behind a "-"; only 004 tests the code's width, so on the other types the code is
  /// as long as the input's: size its buffer from that.
  std::uint64_t getYfpdmhm(char* code, char* number);
  /// Checks the amount against what the original invoice's record has left, and that at most `days` have passed.
  /// The record is the disk's answer for the original: its first amount (at 22) less what red invoices took (at 250)
  /// must cover this invoice's `hjje` without its sign, or `jshj` on 005 and `cjhj` on 006; its date (at 14) may lie
  /// `days` days before `kprq`, no earlier. A negative `days`, or a `kprq` that is no date, sets no limit.
  /// The record's code, number and state are not compared: the client must see that it is the original's, and that
  /// the original is neither voided nor red.
  std::uint64_t checkHzfpxx(const char* originalRecord, int days);
  /// Puts a note in front of the remark, with CR LF between them: on 004 and 009 "红字发票信息表编号:" and the notice
  /// number, on the others "对应正数发票代码:", the original's code, "号码:" and its number. Each call adds one. A
  /// remark that would pass 200 bytes is error 63, and stays as it was.
  std::uint64_t setHzfpBz();
  /// The business information (`ywxx`) that names the original invoice by type code, `yfpdm`, `yfphm` and, on 005,
  /// `ykprq`. A red 005 adds its details in `<fpmx>` once Check or a record read has found it red. Values are escaped.
  std::string GetYfpxxywxx();
  ///@}

  /// @name Voiding
  ///@{
  /// The void date (YYYYMMDD) and the person who voids, whom Check wants on a void kind of a VAT or roll invoice.
  void setZfxx(const std::string& date, const std::string& person);
  /// Says that the disk runs the newer system, which knows the time of its last report and takes a void method.
  void SetNewCos();
  /// The date and time (YYYYMMDDhhmmss) of that last report.
  void setNewCosZfxx(const std::string& reported);
  /// The void method, a decimal number.
  void SetZffs(const std::string& method);
  /// Checks that the invoice may be voided for `amount`. `reportDate` is the day of the last report, YYYYMMDD: an
  /// invoice whose `kprq` comes before it as text has been reported (error 89), and so has one of that day whose time
  /// comes before the report's, after SetNewCos. Any other text is compared the same way, and is not refused.
  /// `amount` must come to the fen of `hjje` as parseSkpFp read it, with the minus of a red invoice: on 005 that is
  /// `bhsj`, though the void record carries `jshj`, and on 006 `cjhj`.
  std::uint64_t checkZffp(const std::string& amount, const std::string& reportDate);
  /// The void record for the disk's driver.
  std::uint64_t getSkpZffp(std::string& out);
  ///@}

  /// @name Motor vehicles: texts that the client carries to the authority and back (docs/vehicles.md)
  ///@{
  /// After Check, the request (`ywxx`) that names the vehicles: on a 004 of special kind 12, the `ggxh` of each line of
  /// kind 0 or 2, each as a `clsbdh`; on 005, `cjhm` and `hgzh`, the kind and, if red, the original. Empty on other
  /// invoices, and when Check found the seller to be a motor-vehicle maker.
  std::string GetJDCCheckywxx();
  /// 004: reads the authority's answer in `first`, one `tzxx` per vehicle, and ignores `second`. Gives 0 when every
  /// vehicle of the last request is accepted, the code of error 241 for an answer without `tzxx`, and all bits set for
  /// a vehicle refused or left out, with error 241 or 242 stored and its line behind the message. A line once accepted
  /// stays so until the next request.
  /// 005: the import certificate number and the engine number, each put in only where the invoice has none, untested;
  /// always 0. KwFp reads no answer on 005: the client takes the two numbers from it.
  /// Any other type returns all bits set.
  std::uint64_t SetJDCxx(std::string first, std::string second);
  /// Fills a red 005 from its original's details in `<ywxx><fpmx>`, with a minus before `cjfy`, `zzsse` and `jshj`
  /// where they have none; always 0. It reads `lslbs` and `yhzcbs` where GetYfpxxywxx writes `lslbz` and `yhzcbz`, so
  /// a text of that handed back leaves `slbs` and `yhzcbs` alone. Any other type returns all bits set.
  std::uint64_t SetJDCHzFpxx(std::string xml);
  ///@}

  /// @name Stored invoices and statistics
  ///@{
  /// Reads an issued VAT or roll invoice from the element `fpsj` at the cursor's level.
  std::uint64_t parseFpsjXml(CMarkup* doc);
  /// Makes getSkpFp write such an invoice back to the disk, with header, code and signature. Cannot be undone.
  void SetFpsjxrFlag();
  /// Adds one record of the disk to the tax-rate statistics, which grow for as long as the invoice lives. 004, 007 and
  /// 026 need setFpdmhmLen first. 006 and 009 keep no statistics: they return 0 and read nothing.
  std::uint64_t parseSkpFpTjxx(const char* record);
  /// Replaces `*rows` by the statistics.
  void GetSltj(std::list<ST_SLTJ>* rows) const;
  ///@}

 private:
  kwfp::CKwFp* m_invoice = nullptr;
};
