#include <kwfp/kwfp.h>

#include <iostream>

int main() {
  CMarkup doc;
  doc.ParseDocument("<fp><kplx>0</kplx><xhdwsbh>too short</xhdwsbh></fp>");
  doc.FindNextElement("fp");
  doc.EnterElement();

  CKwFpDl invoice("004");
  invoice.setSzSm("000000000000000032c8");  // the disk's tax-item record: 13% is authorised
  if (invoice.parseXml(&doc) != 0 || invoice.Check("20210924") != 0) {
    std::cout << std::hex << invoice.GetErrCode() << ' ' << invoice.GetErrMsg() << '\n';  // 100000b, in GBK
  }
}
