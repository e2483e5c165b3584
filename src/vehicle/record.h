// The way to and from the disk of the three types that cannot be written back.
#pragma once

#include "core/record_frame.h"
#include "core/record_reader.h"
#include "core/record_writer.h"

namespace kwfp {

template <class Invoice>
using BodyWalk = void (*)(Record&, Invoice&);

constexpr RecordWriter::Options kSaleOptions{.refusesLostSigns = true, .acceptsMixedSigns = true};
constexpr RecordWriter::Options kFreightOptions{.refusesLostSigns = true};

template <class Invoice>
ErrorCode writeRecord(Invoice& fp, BodyWalk<Invoice> walkBody, RecordWriter::Options options, std::string& out) {
  RecordWriter record(fp, options);
  walkBody(record, fp);
  return fp.report(record.finish(out));
}

template <class Invoice>
int measureRecord(Invoice& fp, BodyWalk<Invoice> walkBody) {
  constexpr int kUsualKplen = 4096;
  RecordWriter record(fp, {});
  walkBody(record, fp);
  return record.bufferSize(kUsualKplen);
}

template <class Invoice>
ErrorCode readRecord(Invoice& fp, BodyWalk<Invoice> walkBody, const char* text, RecordReader::UploadFlag uploadFlag) {
  RecordReader record(fp, text, uploadFlag);
  walkBody(record, fp);
  return fp.report(record.finish());
}

}  // namespace kwfp
