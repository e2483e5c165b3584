#pragma once

#include <optional>

#include "core/invoice.h"
#include "core/record.h"

namespace kwfp {

// Builds the record that the disk's driver takes. It refuses a value that would shift or falsify its field, and goes
// on counting characters after that, so that the same walk also tells how large the record will be.
class RecordWriter final : public Record {
 public:
  struct Options {
    // For a type that can be written back to the disk: the code that then follows the body.
    const std::string* writeBackCode = nullptr;
    // For a type whose totals may be negative only on a red invoice, since nothing else would keep their sign.
    bool refusesLostSigns = false;
    // For a type on whose red invoices a part of the total may be given without its minus.
    bool acceptsMixedSigns = false;
  };

  RecordWriter(const CKwFp& fp, Options options);

  // Appends the record, or nothing when a field was refused.
  Status finish(std::string& out);

  // `usual`, or more when the disk's answer to this record would not fit into that.
  [[nodiscard]] int bufferSize(int usual) const;

  // For a value that the family itself finds unfit.
  void refuse(std::string_view tag);

  bool fixed(std::string_view tag, const Value& value, std::size_t width) override;
  bool padded(std::string_view tag, const Value& value, std::size_t width) override;
  bool paddedHex(std::string_view tag, const Value& value, std::size_t bytes) override;
  bool text(std::string_view tag, const Value& value) override;
  bool amount(std::string_view tag, const Value& value, AmountFormat format) override;
  bool countedAmount(std::string_view tag, const Value& value, AmountFormat format) override;
  void signatureParameter() override;
  bool fromDisk(std::string* member, std::size_t width) override;
  [[nodiscard]] bool endsAfterNumber() const override { return false; }
  [[nodiscard]] bool writesBack() const override { return m_fp.m_fpsjxrFlag && m_options.writeBackCode != nullptr; }
  [[nodiscard]] bool ok() const override { return m_status.ok(); }

 private:
  std::string_view versionField(std::string_view written) override;
  std::size_t countField(const Block& block, int& count, std::size_t held) override;

  void writeHeader();
  bool canKeepSign(std::string_view amount, Minus minus);
  std::string checkedAmount(std::string_view tag, std::string_view amount, AmountFormat format);

  const CKwFp& m_fp;
  Options m_options;
  Status m_status;
  std::string m_text;
  std::uint64_t m_unwritten = 0;  // the room that refused fields would have taken
  std::size_t m_fromDisk = 0;
  std::optional<bool> m_negative;  // the sign of the first amount that has one
};

}  // namespace kwfp
