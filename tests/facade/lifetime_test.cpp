// How long a facade keeps its invoice, told by a type of invoice that counts itself.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/registry.h"
#include "kwfp/facade.h"
#include "vat/invoice.h"

namespace kwfp::test {
namespace {

constexpr const char* kCountedType = "t01";

class CountedInvoice final : public CKwZzs {
 public:
  // Construction and destruction are the two places that move the count, and the deleted copies
  // and moves leave no other way for an instance to appear.
  CountedInvoice() : CKwZzs(kCountedType) { ++alive; }
  CountedInvoice(const CountedInvoice&) = delete;
  CountedInvoice& operator=(const CountedInvoice&) = delete;
  CountedInvoice(CountedInvoice&&) = delete;
  CountedInvoice& operator=(CountedInvoice&&) = delete;
  ~CountedInvoice() override { --alive; }

  [[nodiscard]] const std::string& GetFplxDm() const override { return typeCode; }

  static CKwFp* Create() {
    // Read before the new invoice exists, so it counts what the facade still holds at that moment.
    aliveAtLastCreation = alive;
    return newInvoice<CountedInvoice>();
  }

  static inline const std::string typeCode{kCountedType};
  static inline int alive = 0;
  static inline int aliveAtLastCreation = -1;
};

TEST(FacadeLifetime, LetsGoOfItsInvoiceBeforeMakingTheNext) {
  registerChild(kCountedType, CountedInvoice::Create);
  {
    CKwFpDl fp(kCountedType);
    ASSERT_EQ(CountedInvoice::alive, 1);
    EXPECT_EQ(fp.init(kCountedType), 0U);
    // 0 shows that the old invoice was destroyed before Create ran; replacing it afterwards would
    // give 1.
    EXPECT_EQ(CountedInvoice::aliveAtLastCreation, 0);
    EXPECT_EQ(CountedInvoice::alive, 1);

    // A copy keeps the invoice that they shared.
    const CKwFpDl copy = fp;
    fp.init(kCountedType);
    // The 1 is the invoice that copy still holds.
    EXPECT_EQ(CountedInvoice::aliveAtLastCreation, 1);
    EXPECT_EQ(CountedInvoice::alive, 2);
    // A refused init also lets go of the invoice: two alive become one, the copy's.
    EXPECT_EQ(fp.init("028"), kRefused);
    EXPECT_EQ(CountedInvoice::alive, 1);
    EXPECT_EQ(copy.GetFplxDm(), kCountedType);
  }
  EXPECT_EQ(CountedInvoice::alive, 0);
}

}  // namespace
}  // namespace kwfp::test
