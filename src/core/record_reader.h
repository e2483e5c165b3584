#pragma once

#include "core/invoice.h"
#include "core/record.h"
#include "core/record_cursor.h"

namespace kwfp {

// Reads the disk's answer into an invoice: the header on construction, the body through the family's walk, and the
// signature at the finish. Members that were read before a failure keep their new values.
class RecordReader final : public Record {
 public:
  enum class UploadFlag { Stored, Ignored };

  RecordReader(CKwFp& fp, const char* text, UploadFlag uploadFlag);

  // A reader that skims: of the body it stores only the members named.
  RecordReader(CKwFp& fp, const char* text, std::vector<const void*> kept);

  // Holds what was read against the header's length, which counts the signature if one follows.
  Status finish();

  bool fixed(std::string_view tag, const Value& value, std::size_t width) override;
  bool padded(std::string_view tag, const Value& value, std::size_t width) override;
  bool paddedHex(std::string_view tag, const Value& value, std::size_t bytes) override;
  bool text(std::string_view tag, const Value& value) override;
  bool amount(std::string_view tag, const Value& value, AmountFormat format) override;
  bool countedAmount(std::string_view tag, const Value& value, AmountFormat format) override;
  void signatureParameter() override;
  bool fromDisk(std::string* member, std::size_t width) override;
  [[nodiscard]] bool endsAfterNumber() const override { return m_fp.m_skpKplx == kVoidBlank; }
  [[nodiscard]] bool writesBack() const override { return false; }
  [[nodiscard]] bool ok() const override { return m_cursor.ok(); }

 private:
  std::string_view versionField(std::string_view written) override { return m_cursor.take(written.size()); }
  std::size_t countField(const Block& block, int& count, std::size_t held) override;

  void readHeader(UploadFlag uploadFlag);
  std::size_t takeByteCount() { return static_cast<std::size_t>(m_cursor.takeNumber(2)); }
  bool store(std::string* member, std::string_view characters);

  CKwFp& m_fp;
  RecordCursor m_cursor;
};

}  // namespace kwfp
