#pragma once

#include "core/fields.h"
#include "core/record.h"
#include "xml/writer.h"

namespace kwfp {

// The result XML of an invoice: one "group", which every type begins alike.
class ResultXml : public xml::Writer {
 public:
  template <class... Tables>
  explicit ResultXml(const CKwFp& fp, const Tables&... afterState) {
    open("group", {{"xh", std::to_string(fp.m_xmlFpXh)}});
    element("fpdm", fp.m_fpdm);
    element("fphm", fp.m_fphm);
    element("fpzt", kindOfState(fp.m_skpZt));
    fields(fp, afterState...);
    element("scbz", uploadFlagOfState(fp.m_skpZt));
    element("kprq", fp.m_kprq);
    element("kpsj", fp.m_kpsj);
  }

  ErrorCode finish(std::string& out) {
    close("group");
    out += text();
    return 0;
  }
};

}  // namespace kwfp
