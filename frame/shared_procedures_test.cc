/*
 * Checks three things: that the clearing procedures store false into every flag in a fixed order,
 * that the NaN test looks only at the exponent, and how BinaryShift behaves. For BinaryShift it
 * checks shifts within the width of the value's own type, a negative count shifting the other way,
 * and the rejection of other types. The clearing test reads a host trace of the stores, and the
 * shift tests run tables of cases.
 */
#include "frame/shared_procedures.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "frame/binary_shift.h"
#include "host/com.h"

namespace torvelin {
namespace {

TEST(SharedProceduresTest, ClearingLeavesNoFlagThatArrivedSet) {
  Ref<DDVariable> variable = New<DDVariable>();
  variable->ClassFlags->Flag.Set(3, true);
  variable->ClassFlags->Flag.Set(7, true);
  variable->Handling.Set(0, true);
  // The trace is made after the setup stores, so it holds only the 15 stores of the clearing
  // calls.
  HostTrace trace;
  ClearVarClassFlags(nullptr, nullptr, variable->ClassFlags.get());
  ClearVarHandling(nullptr, nullptr, variable);
  for (int32_t i = 0; i <= 12; ++i) {
    // Most of these flags were never set before, so IsSet shows that clearing stores false into
    // every index, not only the ones that arrived true.
    EXPECT_TRUE(variable->ClassFlags->Flag.IsSet(i));
    EXPECT_FALSE(variable->ClassFlags->Flag.Get(i));
  }
  EXPECT_FALSE(variable->Handling.Get(0));
  EXPECT_FALSE(variable->Handling.Get(1));
  // 13 flag stores in ascending order, then WRITE before READ.
  ASSERT_EQ(trace.lines().size(), 15u);
  EXPECT_EQ(trace.lines()[0], "DDVariableClassFlags.Flag(0) := False");
  EXPECT_EQ(trace.lines()[12], "DDVariableClassFlags.Flag(12) := False");
  // WRITE is traced as Handling(0) and READ as Handling(1), so these two lines fix the
  // WRITE-then-READ order.
  EXPECT_EQ(trace.lines()[13], "DDVariable.Handling(0) := False");
  EXPECT_EQ(trace.lines()[14], "DDVariable.Handling(1) := False");

  Ref<DDMethod> method = New<DDMethod>();
  method->ClassFlags->Flag.Set(9, true);
  ClearMethodClassFlags(nullptr, nullptr, method->ClassFlags.get());
  for (int32_t i = 0; i <= 10; ++i) EXPECT_FALSE(method->ClassFlags->Flag.Get(i));
}

TEST(SharedProceduresTest, IsNaNOrInfinityLooksAtTheExponentAlone) {
  using limits = std::numeric_limits<double>;
  for (double v : {limits::infinity(), -limits::infinity(), limits::quiet_NaN(),
                   -limits::quiet_NaN(), limits::signaling_NaN()}) {
    EXPECT_TRUE(IsNaNOrInfinity(v)) << v;
  }
  for (double v : {0.0, -0.0, limits::max(), -limits::max(), limits::min(),
                   limits::denorm_min(), 1.0}) {
    EXPECT_FALSE(IsNaNOrInfinity(v)) << v;
  }
}

// One table row: the shift direction, the value, the count and the value expected back.
struct ShiftCase {
  bool right;
  Variant value;
  int32_t bits;
  Variant expected;
};

TEST(BinaryShiftTest, ShiftsWithinTheWidthOfTheValuesType) {
  // Shifts are logical within the type's width. Integer -1 is 0xFFFF, so a right shift by 1 gives
  // 0x7FFF, which is 32767. A left shift of 16384 by 1 reaches the sign bit and gives -32768.
  const ShiftCase cases[] = {
      {true, Variant::Integer(-1), 1, Variant::Integer(32767)},
      {true, Variant::Integer(-32768), 15, Variant::Integer(1)},
      {true, Variant::Long(-1), 31, Variant::Long(1)},
      {true, Variant::Byte(255), 7, Variant::Byte(1)},
      {true, Variant::Integer(7), 1, Variant::Integer(3)},
      {false, Variant::Integer(1), 15, Variant::Integer(-32768)},
      {false, Variant::Integer(-1), 1, Variant::Integer(-2)},
      {false, Variant::Long(1), 31, Variant::Long(INT32_MIN)},
      {false, Variant::Byte(255), 1, Variant::Byte(254)},
      {false, Variant::Integer(16384), 1, Variant::Integer(-32768)},
      // The width or more gives 0 of the value's own type, both ways.
      {true, Variant::Byte(1), 8, Variant::Byte(0)},
      {false, Variant::Byte(1), 8, Variant::Byte(0)},
      {true, Variant::Integer(1), 16, Variant::Integer(0)},
      {false, Variant::Integer(1), 16, Variant::Integer(0)},
      {true, Variant::Long(1), 32, Variant::Long(0)},
      {false, Variant::Long(1), 32, Variant::Long(0)},
      // A count whose magnitude cannot be negated in 32 bits.
      {true, Variant::Long(-1), INT32_MIN, Variant::Long(0)},
      {false, Variant::Integer(5), INT32_MIN, Variant::Integer(0)},
      // Count 0 returns the value, of any type.
      {true, Variant::String("x"), 0, Variant::String("x")},
      {false, Variant::Double(2.5), 0, Variant::Double(2.5)},
  };
  for (const ShiftCase& c : cases) {
    const Variant result = c.right ? BinaryShift::RShift(c.value, c.bits)
                                   : BinaryShift::LShift(c.value, c.bits);
    EXPECT_EQ(result, c.expected)
        << (c.right ? "RShift " : "LShift ") << c.value.DebugString() << " by "
        << c.bits << " gave " << result.DebugString();
  }
}

TEST(BinaryShiftTest, ANegativeCountShiftsTheOtherWay) {
  // Counts up to 33 pass the 32-bit width of Long, so the width-or-more cases are also checked for
  // negative counts.
  for (int32_t n = 1; n <= 33; ++n) {
    for (Variant v : {Variant::Byte(0xA5), Variant::Integer(-12345),
                      Variant::Long(0x12345678), Variant::Long(-7)}) {
      EXPECT_EQ(BinaryShift::RShift(v, -n), BinaryShift::LShift(v, n));
      EXPECT_EQ(BinaryShift::LShift(v, -n), BinaryShift::RShift(v, n));
    }
  }
}

TEST(BinaryShiftTest, OtherTypesRaiseWrongDataTypeWithTheRoutinesSource) {
  // The type error is expected even for count 40, beyond every width; only count 0 lets other
  // types through, as the table above shows.
  for (int32_t bits : {1, -1, 40}) {
    for (bool right : {true, false}) {
      try {
        right ? BinaryShift::RShift(Variant::String("x"), bits)
              : BinaryShift::LShift(Variant::Double(1), bits);
        FAIL() << "no error";
      } catch (const HostError& error) {
        EXPECT_EQ(error.number(), E_INVALIDARG);
        EXPECT_EQ(error.source(),
                  right ? "BinaryShift.RShift" : "BinaryShift.LShift");
        EXPECT_EQ(error.description(), "wrong data type");
      }
    }
  }
}

}  // namespace
}  // namespace torvelin
