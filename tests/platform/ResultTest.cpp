#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <variant>

#include "platform/FileError.h"
#include "platform/Result.h"

// A reason is never taken for a value: even where both are of one type, only Failure makes a
// failed result, and the value of a failed result (or the reason of a good one) is refused
// outright instead of being read from whatever the result holds.
TEST(Result, AValueAndAReasonOfOneTypeAreNeverMistakenForEachOther)
{
    using CText = CResult<std::string, std::string>;
    const CText good = std::string("Tes");
    const CText bad = Failure(std::string("not a regular file"));
    ASSERT_TRUE(good);
    ASSERT_FALSE(bad);
    EXPECT_EQ(*good, "Tes");
    EXPECT_EQ(bad.Error(), "not a regular file");
    EXPECT_EQ(bad.ValueOr("none"), "none");
    EXPECT_EQ(good.ValueOr("none"), "Tes");
    EXPECT_THROW(static_cast<void>(bad.Value()), std::bad_variant_access);
    EXPECT_THROW(static_cast<void>(good.Error()), std::bad_variant_access);

    const CFileResult<void> done;
    const CFileResult<void> failed = Failure(CFileError(CFileError::diskFull, "x.lts", "No space left on device"));
    EXPECT_TRUE(done);
    EXPECT_THROW(static_cast<void>(done.Error()), std::bad_variant_access);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.Error().m_cause, CFileError::diskFull);
    EXPECT_EQ(failed.Error().m_strFileName, "x.lts");
    EXPECT_EQ(failed.Error().m_strReason, "No space left on device");
}
